// GAME.BIN's entries into the heavy landings and the bounce (shared bodies in guest/common, run under
// GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606BF8C, eng_0606D084, &game_reloc, eng::F_0606D084)
SH2_BIND(game_0606C078, eng_0606D170, &game_reloc, eng::F_0606D170)
SH2_BIND(game_0606C15E, eng_0606D256, &game_reloc, eng::F_0606D256)
SH2_BIND(game_0606C182, eng_0606D27A, &game_reloc, eng::F_0606D27A)
