// GAME.BIN's entries into the actor engine's controller input (shared bodies in guest/common, run under
// GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// The standard command recognisers and the pad read with the input buffer.
SH2_BIND(game_0606CE6E, eng_0606DF66, &game_reloc, eng::F_0606DF66)
SH2_BIND(game_0606CEA6, eng_0606DF9E, &game_reloc, eng::F_0606DF9E)
