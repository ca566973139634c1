// Canonical addresses of the shared engine: the routines VS.BIN, GAME.BIN and TVS.BIN hold in the same
// order at shifted addresses, named by their place in VS.BIN (the canonical module). A body written
// here uses these constants through the module's map (img() for the image, bss() for the variables);
// each module binds the entries it has with SH2_BIND, naming the canonical entry by its constant.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace eng {
// The canonical image and its variables (VS.BIN as loaded at 0x06060000).
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060DED4Cu;  // the variables follow the image
constexpr uint32_t VARS_END = 0x060F0000u;

// Variables of the engine.
constexpr uint32_t CAMERA = 0x060E1D58u;         // camera_record
constexpr uint32_t SPAWN_REQUEST = 0x060E1F2Cu;  // spawn_request of the effect spawners

// Kernel work areas the leaf bodies read.
constexpr uint32_t LOAD_PACKAGE = 0x00258000u;  // package of parts in low work RAM, offsets from here
constexpr uint32_t PARTY = 0x0601DD94u;         // s8 x 3: companion, player 1, player 2
constexpr uint32_t PAUSE = 0x0601DD6Du;         // u8 pause byte
constexpr uint32_t EVENT_MODE = 0x0601DD73u;    // s8 event-mode (match phase) byte
}  // namespace eng
