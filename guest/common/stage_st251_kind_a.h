// ST251.BIN's kind A (guest/common/stage_held_st251_kind_a_*.cpp), which ST211.BIN
// holds 0x788 higher: the entries of its setters, input checks, motion modes 17, 26, 27 and 28 and its
// computer control (the model's addresses), the services they call and their frames.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace stg251a {
// The recognisers' command tables (GAME.BIN's) and the input checks' frames.
constexpr uint32_t SLOT16_TABLE = 0x06092F4Au, SLOT17_TABLE = 0x06092F68u;
}  // namespace stg251a
