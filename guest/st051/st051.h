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

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609CC58 = 0x0609CC58u;  // ST021.BIN's kind A: motion mode 26, the leap
constexpr uint32_t F_0609CD70 = 0x0609CD70u;  // ST021.BIN's kind A: motion mode 27, the dash
constexpr uint32_t F_0609CDD4 = 0x0609CDD4u;  // ST021.BIN's kind A: motion mode 28, the twin throw
constexpr uint32_t F_0609D05C = 0x0609D05Cu;  // ST021.BIN's kind A: motion mode 29, the charge
constexpr uint32_t F_0609D516 = 0x0609D516u;  // kind A: run (action 23)
constexpr uint32_t F_0609D522 = 0x0609D522u;  // ST021.BIN's kind A: the movement check
constexpr uint32_t F_0609D548 = 0x0609D548u;  // kind A: stop (action 24)
constexpr uint32_t F_0609D54E = 0x0609D54Eu;  // kind A: the stop's first call (R3 = its routine)
constexpr uint32_t F_0609D55E = 0x0609D55Eu;  // kind A: stop, the common tail past the action store
constexpr uint32_t F_0609D574 = 0x0609D574u;  // kind A: reaction 184 on the floor
constexpr uint32_t F_0609D5A8 = 0x0609D5A8u;  // kind A: dash attack (action 161)
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;  // kind A: dash attack past its calls (R0 = 86)
constexpr uint32_t F_0609D5EC = 0x0609D5ECu;  // kind A: dive (action 176)
constexpr uint32_t F_0609D5F4 = 0x0609D5F4u;  // kind A: the first leap past its reset's call
constexpr uint32_t F_0609D622 = 0x0609D622u;  // kind A: straight dive (action 177)
constexpr uint32_t F_0609D688 = 0x0609D688u;  // kind A: float (action 178), a quarter of the speeds
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // kind A: rising jump (action 216); ST021.BIN's: ground moves
constexpr uint32_t F_0609D718 = 0x0609D718u;  // kind A: long rising jump (action 216)
constexpr uint32_t F_0609D72C = 0x0609D72Cu;  // kind A: long rising jump from its last call's delay slot
constexpr uint32_t F_0609D75E = 0x0609D75Eu;  // kind A: steered glide (action 223)
constexpr uint32_t F_0609D790 = 0x0609D790u;  // kind A: fast steered glide (action 224)
constexpr uint32_t F_0609D7FC = 0x0609D7FCu;  // kind A: the puff's effect request from actor R4
constexpr uint32_t F_0609D824 = 0x0609D824u;  // kind A: effect request from its scale store on
constexpr uint32_t F_0609D848 = 0x0609D848u;  // ST021.BIN's kind A: the airborne attack check
constexpr uint32_t F_0609D87E = 0x0609D87Eu;  // ST021.BIN's kind A: the airborne attack check, down held
constexpr uint32_t F_0609D850 = 0x0609D850u;  // kind A: teleport 192.0 left of the camera
constexpr uint32_t F_0609D88C = 0x0609D88Cu;  // kind A: teleport to the camera
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;  // kind A: teleport to the camera, the action store (R0, R3)
constexpr uint32_t F_0609D8C4 = 0x0609D8C4u;  // kind A: teleport 192.0 right of the camera
                                              // ST021.BIN's: the airborne attack check, down not held
constexpr uint32_t F_0609D4D4 = 0x0609D4D4u;  // ST021.BIN's kind A: the command recognisers
constexpr uint32_t F_0609D8F2 = 0x0609D8F2u;  // ST021.BIN's kind A: the special move check
constexpr uint32_t F_0609D980 = 0x0609D980u;  // kind A: motion mode 27, the rising jump
constexpr uint32_t F_0609D990 = 0x0609D990u;  // kind A: mode 27 at its frame test's branch (T)
constexpr uint32_t F_0609D99E = 0x0609D99Eu;  // kind A: mode 27 at the speed's bleed (R4 = the speed)
constexpr uint32_t F_0609D9D0 = 0x0609D9D0u;  // kind A: mode 27 at the X store (R0 = 124, R4 = X)
constexpr uint32_t F_0609DA02 = 0x0609DA02u;  // kind A: mode 27 at the gravity (R3 = the acceleration)
constexpr uint32_t F_0609DA54 = 0x0609DA54u;  // ST021.BIN's kind A: the input checks by the check byte
constexpr uint32_t F_0609DAAE = 0x0609DAAEu;  // ST021.BIN's kind A: the motion step
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // ST021.BIN's kind A: the motion step's re-run test
constexpr uint32_t F_0609DAE6 = 0x0609DAE6u;  // ST021.BIN's kind A: the motion step's mode-29 case
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;  // kind A: recogniser update, one instruction ahead;
                                              // ST021.BIN's: the motion step's call of R3
constexpr uint32_t F_0609DB04 = 0x0609DB04u;  // kind A: recogniser update past the standard ones
constexpr uint32_t F_0609DB14 = 0x0609DB14u;  // kind A: recogniser update at slot 11's call
constexpr uint32_t F_0609DB18 = 0x0609DB18u;  // ST021.BIN's kind A: the action step
constexpr uint32_t F_0609E946 = 0x0609E946u;  // the effect object's spawner from request R4
constexpr sh2_saves SAVES_0609D516{14, SH2_PR};      // every kind A setter
constexpr sh2_saves SAVES_0609D980{14, SH2_PR};      // kind A's mode 27
constexpr sh2_saves SAVES_0609DAF2{14, 13, SH2_PR};  // kind A's recogniser update
constexpr uint32_t F_0609D900 = 0x0609D900u;         // kind A: motion mode 26 (dive)
constexpr uint32_t F_0609DA34 = 0x0609DA34u;         // kind A: motion mode 28 (steered glide)
constexpr uint32_t F_0609DB6C = 0x0609DB6Cu;         // kind A: movement check (bit 0)
constexpr uint32_t F_0609DCB4 = 0x0609DCB4u;         // kind A: attack check (bit 1)
constexpr uint32_t F_0609DD34 = 0x0609DD34u;         // kind A: attack check from the stop command's test
constexpr uint32_t F_0609DD54 = 0x0609DD54u;         // kind A: attack check from the buttons
constexpr uint32_t F_0609DE4A = 0x0609DE4Au;         // kind A: extra attack check (bit 3)
constexpr uint32_t F_0609DE5C = 0x0609DE5Cu;  // kind A: extra attack check past its reads (R2, R3, R5, R7)
constexpr uint32_t F_0609DEA0 = 0x0609DEA0u;  // kind A: command-move check (bit 2)
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // kind A: command-move check past its first pushes
constexpr uint32_t F_0609DF74 = 0x0609DF74u;  // kind A: command-move check: done byte R0 cleared, R0 = 1
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // kind A: command-move check: slot 12 with button 0x01
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // kind A: command-move check: 0x04 past slot 10
constexpr uint32_t F_0609E03C = 0x0609E03Cu;  // kind A: glide-command check (bit 4)
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // kind A: input-check dispatcher past the push of R14
constexpr uint32_t F_0609E0F6 = 0x0609E0F6u;  // kind A: the input checks from the flag tests (R0 = 273)
constexpr uint32_t F_0609E10C = 0x0609E10Cu;  // kind A: input-check dispatcher at the command check's return
constexpr uint32_t F_0609E13C =
    0x0609E13Cu;  // kind A: the input checks' extra-check call (T = flag 0x08 clear)
constexpr uint32_t F_0609E16C = 0x0609E16Cu;  // kind A: motion step at the pulse's call (R2, R6 = 64)
constexpr uint32_t F_0609E19E = 0x0609E19Eu;  // kind A: motion step at the re-run test
constexpr uint32_t F_0609E1FA = 0x0609E1FAu;  // kind A: reaction step from the acceleration test
constexpr uint32_t F_0609E202 =
    0x0609E202u;  // kind A: the reaction step's button test (R0 = the pressed word)
constexpr uint32_t F_0609E230 = 0x0609E230u;  // kind A: control task
constexpr uint32_t F_0609E23A = 0x0609E23Au;  // kind A: control task past its register pushes
constexpr uint32_t F_0609E34C = 0x0609E34Cu;  // kind A: control task at the nearest search's return
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;  // kind A: control task past state 18's attack choice
constexpr uint32_t F_0609E40E = 0x0609E40Eu;  // kind A: computer attack choice
constexpr uint32_t F_0609E5D2 = 0x0609E5D2u;  // kind A: attack choice: the press (R1 held, R2 pressed)
constexpr uint32_t F_0609E612 = 0x0609E612u;  // kind A: attack choice past the floor tests
constexpr sh2_saves SAVES_0609DB6C{14};       // movement check
constexpr sh2_saves SAVES_0609DCB4{14, 13, 12, 11, SH2_PR};            // attack check
constexpr sh2_saves SAVES_0609DE4A{SH2_PR};                            // extra attack check
constexpr sh2_saves SAVES_0609DEA0{14, 13, SH2_PR};                    // command-move check
constexpr sh2_saves SAVES_0609E03C{14, SH2_PR};                        // glide-command check
constexpr sh2_saves SAVES_0609E0E6{14, SH2_PR};                        // input-check dispatcher
constexpr sh2_saves SAVES_0609E14C{14, SH2_PR};                        // motion step
constexpr sh2_saves SAVES_0609E1DE{14, SH2_PR};                        // reaction step
constexpr sh2_saves SAVES_0609E230{14, 13, 12, 11, SH2_PR};            // control task
constexpr sh2_saves SAVES_0609E40E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // attack choice
constexpr uint32_t F_0609CA98 = 0x0609CA98u;     // its button tests (R0 the held word, R5 the pressed one)
constexpr sh2_saves SAVES_0609CA6A{SH2_PR};      // then a word for the held word
constexpr uint32_t F_0609C058 = 0x0609C058u;     // starters' tail: +136 = R3, +212 = R4, return
constexpr uint32_t F_0609C24C = 0x0609C24Cu;     // mode 27: the move and the release (R3, R4, R5)
constexpr uint32_t F_0609C2D2 = 0x0609C2D2u;     // mode 27: the record's facing and order, the spawn
constexpr uint32_t F_0609C378 = 0x0609C378u;     // mode 28: the record and the spawn (R0 = 124)
constexpr uint32_t F_0609C624 = 0x0609C624u;     // mode 29: the frame-5 object's set-up (R0 = 187)
constexpr sh2_saves SAVES_0609BED2{14, SH2_PR};  // every starter, the dashes, the command update
constexpr sh2_saves SAVES_0609C3D4{14, 13, 12, 11, SH2_PR};  // the attack (R11..R14 popped last)
constexpr uint32_t F_0609C9BE = 0x0609C9BEu;                 // the ground-attack check's attack box past +4
constexpr uint32_t F_0609E784 = 0x0609E784u;                 // effect object: the handler
constexpr uint32_t F_0609E818 = 0x0609E818u;  // effect object: the playing step (the handler's frame)
constexpr sh2_saves SAVES_0609E784{14, 13, 12, SH2_PR, SH2_MACL};  // the handler
constexpr sh2_saves SAVES_0609E946{14, 13, SH2_PR};                // the spawner
constexpr uint32_t F_0609A488 = 0x0609A488u;  // the check step at the command check's return
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // the input of the held word R3 with button R8, the turn
constexpr uint32_t F_0609ACBA = 0x0609ACBAu;  // the same at R0 = the held word's offset

constexpr uint32_t F_0609AC50 =
    0x0609AC50u;  // the actor higher than the opponent, |dX| < 48.0, T = (|dY| >= 80.0)
}  // namespace st051
