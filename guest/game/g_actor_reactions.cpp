// GAME.BIN's entries into the actor engine's hit reactions (shared bodies in guest/common, run under
// GAME.BIN's map).
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// Light reactions: the flinches and the guarded pushes.
SH2_BIND(game_0606B16C, eng_0606C264, &game_reloc, eng::F_0606C264)
SH2_BIND(game_0606B296, eng_0606C38E, &game_reloc, eng::F_0606C38E)
SH2_BIND(game_0606B24E, eng_0606C346, &game_reloc, eng::F_0606C346)
SH2_BIND(game_0606B1DC, eng_0606C2D4, &game_reloc, eng::F_0606C2D4)
SH2_BIND(game_0606B320, eng_0606C418, &game_reloc, eng::F_0606C418)
SH2_BIND(game_0606B36A, eng_0606C462, &game_reloc, eng::F_0606C462)
SH2_BIND(game_0606B222, eng_0606C31A, &game_reloc, eng::F_0606C31A)
SH2_BIND(game_0606B2DC, eng_0606C3D4, &game_reloc, eng::F_0606C3D4)
SH2_BIND(game_0606B3B2, eng_0606C4AA, &game_reloc, eng::F_0606C4AA)
SH2_BIND(game_0606B400, eng_0606C4F8, &game_reloc, eng::F_0606C4F8)
SH2_BIND(game_0606B464, eng_0606C55C, &game_reloc, eng::F_0606C55C)

// Knock-back reactions, their weight accelerations and the switch to action 105 in flight.
SH2_BIND(game_0606B5B4, eng_0606C6AC, &game_reloc, eng::F_0606C6AC)
SH2_BIND(game_0606B69C, eng_0606C794, &game_reloc, eng::F_0606C794)
SH2_BIND(game_0606B786, eng_0606C87E, &game_reloc, eng::F_0606C87E)
SH2_BIND(game_0606B7E8, eng_0606C8E0, &game_reloc, eng::F_0606C8E0)
SH2_BIND(game_0606B826, eng_0606C91E, &game_reloc, eng::F_0606C91E)
SH2_BIND(game_0606B908, eng_0606CA00, &game_reloc, eng::F_0606CA00)
SH2_BIND(game_0606BCC8, eng_0606CDC0, &game_reloc, eng::F_0606CDC0)
SH2_BIND(game_0606BD60, eng_0606CE58, &game_reloc, eng::F_0606CE58)
SH2_BIND(game_0606BE0A, eng_0606CF02, &game_reloc, eng::F_0606CF02)
SH2_BIND(game_0606BE90, eng_0606CF88, &game_reloc, eng::F_0606CF88)
SH2_BIND(game_0606B9F0, eng_0606CAE8, &game_reloc, eng::F_0606CAE8)
SH2_BIND(game_0606BA8C, eng_0606CB84, &game_reloc, eng::F_0606CB84)
SH2_BIND(game_0606BB44, eng_0606CC3C, &game_reloc, eng::F_0606CC3C)
SH2_BIND(game_0606BBE0, eng_0606CCD8, &game_reloc, eng::F_0606CCD8)
SH2_BIND(game_0606BC82, eng_0606CD7A, &game_reloc, eng::F_0606CD7A)
SH2_BIND(game_0606BF28, eng_0606D020, &game_reloc, eng::F_0606D020)
SH2_BIND(game_0606BF5A, eng_0606D052, &game_reloc, eng::F_0606D052)
SH2_BIND(game_0606B4E6, eng_0606C5DE, &game_reloc, eng::F_0606C5DE)
SH2_BIND(game_0606B4B4, eng_0606C5AC, &game_reloc, eng::F_0606C5AC)
SH2_BIND(game_0606B766, eng_0606C85E, &game_reloc, eng::F_0606C85E)
