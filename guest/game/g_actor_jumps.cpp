// GAME.BIN's entries into the jump transitions and the landing (shared bodies in guest/common, run
// under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606AB8A, eng_0606BC82, &game_reloc, eng::F_0606BC82)
SH2_BIND(game_0606ABD6, eng_0606BCCE, &game_reloc, eng::F_0606BCCE)
SH2_BIND(game_0606ACC0, eng_0606BDB8, &game_reloc, eng::F_0606BDB8)
