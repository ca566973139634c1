// Fixed addresses of the stage overlay ST041.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st041 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609C998u;  // 18,840 bytes

// The stage entry and the actor routine.
constexpr uint32_t SETUP_BASE = 0x06098230u;   // set-up cases start here
constexpr uint32_t SETUP_CASES = 0x06098240u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060987FCu;     // input-step blocks start here
constexpr uint32_t PRE_CASES = 0x06098800u;    // s16 x 84: input-step block of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098D7Cu;    // motion-step blocks start here
constexpr uint32_t STEP_CASES = 0x06098D8Cu;   // s16 x 84: motion-step block of each kind, from STEP_BASE
constexpr uint32_t EMPTY_STEP = 0x0609BE54u;   // interpreted kind routine, also the camera script's list
constexpr uint32_t BG_NAME = 0x0609BFD4u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609BFDDu;  // file name: screen layout record
constexpr uint32_t SPRITE_NAME = 0x0609BFE9u;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x0609C014u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609C01Cu;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x0609C21Cu;  // character-data record of the sprite characters
constexpr uint32_t SUBTASKS = 0x0609C6ACu;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x0609C768u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t F_06098140 = 0x06098140u;   // the actor routine
constexpr uint32_t F_0609943C = 0x0609943Cu;   // the stage's frame hook
constexpr uint32_t F_06099648 = 0x06099648u;   // set-up of a kind: parameter block 0x0609358C
constexpr uint32_t F_060999DE = 0x060999DEu;   // command recognisers of row 4's kind
constexpr uint32_t F_06099DF0 = 0x06099DF0u;   // action choice of row 4's kind
constexpr uint32_t F_06099EBC = 0x06099EBCu;   // motion step of row 4's kind
constexpr uint32_t F_06099F1A = 0x06099F1Au;   // reaction step of row 4's kind
constexpr uint32_t F_0609A810 = 0x0609A810u;   // set-up of a kind: parameter block 0x06093F4C
constexpr uint32_t F_0609B010 = 0x0609B010u;   // command recognisers of row 37's kind
constexpr uint32_t F_0609B5EC = 0x0609B5ECu;   // flag checks of row 37's kind
constexpr uint32_t F_0609B65A = 0x0609B65Au;   // motion step of row 37's kind
constexpr uint32_t F_0609B6B8 = 0x0609B6B8u;   // reaction step of row 37's kind
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, SH2_PR};  // and the load buffer as a stack word
constexpr sh2_saves SAVES_06098140{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// The stage-clear hook and its per-slot scene step.
constexpr uint32_t F_06099544 = 0x06099544u;  // the per-slot scene step: R4 = slot, R5 = the hook's task
constexpr sh2_saves SAVES_0609943C{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06099544{14, 13, 12, 11, SH2_PR};

// The row-4 kind: its action starters, its checks and its motion routines.
constexpr uint32_t F_06099656 = 0x06099656u;     // starter: action 23, the dash
constexpr uint32_t F_0609968C = 0x0609968Cu;     // starter: action 24, the back hop
constexpr uint32_t F_060996C6 = 0x060996C6u;     // starter: idle action 32
constexpr uint32_t F_060996F8 = 0x060996F8u;     // starter: idle action 11
constexpr uint32_t F_06099724 = 0x06099724u;     // starter: idle action 64
constexpr uint32_t F_06099750 = 0x06099750u;     // starter: action 184, back on the ground
constexpr uint32_t F_060997B0 = 0x060997B0u;     // starter: low attack 168
constexpr uint32_t F_060997E8 = 0x060997E8u;     // starter: low attack 171
constexpr uint32_t F_06099820 = 0x06099820u;     // starter: sliding low attack 169
constexpr uint32_t F_0609985E = 0x0609985Eu;     // starter: special action 216
constexpr uint32_t F_06099894 = 0x06099894u;     // motion mode 26
constexpr uint32_t F_06099908 = 0x06099908u;     // motion mode 27
constexpr uint32_t F_0609993E = 0x0609993Eu;     // motion mode 28
constexpr uint32_t F_060999A0 = 0x060999A0u;     // motion mode 29
constexpr uint32_t F_06099A00 = 0x06099A00u;     // check: ground input
constexpr uint32_t F_06099B8C = 0x06099B8Cu;     // check: move input
constexpr uint32_t F_06099D18 = 0x06099D18u;     // check: air attacks
constexpr uint32_t F_06099D8A = 0x06099D8Au;     // check: special commands
constexpr sh2_saves SAVES_06099656{14, SH2_PR};  // the starters, the reaction step, the motion step
constexpr sh2_saves SAVES_06099DF0{14, 13, SH2_PR};

// The row-4 kind's input checks.
constexpr sh2_saves SAVES_06099A00{14};
constexpr sh2_saves SAVES_06099B8C{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06099D18{SH2_PR};
constexpr sh2_saves SAVES_06099D8A{14, 13, SH2_PR};

// The computer-control task.
constexpr uint32_t F_0609A4D8 = 0x0609A4D8u;  // the attack decision of the control task: R4 = the record
constexpr sh2_saves SAVES_06099FBA{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The control task's attack decision.
constexpr sh2_saves SAVES_0609A4D8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two stack words, T and TL

// The row-37 kind: its starters, checks and motion modes.
constexpr uint32_t F_0609A81E = 0x0609A81Eu;  // starter: action 23, the dash
constexpr uint32_t F_0609A850 = 0x0609A850u;  // starter: action 24, the back-step
constexpr uint32_t F_0609A882 = 0x0609A882u;  // starter: action 184, back on the ground
constexpr uint32_t F_0609AA46 = 0x0609AA46u;  // motion mode 26: the jump and its landing
constexpr uint32_t F_0609AB54 = 0x0609AB54u;  // motion mode 27
constexpr uint32_t F_0609AC38 = 0x0609AC38u;  // motion mode 28
constexpr uint32_t F_0609AD20 = 0x0609AD20u;  // motion mode 29
constexpr uint32_t F_0609B05E = 0x0609B05Eu;  // check: movement
constexpr uint32_t F_0609B21E = 0x0609B21Eu;  // check: attacks
constexpr uint32_t F_0609B3B6 = 0x0609B3B6u;  // check: attacks that keep the speeds
constexpr uint32_t F_0609B43C = 0x0609B43Cu;  // check: special moves
constexpr sh2_saves SAVES_0609B010{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B05E{14};
constexpr sh2_saves SAVES_0609B21E{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609B3B6{SH2_PR};
constexpr uint32_t F_0609A8B6 = 0x0609A8B6u;             // starter: special move 216
constexpr uint32_t F_0609A8FC = 0x0609A8FCu;             // starter: special move 217
constexpr uint32_t F_0609A980 = 0x0609A980u;             // starter: special move 218
constexpr uint32_t F_0609A9B2 = 0x0609A9B2u;             // starter: special move 219
constexpr uint32_t F_0609A9E4 = 0x0609A9E4u;             // starter: special move 220
constexpr uint32_t F_0609AA10 = 0x0609AA10u;             // starter: special move 221, paid with points
constexpr sh2_saves SAVES_0609B43C{14, 13, 12, SH2_PR};  // then 16 bytes of stack
constexpr sh2_saves SAVES_0609AB54{14, SH2_PR};          // modes 27 and 28

// The second control task.
constexpr uint32_t F_0609B834 = 0x0609B834u;  // its input chooser: R4 = the record
constexpr sh2_saves SAVES_0609B70A{14, 13, 12, SH2_PR};

// The second control task's input chooser.
constexpr sh2_saves SAVES_0609B834{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two stack words, T and T | 0x20

// The row-37 kind's mode 29.
constexpr sh2_saves SAVES_0609AD20{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a stack word
constexpr sh2_saves SAVES_0609AD60{14, 13, 12, 11, 10};  // the part of that frame its exit pops

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609A860 = 0x0609A860u;  // the back-step past its resets
constexpr uint32_t F_0609A89A = 0x0609A89Au;  // action 184 past its action store
constexpr uint32_t F_0609A8E0 = 0x0609A8E0u;  // special move 216 at its speeds
constexpr uint32_t F_0609A910 = 0x0609A910u;  // special move 217 past its three calls
constexpr uint32_t F_0609AA30 = 0x0609AA30u;  // special move 221 past its two calls
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // mode 27's throw past the position and speeds
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  // mode 28's frame test (R4 = the frame, R3 = 1)
constexpr uint32_t F_0609ACA8 = 0x0609ACA8u;  // mode 28's later throw frames (R4 = the frame)
constexpr uint32_t F_0609AD60 = 0x0609AD60u;  // mode 29's exit: R10 to R14 popped, jump to R2
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;  // mode 29's third object past its fields
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  // the recognisers past slot 12's call
constexpr uint32_t F_0609B080 = 0x0609B080u;  // the movement check's bit-0x02 choice (R6, R7)
constexpr uint32_t F_0609B138 = 0x0609B138u;  // the movement check's turn from facing 1
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  // the special moves past the slot-1 test
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;  // the special moves' button-0x0001 group
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // that group from its slot-12 test on
constexpr uint32_t F_0609B526 = 0x0609B526u;  // the special moves' button-0x0004 group
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // the special moves' button-0x1000 test
constexpr uint32_t F_0609B604 = 0x0609B604u;  // the checks after the bit-0x01 test
constexpr uint32_t F_0609B63A = 0x0609B63Au;  // the checks' bit-0x08 test (T = the bit is clear)
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  // the motion step's re-run test
constexpr uint32_t F_0609B854 = 0x0609B854u;  // the chooser past its success roll (T = its low byte is 0)
constexpr uint32_t F_0609B858 = 0x0609B858u;  // the chooser at the distances
constexpr uint32_t F_0609B866 = 0x0609B866u;  // the chooser past dx (R0)
constexpr uint32_t F_0609B884 = 0x0609B884u;  // the chooser's decision (R4 = dz, R3 = 0x100000)
constexpr uint32_t F_0609B898 = 0x0609B898u;  // the other plane's first draw
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  // the other plane's slot-14 store
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  // the chooser's epilogue
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  // the other plane's second draw's slot
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // the same plane (R3 = the direction, R2 = it | 0x20)
constexpr uint32_t F_0609B964 = 0x0609B964u;  // the same plane past the words (T = the fighter on its floor)
constexpr uint32_t F_0609B998 = 0x0609B998u;  // the jump's store toward +X
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // the jump's store (R0 = the field, R1 = the value)
constexpr uint32_t F_0609B9DC = 0x0609B9DCu;  // an odd row's press (R0 = the field)
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  // an odd row's far press (R0 = the field)
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  // the odd rows' gauge test (R0 = the field, R3 = 64)
constexpr uint32_t F_0609BA8A = 0x0609BA8Au;  // the odd rows' slot 16/17 draw
constexpr uint32_t F_0609BADC = 0x0609BADCu;  // the even rows from R2 on
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // the farther even rows
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // the even slot 14/15 store (R1 = the facing)
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // the even slot 8/9 draw's test
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  // the even slot-10 gauge test (R1 = gauge, R3 = 64)
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  // the opponent in the air: the slot-10 draw
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // the opponent in the air: the slot 8/9 store (T = facing 0)
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // the fighter higher
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // the fighter higher: the draw's miss
constexpr uint32_t F_0609BD3C = 0x0609BD3Cu;  // the shared press: 0x0020 held, 0x0004 pressed, the turn
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // the fighter higher: the last draw
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // the opponent higher (acts when T)
constexpr sh2_saves SAVES_0609A81E{14, SH2_PR};  // the starters, the checks, the motion step, modes 27/28
}  // namespace st041
