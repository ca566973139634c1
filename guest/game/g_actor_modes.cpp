// GAME.BIN's entries into the motion modes with routines of their own (shared bodies in guest/common,
// run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606A7C4, eng_0606B8BC, &game_reloc, eng::F_0606B8BC)
SH2_BIND(game_0606A832, eng_0606B92A, &game_reloc, eng::F_0606B92A)
SH2_BIND(game_0606A8A4, eng_0606B99C, &game_reloc, eng::F_0606B99C)
SH2_BIND(game_0606A8DC, eng_0606B9D4, &game_reloc, eng::F_0606B9D4)
SH2_BIND(game_0606A94E, eng_0606BA46, &game_reloc, eng::F_0606BA46)
