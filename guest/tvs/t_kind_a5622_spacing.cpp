// Fighter A's computer spacing routine: VS.BIN's steering of kind 1424 0x3D8 lower, held in bodies.inc.
// 060A5EDC, a listed entry between the held body's points, resumes the routine at the start of the step
// that holds it (the depth bit, R14 to R9 and PR pushed, R14 the fighter, R13 the opponent, R12, R11
// and R9 the distances). 060A5FA4 is the press's tail (R13 and R14 popped, on to the turn in R3) and
// 060A5FAE the common end (R10 to R14 popped, back to PR).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A5A08(sh2_ctx *, const sh2_reloc *, uint32_t);
void vs_0609D480(sh2_ctx *c);
void tvs_0609C618(sh2_ctx *c);

SH2_ENTRY void tvs_060A5EDC(sh2_ctx *c) {
    eng_060A5A08(c, &tvs_reloc, eng::F_060A5AFC);
}
SH2_SAME(0x060A5FA4, vs_0609D480)
SH2_SAME(0x060A5FAE, tvs_0609C618)
