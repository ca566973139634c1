// ST042.BIN's effect sprite (guest/common/stage_held_effect_sprite.cpp): the entries inside its handler
// that only some holders have (the model's addresses), beside those stage.h gives.
#pragma once
#include <stdint.h>

namespace stgspr {
constexpr uint32_t F_0609E106 = 0x0609E106u;  // the set-up from the frame timer on (R12 = 256, R13 = 0)
constexpr uint32_t F_0609E146 = 0x0609E146u;  // the first scale's division (R1 = the product, R12 = 256)
}  // namespace stgspr
