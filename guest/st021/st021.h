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

// ---- Slot command step, keep-away sub-task, stage kind A's setters and motion modes 26 to 29 ----
constexpr uint32_t SLOT_COMMANDS = 0x0609BB08u;      // s16 x 31: handler offsets of commands 2 to 32
constexpr uint32_t SLOT_COMMAND_BASE = 0x0609BB00u;  // a command's handler = this + its offset
constexpr sh2_saves SAVES_0609BA5E{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // and 12 bytes of locals
constexpr sh2_saves SAVES_0609C686{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // and 8 bytes of locals
constexpr sh2_saves SAVES_0609C95E{14, SH2_PR};                                  // every kind A setter
constexpr sh2_saves SAVES_0609CDD4{14, 13, 12, SH2_PR, SH2_MACL};                // motion mode 28
constexpr sh2_saves SAVES_0609D05C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, one local
constexpr sh2_saves SAVES_0609D4C8{14, 13, 12, 11, 10};  // what the shared epilogue pops

}  // namespace st021
