// Entries of the kind-55/57 fighter's shared mode bodies that another holder lists besides VS.BIN's own:
// kept apart so that a new one rebuilds only the body that has it.
#pragma once
#include <stdint.h>

namespace eng {
constexpr uint32_t F_060A6E96 = 0x060A6E96u;  // types 55/57 child pair: the tick test (R3 the tick, signed)
constexpr uint32_t F_060A6FA4 = 0x060A6FA4u;  // types 55/57 effect pair: the request from +8 (R3 the scale)
constexpr uint32_t F_060A7100 = 0x060A7100u;  // types 55/57 launch: the object's facing on (R0 = 187)
}  // namespace eng
