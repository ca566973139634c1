// GAME.BIN's model object: its handler and steps 21 (the ground shockwave) and 53 (the healing area)
// (shared bodies in guest/common, run under GAME.BIN's map). Steps 27 and 28 are alias rows of their own.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0607C074, eng_0607D16C, &game_reloc, eng::F_0607D16C)
SH2_BIND(game_06079E9E, eng_0607AF96, &game_reloc, eng::F_0607AF96)
SH2_BIND(game_0607B2E4, eng_0607C3DC, &game_reloc, eng::F_0607C3DC)
