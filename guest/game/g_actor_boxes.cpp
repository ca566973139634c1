// GAME.BIN's entries into the collision-box registration (shared bodies in guest/common, run under
// GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// The boxes of the current animation frame into lists 1 to 4.
SH2_BIND(game_0606D782, eng_0606E87A, &game_reloc, eng::F_0606E87A)

// One box of a description into list 5, 2, 1, 3 or 4.
SH2_BIND(game_0606E0E0, eng_0606F1D8, &game_reloc, eng::F_0606F1D8)
SH2_BIND(game_0606E338, eng_0606F430, &game_reloc, eng::F_0606F430)
SH2_BIND(game_0606E4F8, eng_0606F5F0, &game_reloc, eng::F_0606F5F0)
SH2_BIND(game_0606E6B8, eng_0606F7B0, &game_reloc, eng::F_0606F7B0)
SH2_BIND(game_0606E878, eng_0606F970, &game_reloc, eng::F_0606F970)
