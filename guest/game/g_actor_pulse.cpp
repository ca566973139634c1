// GAME.BIN's entries into the success roll, the squash-and-stretch pulse and the screen shake start
// (shared bodies in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606EF58, eng_06070050, &game_reloc, eng::F_06070050)
SH2_BIND(game_0606EFDA, eng_060700D2, &game_reloc, eng::F_060700D2)
SH2_BIND(game_0606F06C, eng_06070164, &game_reloc, eng::F_06070164)
