// Entries of the fixed object's shared body (guest/common/stage_held_destructible.cpp) added after the
// stage list: kept apart so that a new one rebuilds only that body.
#pragma once
#include <stdint.h>

namespace stg {
constexpr uint32_t F_060A499A = 0x060A499Au;  // the defeat's head
constexpr uint32_t F_060A4A42 = 0x060A4A42u;  // the debris past its X (R0 = 124, R4 = the request, R5 = H)
constexpr uint32_t F_060A4A74 = 0x060A4A74u;  // the debris's +54 (R0 = 54, R13 = the spawner)
constexpr uint32_t F_060A4AD8 = 0x060A4AD8u;  // past the shot's first block reset (R13 = the shot)
constexpr uint32_t F_060A4B30 = 0x060A4B30u;  // the shot's depth on (R0 = 128)
constexpr uint32_t F_060A4B9E = 0x060A4B9Eu;  // the shot's last fields (R0 = 148)
constexpr uint32_t F_060A4DA8 = 0x060A4DA8u;  // the spark's position (R3 = its X, R4 = H, R0 = 124)
constexpr uint32_t F_060A4E0C = 0x060A4E0Cu;  // the spark's action from R1
}  // namespace stg
