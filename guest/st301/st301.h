// Fixed addresses of the stage overlay ST301.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st301 {
// Module image: the file's 36,892 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A101Cu;

// The stage entry's data (past the translated code).
constexpr uint32_t BG_NAME = 0x0609FA78u;      // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609FA81u;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x0609FA8Du;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A0640u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A068Cu;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A088Cu;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x060A0CD8u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A0D9Cu;    // block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen set-up record is loaded
constexpr uint32_t BG_PART3 = 0x25E58000u;     // VRAM of the background's third image part

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_06098184 = 0x06098184u;  // the actor routine
constexpr uint32_t F_06099480 = 0x06099480u;  // the per-frame stage routine
constexpr uint32_t F_0609FA6C = 0x0609FA6Cu;  // interpreted routine (R4 = the caller's record)

constexpr sh2_saves SAVES_06098000{14, 13, 12, SH2_PR};
}  // namespace st301
