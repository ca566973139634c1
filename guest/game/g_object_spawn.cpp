// GAME.BIN's object spawners: shared bodies in guest/common, run under GAME.BIN's map.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// Gives each object spawner of GAME.BIN its shared body, run with game_reloc so that the body
// works on this program's addresses. Here every body has one entry, its head, and lies 0x10F8
// above the GAME.BIN address: 06077FFC + 10F8 = 060790F4.
SH2_BIND(game_06077FFC, eng_060790F4, &game_reloc, eng::F_060790F4)
SH2_BIND(game_060780CA, eng_060791C2, &game_reloc, eng::F_060791C2)
SH2_BIND(game_060781D0, eng_060792C8, &game_reloc, eng::F_060792C8)
SH2_BIND(game_060782CC, eng_060793C4, &game_reloc, eng::F_060793C4)
SH2_BIND(game_060783EC, eng_060794E4, &game_reloc, eng::F_060794E4)
SH2_BIND(game_06078568, eng_06079660, &game_reloc, eng::F_06079660)
SH2_BIND(game_0607862C, eng_06079724, &game_reloc, eng::F_06079724)
SH2_BIND(game_060787A4, eng_0607989C, &game_reloc, eng::F_0607989C)
SH2_BIND(game_06078904, eng_060799FC, &game_reloc, eng::F_060799FC)
