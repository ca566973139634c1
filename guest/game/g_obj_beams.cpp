// GAME.BIN's rays, beams and their companions: the rotating ray and its two carriers, the beam and
// its glow, the overlay part with its stat-bonus steps, and kind A's motion modes 28 and 29 are shared
// bodies (bodies.inc); mode 29 writes 0x6300 into the zfx2 copy where VS.BIN's copy of the routine
// writes 0x0063, so its body takes the value here.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

void eng_full_gauge_special(sh2_ctx *, const sh2_reloc *, uint32_t);
SH2_ENTRY void game_0607FCA8(sh2_ctx *c) {
    eng_full_gauge_special(c, &game_reloc, 0x6300);
}
