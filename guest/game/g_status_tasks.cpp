// GAME.BIN's status effect tasks of kinds 8, 9 and 10 (one shared body in guest/common, run under
// GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0607C83A, eng_0607D932, &game_reloc, eng::F_0607D932)
SH2_BIND(game_0607CBDA, eng_0607D932, &game_reloc, eng::F_0607DCD2)
SH2_BIND(game_0607CF68, eng_0607D932, &game_reloc, eng::F_0607E060)
