// The satellites' knock-back reactions: VS.BIN's companion hit reactions 0x3D8 lower, held in
// bodies.inc. The listed entry 060A9FAE lies between the even reaction's points: it resumes the routine
// at the start of the step that holds it, the routine's head (R4 the satellite).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A9BA2(sh2_ctx *, const sh2_reloc *, uint32_t);

SH2_ENTRY void tvs_060A9FAE(sh2_ctx *c) {
    eng_060A9BA2(c, &tvs_reloc, eng::F_060A9BA2);
}
