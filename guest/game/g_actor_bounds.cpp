// GAME.BIN's entry into the bounds step (a shared body in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606D044, eng_0606E13C, &game_reloc, eng::F_0606E13C)
