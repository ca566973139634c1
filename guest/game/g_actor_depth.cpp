// GAME.BIN's entry into the depth-plane change (a shared body in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606C25C, eng_0606D354, &game_reloc, eng::F_0606D354)
