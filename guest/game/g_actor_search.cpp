// GAME.BIN's entries into the nearest-actor searches and the turn toward a target (shared bodies in
// guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0606EA28, eng_0606FB20, &game_reloc, eng::F_0606FB20)
SH2_BIND(game_0606EB14, eng_0606FC0C, &game_reloc, eng::F_0606FC0C)
SH2_BIND(game_0606EBFC, eng_0606FCF4, &game_reloc, eng::F_0606FCF4)
SH2_BIND(game_0606EEFE, eng_0606FFF6, &game_reloc, eng::F_0606FFF6)
SH2_BIND(game_0606EF1E, eng_0606FFF6, &game_reloc, eng::F_06070016)

// Random searches: the two push chains and the same-side search.
SH2_BIND(game_0606ECF2, eng_0606FDEA, &game_reloc, eng::F_0606FDEA)
SH2_BIND(game_0606ECF4, eng_0606FDEA, &game_reloc, eng::F_0606FDEC)
SH2_BIND(game_0606ECF8, eng_0606FDEA, &game_reloc, eng::F_0606FDF0)
SH2_BIND(game_0606ECFC, eng_0606FDEA, &game_reloc, eng::F_0606FDF4)
SH2_BIND(game_0606ECFE, eng_0606FDEA, &game_reloc, eng::F_0606FDF6)
SH2_BIND(game_0606ED00, eng_0606FDEA, &game_reloc, eng::F_0606FDF8)
SH2_BIND(game_0606ED02, eng_0606FDEA, &game_reloc, eng::F_0606FDFA)
SH2_BIND(game_0606EE5A, eng_0606FF52, &game_reloc, eng::F_0606FF52)
SH2_BIND(game_0606EE5E, eng_0606FF52, &game_reloc, eng::F_0606FF56)
SH2_BIND(game_0606EE60, eng_0606FF52, &game_reloc, eng::F_0606FF58)
SH2_BIND(game_0606EE64, eng_0606FF52, &game_reloc, eng::F_0606FF5C)
SH2_BIND(game_0606EE68, eng_0606FF52, &game_reloc, eng::F_0606FF60)
SH2_BIND(game_0606EE6A, eng_0606FF52, &game_reloc, eng::F_0606FF62)
SH2_BIND(game_0606EE6C, eng_0606FF52, &game_reloc, eng::F_0606FF64)
SH2_BIND(game_0606EDA4, eng_0606FE9C, &game_reloc, eng::F_0606FE9C)
