// GAME.BIN's entries into the arithmetic leaves at the image end (guest/common), under GAME.BIN's map.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_06091B68, eng_060D1F88, &game_reloc, eng::F_060D1F88)
SH2_BIND(game_06091CF0, eng_060D2110, &game_reloc, eng::F_060D2110)
SH2_BIND(game_06091CFA, eng_060D211A, &game_reloc, eng::F_060D211A)
