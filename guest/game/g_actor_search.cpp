// GAME.BIN's entries into the nearest-actor searches and the turn toward a target (shared bodies in
// guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606EA28, eng_0606FB20, &game_reloc, eng::F_0606FB20)
SH2_BIND(game_0606EB14, eng_0606FC0C, &game_reloc, eng::F_0606FC0C)
SH2_BIND(game_0606EBFC, eng_0606FCF4, &game_reloc, eng::F_0606FCF4)
SH2_BIND(game_0606EEFE, eng_0606FFF6, &game_reloc, eng::F_0606FFF6)
SH2_BIND(game_0606EF1E, eng_0606FFF6, &game_reloc, eng::F_06070016)
