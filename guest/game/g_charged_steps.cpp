// GAME.BIN's large-object steps 8 (the bomb), 43 (the energy ball) and 44 (the fountain) (shared bodies
// in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_060794E4, eng_0607A5DC, &game_reloc, eng::F_0607A5DC)
SH2_BIND(game_0607A44E, eng_0607B546, &game_reloc, eng::F_0607B546)
SH2_BIND(game_0607A87E, eng_0607B976, &game_reloc, eng::F_0607B976)
