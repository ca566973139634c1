// GAME.BIN's rays, beams and their companions: the rotating ray and its two carriers, the beam and
// its glow, the overlay part with its stat-bonus steps, and kind A's motion modes 28 and 29 (shared
// bodies in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0607D306, eng_0607E3FE, &game_reloc, eng::F_0607E3FE)
SH2_BIND(game_0607DBEE, eng_0607ECE6, &game_reloc, eng::F_0607ECE6)
SH2_BIND(game_0607D958, eng_0607EA50, &game_reloc, eng::F_0607EA50)
SH2_BIND(game_0607E040, eng_0607F138, &game_reloc, eng::F_0607F138)
SH2_BIND(game_0607DE88, eng_0607EF80, &game_reloc, eng::F_0607EF80)
SH2_BIND(game_0607EA7E, eng_0607FB76, &game_reloc, eng::F_0607FB76)
SH2_BIND(game_0607E9C4, eng_0607FABC, &game_reloc, eng::F_0607FABC)
SH2_BIND(game_0607E906, eng_0607F9FE, &game_reloc, eng::F_0607F9FE)

// Kind A's motion modes 28 and 29. Mode 29 writes 0x6300 into the zfx2 copy where VS.BIN's copy of
// the routine writes 0x0063, so its body takes the value.
SH2_BIND(game_0607F5BC, eng_060806B4, &game_reloc, eng::F_060806B4)
void eng_full_gauge_special(sh2_ctx *, const sh2_reloc *, uint32_t);
SH2_ENTRY void game_0607FCA8(sh2_ctx *c) {
    eng_full_gauge_special(c, &game_reloc, 0x6300);
}
