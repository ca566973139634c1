// GAME.BIN's spell-casting kind: its parameter block, action setters and first motion routines (shared
// bodies in guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// The parameter block and the eighteen action setters.
SH2_BIND(game_0608D824, eng_0608E91C, &game_reloc, eng::F_0608E91C)
SH2_BIND(game_0608D832, eng_0608E92A, &game_reloc, eng::F_0608E92A)
SH2_BIND(game_0608D864, eng_0608E95C, &game_reloc, eng::F_0608E95C)
SH2_BIND(game_0608D89E, eng_0608E996, &game_reloc, eng::F_0608E996)
SH2_BIND(game_0608D8D2, eng_0608E9CA, &game_reloc, eng::F_0608E9CA)
SH2_BIND(game_0608D8FA, eng_0608E9F2, &game_reloc, eng::F_0608E9F2)
SH2_BIND(game_0608D930, eng_0608EA28, &game_reloc, eng::F_0608EA28)
SH2_BIND(game_0608D998, eng_0608EA90, &game_reloc, eng::F_0608EA90)
SH2_BIND(game_0608D9D4, eng_0608EACC, &game_reloc, eng::F_0608EACC)
SH2_BIND(game_0608D9F6, eng_0608EAEE, &game_reloc, eng::F_0608EAEE)
SH2_BIND(game_0608DA3C, eng_0608EB34, &game_reloc, eng::F_0608EB34)
SH2_BIND(game_0608DA82, eng_0608EB7A, &game_reloc, eng::F_0608EB7A)
SH2_BIND(game_0608DAE4, eng_0608EBDC, &game_reloc, eng::F_0608EBDC)
SH2_BIND(game_0608DB30, eng_0608EC28, &game_reloc, eng::F_0608EC28)
SH2_BIND(game_0608DB60, eng_0608EC58, &game_reloc, eng::F_0608EC58)
SH2_BIND(game_0608DB90, eng_0608EC88, &game_reloc, eng::F_0608EC88)
SH2_BIND(game_0608DBE4, eng_0608ECDC, &game_reloc, eng::F_0608ECDC)
SH2_BIND(game_0608DC7A, eng_0608ED72, &game_reloc, eng::F_0608ED72)
SH2_BIND(game_0608DCEC, eng_0608EDE4, &game_reloc, eng::F_0608EDE4)

// The motion routines of the table values 196, 42, 52, 62, 72 and 82.
SH2_BIND(game_0608DD6C, eng_0608EE64, &game_reloc, eng::F_0608EE64)
SH2_BIND(game_0608DDF8, eng_0608EEF0, &game_reloc, eng::F_0608EEF0)
SH2_BIND(game_0608DF9C, eng_0608F094, &game_reloc, eng::F_0608F094)
SH2_BIND(game_0608E176, eng_0608F26E, &game_reloc, eng::F_0608F26E)
SH2_BIND(game_0608E178, eng_0608F26E, &game_reloc, eng::F_0608F270)
SH2_BIND(game_0608E17C, eng_0608F26E, &game_reloc, eng::F_0608F274)
SH2_BIND(game_0608E17E, eng_0608F26E, &game_reloc, eng::F_0608F276)
SH2_BIND(game_0608E370, eng_0608F468, &game_reloc, eng::F_0608F468)
SH2_BIND(game_0608E5B8, eng_0608F6B0, &game_reloc, eng::F_0608F6B0)
