// Fixed addresses of the stage overlay ST051.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st051 {
// Module image: the file's 32,428 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609FEACu;

// The stage entry's data and the actor routine's kind tables.
constexpr uint32_t ZFX2_F8 = 0x06028900u;      // u16 work copy of zfx2 register 0xF8 (layer priorities)
constexpr uint32_t SETUP_BASE = 0x06098290u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982A0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x0609885Cu;     // a reaction case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098860u;    // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DDCu;    // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098DECu;   // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t EMPTY_STEP = 0x0609EA48u;   // interpreted kind routine, also the system tasks' list
constexpr uint32_t BG_NAME = 0x0609EB38u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609EB41u;  // file name: screen layout record
constexpr uint32_t SPRITE_NAME = 0x0609EB4Du;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x0609EC7Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609EC94u;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x0609EE94u;  // character-data record of the sprite characters
constexpr uint32_t SUBTASKS = 0x0609F444u;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x0609F50Cu;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded

// Code addresses called, jumped to or handed on.
constexpr uint32_t F_060981A0 = 0x060981A0u;  // the actor routine
constexpr uint32_t F_0609949C = 0x0609949Cu;  // the stage event routine
constexpr uint32_t F_06099CCC = 0x06099CCCu;  // kind of block 0609394C: set-up
constexpr uint32_t F_0609A014 = 0x0609A014u;  // kind of block 0609394C: command sequences
constexpr uint32_t F_0609A40C = 0x0609A40Cu;  // kind of block 0609394C: flag checks
constexpr uint32_t F_0609A4BC = 0x0609A4BCu;  // kind of block 0609394C: motion step
constexpr uint32_t F_0609A524 = 0x0609A524u;  // kind of block 0609394C: reaction step
constexpr uint32_t F_0609AA1C = 0x0609AA1Cu;  // the control routines' close-range attack decision
constexpr uint32_t F_0609ACFC = 0x0609ACFCu;  // dash-charge kind: set-up
constexpr uint32_t F_0609B092 = 0x0609B092u;  // dash-charge kind: command sequences
constexpr uint32_t F_0609B4A4 = 0x0609B4A4u;  // dash-charge kind: flag checks
constexpr uint32_t F_0609B570 = 0x0609B570u;  // dash-charge kind: motion step
constexpr uint32_t F_0609B5CE = 0x0609B5CEu;  // dash-charge kind: reaction step
constexpr uint32_t F_0609BEC4 = 0x0609BEC4u;  // kind of block 06093F4C: set-up
constexpr uint32_t F_0609C6C4 = 0x0609C6C4u;  // kind of block 06093F4C: command sequences
constexpr uint32_t F_0609CCA0 = 0x0609CCA0u;  // kind of block 06093F4C: flag checks
constexpr uint32_t F_0609CD0E = 0x0609CD0Eu;  // kind of block 06093F4C: motion step
constexpr uint32_t F_0609CD6C = 0x0609CD6Cu;  // kind of block 06093F4C: reaction step
constexpr uint32_t F_0609D508 = 0x0609D508u;  // kind of block 06093C4C: set-up
constexpr uint32_t F_0609DAF2 = 0x0609DAF2u;  // kind of block 06093C4C: command sequences
constexpr uint32_t F_0609E0E6 = 0x0609E0E6u;  // kind of block 06093C4C: flag checks
constexpr uint32_t F_0609E14C = 0x0609E14Cu;  // kind of block 06093C4C: motion step
constexpr uint32_t F_0609E1DE = 0x0609E1DEu;  // kind of block 06093C4C: reaction step

// Frames.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then a word for R4
constexpr sh2_saves SAVES_060981A0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{14};  // the last word
constexpr sh2_saves SAVES_06099A98{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_0609A576{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609AA1C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals

}  // namespace st051
