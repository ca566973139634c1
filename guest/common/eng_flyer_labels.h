// Entries of the kind of 0609FAB8's shared bodies added after the engine's label list: kept apart so
// that a new one rebuilds only the body that has it.
#pragma once
#include <stdint.h>

namespace eng {
constexpr uint32_t F_0609FE56 =
    0x0609FE56u;  // kind 9FAB8 single shot: the cosine call (R3 its address, R14 the angle)
}  // namespace eng
