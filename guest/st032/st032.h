// Fixed addresses of the stage overlay ST032.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st032 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A9A48u;  // 72,264 bytes

// The command step of the scene controller.
constexpr uint32_t F_0609ADBA = 0x0609ADBAu;     // command step: R4 = slot, R5 = the record, R6 = cast code
constexpr uint32_t COMMAND_CASES = 0x0609AE88u;  // s16 x 49: body of commands 2..50, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x0609AE76u;
constexpr uint32_t COMMAND_FRAME = 28;  // bytes of locals below the saves
constexpr sh2_saves SAVES_0609ADBA{14, 13, 12, 11, 10, 9, 8, SH2_PR};

}  // namespace st032
