// Entries of the kind-55/57 fighter's shared mode bodies that another holder lists besides VS.BIN's own:
// kept apart so that a new one rebuilds only the body that has it.
#pragma once
#include <stdint.h>

namespace eng {
constexpr uint32_t F_060A6E96 = 0x060A6E96u;  // types 55/57 child pair: the tick test (R3 the tick, signed)
constexpr uint32_t F_060A6FA4 = 0x060A6FA4u;  // types 55/57 effect pair: the request from +8 (R3 the scale)
constexpr uint32_t F_060A7A0C = 0x060A7A0Cu;  // types 55/57 flight: the particle's +46 on (R0 = 55)
constexpr uint32_t F_060A74D8 =
    0x060A74D8u;  // types 55/57 leap attack: the landing choice (R0, R4 the action)
constexpr uint32_t F_060A7572 =
    0x060A7572u;  // types 55/57 slide: the after-image's +12 on (R3 = z, R0 = 132)
constexpr uint32_t F_060A7588 = 0x060A7588u;  // types 55/57 slide: its +42 on (R0 = 42, R2 = 8, R3 the scale)
constexpr uint32_t F_060A77E0 =
    0x060A77E0u;  // types 55/57 after-image leap: the y step (R0 = 152, R3 = +152)
constexpr uint32_t F_060A7100 = 0x060A7100u;  // types 55/57 launch: the object's facing on (R0 = 187)
}  // namespace eng
