// GAME.BIN's entries into the spell-casting kind's per-frame framework (guest/common), run under
// GAME.BIN's map, and the kind's check of bit 0, which is the standing checks' code.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0608FFC6, game_06084DCE)
SH2_BIND(game_0609075A, eng_06091852, &game_reloc, eng::F_06091852)
SH2_BIND(game_06090812, eng_0609190A, &game_reloc, eng::F_0609190A)
SH2_BIND(game_06090814, eng_0609190A, &game_reloc, eng::F_0609190C)
SH2_BIND(game_0609095C, eng_06091A54, &game_reloc, eng::F_06091A54)
SH2_BIND(game_06090960, eng_06091A54, &game_reloc, eng::F_06091A58)
