// Fixed addresses of the story-mode module GAME.BIN (loaded at 0x06060000): its image, its variables,
// the kernel story-mode variables its routines use, every code address its routines call, jump to or
// hand on (F_XXXXXXXX, named after the address), and the saves lists of its frame-building routines.
// Module data arrive with the image from the disc; the routines read them from guest memory at every
// use.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace game {
// Module image and variables.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060946F0u;  // 214,768 bytes; the module variables follow
constexpr uint32_t VARS_END = 0x06098000u;   // the stage overlay is loaded here
constexpr uint32_t STAGE = 0x06098000u;      // stage overlay: load address and entry

// Code of the module that its alias rows and callers name.
constexpr uint32_t F_06060000 = 0x06060000u;  // story-mode entry
constexpr uint32_t F_06062562 = 0x06062562u;  // R0 = 0: nothing busy
constexpr uint32_t F_06062CB4 = 0x06062CB4u;  // empty routine (also 06062CB8, 06062D3A)
}  // namespace game
