// GAME.BIN's entries into the shared engine bodies (written in canonical addresses, guest/common),
// each run under GAME.BIN's address map.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// The motion step of every actor.
SH2_BIND(game_0606943C, eng_0606A534, &game_reloc, eng::F_0606A534)

// The reaction dispatcher.
SH2_BIND(game_06069540, eng_0606A638, &game_reloc, eng::F_0606A638)

// The movement and guard motion modes 3, 6, 7, 19 and 21.
SH2_BIND(game_06069884, eng_0606A97C, &game_reloc, eng::F_0606A97C)
SH2_BIND(game_06069C92, eng_0606AD8A, &game_reloc, eng::F_0606AD8A)
SH2_BIND(game_06069D9A, eng_0606AE92, &game_reloc, eng::F_0606AE92)
SH2_BIND(game_060698EC, eng_0606A9E4, &game_reloc, eng::F_0606A9E4)
SH2_BIND(game_06069A6A, eng_0606AB62, &game_reloc, eng::F_0606AB62)
