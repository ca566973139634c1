// GAME.BIN's entries into the actor engine's points: the spend from points A (a copy of the engine's
// leaf), the gauge spend for experience and the experience with the level rise (shared bodies in
// guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0606D3CC, vs_0606E4C4)
SH2_BIND(game_0606D428, eng_0606E520, &game_reloc, eng::F_0606E520)
SH2_BIND(game_0606D4E8, eng_0606E5E0, &game_reloc, eng::F_0606E5E0)
