// Fixed addresses of the stage overlay ST111.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st111 {
// Module image: the file's 28,528 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609EF70u;

// The first kind's starters and steps push R14 and PR; its gauge move and its action 185 starter.
constexpr uint32_t F_0609A65A = 0x0609A65Au;
constexpr uint32_t F_0609A68C = 0x0609A68Cu;
constexpr uint32_t F_0609A6FA = 0x0609A6FAu;
constexpr uint32_t F_0609A8AE = 0x0609A8AEu;
constexpr uint32_t F_0609A91C = 0x0609A91Cu;
constexpr uint32_t F_0609A974 = 0x0609A974u;
constexpr sh2_saves SAVES_0609A65A{14, SH2_PR};

// The first kind's button-sequence update pushes R14, R13 and PR.
constexpr sh2_saves SAVES_0609B398{14, 13, SH2_PR};

// The first kind's dash and dive push R14, R13 and PR.
constexpr sh2_saves SAVES_0609AB2A{14, 13, SH2_PR};

// The first kind's ground attacks push R14 to R11 and PR.
constexpr sh2_saves SAVES_0609B58C{14, 13, 12, 11, SH2_PR};

// The first kind's command moves push R14, R13, R12 and PR, then three words of locals.
constexpr sh2_saves SAVES_0609B7AE{14, 13, 12, SH2_PR};

// The first kind's air attacks push PR; its air command moves R14, R13 and PR.
constexpr sh2_saves SAVES_0609B6FE{SH2_PR};
constexpr sh2_saves SAVES_0609B93A{14, 13, SH2_PR};

// The first kind's swoop pushes R14 and R13, then R12, R11, PR and MACL.
constexpr sh2_saves SAVES_0609AD58{14, 13, 12, 11, SH2_PR, SH2_MACL};

// The first kind's projectile fan pushes R14 to R8, PR and MACL, then 12 bytes of locals.
constexpr sh2_saves SAVES_0609B09C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// The actor routine pushes R14 to R8, PR and MACL; its tails pop them.
constexpr sh2_saves SAVES_06098134{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// The scene director pushes R14 to R8 and PR, then two words of locals.
constexpr sh2_saves SAVES_06099430{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The actor command step: R4 = the slot, R5 = the scene record, R6 = the role; pushes R14 to R8 and PR.
constexpr uint32_t F_06099D08 = 0x06099D08u;
constexpr sh2_saves SAVES_06099D08{14, 13, 12, 11, 10, 9, 8, SH2_PR};
}  // namespace st111
