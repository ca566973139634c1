// Fixed addresses of the stage overlay ST071.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st071 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A2ED4u;  // 44,756 bytes

// Kinds B and C: the per-kind set-ups, action starters, motion modes, per-frame routines, choosers and
// computer-control tasks.
constexpr uint32_t F_0609BBAE = 0x0609BBAEu;     // kind B: action 23, the run
constexpr uint32_t F_0609BBE4 = 0x0609BBE4u;     // kind B: action 24, the back hop
constexpr uint32_t F_0609BC1E = 0x0609BC1Eu;     // kind B: idle variation, action 32
constexpr uint32_t F_0609BC50 = 0x0609BC50u;     // kind B: idle variation, action 11
constexpr uint32_t F_0609BC7C = 0x0609BC7Cu;     // kind B: idle variation, action 64
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;     // kind B: the starters' common tail (action R3, mode 2)
constexpr uint32_t F_0609BCA8 = 0x0609BCA8u;     // kind B: action 184 onto the floor
constexpr uint32_t F_0609BD08 = 0x0609BD08u;     // kind B: low attack 168
constexpr uint32_t F_0609BD40 = 0x0609BD40u;     // kind B: low attack 171
constexpr uint32_t F_0609BD78 = 0x0609BD78u;     // kind B: slide 169
constexpr uint32_t F_0609BDB6 = 0x0609BDB6u;     // kind B: special 216
constexpr uint32_t F_0609BDEC = 0x0609BDECu;     // kind B: motion mode 26
constexpr uint32_t F_0609BE60 = 0x0609BE60u;     // kind B: motion mode 27
constexpr uint32_t F_0609BE96 = 0x0609BE96u;     // kind B: motion mode 28
constexpr uint32_t F_0609BEF8 = 0x0609BEF8u;     // kind B: motion mode 29
constexpr uint32_t F_0609BF58 = 0x0609BF58u;     // kind B: movement chooser
constexpr uint32_t F_0609C0E4 = 0x0609C0E4u;     // kind B: ground attack chooser
constexpr uint32_t F_0609C270 = 0x0609C270u;     // kind B: air attack chooser
constexpr uint32_t F_0609C2E2 = 0x0609C2E2u;     // kind B: special-command chooser
constexpr uint32_t F_0609C348 = 0x0609C348u;     // kind B: input checks
constexpr uint32_t KIND_C_PARAMS = 0x06093E4Cu;  // GAME.BIN data: kind C's actor_params block
constexpr uint32_t KIND_C_SLOT8 = 0x06092C50u;   // GAME.BIN data: command table of kind C's slot 8
constexpr uint32_t KIND_C_SLOT9 = 0x06092CECu;   // GAME.BIN data: command table of kind C's slot 9
constexpr uint32_t KIND_C_SLOT10 = 0x06092E96u;  // GAME.BIN data: command table of kind C's slot 10
constexpr uint32_t KIND_C_SLOT11 = 0x06092EAEu;  // GAME.BIN data: command table of kind C's slot 11
constexpr uint32_t F_0609CD76 = 0x0609CD76u;     // kind C: action 23, the run
constexpr uint32_t F_0609CDA8 = 0x0609CDA8u;     // kind C: action 24, the back hop
constexpr uint32_t F_0609CDD6 =
    0x0609CDD6u;  // a starter's tail: R3 at R14 + R0, R2 at R14 + R0 + 12, pops PR, R14
constexpr uint32_t F_0609CDE2 = 0x0609CDE2u;         // kind C: low shot 168
constexpr uint32_t F_0609CE14 = 0x0609CE14u;         // kind C: action 184 onto the floor
constexpr uint32_t F_0609CE48 = 0x0609CE48u;         // kind C: slide 216
constexpr uint32_t F_0609CE74 = 0x0609CE74u;         // a starter's end: pops PR and R14, returns
constexpr uint32_t F_0609CE7A = 0x0609CE7Au;         // kind C: slide 217
constexpr uint32_t F_0609CEE4 = 0x0609CEE4u;         // kind C: paid action 220, the power object
constexpr uint32_t F_0609CF30 = 0x0609CF30u;         // kind C: paid action 219, the stream
constexpr uint32_t F_0609CF6E = 0x0609CF6Eu;         // kind C: motion mode 26
constexpr uint32_t F_0609D0EC = 0x0609D0ECu;         // kind C: motion mode 27
constexpr uint32_t F_0609D1E4 = 0x0609D1E4u;         // kind C: motion mode 28
constexpr uint32_t F_0609D432 = 0x0609D432u;         // kind C: motion mode 29
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;         // pops PR, R13 and R14, returns
constexpr uint32_t F_0609D61C = 0x0609D61Cu;         // kind C: movement chooser
constexpr uint32_t F_0609D792 = 0x0609D792u;         // kind C: ground attack chooser
constexpr uint32_t F_0609D8D8 = 0x0609D8D8u;         // kind C: air attack chooser
constexpr uint32_t F_0609D936 = 0x0609D936u;         // kind C: special-command chooser
constexpr uint32_t F_0609DA3A = 0x0609DA3Au;         // kind C: input checks
constexpr uint32_t F_0609DC80 = 0x0609DC80u;         // kind C: computer attack chooser
constexpr sh2_saves SAVES_0609D592{14, 13, SH2_PR};  // kind C: command step
constexpr uint32_t F_0609CA30 = 0x0609CA30u;         // kind B: computer attack chooser
constexpr sh2_saves SAVES_0609C512{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind B: control task
constexpr sh2_saves SAVES_0609CA30{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};      // kind B: attack chooser, 8 bytes below
constexpr sh2_saves SAVES_0609BF58{14};                      // kinds B and C: movement chooser
constexpr sh2_saves SAVES_0609C0E4{14, 13, 12, 11, SH2_PR};  // kinds B and C: ground attack chooser
constexpr sh2_saves SAVES_0609C270{SH2_PR};              // kinds B and C: air attack chooser (a local below)
constexpr sh2_saves SAVES_0609D936{14, 13, 12, SH2_PR};  // kind C: special-command chooser
constexpr sh2_saves SAVES_0609CF6E{14, 13, SH2_PR, SH2_MACL};      // kind C: motion mode 26
constexpr sh2_saves SAVES_0609D1E4{14, 13, 12, SH2_PR, SH2_MACL};  // kind C: mode 28, then the power below
constexpr sh2_saves SAVES_0609D432{14, 13, SH2_PR, SH2_MACL};      // kind C: mode 29, then the power below
constexpr sh2_saves SAVES_0609DB56{14, 13, 12, SH2_PR};            // kind C: control task
constexpr sh2_saves SAVES_0609DC80{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // kind C: attack chooser, 4 bytes below
constexpr sh2_saves SAVES_0609BF36{14, SH2_PR};          // kind B: command step, starters, motion step
constexpr sh2_saves SAVES_0609BDB4{14};  // kind B: the last pop before the fall into the next routine
constexpr sh2_saves SAVES_0609C348{14, 13, SH2_PR};  // kind B: input checks

}  // namespace st071
