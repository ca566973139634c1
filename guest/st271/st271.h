// Fixed addresses of the stage overlay ST271.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st271 {
// Module image: the file's 65,788 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A80FCu;

constexpr uint32_t F_060A5B9E = 0x060A5B9Eu;  // the satellite's motion mode 0 set (the end of modes 4 and 5)

// Frames.
constexpr sh2_saves SAVES_060A6E40{14, SH2_PR};  // 060A6E42 is entered with R14 pushed
}  // namespace st271
