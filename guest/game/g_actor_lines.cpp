// GAME.BIN's entries into the actor engine's line effects: the single line, the bolt with its push chain
// and the wandering arc (shared bodies in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606FDA0, eng_06070E98, &game_reloc, eng::F_06070E98)
SH2_BIND(game_0606F748, eng_06070840, &game_reloc, eng::F_06070840)
SH2_BIND(game_0606F74E, eng_06070840, &game_reloc, eng::F_06070846)
SH2_BIND(game_0606F750, eng_06070840, &game_reloc, eng::F_06070848)
SH2_BIND(game_0606F752, eng_06070840, &game_reloc, eng::F_0607084A)
SH2_BIND(game_0606F754, eng_06070840, &game_reloc, eng::F_0607084C)
SH2_BIND(game_0606F756, eng_06070840, &game_reloc, eng::F_0607084E)
SH2_BIND(game_0606F758, eng_06070840, &game_reloc, eng::F_06070850)
SH2_BIND(game_0606F75A, eng_06070840, &game_reloc, eng::F_06070852)
SH2_BIND(game_0606F9C2, eng_06070ABA, &game_reloc, eng::F_06070ABA)
