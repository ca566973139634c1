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

// The collision pass and the pair tests of its own (the others are engine bodies, eng.h).
constexpr uint32_t F_06065FF8 = 0x06065FF8u;  // handler of the collision pass task
constexpr uint32_t F_06066170 = 0x06066170u;  // guard branch of the hit test for the pair under test
constexpr uint32_t F_060663F0 = 0x060663F0u;  // clash test of list 1 with itself
constexpr uint32_t F_06066E4C = 0x06066E4Cu;  // hit test: list 0 against list 2
constexpr sh2_saves SAVES_06065FF8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and the two 8-byte pad records
constexpr sh2_saves SAVES_06066170{14, 13, 12, 11, 10, 8, SH2_PR};
constexpr sh2_saves SAVES_060663F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06066E4C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and two stack words

}  // namespace vs
