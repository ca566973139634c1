// GAME.BIN's entries into the response scaling of damage and healing (shared bodies in guest/common,
// run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606FEE2, eng_06070FDA, &game_reloc, eng::F_06070FDA)
SH2_BIND(game_0606FEE8, eng_06070FDA, &game_reloc, eng::F_06070FE0)
SH2_BIND(game_0606FFA0, eng_06071098, &game_reloc, eng::F_06071098)
