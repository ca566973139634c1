// Fighter kind 060C6878 (VS.BIN's kind at 060C4444, 0x3D8 lower): its motion modes 17 and 28 and its
// computer player's move chooser are VS.BIN's routines with one difference each. Mode 17 builds a larger
// frame (R14 down to R11, PR and MACL); mode 28's slow projectile takes frames of length 4 where VS.BIN's
// takes 6; the chooser keeps the controller in the lowest of its three stack longs, the direction codes
// above it.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_c4444_mode17(sh2_ctx *, const sh2_reloc *, const sh2_saves &);
void eng_c4444_mode28(sh2_ctx *, const sh2_reloc *, uint8_t);
void eng_c4444_chooser_record_low(sh2_ctx *, const sh2_reloc *);

// 060C4A5C: motion mode 17 of fighter R4: at the animation's end the thirteen pieces, then action 0 in
// mode 1.
SH2_ENTRY void tvs_060C4A5C(sh2_ctx *c) {
    eng_c4444_mode17(c, &tvs_reloc, tvs::SAVES_060C4A5C);
}

// 060C4F50: motion mode 28 of fighter R4: the sparks, the puff on frame 1, the projectile on frame 14
// (8.0 with frame length 3 and lifetime 128 when +148 is set, else 4.0 with 4 and 256), standing at the
// animation's end.
SH2_ENTRY void tvs_060C4F50(sh2_ctx *c) {
    eng_c4444_mode28(c, &tvs_reloc, 4);
}

// 060C64AC: the computer player's move chooser (R4 = the controller): pad words and done flags of its
// fighter from the distances to the nearest opponent.
SH2_ENTRY void tvs_060C64AC(sh2_ctx *c) {
    eng_c4444_chooser_record_low(c, &tvs_reloc);
}
