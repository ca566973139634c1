// GAME.BIN's sixth kind: its motion routines of modes 26 to 34 (shared bodies in guest/common, run under
// GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// Ties addresses in GAME.BIN to routine bodies shared through guest/common, with no logic of its
// own: each row names the local entry, the shared body, the address map passed along and the
// shared address that the entry stands for. In every row the shared address is the local one plus
// 0x10F8, so 0608AF42 pairs with 0608C03A. Where a routine can be entered part-way, several rows
// name the same body and differ only in the last argument: 0608B340 gives 0608C438, two bytes (one
// SH-2 instruction) into body 0608C436. A changed row must keep that offset and still name the
// body by its start.
SH2_BIND(game_0608AF42, eng_0608C03A, &game_reloc, eng::F_0608C03A)
SH2_BIND(game_0608AFC0, eng_0608C0B8, &game_reloc, eng::F_0608C0B8)
SH2_BIND(game_0608B0A8, eng_0608C1A0, &game_reloc, eng::F_0608C1A0)
SH2_BIND(game_0608B1A0, eng_0608C298, &game_reloc, eng::F_0608C298)
SH2_BIND(game_0608B24C, eng_0608C344, &game_reloc, eng::F_0608C344)
SH2_BIND(game_0608B2D0, eng_0608C3C8, &game_reloc, eng::F_0608C3C8)
SH2_BIND(game_0608B33E, eng_0608C436, &game_reloc, eng::F_0608C436)
SH2_BIND(game_0608B340, eng_0608C436, &game_reloc, eng::F_0608C438)
SH2_BIND(game_0608B344, eng_0608C436, &game_reloc, eng::F_0608C43C)
SH2_BIND(game_0608B404, eng_0608C4FC, &game_reloc, eng::F_0608C4FC)
SH2_BIND(game_0608B44C, eng_0608C544, &game_reloc, eng::F_0608C544)

// Modes 35 (a push chain into its body) and 36.
SH2_BIND(game_0608B532, eng_0608C62A, &game_reloc, eng::F_0608C62A)
SH2_BIND(game_0608B534, eng_0608C62A, &game_reloc, eng::F_0608C62C)
SH2_BIND(game_0608B538, eng_0608C62A, &game_reloc, eng::F_0608C630)
SH2_BIND(game_0608B53A, eng_0608C62A, &game_reloc, eng::F_0608C632)
SH2_BIND(game_0608B53C, eng_0608C62A, &game_reloc, eng::F_0608C634)
SH2_BIND(game_0608B53E, eng_0608C62A, &game_reloc, eng::F_0608C636)
SH2_BIND(game_0608B540, eng_0608C62A, &game_reloc, eng::F_0608C638)
SH2_BIND(game_0608B542, eng_0608C62A, &game_reloc, eng::F_0608C63A)
SH2_BIND(game_0608B544, eng_0608C62A, &game_reloc, eng::F_0608C63C)
SH2_BIND(game_0608B90A, eng_0608CA02, &game_reloc, eng::F_0608CA02)

// Modes 38, 39 and 40 (a push chain into its body).
SH2_BIND(game_0608BD14, eng_0608CE0C, &game_reloc, eng::F_0608CE0C)
SH2_BIND(game_0608BF3C, eng_0608D034, &game_reloc, eng::F_0608D034)
SH2_BIND(game_0608C2EC, eng_0608D3E4, &game_reloc, eng::F_0608D3E4)
SH2_BIND(game_0608C2F2, eng_0608D3E4, &game_reloc, eng::F_0608D3EA)
SH2_BIND(game_0608C2F4, eng_0608D3E4, &game_reloc, eng::F_0608D3EC)
SH2_BIND(game_0608C2F6, eng_0608D3E4, &game_reloc, eng::F_0608D3EE)
SH2_BIND(game_0608C2F8, eng_0608D3E4, &game_reloc, eng::F_0608D3F0)
