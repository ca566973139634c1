// Fixed addresses of the sample module: the call targets and entries its routines name, and the saves
// lists of its routines.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace tsam {
// Code: the plain entry, the push chain, and the shared body's canonical entries and callee.
constexpr uint32_t F_06060000 = 0x06060000u;  // R0 = R4 + R5
constexpr uint32_t F_06070000 = 0x06070000u;  // shared body, head
constexpr uint32_t F_0607000A = 0x0607000Au;  // shared body, the return point of its call
constexpr uint32_t F_06070100 = 0x06070100u;  // the body's callee in the module image

constexpr sh2_saves SAVES_06060100{14, 13, SH2_PR};  // push chain: 06060102 is entered with R14 pushed
constexpr sh2_saves SAVES_06070000{SH2_PR};
}  // namespace tsam
