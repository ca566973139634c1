// GAME.BIN's entries into the perspective routines and the divider forms (guest/common), run under
// GAME.BIN's address map.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_06091BE8, eng_060D2008, &game_reloc, eng::F_060D2008)
SH2_BIND(game_06091C20, eng_060D2040, &game_reloc, eng::F_060D2040)
SH2_BIND(game_06091C34, eng_060D2054, &game_reloc, eng::F_060D2054)
SH2_BIND(game_06091C72, eng_060D2092, &game_reloc, eng::F_060D2092)
SH2_BIND(game_06091CB0, eng_060D20D0, &game_reloc, eng::F_060D20D0)
SH2_BIND(game_06091CD8, eng_060D20F8, &game_reloc, eng::F_060D20F8)
SH2_BIND(game_06091D06, eng_060D2126, &game_reloc, eng::F_060D2126)
SH2_BIND(game_06091D10, eng_060D2130, &game_reloc, eng::F_060D2130)
SH2_BIND(game_06091D1C, eng_060D213C, &game_reloc, eng::F_060D213C)
