// Fixed addresses of the stage overlay ST211.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st211 {
// Module image: the file's 32,564 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609FF34u;

// The stage entry's data.
constexpr uint32_t EMPTY_STEP = 0x0609F328u;   // interpreted kind routine, the script task's command list
constexpr uint32_t BG_NAME = 0x0609F4B4u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609F4BDu;  // file name: screen layout record (loaded to SCREEN)
constexpr uint32_t SPRITE_NAME = 0x0609F4C9u;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x0609F4F4u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609F4FCu;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x0609F6FCu;  // sprite table of the sprite characters
constexpr uint32_t SUBTASKS = 0x0609FB48u;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x0609FC44u;    // record handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t BG_PART3 = 0x25E68000u;     // where the background's third image part goes

constexpr uint32_t LIGHT_COLOURS = 0x0609FC04u;  // u32 x 16: channel k's colours at k and k + 8

constexpr uint32_t F_060981B8 = 0x060981B8u;  // the actor routine
constexpr uint32_t F_060994B4 = 0x060994B4u;  // the per-frame stage routine
constexpr uint32_t F_0609AC6E = 0x0609AC6Eu;  // the first stage character's landing (action 184)
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // a control task's ending (T = state 48), frame popped
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // a control task's state = R0, frame popped
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // a control task's target pick through R2, then its step
constexpr uint32_t F_0609BC14 = 0x0609BC14u;  // the stage's further control step of record R4

// Frames.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // and the load address below them
constexpr sh2_saves SAVES_060994B4{14, 13, 12, 11, SH2_PR};         // and the record below them
constexpr sh2_saves SAVES_0609AC0E{14, SH2_PR};                     // the action setters
constexpr sh2_saves SAVES_0609B450{14, 13, SH2_PR};                 // the first character's recognisers
constexpr sh2_saves SAVES_0609BB0A{14, 13, 12, SH2_PR};             // the first character's control task
}  // namespace st211
