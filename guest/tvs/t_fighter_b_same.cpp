// Fighter B (kind bytes 55 and 57): the shared tails of its motion handlers that are the same code as
// pieces of VS.BIN's table (position-free: pops, then a return or a jump through a register), and the
// glide's end tail, which jumps to a fixed starter of this module.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060A6F1C: R14 popped, back to PR (PR already restored).
SH2_SAME(0x060A6F1C, vs_06092A9C)
// 060A71B2: R11, R12, R13 and R14 popped, on through R2.
SH2_SAME(0x060A71B2, vs_06082E24)
// 060A7324: R13 and R14 popped, on through R2.
SH2_SAME(0x060A7324, vs_0609C27E)
// 060A766C: R14 popped, on through R3 (PR kept).
SH2_SAME(0x060A766C, vs_0609A572)
// 060A7762: MACL, PR, R13 and R14 popped, back to PR.
SH2_SAME(0x060A7762, vs_060A1F7E)
// 060A78E2, 060A7D2A: R13 and R14 popped, back to PR.
SH2_SAME(0x060A78E2, vs_0609A4E8)

// 060A78FC: the glide's end: R13 and R14 popped (PR already restored), on to standing with R4 as the
// caller left it.
SH2_ENTRY void tvs_060A78FC(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0609C27E);
    GJUMP(c, tvs::F_0606BED0);
}

// 060A7AD8: R14 popped, on through R2.
SH2_SAME(0x060A7AD8, vs_0608562A)
// 060A7CC8: R12, R13 and R14 popped, on through R3.
SH2_SAME(0x060A7CC8, vs_06099AD2)
SH2_SAME(0x060A7D2A, vs_0609A4E8)
// 060A7ED6: R13 and R14 popped, on through R3.
SH2_SAME(0x060A7ED6, vs_0609D480)
// 060A7F1E: PR, R13 and R14 popped, back to PR.
SH2_SAME(0x060A7F1E, vs_0609390C)

// 060A9742: the decision routine's common exit: the three local words dropped, PR and R8 to R14 popped,
// back to PR (the leaf that the stage overlays hold as well).
SH2_SAME(0x060A9742, tvs_060A9742)
