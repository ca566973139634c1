// GAME.BIN's effect object steps that divide, spawn or follow (shared bodies in guest/common, run
// under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_06076272, eng_0607736A, &game_reloc, eng::F_0607736A)
SH2_BIND(game_06076370, eng_06077468, &game_reloc, eng::F_06077468)
SH2_BIND(game_0607640E, eng_06077506, &game_reloc, eng::F_06077506)
SH2_BIND(game_060769EE, eng_06077AE6, &game_reloc, eng::F_06077AE6)
