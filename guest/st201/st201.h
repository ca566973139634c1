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

// The actor routine's three kind tables: s16 displacements from their bases, read at run time.
constexpr uint32_t SETUP_CASES = 0x06098204u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060981F4u;
constexpr uint32_t PRE_CASES = 0x060987C4u;  // s16 x 84: reaction and recogniser case, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060987C0u;
constexpr uint32_t STEP_CASES = 0x06098D50u;  // s16 x 84: check and motion case, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098D40u;

// The per-frame routine's phase table: s16 x 14 displacements from PHASE_BASE, read at run time.
constexpr uint32_t PHASES = 0x0609951Cu;
constexpr uint32_t PHASE_BASE = 0x060994D6u;

// The command runner's command table: s16 x 17 displacements from COMMAND_BASE (command c at c - 2).
constexpr uint32_t COMMAND_CASES = 0x060998D8u;
constexpr uint32_t COMMAND_BASE = 0x060998D4u;

constexpr uint32_t F_06098104 = 0x06098104u;  // the actor routine
constexpr uint32_t F_06099400 = 0x06099400u;  // the per-frame stage routine
constexpr uint32_t F_06099840 = 0x06099840u;  // one command step of actor R4 (record R5, channel R6)
constexpr uint32_t F_06099ED8 = 0x06099ED8u;  // set-up of the kind of parameter block 0x0609370C
constexpr uint32_t F_06099EE6 = 0x06099EE6u;  // action setter: the dash, action 23
constexpr uint32_t F_06099F18 = 0x06099F18u;  // action setter: the hop, action 24
constexpr uint32_t F_06099F52 = 0x06099F52u;  // action setter: the close attack, action 161
constexpr uint32_t F_06099F9A = 0x06099F9Au;  // the own kind's landing (action 184 on the floor)
constexpr uint32_t F_06099FCE = 0x06099FCEu;  // action setter: the first leap, action 216
constexpr uint32_t F_0609A060 = 0x0609A060u;  // action setter: the second leap, action 217
constexpr uint32_t F_0609A0AA = 0x0609A0AAu;  // action setter: the first lunge, action 218
constexpr uint32_t F_0609A0DE = 0x0609A0DEu;  // action setter: the second lunge, action 219
constexpr uint32_t F_0609A112 = 0x0609A112u;  // action setter: the slow twin shot, action 222
constexpr uint32_t F_0609A140 = 0x0609A140u;  // action setter: the fast twin shot, action 222
constexpr uint32_t F_0609A1A4 = 0x0609A1A4u;  // action setter: the charge, action 221 (64 gauge points)
constexpr uint32_t F_0609A1E0 = 0x0609A1E0u;  // the own kind's motion mode 26
constexpr uint32_t F_0609A2F8 = 0x0609A2F8u;  // the own kind's motion mode 27
constexpr uint32_t F_0609A35C = 0x0609A35Cu;  // the own kind's motion mode 28, the twin shot
constexpr uint32_t F_0609A488 = 0x0609A488u;  // the twin shot: frame 6's timer test (T = the timer is 0)
constexpr uint32_t F_0609A5E4 = 0x0609A5E4u;  // the own kind's motion mode 29, the charge
constexpr uint32_t F_0609A860 = 0x0609A860u;  // the charge: its store (R0 = 156, R3 = the new charge)
constexpr uint32_t F_0609AA5C = 0x0609AA5Cu;  // the own kind's command recognisers
constexpr uint32_t F_0609AAAA = 0x0609AAAAu;  // the own kind's movement request
constexpr uint32_t F_0609AC5A = 0x0609AC5Au;  // the own kind's command moves
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;  // the own kind's attack request
constexpr uint32_t F_0609AE7A = 0x0609AE7Au;  // the own kind's special request
constexpr uint32_t F_0609AFDC = 0x0609AFDCu;  // the own kind's check step
constexpr uint32_t F_0609B036 = 0x0609B036u;  // the own kind's motion step
constexpr uint32_t F_0609B0A0 = 0x0609B0A0u;  // the own kind's reaction step

// Frames.
constexpr sh2_saves SAVES_06098000{14, SH2_PR};  // and the load address below them
constexpr sh2_saves SAVES_06098104{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_06099400{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // the per-frame routine
constexpr sh2_saves SAVES_06099EE6{14, SH2_PR};                                  // the action setters
constexpr sh2_saves SAVES_0609AA5C{14, 13, SH2_PR};          // the own kind's command recognisers
constexpr sh2_saves SAVES_0609AFDC{14, SH2_PR};              // the own kind's other steps
constexpr sh2_saves SAVES_0609AAAA{14};                      // the own kind's movement request
constexpr sh2_saves SAVES_0609ADD0{SH2_PR};                  // the own kind's attack request (a word below)
constexpr sh2_saves SAVES_0609AC5A{14, 13, 12};              // the command moves' head (R11 and PR below it)
constexpr sh2_saves SAVES_0609AE7A{14, 13, 12, 11, SH2_PR};  // command moves and specials (a word below)
constexpr sh2_saves SAVES_06099840{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the command runner, 20 bytes below
constexpr sh2_saves SAVES_0609B0F4{14, 13, 12, SH2_PR};                // the computer-control task
constexpr sh2_saves SAVES_0609B200{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decisions (and a word)
}  // namespace st201
