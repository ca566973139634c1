// GAME.BIN's character kind A: its per-frame routine, command-recogniser update, checks and motion
// step, motion modes 17, 26 and 27 (shared bodies in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_06080808, eng_06081900, &game_reloc, eng::F_06081900)
SH2_BIND(game_0608080E, eng_06081900, &game_reloc, eng::F_06081906)
SH2_BIND(game_060801E8, eng_060812E0, &game_reloc, eng::F_060812E0)
SH2_ABSENT(eng_060812E0, &game_reloc, eng::F_06081302, "GAME.BIN's update is entered only at its head")
SH2_BIND(game_06080236, eng_0608132E, &game_reloc, eng::F_0608132E)
SH2_BIND(game_060803C6, eng_060814BE, &game_reloc, eng::F_060814BE)
SH2_BIND(game_0608052C, eng_06081624, &game_reloc, eng::F_06081624)
SH2_BIND(game_0608059E, eng_06081696, &game_reloc, eng::F_06081696)
SH2_BIND(game_06080720, eng_06081818, &game_reloc, eng::F_06081818)
SH2_BIND(game_0608077A, eng_06081872, &game_reloc, eng::F_06081872)
SH2_BIND(game_0607F0E4, eng_060801DC, &game_reloc, eng::F_060801DC)
SH2_BIND(game_0607F4A4, eng_0608059C, &game_reloc, eng::F_0608059C)
SH2_BIND(game_0607F53E, eng_06080636, &game_reloc, eng::F_06080636)

// Kind B's command-recogniser update.
SH2_BIND(game_06082E24, eng_06083F1C, &game_reloc, eng::F_06083F1C)
