// GAME.BIN's sixth kind: its command recognisers, checks, dispatchers and reaction step (shared bodies
// in guest/common, run under GAME.BIN's map; its check of bit 0 is the standing checks' code).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0608C618, eng_0608D710, &game_reloc, eng::F_0608D710)
SH2_BIND(game_0608C61A, eng_0608D710, &game_reloc, eng::F_0608D712)
SH2_BIND(game_0608C61C, eng_0608D710, &game_reloc, eng::F_0608D714)
SH2_BIND(game_0608C824, eng_0608D91C, &game_reloc, eng::F_0608D91C)
SH2_BIND(game_0608CA88, eng_0608DB80, &game_reloc, eng::F_0608DB80)
SH2_BIND(game_0608CB0E, eng_0608DC06, &game_reloc, eng::F_0608DC06)
SH2_BIND(game_0608CDEC, eng_0608DEE4, &game_reloc, eng::F_0608DEE4)
SH2_BIND(game_0608CF10, eng_0608E008, &game_reloc, eng::F_0608E008)
SH2_BIND(game_0608CF8C, eng_0608E084, &game_reloc, eng::F_0608E084)
SH2_BIND(game_0608CF92, eng_0608E084, &game_reloc, eng::F_0608E08A)
SH2_BIND(game_0608D0C0, eng_0608E1B8, &game_reloc, eng::F_0608E1B8)
SH2_BIND(game_0608D0C4, eng_0608E1B8, &game_reloc, eng::F_0608E1BC)
