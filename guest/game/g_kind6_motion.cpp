// GAME.BIN's sixth kind: its motion routines of modes 26 to 34 (shared bodies in guest/common, run under
// GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0608AF42, eng_0608C03A, &game_reloc, eng::F_0608C03A)
SH2_BIND(game_0608AFC0, eng_0608C0B8, &game_reloc, eng::F_0608C0B8)
SH2_BIND(game_0608B0A8, eng_0608C1A0, &game_reloc, eng::F_0608C1A0)
SH2_BIND(game_0608B1A0, eng_0608C298, &game_reloc, eng::F_0608C298)
SH2_BIND(game_0608B24C, eng_0608C344, &game_reloc, eng::F_0608C344)
SH2_BIND(game_0608B2D0, eng_0608C3C8, &game_reloc, eng::F_0608C3C8)
SH2_BIND(game_0608B33E, eng_0608C436, &game_reloc, eng::F_0608C436)
SH2_BIND(game_0608B340, eng_0608C436, &game_reloc, eng::F_0608C438)
SH2_BIND(game_0608B344, eng_0608C436, &game_reloc, eng::F_0608C43C)
SH2_BIND(game_0608B404, eng_0608C4FC, &game_reloc, eng::F_0608C4FC)
SH2_BIND(game_0608B44C, eng_0608C544, &game_reloc, eng::F_0608C544)
