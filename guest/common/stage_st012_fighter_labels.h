// Entries inside ST012.BIN's fighter kind's held bodies added after the kind's list in stage.h: kept apart
// so that a new one rebuilds only the bodies that have it.
#pragma once
#include <stdint.h>

namespace stg12 {
constexpr uint32_t F_0609B0A8 = 0x0609B0A8u;  // move choice: the far line's second roll at its mask (R4, R0)
}  // namespace stg12
