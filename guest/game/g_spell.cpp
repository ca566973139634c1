// GAME.BIN's entries into the spell-casting kind's routines (guest/common), run under GAME.BIN's map:
// the input checks, the motion routines of its casts and summons and the summoned sky objects.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_06090178, eng_06091270, &game_reloc, eng::F_06091270)
SH2_BIND(game_060903D2, eng_060914CA, &game_reloc, eng::F_060914CA)
SH2_BIND(game_06090458, eng_06091550, &game_reloc, eng::F_06091550)
SH2_BIND(game_060906FC, eng_060917F4, &game_reloc, eng::F_060917F4)
SH2_BIND(game_0608E902, eng_0608F9FA, &game_reloc, eng::F_0608F9FA)
SH2_BIND(game_0608E904, eng_0608F9FA, &game_reloc, eng::F_0608F9FC)
SH2_BIND(game_0608E906, eng_0608F9FA, &game_reloc, eng::F_0608F9FE)
SH2_BIND(game_0608E908, eng_0608F9FA, &game_reloc, eng::F_0608FA00)
SH2_BIND(game_0608E90C, eng_0608F9FA, &game_reloc, eng::F_0608FA04)
SH2_BIND(game_0608E90E, eng_0608F9FA, &game_reloc, eng::F_0608FA06)
SH2_BIND(game_0608E910, eng_0608F9FA, &game_reloc, eng::F_0608FA08)
SH2_BIND(game_0608EB94, eng_0608FC8C, &game_reloc, eng::F_0608FC8C)
SH2_BIND(game_0608ED54, eng_0608FE4C, &game_reloc, eng::F_0608FE4C)
SH2_BIND(game_0608EE24, eng_0608FF1C, &game_reloc, eng::F_0608FF1C)
SH2_BIND(game_0608F858, eng_06090950, &game_reloc, eng::F_06090950)
SH2_BIND(game_0608F11C, eng_06090214, &game_reloc, eng::F_06090214)
SH2_BIND(game_0608F37A, eng_06090472, &game_reloc, eng::F_06090472)
SH2_BIND(game_0608F5B4, eng_060906AC, &game_reloc, eng::F_060906AC)
SH2_BIND(game_0608FA24, eng_06090B1C, &game_reloc, eng::F_06090B1C)
SH2_BIND(game_0608FA2A, eng_06090B1C, &game_reloc, eng::F_06090B22)
SH2_BIND(game_0608FA2C, eng_06090B1C, &game_reloc, eng::F_06090B24)
SH2_BIND(game_0608FBFC, eng_06090CF4, &game_reloc, eng::F_06090CF4)
SH2_BIND(game_0608FBFE, eng_06090CF4, &game_reloc, eng::F_06090CF6)
SH2_BIND(game_0608FC00, eng_06090CF4, &game_reloc, eng::F_06090CF8)
SH2_BIND(game_0608FDD0, eng_06090EC8, &game_reloc, eng::F_06090EC8)
SH2_BIND(game_0608FDD6, eng_06090EC8, &game_reloc, eng::F_06090ECE)
SH2_BIND(game_0608FDD8, eng_06090EC8, &game_reloc, eng::F_06090ED0)
