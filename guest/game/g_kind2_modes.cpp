// GAME.BIN's kind-B motion routines of modes 26 to 36 and the computer-control task of a kind-A actor:
// shared bodies in guest/common, run under GAME.BIN's map.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// Modes 26 to 31: the throws, the standing move, the leap, the dive and the hop.
SH2_BIND(game_060815E6, eng_060826DE, &game_reloc, eng::F_060826DE)
SH2_BIND(game_060815E8, eng_060826DE, &game_reloc, eng::F_060826E0)
SH2_BIND(game_060815EA, eng_060826DE, &game_reloc, eng::F_060826E2)
SH2_BIND(game_060815EC, eng_060826DE, &game_reloc, eng::F_060826E4)
SH2_BIND(game_060815F0, eng_060826DE, &game_reloc, eng::F_060826E8)
SH2_BIND(game_060817E4, eng_060828DC, &game_reloc, eng::F_060828DC)
SH2_BIND(game_06081830, eng_06082928, &game_reloc, eng::F_06082928)
SH2_BIND(game_06081930, eng_06082A28, &game_reloc, eng::F_06082A28)
SH2_BIND(game_06081AC8, eng_06082BC0, &game_reloc, eng::F_06082BC0)
SH2_BIND(game_06081C38, eng_06082D30, &game_reloc, eng::F_06082D30)

// The computer-control task of a kind-A actor: the handler's push chain and its attack decision.
SH2_BIND(game_0608085C, eng_06081954, &game_reloc, eng::F_06081954)
SH2_BIND(game_06080860, eng_06081954, &game_reloc, eng::F_06081958)
SH2_BIND(game_06080864, eng_06081954, &game_reloc, eng::F_0608195C)
SH2_BIND(game_06080866, eng_06081954, &game_reloc, eng::F_0608195E)
SH2_BIND(game_06080868, eng_06081954, &game_reloc, eng::F_06081960)
SH2_BIND(game_0608086A, eng_06081954, &game_reloc, eng::F_06081962)
SH2_BIND(game_0608086C, eng_06081954, &game_reloc, eng::F_06081964)
SH2_BIND(game_06080BD4, eng_06081CCC, &game_reloc, eng::F_06081CCC)

// Modes 32 to 36: the charged beam, the projectile fans, the summoned beams and the spinning shots.
SH2_BIND(game_06081CBA, eng_06082DB2, &game_reloc, eng::F_06082DB2)
SH2_BIND(game_060822C0, eng_060833B8, &game_reloc, eng::F_060833B8)
SH2_BIND(game_060825C4, eng_060836BC, &game_reloc, eng::F_060836BC)
SH2_BIND(game_060828C4, eng_060839BC, &game_reloc, eng::F_060839BC)
SH2_BIND(game_060828CA, eng_060839BC, &game_reloc, eng::F_060839C2)
SH2_BIND(game_060828CC, eng_060839BC, &game_reloc, eng::F_060839C4)
SH2_BIND(game_060828CE, eng_060839BC, &game_reloc, eng::F_060839C6)
SH2_BIND(game_060828D0, eng_060839BC, &game_reloc, eng::F_060839C8)
SH2_BIND(game_060828D2, eng_060839BC, &game_reloc, eng::F_060839CA)
SH2_BIND(game_060828D4, eng_060839BC, &game_reloc, eng::F_060839CC)
SH2_BIND(game_060828D6, eng_060839BC, &game_reloc, eng::F_060839CE)
SH2_BIND(game_06082BC2, eng_06083CBA, &game_reloc, eng::F_06083CBA)
