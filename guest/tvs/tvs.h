// Fixed addresses of the team-versus module TVS.BIN (loaded at 0x06060000): its image, its data by
// meaning, every code address its own routines call, jump to or hand on (F_XXXXXXXX, named after the
// address), and the saves lists of its frame-building routines. The engine it shares with VS.BIN is
// written in VS.BIN's addresses (guest/common/eng.h) and reaches TVS.BIN's through tvs_reloc.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace tvs {
// Module image and variables.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060DF124u;  // 520,484 bytes
constexpr uint32_t VARS = 0x060DF124u;

// The fighter engine's routines that its own entries run on into.
constexpr uint32_t F_0606C5F2 = 0x0606C5F2u;  // action 179, mode 5, speeds kept
constexpr uint32_t F_0606C614 = 0x0606C614u;  // action 192, mode 2
constexpr uint32_t F_0606D42A = 0x0606D42Au;  // reaction kinds 28 and 29: action 116, mode 13

}  // namespace tvs
