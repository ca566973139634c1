// Fixed addresses of the stage overlay ST212.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st212 {
// Module image: the file's 36,032 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0CC0u;

// The stage entry's data.
constexpr uint32_t EMPTY_STEP = 0x0609F630u;   // interpreted kind routine, the first system task's +20
constexpr uint32_t BG_NAME = 0x0609F63Cu;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609F645u;  // file name: screen layout record (loaded to SCREEN)
constexpr uint32_t SPRITE_NAME = 0x0609F651u;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x060A032Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A0350u;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x060A0550u;  // value kept with the sprite characters
constexpr uint32_t SUBTASKS = 0x060A099Cu;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x060A0AA0u;    // halfword records handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t BG_PART3 = 0x25E68000u;     // where the background's third image part goes

// Code addresses.
constexpr uint32_t F_0609815C = 0x0609815Cu;  // the actor routine, R4 = the actor
constexpr uint32_t F_06099458 = 0x06099458u;  // the stage's frame hook, R4 = the system task's record

// Frames.
constexpr sh2_saves SAVES_0609815C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};                  // then the load address R4
}  // namespace st212
