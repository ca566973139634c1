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
constexpr uint32_t EXIT_SET = 0x0601D80Cu;     // u8 kernel byte: 1 once the stage has set its exit
constexpr uint32_t ZFX2_F8 = 0x06028900u;      // u16 work copy of zfx2 register 0xF8 (layer priorities)
constexpr uint32_t CMD_SLOT8 = 0x06092E1Eu;    // GAME.BIN data: command table of slot 8 (216 toward +X)
constexpr uint32_t CMD_SLOT9 = 0x06092E42u;    // GAME.BIN data: command table of slot 9 (216 toward -X)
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
constexpr uint32_t F_06099938 = 0x06099938u;  // the scenes' actor command step
constexpr uint32_t F_06099CCC = 0x06099CCCu;  // kind of block 0609394C: set-up
constexpr uint32_t F_06099CDA = 0x06099CDAu;  // kind of block 0609394C: action 23 (the run)
constexpr uint32_t F_06099D10 = 0x06099D10u;  // kind of block 0609394C: action 24 (the back jump)
constexpr uint32_t F_06099D4A = 0x06099D4Au;  // kind of block 0609394C: action 32 (the idle move)
constexpr uint32_t F_06099D7C = 0x06099D7Cu;  // kind of block 0609394C: action 184 (on the floor)
constexpr uint32_t F_06099DB0 = 0x06099DB0u;  // kind of block 0609394C: action 168
constexpr uint32_t F_06099E20 = 0x06099E20u;  // kind of block 0609394C: action 171
constexpr uint32_t F_06099E58 = 0x06099E58u;  // kind of block 0609394C: action 169
constexpr uint32_t F_06099E96 = 0x06099E96u;  // kind of block 0609394C: action 216
constexpr uint32_t F_06099ECC = 0x06099ECCu;  // kind of block 0609394C: motion mode 26
constexpr uint32_t F_06099F0A = 0x06099F0Au;  // kind of block 0609394C: motion mode 27
constexpr uint32_t F_06099F74 = 0x06099F74u;  // kind of block 0609394C: motion mode 28
constexpr uint32_t F_06099FD6 = 0x06099FD6u;  // kind of block 0609394C: motion mode 29
constexpr uint32_t F_0609A014 = 0x0609A014u;  // kind of block 0609394C: command sequences
constexpr uint32_t F_0609A036 = 0x0609A036u;  // kind of block 0609394C: move-input check (bit 0)
constexpr uint32_t F_0609A1CC = 0x0609A1CCu;  // kind of block 0609394C: ground-attack check (bit 1)
constexpr uint32_t F_0609A350 = 0x0609A350u;  // kind of block 0609394C: air-attack check (bit 3)
constexpr uint32_t F_0609A3C2 = 0x0609A3C2u;  // kind of block 0609394C: command check (bit 2)
constexpr uint32_t F_0609A40C = 0x0609A40Cu;  // kind of block 0609394C: flag checks
constexpr uint32_t F_0609A4BC = 0x0609A4BCu;  // kind of block 0609394C: motion step
constexpr uint32_t F_0609A524 = 0x0609A524u;  // kind of block 0609394C: reaction step
constexpr uint32_t F_0609AA1C = 0x0609AA1Cu;  // the control routines' close-range attack decision
constexpr uint32_t F_0609ACFC = 0x0609ACFCu;  // dash-charge kind: set-up
constexpr uint32_t F_0609AD0A = 0x0609AD0Au;  // dash-charge kind: action 23 (run)
constexpr uint32_t F_0609AD40 = 0x0609AD40u;  // dash-charge kind: action 24 (back jump)
constexpr uint32_t F_0609AD7A = 0x0609AD7Au;  // dash-charge kind: action 32 (idle)
constexpr uint32_t F_0609ADAC = 0x0609ADACu;  // dash-charge kind: action 11 (idle)
constexpr uint32_t F_0609ADD8 = 0x0609ADD8u;  // dash-charge kind: action 64 (idle)
constexpr uint32_t F_0609AE04 = 0x0609AE04u;  // dash-charge kind: action 184
constexpr uint32_t F_0609AE64 = 0x0609AE64u;  // dash-charge kind: action 168
constexpr uint32_t F_0609AE9C = 0x0609AE9Cu;  // dash-charge kind: action 171
constexpr uint32_t F_0609AED4 = 0x0609AED4u;  // dash-charge kind: action 169
constexpr uint32_t F_0609AF12 = 0x0609AF12u;  // dash-charge kind: action 216
constexpr uint32_t F_0609AF48 = 0x0609AF48u;  // dash-charge kind: motion mode 26
constexpr uint32_t F_0609AFBC = 0x0609AFBCu;  // dash-charge kind: motion mode 27
constexpr uint32_t F_0609AFF2 = 0x0609AFF2u;  // dash-charge kind: motion mode 28
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  // dash-charge kind: mode 28's store of X and its end
constexpr uint32_t F_0609B054 = 0x0609B054u;  // dash-charge kind: motion mode 29
constexpr uint32_t F_0609B092 = 0x0609B092u;  // dash-charge kind: command sequences
constexpr uint32_t F_0609B0B4 = 0x0609B0B4u;  // dash-charge kind: move-input check
constexpr uint32_t F_0609B240 = 0x0609B240u;  // dash-charge kind: ground-attack check
constexpr uint32_t F_0609B3CC = 0x0609B3CCu;  // dash-charge kind: air-attack check
constexpr uint32_t F_0609B43E = 0x0609B43Eu;  // dash-charge kind: command check
constexpr uint32_t F_0609B480 = 0x0609B480u;  // R14 popped, return (the command check's exit)
constexpr uint32_t F_0609B4A4 = 0x0609B4A4u;  // dash-charge kind: flag checks
constexpr uint32_t F_0609B570 = 0x0609B570u;  // dash-charge kind: motion step
constexpr uint32_t F_0609B5CE = 0x0609B5CEu;  // dash-charge kind: reaction step
constexpr uint32_t F_0609B80E =
    0x0609B80Eu;  // dash-charge control: R8..R14 popped, the guard reaction by a jump
constexpr uint32_t F_0609BB8C = 0x0609BB8Cu;  // dash-charge control: the attack decision
constexpr uint32_t F_0609BEC4 = 0x0609BEC4u;  // kind of block 06093F4C: set-up
constexpr uint32_t F_0609BED2 = 0x0609BED2u;  // special fighter: action 23 (the run, slots 2 and 3)
constexpr uint32_t F_0609BF04 = 0x0609BF04u;  // special fighter: action 24 (slot 4)
constexpr uint32_t F_0609BF36 = 0x0609BF36u;  // special fighter: action 184 (reaction 184)
constexpr uint32_t F_0609BF6A = 0x0609BF6Au;  // special fighter: action 216
constexpr uint32_t F_0609BFB0 = 0x0609BFB0u;  // special fighter: action 217
constexpr uint32_t F_0609C034 = 0x0609C034u;  // special fighter: action 218
constexpr uint32_t F_0609C066 = 0x0609C066u;  // special fighter: action 219
constexpr uint32_t F_0609C098 = 0x0609C098u;  // special fighter: action 220
constexpr uint32_t F_0609C0C4 = 0x0609C0C4u;  // special fighter: action 221 (spends points)
constexpr uint32_t F_0609C0FA = 0x0609C0FAu;  // special fighter: motion mode 26
constexpr uint32_t F_0609C208 = 0x0609C208u;  // special fighter: motion mode 27 (short dash)
constexpr uint32_t F_0609C2EC = 0x0609C2ECu;  // special fighter: motion mode 28 (long dash)
constexpr uint32_t F_0609C3D4 = 0x0609C3D4u;  // special fighter: motion mode 29 (point-costing attack)
constexpr uint32_t F_0609C6C4 = 0x0609C6C4u;  // kind of block 06093F4C: command sequences
constexpr uint32_t F_0609C712 = 0x0609C712u;  // special fighter: move-input check (bit 0)
constexpr uint32_t F_0609C8D2 = 0x0609C8D2u;  // special fighter: ground-attack check (bit 1)
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // special fighter: ground-attack check, the down buttons
constexpr uint32_t F_0609CA6A = 0x0609CA6Au;  // special fighter: air-attack check (bit 3)
constexpr uint32_t F_0609CAF0 = 0x0609CAF0u;  // special fighter: command-move check (bit 2)
constexpr uint32_t F_0609CCA0 = 0x0609CCA0u;  // kind of block 06093F4C: flag checks
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // special fighter: flag checks past the reaction test
constexpr uint32_t F_0609CD0E = 0x0609CD0Eu;  // kind of block 06093F4C: motion step
constexpr uint32_t F_0609CD6C = 0x0609CD6Cu;  // kind of block 06093F4C: reaction step
constexpr uint32_t F_0609CDBE = 0x0609CDBEu;  // special fighter: control task
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // special fighter: control task, the end test on
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // special fighter: control task, the new target's countdown on
constexpr uint32_t F_0609CEE8 = 0x0609CEE8u;  // special fighter: control task's attack choice
constexpr uint32_t F_0609D088 = 0x0609D088u;  // attack choice: press 0, 0x01, then the turn
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  // attack choice: changed word 0x01, return
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;  // attack choice: steps 5 to 7, the actor on its floor
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // attack choice: the second arm of the last height case
constexpr uint32_t F_0609D508 = 0x0609D508u;  // kind of block 06093C4C: set-up
constexpr uint32_t F_0609DAF2 = 0x0609DAF2u;  // kind of block 06093C4C: command sequences
constexpr uint32_t F_0609E0E6 = 0x0609E0E6u;  // kind of block 06093C4C: flag checks
constexpr uint32_t F_0609E14C = 0x0609E14Cu;  // kind of block 06093C4C: motion step
constexpr uint32_t F_0609E1DE = 0x0609E1DEu;  // kind of block 06093C4C: reaction step

// Frames.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then a word for R4
constexpr sh2_saves SAVES_060981A0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{14};                                // the last word
constexpr sh2_saves SAVES_0609949C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the event routine
constexpr sh2_saves SAVES_06099938{14, 13, 12, 11, 10, 9, SH2_PR};     // the actor command step
constexpr sh2_saves SAVES_06099CDA{14, SH2_PR};              // every starter; the kind's steps and checks too
constexpr sh2_saves SAVES_0609A1CC{14, 13, 12, 11, SH2_PR};  // the ground-attack check
constexpr sh2_saves SAVES_0609A350{SH2_PR};                  // the air-attack check
constexpr sh2_saves SAVES_0609A3C2{14, 13, SH2_PR};          // the command check
constexpr sh2_saves SAVES_0609AD0A{14, SH2_PR};              // the dash-charge kind's starters
constexpr sh2_saves SAVES_0609B092{14, SH2_PR};              // its command sequences
constexpr sh2_saves SAVES_0609B0B4{14};                      // its move-input check
constexpr sh2_saves SAVES_0609B240{14, 13, 12, 11, SH2_PR};  // its ground-attack check
constexpr sh2_saves SAVES_0609B3CC{SH2_PR};                  // its air-attack check
constexpr sh2_saves SAVES_0609B43E{14, 13, SH2_PR};          // its command check
constexpr sh2_saves SAVES_0609B4A4{14, 13, SH2_PR};          // its flag checks
constexpr sh2_saves SAVES_0609B570{14, SH2_PR};              // its motion step
constexpr sh2_saves SAVES_0609B5CE{14, SH2_PR};              // its reaction step
constexpr sh2_saves SAVES_0609B66E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its control routine
constexpr sh2_saves SAVES_0609BB8C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longwords
constexpr sh2_saves SAVES_06099A98{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_0609A576{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609AA1C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals
// The special fighter's checks, steps and control.
constexpr sh2_saves SAVES_0609C8D2{14, 13, 12, 11, SH2_PR};            // then a word for the held bits
constexpr sh2_saves SAVES_0609CAF0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then four longwords
constexpr sh2_saves SAVES_0609CCA0{14, SH2_PR};                        // the flag checks and the steps
constexpr sh2_saves SAVES_0609CDBE{14, 13, 12, SH2_PR};                // the control task
constexpr sh2_saves SAVES_0609CEE8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longwords

}  // namespace st051
