// GAME.BIN's character kinds A and B: set-ups, action setters and kind B's motion mode 38 (shared bodies in
// guest/common, run under GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// Ties GAME.BIN addresses of the two kinds' set-ups and action setters to shared bodies, each run
// with game_reloc. A body can have several entries: the second macro argument names the body, the
// last the point in it where execution starts. Most of kind B's setters are entries of the one
// body eng_060820A6, and kind A's are entries of eng_0607FFAA. The entries at 06082452, 06082456
// and 06082458 have a body of their own although their addresses lie among those of eng_060820A6.
// In each pair the shared address is the GAME.BIN address plus 0x10F8, for example 06080FE0 + 10F8
// = 060820D8.
SH2_BIND(game_06080FA0, eng_06082098, &game_reloc, eng::F_06082098)
SH2_BIND(game_06080FAE, eng_060820A6, &game_reloc, eng::F_060820A6)
SH2_BIND(game_06080FE0, eng_060820A6, &game_reloc, eng::F_060820D8)
SH2_BIND(game_0608101A, eng_060820A6, &game_reloc, eng::F_06082112)
SH2_BIND(game_06081062, eng_060820A6, &game_reloc, eng::F_0608215A)
SH2_BIND(game_0608109A, eng_060820A6, &game_reloc, eng::F_06082192)
SH2_BIND(game_06081110, eng_060820A6, &game_reloc, eng::F_06082208)
SH2_BIND(game_06081142, eng_060820A6, &game_reloc, eng::F_0608223A)
SH2_BIND(game_06081174, eng_060820A6, &game_reloc, eng::F_0608226C)
SH2_BIND(game_060811A2, eng_060820A6, &game_reloc, eng::F_0608229A)
SH2_BIND(game_060811E8, eng_060820A6, &game_reloc, eng::F_060822E0)
SH2_BIND(game_06081264, eng_060820A6, &game_reloc, eng::F_0608235C)
SH2_BIND(game_0608129C, eng_060820A6, &game_reloc, eng::F_06082394)
SH2_BIND(game_060812E0, eng_060820A6, &game_reloc, eng::F_060823D8)
SH2_BIND(game_06081302, eng_060820A6, &game_reloc, eng::F_060823FA)
SH2_BIND(game_06081324, eng_060820A6, &game_reloc, eng::F_0608241C)
SH2_BIND(game_060813B8, eng_060820A6, &game_reloc, eng::F_060824B0)
SH2_BIND(game_060813FA, eng_060820A6, &game_reloc, eng::F_060824F2)
SH2_BIND(game_0608143A, eng_060820A6, &game_reloc, eng::F_06082532)
SH2_BIND(game_06081474, eng_060820A6, &game_reloc, eng::F_0608256C)
SH2_BIND(game_060814AE, eng_060820A6, &game_reloc, eng::F_060825A6)
SH2_BIND(game_06081514, eng_060820A6, &game_reloc, eng::F_0608260C)
SH2_BIND(game_0608154E, eng_060820A6, &game_reloc, eng::F_06082646)
SH2_BIND(game_0608135A, eng_06082452, &game_reloc, eng::F_06082452)
SH2_BIND(game_0608135E, eng_06082452, &game_reloc, eng::F_06082456)
SH2_BIND(game_06081360, eng_06082452, &game_reloc, eng::F_06082458)
SH2_BIND(game_0608157A, eng_06082672, &game_reloc, eng::F_06082672)

// Character kind A: set-up and action setters.
SH2_BIND(game_0607EEA4, eng_0607FF9C, &game_reloc, eng::F_0607FF9C)
SH2_BIND(game_0607EEB2, eng_0607FFAA, &game_reloc, eng::F_0607FFAA)
SH2_BIND(game_0607EEE4, eng_0607FFAA, &game_reloc, eng::F_0607FFDC)
SH2_BIND(game_0607EF1C, eng_0607FFAA, &game_reloc, eng::F_06080014)
SH2_BIND(game_0607EF52, eng_0607FFAA, &game_reloc, eng::F_0608004A)
SH2_BIND(game_0607EF88, eng_0607FFAA, &game_reloc, eng::F_06080080)
SH2_BIND(game_0607EFFC, eng_0607FFAA, &game_reloc, eng::F_060800F4)
SH2_BIND(game_0607F044, eng_0607FFAA, &game_reloc, eng::F_0608013C)
SH2_BIND(game_0607F08E, eng_0607FFAA, &game_reloc, eng::F_06080186)
