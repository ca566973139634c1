// GAME.BIN's entries into the computer control of the actor engine: the three control steps (the first
// with its push chain), the guard reaction and the count of an actor's side on its depth line (shared
// bodies in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606C692, eng_0606D78A, &game_reloc, eng::F_0606D78A)
SH2_BIND(game_0606C70E, eng_0606D806, &game_reloc, eng::F_0606D806)
SH2_BIND(game_0606C710, eng_0606D806, &game_reloc, eng::F_0606D808)
SH2_BIND(game_0606C712, eng_0606D806, &game_reloc, eng::F_0606D80A)
SH2_BIND(game_0606C714, eng_0606D806, &game_reloc, eng::F_0606D80C)
SH2_BIND(game_0606C716, eng_0606D806, &game_reloc, eng::F_0606D80E)
SH2_BIND(game_0606C718, eng_0606D806, &game_reloc, eng::F_0606D810)
SH2_BIND(game_0606C71A, eng_0606D806, &game_reloc, eng::F_0606D812)
SH2_BIND(game_0606C71C, eng_0606D806, &game_reloc, eng::F_0606D814)
SH2_BIND(game_0606C71E, eng_0606D806, &game_reloc, eng::F_0606D816)
SH2_BIND(game_0606C8B4, eng_0606D9AC, &game_reloc, eng::F_0606D9AC)
SH2_BIND(game_0606CA68, eng_0606DB60, &game_reloc, eng::F_0606DB60)
SH2_BIND(game_0606CBF8, eng_0606DCF0, &game_reloc, eng::F_0606DCF0)
