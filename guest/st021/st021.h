// Fixed addresses of the stage overlay ST021.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st021 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A6B5Cu;  // 60,252 bytes

// Event scenes: the phase blocks of the event routine 0609949C from phase 7's load poll to its exit.
constexpr uint32_t PHASE1_STEPS = 0x0609B24Cu;  // s16 x 14: phase 1's step code, from PHASE1_BASE
constexpr uint32_t PHASE1_BASE = 0x0609B22Au;
constexpr uint32_t F_0609B858 = 0x0609B858u;  // phase 1 step 12: closes file 3 (the return of file 2's close)
constexpr uint32_t F_0609BA5E = 0x0609BA5Eu;  // slot command step: R4 slot, R5 event record, R6 party index
constexpr sh2_saves SAVES_0609949C{11, 10, 9, 8, SH2_PR};  // then 100 bytes of locals (a 120-byte frame)

}  // namespace st021
