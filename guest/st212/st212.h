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

// The stage frame routine's data.
constexpr uint32_t SCRIPT_BASE = 0x060996EAu;   // the scene script's cases: case v at SCRIPT_BASE + v
constexpr uint32_t SCRIPT_TABLE = 0x06099724u;  // s16 x 15: the scene script's case of each state
constexpr uint32_t SCENE_TABLE = 0x06099B64u;   // s16 x 13: the scene step's case of states 2 to 14 (base)
constexpr uint32_t FLASHES = 0x060A0A60u;       // u32 x 7 x 2: the lightning colours (entries A, C; B)

// Code addresses.
constexpr uint32_t F_0609815C = 0x0609815Cu;   // the actor routine, R4 = the actor
constexpr uint32_t SETUP = 0x0609820Cu;        // the actor routine's set-up by kind (R0 = 0, R4 = directory)
constexpr uint32_t SETUP_BASE = 0x0609824Cu;   // the set-up cases' base: case v at SETUP_BASE + v
constexpr uint32_t SETUP_TABLE = 0x0609825Cu;  // s16 x 85: the set-up case of each type
constexpr uint32_t F_06099380 = 0x06099380u;   // the actor routine's display tail
constexpr uint32_t F_060993C4 = 0x060993C4u;   // the actor routine's state advance
constexpr uint32_t F_06099458 = 0x06099458u;   // the stage's frame hook, R4 = the system task's record
constexpr uint32_t F_06099B0C = 0x06099B0Cu;   // the scene step of slot R4 (R5 = the task record)
constexpr uint32_t F_06099EFC = 0x06099EFCu;   // a stage kind's set-up: parameter block 0609408C, scale 1.0
constexpr uint32_t F_0609B5CC = 0x0609B5CCu;   // transforming kind: command recognisers
constexpr uint32_t F_0609BD44 = 0x0609BD44u;   // transforming kind: checks
constexpr uint32_t F_0609BDAA = 0x0609BDAAu;   // transforming kind: motion step
constexpr uint32_t F_0609BE50 = 0x0609BE50u;   // transforming kind: reaction step
constexpr uint32_t F_0609C5C4 = 0x0609C5C4u;   // a stage kind's set-up: parameter block 0609370C, scale 1.0
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;   // second kind, mode 29: past the first glow object
constexpr uint32_t F_0609CE74 = 0x0609CE74u;   // second kind, mode 29: past the second glow object
constexpr uint32_t F_0609D088 = 0x0609D088u;   // second kind, mode 29: the shot's size stored (R0 at R1)
constexpr uint32_t F_0609D148 = 0x0609D148u;   // second kind: command recognisers
constexpr uint32_t F_0609D6C8 = 0x0609D6C8u;   // second kind: checks
constexpr uint32_t F_0609D722 = 0x0609D722u;   // second kind: motion step
constexpr uint32_t F_0609D78C = 0x0609D78Cu;   // second kind: reaction step
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;   // second kind's move decision: the double shot's draw drawn
constexpr uint32_t F_0609DCC4 = 0x0609DCC4u;   // a stage kind's set-up: parameter block 060939CC, scale 1.0
constexpr uint32_t F_0609E968 = 0x0609E968u;   // third kind: command recognisers
constexpr uint32_t F_0609EE24 = 0x0609EE24u;   // third kind: checks
constexpr uint32_t F_0609EE8A = 0x0609EE8Au;   // third kind: motion step
constexpr uint32_t F_0609EF12 = 0x0609EF12u;   // third kind: reaction step (the common reactions)

// Frames.
constexpr sh2_saves SAVES_0609815C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};                  // then the load address R4
constexpr sh2_saves SAVES_06099458{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the frame routine; 20 bytes below
constexpr sh2_saves SAVES_06099B0C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the scene step
constexpr sh2_saves SAVES_0609A2D8{14, 13, 12, 11, 10, 9, SH2_PR};     // motion mode 26
constexpr sh2_saves SAVES_0609A936{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 32; 4 bytes below
constexpr sh2_saves SAVES_0609AC34{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 33; 16 bytes below
constexpr sh2_saves SAVES_0609C5D2{14, SH2_PR};                                  // every second-kind setter
constexpr sh2_saves SAVES_0609CA48{14, 13, 12, SH2_PR, SH2_MACL};                // second kind, mode 28
constexpr sh2_saves SAVES_0609CCD0{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // second kind, mode 29; 4 below
constexpr sh2_saves SAVES_0609D148{14, 13, SH2_PR};            // second kind's command recognisers
constexpr sh2_saves SAVES_0609D346{14, 13, 12, 11, SH2_PR};    // second kind's ground check; 4 below
constexpr sh2_saves SAVES_0609D4BC{SH2_PR};                    // second kind's air check; 4 below
constexpr sh2_saves SAVES_0609D566{14, 13, 12, 11, SH2_PR};    // second kind's special check; 4 below
constexpr sh2_saves SAVES_0609D6C8{14, SH2_PR};                // second kind's check dispatch and steps
constexpr sh2_saves SAVES_0609D7E0{14, 13, 12, SH2_PR};        // second kind's control task
constexpr sh2_saves SAVES_0609D8EC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // second kind's move decision; 4 below
}  // namespace st212
