// Entries of the kind of 0609FAB8's shared bodies added after the engine's label list: kept apart so
// that a new one rebuilds only the body that has it.
#pragma once
#include <stdint.h>

namespace eng {
constexpr uint32_t F_0609FE56 =
    0x0609FE56u;  // kind 9FAB8 single shot: the cosine call (R3 its address, R14 the angle)
constexpr uint32_t F_060A02CC =
    0x060A02CCu;  // kind 9FAB8 ground shot: the +186 store (R0 = 186, R2 = 1, R3 = 10)
constexpr uint32_t F_060A0920 = 0x060A0920u;  // kind 9FAB8 ground control: the tail from the low walk on
}  // namespace eng
