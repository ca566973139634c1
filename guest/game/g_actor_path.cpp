// GAME.BIN's entry into the ballistic path (a shared body in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606FEA0, eng_06070F98, &game_reloc, eng::F_06070F98)
