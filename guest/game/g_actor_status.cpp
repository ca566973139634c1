// GAME.BIN's entries into the actor engine's stats and status records: the set-up of a fresh actor's
// stats, the luck roll and the status store (shared bodies in guest/common, run under GAME.BIN's map),
// and its copies of the engine's leaves: the status load, the stat copy and the last-frame test.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606F2E2, eng_060703DA, &game_reloc, eng::F_060703DA)
SH2_BIND(game_0606F364, eng_0607045C, &game_reloc, eng::F_0607045C)
SH2_BIND(game_0606F474, eng_0607056C, &game_reloc, eng::F_0607056C)
SH2_SAME(0x0606F0E8, vs_060701E0)
SH2_SAME(0x0606F434, vs_0607052C)
SH2_SAME(0x0606EFB8, vs_060700B0)
