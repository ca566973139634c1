// The kind of tvs_060BEA50 (VS.BIN's type 8460): motion modes 26, 27 and 29, the shared shapes of
// guest/common/eng_m23c_8460.cpp in the form of TVS.BIN's copies. Mode 26 steps forward on frame 3 as on
// frames 0 and 1 (VS.BIN's steps back there); modes 27 and 29 compare the frame as a signed byte.
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_8460_lunge(sh2_ctx *, const sh2_reloc *, bool);
void eng_8460_hop(sh2_ctx *, const sh2_reloc *, bool);
void eng_8460_dash(sh2_ctx *, const sh2_reloc *, bool);

// 060BEEA0: mode 26 of fighter R4, the lunge: forward on frames 0, 1 and 3; standing at the end.
SH2_ENTRY void tvs_060BEEA0(sh2_ctx *c) {
    eng_8460_lunge(c, &tvs_reloc, true);
}
// 060BEF0C: mode 27 of fighter R4, the hop, from frame 3 (signed) until its landing.
SH2_ENTRY void tvs_060BEF0C(sh2_ctx *c) {
    eng_8460_hop(c, &tvs_reloc, true);
}
// 060BF1B2: mode 29 of fighter R4, a dash forward while the frame (signed) is below 3.
SH2_ENTRY void tvs_060BF1B2(sh2_ctx *c) {
    eng_8460_dash(c, &tvs_reloc, true);
}
