// Entries of ST071.BIN's kind C shared bodies added after the stage list: kept apart so that a new one
// rebuilds only the bodies that have it.
#pragma once
#include <stdint.h>

namespace stg71c {
constexpr uint32_t F_0609D070 = 0x0609D070u;  // mode 26: the thrown object's scale store (R0 = 164, R3)
constexpr uint32_t F_0609D090 = 0x0609D090u;  // mode 26: the effects from the X store (R3 the offset)
constexpr uint32_t F_0609D2B0 = 0x0609D2B0u;  // mode 28: the request's height store (R1 the height)
constexpr uint32_t F_0609D448 = 0x0609D448u;  // mode 29: the body past the pushes (R0 = 180, R2, R3)
}  // namespace stg71c
