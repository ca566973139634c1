// Fixed addresses of the stage overlay ST261.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st261 {
// Module image: the file's 28,724 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609F034u;

// Data of the image.
constexpr uint32_t EMPTY = 0x0609E0E8u;        // interpreted routine handed to GAME.BIN's system tasks
constexpr uint32_t BG_NAME = 0x0609E3B8u;      // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609E3C1u;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x0609E3CDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609E3F8u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609E400u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x0609E600u;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x0609EA70u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x0609EB54u;    // block handed to GAME.BIN's system tasks

// Addresses outside the image the entry names.
constexpr uint32_t SCREEN = 0x060F0000u;    // the screen record's load address
constexpr uint32_t BG_PART3 = 0x25E08000u;  // VRAM of the background's third image part

// Code addresses called or handed on.
constexpr uint32_t F_060981B4 = 0x060981B4u;  // the actor routine
constexpr uint32_t F_060994B0 = 0x060994B0u;  // the per-frame stage routine

// Saves lists.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // the entry (R4 pushed below them)
}  // namespace st261
