// Fixed addresses of the stage overlay ST03VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st03vs {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;

// The character type of parameter block 0x0609364C and the computer control tasks A and B.
constexpr uint32_t F_0609CCAA = 0x0609CCAAu;   // control task A's close-range decision on record R4
constexpr uint32_t F_0609D2F2 = 0x0609D2F2u;   // type 364C: action 23, dash at 4.0
constexpr uint32_t F_0609D324 = 0x0609D324u;   // type 364C: action 24, back-off at -2.0
constexpr uint32_t F_0609D352 = 0x0609D352u;   // type 364C: its own reaction 184
constexpr uint32_t F_0609D386 = 0x0609D386u;   // type 364C: action 168, slide at 4.0
constexpr uint32_t F_0609D3BE = 0x0609D3BEu;   // type 364C: action 217, motion mode 27
constexpr uint32_t F_0609D3F0 = 0x0609D3F0u;   // type 364C: action 216, motion mode 28
constexpr uint32_t F_0609D450 = 0x0609D450u;   // type 364C: action 219, slide at 8.0
constexpr uint32_t F_0609D488 = 0x0609D488u;   // type 364C: action 218, slide at 8.0
constexpr uint32_t F_0609D4C0 = 0x0609D4C0u;   // type 364C: action 221, slide at 8.0
constexpr uint32_t F_0609D4F8 = 0x0609D4F8u;   // type 364C: action 220, slide at 8.0
constexpr uint32_t F_0609D530 = 0x0609D530u;   // type 364C: action 222 for 64 gauge points
constexpr uint32_t F_0609D56A = 0x0609D56Au;   // type 364C: motion mode 26
constexpr uint32_t F_0609D64C = 0x0609D64Cu;   // type 364C: motion mode 27
constexpr uint32_t F_0609D768 = 0x0609D768u;   // type 364C: motion mode 28
constexpr uint32_t F_0609D89A = 0x0609D89Au;   // type 364C: motion mode 29
constexpr uint32_t F_0609D9B0 = 0x0609D9B0u;   // type 364C: motion mode 30
constexpr uint32_t F_0609DB7A = 0x0609DB7Au;   // the common movement check of actor R4 (GAME.BIN's code)
constexpr uint32_t F_0609DD28 = 0x0609DD28u;   // type 364C: dashes and ground attacks; R0 = 1 started
constexpr uint32_t F_0609DE9A = 0x0609DE9Au;   // type 364C: air attacks; R0 = 1 started
constexpr uint32_t F_0609DF30 = 0x0609DF30u;   // type 364C: special sequences; R0 = 1 started
constexpr uint32_t F_0609E068 = 0x0609E068u;   // type 364C: the check sequence of actor R4
constexpr uint32_t F_0609E2F8 = 0x0609E2F8u;   // control task B's close-range decision on record R4
constexpr uint32_t PARAMS_364C = 0x0609364Cu;  // GAME.BIN data: the type's parameter block
constexpr sh2_saves SAVES_0609CACC{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609CCAA{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609D2F2{14, SH2_PR};
constexpr sh2_saves SAVES_0609D56A{14, SH2_PR};
constexpr sh2_saves SAVES_0609D64C{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609DB34{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609DD28{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609DE9A{SH2_PR};
constexpr sh2_saves SAVES_0609DF30{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609E068{14, SH2_PR};
constexpr sh2_saves SAVES_0609E0CC{14, SH2_PR};
constexpr sh2_saves SAVES_0609E19C{14, SH2_PR};
constexpr sh2_saves SAVES_0609E1EE{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609E2F8{14, 13, 12, 11, 10, 9, 8, SH2_PR};

}  // namespace st03vs
