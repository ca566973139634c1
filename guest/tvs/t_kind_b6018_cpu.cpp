// The kind of 060B6018 played by the computer: its control task is VS.BIN's type B5C40 controller in the
// copy whose entrance takes the distance across first and the depth distance only when the opponent is
// within 160.0 across; the shared routine runs with TVS.BIN's map. The entries between the move choosers
// and the input dispatchers of the kinds of 060B49D4 to 060BEA50 only return R0 = 0.
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_b5c40_control_in_turn(sh2_ctx *, const sh2_reloc *);

SH2_SAME(0x060B57AC, m_0krnl_06016810)
SH2_SAME(0x060B67A0, m_0krnl_06016810)
SH2_SAME(0x060B791C, m_0krnl_06016810)
SH2_SAME(0x060B891E, m_0krnl_06016810)
SH2_SAME(0x060B95C8, m_0krnl_06016810)
SH2_SAME(0x060BA832, m_0krnl_06016810)
SH2_SAME(0x060BC76A, m_0krnl_06016810)
SH2_SAME(0x060BC7F0, m_0krnl_06016810)
SH2_SAME(0x060BE1B0, m_0krnl_06016810)

// 060B698A: R4 = the control record; the states 0, 1, 16 to 19, 32, 48 and 49 of the fighter it drives.
SH2_ENTRY void tvs_060B698A(sh2_ctx *c) {
    eng_b5c40_control_in_turn(c, &tvs_reloc);
}
