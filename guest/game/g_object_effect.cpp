// GAME.BIN's effect object steps that divide, spawn, follow or steer (shared bodies in guest/common, run
// under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_06076272, eng_0607736A, &game_reloc, eng::F_0607736A)
SH2_BIND(game_06076370, eng_06077468, &game_reloc, eng::F_06077468)
SH2_BIND(game_0607640E, eng_06077506, &game_reloc, eng::F_06077506)
SH2_BIND(game_060769EE, eng_06077AE6, &game_reloc, eng::F_06077AE6)
SH2_BIND(game_06076570, eng_06077668, &game_reloc, eng::F_06077668)
SH2_BIND(game_060766FA, eng_060777F2, &game_reloc, eng::F_060777F2)
SH2_BIND(game_060768A6, eng_0607799E, &game_reloc, eng::F_0607799E)
SH2_BIND(game_06076AD0, eng_06077BC8, &game_reloc, eng::F_06077BC8)
