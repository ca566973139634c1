// Entries inside ST012.BIN's fighter kind's held bodies added after the kind's list in stage.h: kept apart
// so that a new one rebuilds only the bodies that have it.
#pragma once
#include <stdint.h>

namespace stg12 {
constexpr uint32_t F_0609B0A8 = 0x0609B0A8u;  // move choice: the far line's second roll at its mask (R4, R0)
constexpr uint32_t F_0609B034 = 0x0609B034u;  // move choice: the depth distance on
constexpr uint32_t F_0609B146 = 0x0609B146u;  // move choice: the ground section's jump chance
constexpr uint32_t F_0609B314 = 0x0609B314u;  // move choice: slot 10's shared end (P3 = 1, face)
constexpr uint32_t F_0609B40C = 0x0609B40Cu;  // move choice: the anti-air section
constexpr uint32_t F_0609B564 = 0x0609B564u;  // move choice: the air-attack section (A above its floor)
}  // namespace stg12
