// GAME.BIN's entries into the spell-casting kind's routines (guest/common), run under GAME.BIN's map:
// the input checks, the motion routines of its casts and summons and the summoned sky objects.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_06090178, eng_06091270, &game_reloc, eng::F_06091270)
SH2_BIND(game_060903D2, eng_060914CA, &game_reloc, eng::F_060914CA)
SH2_BIND(game_06090458, eng_06091550, &game_reloc, eng::F_06091550)
SH2_BIND(game_060906FC, eng_060917F4, &game_reloc, eng::F_060917F4)
