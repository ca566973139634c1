// Work areas and load addresses outside every module's image that the shared engine bodies use: the
// low work RAM packages, the start-up and message files' load addresses, the display chips' VRAM and
// registers. The engine's own addresses are VS.BIN's (the canonical module), in guest/vs/vs.h; the
// kernel's work areas are in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace eng {
// The canonical image and its variables (VS.BIN as loaded at 0x06060000).
constexpr uint32_t VARS_END = 0x060F0000u;

// Kernel work areas the leaf bodies read.
constexpr uint32_t LOAD_PACKAGE = 0x00258000u;  // package of parts in low work RAM, offsets from here

// The display chips' registers.
constexpr uint32_t COLOUR_OFFSET_A = 0x25F80114u;  // zfx2 colour offset A: red, green, blue halfwords

// The versus start-up's files and where they go: the start-up and map files' load addresses, the
// display chips' VRAM.
constexpr uint32_t STARTUP_FILE = 0x060F8000u;  // the first start-up file, built for this address
constexpr uint32_t SCREEN_FILE = 0x060F0000u;   // a stage's second (map) file
constexpr uint32_t SPRITES_VRAM = 0x25C48000u;  // zfx1 VRAM: the third start-up file; sets end here
constexpr uint32_t OVERLAY_VRAM = 0x25C68000u;  // zfx1 VRAM: the fourth start-up file
constexpr uint32_t GLYPHS_VRAM = 0x25C1A800u;   // zfx1 VRAM: 768 halfwords of the first file
constexpr uint32_t PLANE_A_VRAM = 0x25E00000u;  // zfx2 VRAM: a package's first plane
constexpr uint32_t PLANE_B_VRAM = 0x25E40000u;  // zfx2 VRAM: the second; at or above: colours 768
// The message window's file.
constexpr uint32_t MESSAGE_FILE = 0x060F8000u;  // the message file: u32 header words +4, +12, +16
}  // namespace eng
