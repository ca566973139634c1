// GAME.BIN's entries into the spell-casting kind's command recognisers (guest/common), run under
// GAME.BIN's address map.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0608FF78, eng_06091070, &game_reloc, eng::F_06091070)
SH2_BIND(game_0608FF7A, eng_06091070, &game_reloc, eng::F_06091072)
SH2_BIND(game_0608FF7C, eng_06091070, &game_reloc, eng::F_06091074)
