// Fixed addresses of the stage overlay ST201.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st201 {
// Module image: the file's 18,948 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609CA04u;

// The stage entry's data.
constexpr uint32_t EMPTY_STEP =
    0x0609B5D8u;                           // first data byte: interpreted kind routine, a system task's list
constexpr uint32_t BG_NAME = 0x0609B5E4u;  // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609B5EDu;  // file name: screen layout record (loaded to SCREEN)
constexpr uint32_t SPRITE_NAME = 0x0609B5F9u;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x0609C2C4u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609C2FCu;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x0609C4FCu;  // pattern table of the sprite characters
constexpr uint32_t SUBTASKS = 0x0609C920u;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x0609C9E4u;    // 32-byte block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t BG_PART3 = 0x25E68000u;     // where the background's third image part goes

constexpr uint32_t F_06098104 = 0x06098104u;  // the actor routine
constexpr uint32_t F_06099400 = 0x06099400u;  // the per-frame stage routine

// Frames.
constexpr sh2_saves SAVES_06098000{14, SH2_PR};  // and the load address below them
constexpr sh2_saves SAVES_06098104{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
}  // namespace st201
