// Entries of the transformation's shared body (guest/common/stage_held_transform.cpp) added after the
// stage list: kept apart so that a new one rebuilds only that body.
#pragma once
#include <stdint.h>

namespace stg {
constexpr uint32_t F_060A46B0 = 0x060A46B0u;  // the transformation's end past the actor's slot release
constexpr uint32_t F_060A4786 = 0x060A4786u;  // the first roll's lines past +0 (R0 = 168)
}  // namespace stg
