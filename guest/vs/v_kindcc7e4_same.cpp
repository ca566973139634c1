// Kinds 060CC7E4 and 060CD080 hold byte copies of shared routines inside their code: kind 060CC7E4's
// ground-move check (060AC690) and the end of its slot-1/slot-11 check (060A0BFA); kind 060CD080's two
// leaves that return R0 = 0 and its reaction step (the jump to the shared dispatch, 060A0D10). The
// walker kinds' move-input checks are kind 060CC7E4's (the jump to the common sequences).
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void vs_060AC690(sh2_ctx *c);
void vs_060A0BFA(sh2_ctx *c);
void vs_060A0D10(sh2_ctx *c);
void vs_060CC88A(sh2_ctx *c);
void m_0krnl_06016810(sh2_ctx *c);

SH2_SAME(0x060CC890, vs_060AC690)
SH2_SAME(0x060CCC4E, vs_060A0BFA)
SH2_SAME(0x060CD342, m_0krnl_06016810)
SH2_SAME(0x060CD346, m_0krnl_06016810)
SH2_SAME(0x060CD34A, vs_060A0D10)
SH2_SAME(0x060CED94, vs_060CC88A)
SH2_SAME(0x060CF58A, vs_060CC88A)
