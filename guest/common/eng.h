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
// Motion step: the 26 signed branch offsets of the motion modes and their base.
constexpr uint32_t MOTION_TABLE = 0x0606A550u;
constexpr uint32_t MOTION_BASE = 0x0606A54Cu;

// Code.
constexpr uint32_t F_0606A534 = 0x0606A534u;  // the shared motion step of every actor
constexpr uint32_t F_0606A97C = 0x0606A97Cu;  // motion mode 3
constexpr uint32_t F_0606A9E4 = 0x0606A9E4u;  // motion mode 19
constexpr uint32_t F_0606AB62 = 0x0606AB62u;  // motion mode 21
constexpr uint32_t F_0606AD8A = 0x0606AD8Au;  // motion mode 6
constexpr uint32_t F_0606AE92 = 0x0606AE92u;  // motion mode 7
constexpr uint32_t F_0606B114 = 0x0606B114u;  // motion mode 9
constexpr uint32_t F_0606B3E6 = 0x0606B3E6u;  // motion mode 10
constexpr uint32_t F_0606B4CE = 0x0606B4CEu;  // motion mode 11
constexpr uint32_t F_0606B5C6 = 0x0606B5C6u;  // motion mode 12
constexpr uint32_t F_0606B69A = 0x0606B69Au;  // motion mode 13
constexpr uint32_t F_0606B6E2 = 0x0606B6E2u;  // motion mode 14
constexpr uint32_t F_0606B794 = 0x0606B794u;  // motion mode 15
constexpr uint32_t F_0606B7F6 = 0x0606B7F6u;  // motion mode 16
constexpr uint32_t F_0606B868 = 0x0606B868u;  // motion mode 17
constexpr uint32_t F_0606B8BC = 0x0606B8BCu;  // motion mode 18
constexpr uint32_t F_0606B92A = 0x0606B92Au;  // motion mode 22
constexpr uint32_t F_0606B99C = 0x0606B99Cu;  // motion mode 23
constexpr uint32_t F_0606B9D4 = 0x0606B9D4u;  // motion mode 24
constexpr uint32_t F_0606BA46 = 0x0606BA46u;  // motion mode 25
constexpr uint32_t F_0606BAF8 = 0x0606BAF8u;  // action setter: standing (action 16, mode 1)
constexpr uint32_t F_0606BB2E = 0x0606BB2Eu;  // action setter: low stance (action 18, mode 1)
constexpr uint32_t F_0606BC82 = 0x0606BC82u;  // action setter: jump from the take-off
constexpr uint32_t F_0606BCCE = 0x0606BCCEu;  // action setter: directional (air) jump
constexpr uint32_t F_0606BDB8 = 0x0606BDB8u;  // action setter: landing (action 26, mode 2)
constexpr uint32_t F_0606BE84 = 0x0606BE84u;  // action setter: falling (action 27, mode 5)
constexpr uint32_t F_06079660 = 0x06079660u;  // spawn one effect object from the spawn request

// Frames of the shared routines.
constexpr sh2_saves SAVES_0606A534{14, SH2_PR};  // the bodies of modes 2, 5, 8 and 20
}  // namespace eng
