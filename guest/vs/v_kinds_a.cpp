// Kind A's full-gauge special (motion mode 29) as VS.BIN holds it: the shared body with VS.BIN's value
// 0x0063 for the zfx2 copy, and its entry inside the release where the first focus point is clamped.
#include "guest/common/eng.h"
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void eng_full_gauge_special(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_full_gauge_point1(sh2_ctx *, const sh2_reloc *);

// 06080DA0: motion mode 29 of a kind-A object R4.
SH2_ENTRY void vs_06080DA0(sh2_ctx *c) {
    eng_full_gauge_special(c, &vs_reloc, 0x0063);
}
// 06081174: R1 = the first point's place, R5 = its clamped x, R4 = the camera record, R13 = the
// after-image, R14 = the object, the frame in place.
SH2_ENTRY void vs_06081174(sh2_ctx *c) {
    eng_full_gauge_point1(c, &vs_reloc);
}
