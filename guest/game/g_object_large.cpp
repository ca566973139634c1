// GAME.BIN's large object: its handler and steps 0 to 2, 4 to 7, 10, 19, 20, 22, 35, 45, 51 and 52 (shared
// bodies in guest/common, run under GAME.BIN's map). GAME.BIN's handler is never entered at its display tail:
// only the handler itself jumps there.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0607B5EA, eng_0607C6E2, &game_reloc, eng::F_0607C6E2)
SH2_ABSENT(eng_0607C6E2, &game_reloc, eng::F_0607C83A, "GAME.BIN's handler is entered only at its head")

// The invisible emitter of large objects.
SH2_BIND(game_0607BA42, eng_0607CB3A, &game_reloc, eng::F_0607CB3A)

// Steps 0, 1, 2, 4 and 5.
SH2_BIND(game_06078A10, eng_06079B08, &game_reloc, eng::F_06079B08)
SH2_BIND(game_06078A4E, eng_06079B46, &game_reloc, eng::F_06079B46)
SH2_BIND(game_06078AF2, eng_06079BEA, &game_reloc, eng::F_06079BEA)
SH2_BIND(game_06078BF2, eng_06079CEA, &game_reloc, eng::F_06079CEA)
SH2_BIND(game_06078E44, eng_06079F3C, &game_reloc, eng::F_06079F3C)

// Steps 6 and 20.
SH2_BIND(game_060791C2, eng_0607A2BA, &game_reloc, eng::F_0607A2BA)
SH2_BIND(game_06079E00, eng_0607AEF8, &game_reloc, eng::F_0607AEF8)

// Steps 45, 51 and 52.
SH2_BIND(game_0607AB1A, eng_0607BC12, &game_reloc, eng::F_0607BC12)
SH2_BIND(game_0607AFAC, eng_0607C0A4, &game_reloc, eng::F_0607C0A4)
SH2_BIND(game_0607B0A6, eng_0607C19E, &game_reloc, eng::F_0607C19E)

// Steps 7, 10, 19, 22 and 35.
SH2_BIND(game_06079254, eng_0607A34C, &game_reloc, eng::F_0607A34C)
SH2_BIND(game_06079A20, eng_0607AB18, &game_reloc, eng::F_0607AB18)
SH2_BIND(game_06079BC4, eng_0607ACBC, &game_reloc, eng::F_0607ACBC)
SH2_BIND(game_0607A0FA, eng_0607B1F2, &game_reloc, eng::F_0607B1F2)
SH2_BIND(game_0607A28C, eng_0607B384, &game_reloc, eng::F_0607B384)
