// Fixed addresses of the stage overlay ST101.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st101 {
// Module image: the file's 39,528 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A1A68u;
}  // namespace st101
