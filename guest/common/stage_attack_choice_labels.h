// Entries of the close-range attack decision's shared body added after its first list: kept apart so
// that a new one rebuilds only the body that has it.
#pragma once
#include <stdint.h>

namespace stg51a {
constexpr uint32_t F_0609AC50 =
    0x0609AC50u;  // the actor higher than the opponent, |dX| < 48.0, T = (|dY| >= 80.0)
}  // namespace stg51a
