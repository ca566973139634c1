// GAME.BIN's entries into the actor engine's action setters and carried speed (shared bodies in
// guest/common, run under GAME.BIN's map), and its copies of the small actor leaves.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// Action reset, speed clear and the facing from the pad.
SH2_SAME(0x0606C5F0, vs_0606D6E8)
SH2_SAME(0x0606C612, vs_0606D70A)
SH2_SAME(0x0606C66E, vs_0606D766)

// The setters of the standing, walking, jumping, falling, guarding and attacking actions.
SH2_BIND(game_0606AA00, eng_0606BAF8, &game_reloc, eng::F_0606BAF8)
SH2_BIND(game_0606AAAC, eng_0606BBA4, &game_reloc, eng::F_0606BBA4)
SH2_BIND(game_0606AA36, eng_0606BB2E, &game_reloc, eng::F_0606BB2E)
SH2_BIND(game_0606AAF4, eng_0606BBEC, &game_reloc, eng::F_0606BBEC)
SH2_BIND(game_0606AA5C, eng_0606BB54, &game_reloc, eng::F_0606BB54)
SH2_BIND(game_0606AA84, eng_0606BB7C, &game_reloc, eng::F_0606BB7C)
SH2_BIND(game_0606AB1C, eng_0606BC14, &game_reloc, eng::F_0606BC14)
SH2_BIND(game_0606AB4E, eng_0606BC46, &game_reloc, eng::F_0606BC46)
SH2_BIND(game_0606AD8C, eng_0606BE84, &game_reloc, eng::F_0606BE84)
SH2_BIND(game_0606ADC4, eng_0606BEBC, &game_reloc, eng::F_0606BEBC)
SH2_BIND(game_0606ADF2, eng_0606BEEA, &game_reloc, eng::F_0606BEEA)
SH2_BIND(game_0606AE20, eng_0606BF18, &game_reloc, eng::F_0606BF18)
SH2_BIND(game_0606AE4E, eng_0606BF46, &game_reloc, eng::F_0606BF46)
SH2_BIND(game_0606AE7C, eng_0606BF74, &game_reloc, eng::F_0606BF74)
SH2_BIND(game_0606AEAA, eng_0606BFA2, &game_reloc, eng::F_0606BFA2)
SH2_BIND(game_0606AED8, eng_0606BFD0, &game_reloc, eng::F_0606BFD0)
SH2_BIND(game_0606AF0C, eng_0606C004, &game_reloc, eng::F_0606C004)
SH2_BIND(game_0606AF3E, eng_0606C036, &game_reloc, eng::F_0606C036)
SH2_BIND(game_0606AF70, eng_0606C068, &game_reloc, eng::F_0606C068)
SH2_BIND(game_0606AFA2, eng_0606C09A, &game_reloc, eng::F_0606C09A)
SH2_BIND(game_0606AFD4, eng_0606C0CC, &game_reloc, eng::F_0606C0CC)
SH2_BIND(game_0606B006, eng_0606C0FE, &game_reloc, eng::F_0606C0FE)
SH2_BIND(game_0606B058, eng_0606C150, &game_reloc, eng::F_0606C150)
SH2_BIND(game_0606B08A, eng_0606C182, &game_reloc, eng::F_0606C182)
SH2_BIND(game_0606B0BC, eng_0606C1B4, &game_reloc, eng::F_0606C1B4)
SH2_BIND(game_0606B0DE, eng_0606C1D6, &game_reloc, eng::F_0606C1D6)
SH2_BIND(game_0606B100, eng_0606C1F8, &game_reloc, eng::F_0606C1F8)
SH2_BIND(game_0606B122, eng_0606C21A, &game_reloc, eng::F_0606C21A)
SH2_BIND(game_0606B144, eng_0606C23C, &game_reloc, eng::F_0606C23C)

// The setters of the timed actions and of actions 46, 52 and 53.
SH2_BIND(game_0606C4EC, eng_0606D5E4, &game_reloc, eng::F_0606D5E4)
SH2_BIND(game_0606C528, eng_0606D620, &game_reloc, eng::F_0606D620)
SH2_BIND(game_0606C55E, eng_0606D656, &game_reloc, eng::F_0606D656)
SH2_BIND(game_0606C582, eng_0606D67A, &game_reloc, eng::F_0606D67A)
SH2_BIND(game_0606C5CC, eng_0606D6C4, &game_reloc, eng::F_0606D6C4)

// The carried speed: its capture and the per-frame step.
SH2_BIND(game_0606C62E, eng_0606D726, &game_reloc, eng::F_0606D726)
SH2_BIND(game_0606CF74, eng_0606E06C, &game_reloc, eng::F_0606E06C)

// The record clearers of the object blocks and the placement clear of a placed object.
SH2_SAME(0x0606CCFC, vs_0606DDF4)
SH2_SAME(0x0606CD04, vs_0606DDFC)
SH2_SAME(0x0606CD3A, vs_0606DE32)
SH2_SAME(0x0606CD5C, vs_0606DE54)
SH2_SAME(0x0606CDB8, vs_0606DEB0)
SH2_SAME(0x06070058, vs_06071150)
