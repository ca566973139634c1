// GAME.BIN's burst emitter and its push chain (one shared body in guest/common, run under GAME.BIN's
// map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0607C524, eng_0607D61C, &game_reloc, eng::F_0607D61C)
SH2_BIND(game_0607C528, eng_0607D61C, &game_reloc, eng::F_0607D620)
SH2_BIND(game_0607C52A, eng_0607D61C, &game_reloc, eng::F_0607D622)
SH2_BIND(game_0607C52C, eng_0607D61C, &game_reloc, eng::F_0607D624)
SH2_BIND(game_0607C52E, eng_0607D61C, &game_reloc, eng::F_0607D626)
