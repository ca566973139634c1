// Fixed addresses of the stage overlay ST05VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st05vs {
// Module image: the file's 34,576 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0710u;

// Code addresses called, jumped to or handed on.
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;  // special fighter: action 216's last stores (R3), return
constexpr uint32_t F_0609D2B2 = 0x0609D2B2u;  // kind A: action 23
constexpr uint32_t F_0609E85E = 0x0609E85Eu;  // kind B: action 184 (on the floor)

// Frames.
constexpr sh2_saves SAVES_0609AC3E{14, SH2_PR};  // the special fighter's starters; 0609D2B2, 0609E85E too

}  // namespace st05vs
