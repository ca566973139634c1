// GAME.BIN's stage tasks and display objects (shared bodies in guest/common, run under GAME.BIN's map):
// the floor shadow, the object placement task, the selection window, the number and level-up popups
// and the two column effects.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_06075F6C, eng_06077064, &game_reloc, eng::F_06077064)
SH2_BIND(game_06075D34, eng_06076E2C, &game_reloc, eng::F_06076E2C)
SH2_BIND(game_06076F0C, eng_06078004, &game_reloc, eng::F_06078004)
SH2_BIND(game_060773EE, eng_060784E6, &game_reloc, eng::F_060784E6)
SH2_BIND(game_060776F8, eng_060787F0, &game_reloc, eng::F_060787F0)
SH2_BIND(game_0607794C, eng_06078A44, &game_reloc, eng::F_06078A44)
SH2_BIND(game_06077950, eng_06078A44, &game_reloc, eng::F_06078A48)
SH2_BIND(game_06077952, eng_06078A44, &game_reloc, eng::F_06078A4A)
SH2_BIND(game_06077954, eng_06078A44, &game_reloc, eng::F_06078A4C)
SH2_BIND(game_06077956, eng_06078A44, &game_reloc, eng::F_06078A4E)
SH2_BIND(game_06077D06, eng_06078DFE, &game_reloc, eng::F_06078DFE)
