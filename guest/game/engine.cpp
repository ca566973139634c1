// GAME.BIN's entries into the shared engine bodies (written in canonical addresses, guest/common),
// each run under GAME.BIN's address map.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// The motion step of every actor.
SH2_BIND(game_0606943C, eng_0606A534, &game_reloc, eng::F_0606A534)
