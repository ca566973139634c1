// GAME.BIN's entries into the hit-reaction motion modes 9 to 16 and the hurt voice (shared bodies in
// guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_06069F40, eng_0606B038, &game_reloc, eng::F_0606B038)
SH2_BIND(game_0606A01C, eng_0606B114, &game_reloc, eng::F_0606B114)
SH2_BIND(game_0606A2EE, eng_0606B3E6, &game_reloc, eng::F_0606B3E6)
SH2_BIND(game_0606A3D6, eng_0606B4CE, &game_reloc, eng::F_0606B4CE)
SH2_BIND(game_0606A4CE, eng_0606B5C6, &game_reloc, eng::F_0606B5C6)
SH2_BIND(game_0606A5A2, eng_0606B69A, &game_reloc, eng::F_0606B69A)
SH2_BIND(game_0606A5EA, eng_0606B6E2, &game_reloc, eng::F_0606B6E2)
SH2_BIND(game_0606A69C, eng_0606B794, &game_reloc, eng::F_0606B794)
SH2_BIND(game_0606A6FE, eng_0606B7F6, &game_reloc, eng::F_0606B7F6)
