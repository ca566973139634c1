// Entries of the transformation's shared body (guest/common/stage_held_transform.cpp) added after the
// stage list: kept apart so that a new one rebuilds only that body.
#pragma once
#include <stdint.h>

namespace stg {
constexpr uint32_t F_060A46B0 = 0x060A46B0u;  // the transformation's end past the actor's slot release
constexpr uint32_t F_060A4786 = 0x060A4786u;  // the first roll's lines past +0 (R0 = 168)
constexpr uint32_t F_060A4758 = 0x060A4758u;  // its running path (the frame test)
constexpr uint32_t F_060A4790 = 0x060A4790u;  // in its first roll's lines (R2 = +168 x 1280)
constexpr uint32_t F_060A47C6 = 0x060A47C6u;  // its first roll's colour offset in R0
constexpr uint32_t F_060A4834 = 0x060A4834u;  // past its second roll's first line
constexpr uint32_t F_060A4890 = 0x060A4890u;  // its glow's first block reset (R4 = R13 = the glow)
constexpr uint32_t F_060A490E = 0x060A490Eu;  // its glow's fields (R0 = 160, R2 = 256)
}  // namespace stg
