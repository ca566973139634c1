// Fixed addresses of the stage overlay ST153.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st153 {
// Module image: the file's 37,444 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A1244u;

// The frames that the routines' shared exits pop.
constexpr sh2_saves SAVES_060993F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the actor routine's, past MACL
constexpr sh2_saves SAVES_0609946E{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine's
constexpr sh2_saves SAVES_0609A6AA{14, SH2_PR};  // the beam fighter's action starters'
constexpr sh2_saves SAVES_0609B26E{14};          // the movement decision's
constexpr sh2_saves SAVES_0609B854{14};          // the last word
constexpr sh2_saves SAVES_0609CDD6{14, 13};
constexpr sh2_saves SAVES_0609D8A0{14, SH2_PR};
constexpr sh2_saves SAVES_0609DF96{14, 13, 12, 11, 10, 9, 8};
constexpr sh2_saves SAVES_0609E36E{14};
}  // namespace st153
