// GAME.BIN's travelling hit box and delayed beam spawner (shared bodies in guest/common, run under
// GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0607BC38, eng_0607CD30, &game_reloc, eng::F_0607CD30)
SH2_BIND(game_0607BEC6, eng_0607CFBE, &game_reloc, eng::F_0607CFBE)
