// GAME.BIN's entries into the animation frames: the frame load (a shared body in guest/common, run
// under GAME.BIN's map) and its copy of the frame advance.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0606D66E, vs_0606E766)
SH2_BIND(game_0606D6DE, eng_0606E7D6, &game_reloc, eng::F_0606E7D6)
