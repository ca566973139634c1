// Types 8360 and 8760: the entries of their move-selection stretch that hold the code of a routine
// elsewhere. Type 8760's bit-0 routine is type B45FC's ground-move check (tail jumps only, so it runs as
// it stands at either address); three entries only return R0 = 0.
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void vs_060B4E4A(sh2_ctx *c);

SH2_SAME(0x060BC392, m_0krnl_06016810)
SH2_SAME(0x060BC418, m_0krnl_06016810)
SH2_SAME(0x060BDA1E, vs_060B4E4A)
SH2_SAME(0x060BDDD8, m_0krnl_06016810)
