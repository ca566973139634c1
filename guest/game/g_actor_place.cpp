// GAME.BIN's entry into the sprite placement (a shared body in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606D2BC, eng_0606E3B4, &game_reloc, eng::F_0606E3B4)
