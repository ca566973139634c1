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

// The match: its flow, the slot commands, the overlays and the services they call.
constexpr uint32_t F_060605CA = 0x060605CAu;  // register loaded file R4 in resource entries R5, R6, R7
constexpr uint32_t F_06060674 = 0x06060674u;  // load kind R6's file variant R5 to R4, registered
constexpr uint32_t F_060606CA = 0x060606CAu;  // load resource R5 to R4, registered
constexpr uint32_t F_0606426E = 0x0606426Eu;  // clear command slot R4 of every object (0 = all)
constexpr uint32_t F_0606DAC0 = 0x0606DAC0u;  // restart the animation of fighter R4
constexpr uint32_t F_06070E92 = 0x06070E92u;  // draw the jagged line of record R4

}  // namespace tvs
