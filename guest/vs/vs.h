// Fixed addresses of the versus module VS.BIN (loaded at 0x06060000): its image, its variables, every
// code address its routines call, jump to or hand on (F_XXXXXXXX, named after the address), and the
// saves lists of its frame-building routines. The engine's addresses, shared with the modules that hold
// copies of the engine, are in guest/common/eng.h (namespace eng).
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace vs {
// Module image and variables.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060DED4Cu;  // 519,500 bytes
constexpr uint32_t VARS = 0x060DED4Cu;       // the module's variables, after the image
constexpr uint32_t VARS_END = 0x060F0000u;

// The fighter status display and the message window.
constexpr sh2_saves SAVES_0606518C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 40-byte frame

}  // namespace vs
