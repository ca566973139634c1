// Fixed addresses of the stage overlay ST032.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st032 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A9A48u;  // 72,264 bytes

// The stage's computer-control sub-task handlers and the inputs of the other half they call.
constexpr sh2_saves SAVES_0609BA6A{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609BE40{14, 13, 12, 11, 10, SH2_PR};
constexpr uint32_t F_060A0124 = 0x060A0124u;  // computer-control input of a character: R4 = control record
constexpr uint32_t F_060A4398 = 0x060A4398u;  // computer-control input of a character: R4 = control record

// Character A: the action starters (each saves R14 and PR) and its motion modes.
constexpr sh2_saves SAVES_0609C01E{14, SH2_PR};
constexpr sh2_saves SAVES_0609C494{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609C71C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr sh2_saves SAVES_0609CB94{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609CBE2{14};
constexpr sh2_saves SAVES_0609CD92{14, 13, 12, 11, SH2_PR};  // and a 4-byte local
constexpr sh2_saves SAVES_0609CF08{SH2_PR};                  // and a 4-byte local
constexpr sh2_saves SAVES_0609CFB2{14, 13, 12, 11, SH2_PR};  // and a 4-byte local
constexpr uint32_t F_0609C01E = 0x0609C01Eu;                 // character A: action 23
constexpr uint32_t F_0609C050 = 0x0609C050u;                 // character A: action 24
constexpr uint32_t F_0609C08A = 0x0609C08Au;                 // character A: action 161
constexpr uint32_t F_0609C106 = 0x0609C106u;                 // character A: action 216
constexpr uint32_t F_0609C198 = 0x0609C198u;                 // character A: action 217
constexpr uint32_t F_0609C1E2 = 0x0609C1E2u;                 // character A: action 218
constexpr uint32_t F_0609C216 = 0x0609C216u;                 // character A: action 219
constexpr uint32_t F_0609C24A = 0x0609C24Au;                 // character A: action 222 at 3.0
constexpr uint32_t F_0609C278 = 0x0609C278u;                 // character A: action 222 at 6.0
constexpr uint32_t F_0609C2DC = 0x0609C2DCu;                 // character A: action 221 for 64 points
constexpr uint32_t F_0609C0D2 = 0x0609C0D2u;                 // character A: action 184 on the floor
constexpr uint32_t F_0609C318 = 0x0609C318u;                 // character A: motion mode 26
constexpr uint32_t F_0609C430 = 0x0609C430u;                 // character A: motion mode 27 (ST013.BIN's dash)
constexpr uint32_t F_0609C494 = 0x0609C494u;                 // character A: motion mode 28
constexpr uint32_t F_0609C71C = 0x0609C71Cu;                 // character A: motion mode 29
constexpr uint32_t F_0609CBE2 = 0x0609CBE2u;                 // character A: basic input step
constexpr uint32_t F_0609CD92 = 0x0609CD92u;  // character A: attack step; R0 = 1 when it started one
constexpr uint32_t F_0609CF08 = 0x0609CF08u;  // character A: speed-keeping step; R0 = 1 likewise
constexpr uint32_t F_0609CFB2 = 0x0609CFB2u;  // character A: command step; R0 = 1 likewise
constexpr uint32_t F_0609D0F6 = 0x0609D0F6u;  // the command step's exit with R0 = 0 (its frame and local)
constexpr uint32_t F_0609D114 = 0x0609D114u;  // character A: check step
constexpr uint32_t F_0609D718 = 0x0609D718u;  // the halfword R2 at R4 + R0 - 44, then the return
constexpr sh2_saves SAVES_0609D1D8{14, SH2_PR};
constexpr sh2_saves SAVES_0609D114{14, SH2_PR};
constexpr sh2_saves SAVES_0609D16E{14, SH2_PR};
constexpr uint32_t F_0609D338 = 0x0609D338u;  // character A: the close-range chooser of its control
constexpr sh2_saves SAVES_0609D22C{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609D338{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a 4-byte local
constexpr uint32_t F_0609D088 = 0x0609D088u;  // shared epilogue: R0 = 1, the local and five saves popped

// The stage entry.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then R4, the load address
constexpr uint32_t F_0609820C = 0x0609820Cu;   // the entry's tail: the actor hook, GAME.BIN's tasks
constexpr uint32_t F_06098258 = 0x06098258u;   // the actor routine
constexpr uint32_t F_060A6690 = 0x060A6690u;   // guest code without a translated function
constexpr uint32_t SPRITE_NAME = 0x060A6735u;  // file name: sprite characters
constexpr uint32_t SPRITE_DATA = 0x060A8D58u;  // character-data record of the sprite characters
constexpr uint32_t COLOURS = 0x060A8B58u;      // 256 colours of the sprite characters
constexpr uint32_t BG_NAME = 0x060A6720u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x060A6729u;  // file name: screen layout record
constexpr uint32_t BG_PART3 = 0x25E4E000u;     // where the background's third image part goes
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t SUBTASKS = 0x060A923Cu;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x060A9308u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t MESSAGES = 0x060A8A94u;     // the stage's message table

// The scene routine (the stage's per-frame hook) and the command step of its slots.
constexpr uint32_t F_06099554 = 0x06099554u;  // scene routine: R4 = the system task's record
constexpr uint32_t SCENE_FRAME = 92;          // bytes of locals below the saves
constexpr sh2_saves SAVES_06099554{12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t P4_CASES = 0x060997C0u;  // s16 x 13: phase 4's step bodies, from P4_BASE
constexpr uint32_t P4_BASE = 0x06099790u;
constexpr uint32_t P2_CASES = 0x0609A0A0u;  // s16 x 19: phase 2's step bodies, from P2_BASE
constexpr uint32_t P2_BASE = 0x0609A062u;

constexpr uint32_t F_0609ADBA = 0x0609ADBAu;     // command step: R4 = slot, R5 = the record, R6 = cast code
constexpr uint32_t COMMAND_CASES = 0x0609AE88u;  // s16 x 49: body of commands 2..50, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x0609AE76u;
constexpr uint32_t COMMAND_FRAME = 28;  // bytes of locals below the saves
constexpr sh2_saves SAVES_0609ADBA{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// Character B: its action starters (each saves R14 and PR) and its motion routines.
constexpr sh2_saves SAVES_0609D71E{14, SH2_PR};
constexpr uint32_t F_0609DB6A = 0x0609DB6Au;  // character B: action 232 for 256 points
constexpr uint32_t F_0609DBAA = 0x0609DBAAu;  // character B: action 228 in mode 33 for 96 points
constexpr uint32_t F_0609DBE4 = 0x0609DBE4u;  // character B: action 228 in mode 34 for 32 points
constexpr uint32_t F_0609DC1E = 0x0609DC1Eu;  // character B: action 229 for 64 points
constexpr uint32_t F_0609DC84 = 0x0609DC84u;  // character B: action 230 for 192 points
constexpr sh2_saves SAVES_0609DCEA{14, SH2_PR};
constexpr sh2_saves SAVES_0609DD10{14};  // what is left of the frame at the level-0 tail
constexpr sh2_saves SAVES_0609DD70{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // character B: the forward shot's sparks and end test
constexpr sh2_saves SAVES_0609DF6C{14, SH2_PR};
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // the long R4 at R14 + R0 + 4, then PR and R14 popped
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // character B: the rising branch of the leap
constexpr sh2_saves SAVES_0609E0C4{14, 13, SH2_PR};
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // character B: the dive's movement
constexpr sh2_saves SAVES_0609E25C{14, 13, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  // character B: the throw's end test
constexpr sh2_saves SAVES_0609E44E{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr sh2_saves SAVES_0609EA54{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 16 bytes of locals
constexpr sh2_saves SAVES_0609ED58{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and 12 bytes of locals
constexpr sh2_saves SAVES_0609F058{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr sh2_saves SAVES_0609F356{14, 13, 12, 11, SH2_PR, SH2_MACL};            // and 8 bytes of locals
constexpr uint32_t F_0609F392 = 0x0609F392u;     // pops R12, R13 and R14, then jumps to R2
constexpr sh2_saves SAVES_0609F392{14, 13, 12};  // what the spray's exit tail pops

// The actor routine: its frame, its three kind tables and the kind routines their cases call.
constexpr sh2_saves SAVES_06098258{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t SETUP_CASES = 0x06098358u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x06098348u;
constexpr uint32_t PRE_CASES = 0x06098918u;  // s16 x 84: action-step case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098914u;
constexpr uint32_t STEP_CASES = 0x06098EA4u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E94u;
constexpr uint32_t F_0609C010 = 0x0609C010u;  // character A: set-up (parameter block, scale)
constexpr uint32_t F_0609CB94 = 0x0609CB94u;  // character A: button-sequence checks
constexpr uint32_t F_0609D16E = 0x0609D16Eu;  // character A: motion step
constexpr uint32_t F_0609D1D8 = 0x0609D1D8u;  // character A: per-frame action step
constexpr uint32_t F_0609D710 = 0x0609D710u;  // character B: set-up (parameter block, scale)
constexpr uint32_t F_0609F5B8 = 0x0609F5B8u;  // a kind's move-input check
constexpr uint32_t F_0609FE22 = 0x0609FE22u;  // a kind's check routine
constexpr uint32_t F_0609FE98 = 0x0609FE98u;  // a kind's motion step
constexpr uint32_t F_0609FF68 = 0x0609FF68u;  // a kind's per-frame action step
constexpr uint32_t F_060A0734 = 0x060A0734u;  // a kind's set-up (parameter block, scale)
constexpr uint32_t F_060A0F34 = 0x060A0F34u;  // a kind's move-input check
constexpr uint32_t F_060A1510 = 0x060A1510u;  // a kind's check routine
constexpr uint32_t F_060A157E = 0x060A157Eu;  // a kind's motion step
constexpr uint32_t F_060A15DC = 0x060A15DCu;  // a kind's per-frame action step
constexpr uint32_t F_060A1D78 = 0x060A1D78u;  // a kind's set-up (parameter block, scale)
constexpr uint32_t F_060A210E = 0x060A210Eu;  // a kind's move-input check
constexpr uint32_t F_060A2520 = 0x060A2520u;  // a kind's check routine
constexpr uint32_t F_060A25EC = 0x060A25ECu;  // a kind's motion step
constexpr uint32_t F_060A264A = 0x060A264Au;  // a kind's per-frame action step
constexpr uint32_t F_060A2F40 = 0x060A2F40u;  // a kind's set-up (parameter block, scale 2.0)
constexpr uint32_t F_060A3DAA = 0x060A3DAAu;  // a kind's move-input check
constexpr uint32_t F_060A40CC = 0x060A40CCu;  // a kind's action step: the common reaction step
constexpr uint32_t F_060A40F0 = 0x060A40F0u;  // a kind's check routine
constexpr uint32_t F_060A413A = 0x060A413Au;  // a kind's motion step
constexpr uint32_t F_060A460C = 0x060A460Cu;  // a kind's set-up (parameter block, scale)
constexpr uint32_t F_060A461A = 0x060A461Au;  // a kind's set-up (parameter block, scale)
constexpr uint32_t F_060A4944 = 0x060A4944u;  // a kind's motion step
constexpr uint32_t F_060A495C = 0x060A495Cu;  // the empty routine
constexpr uint32_t F_060A4960 = 0x060A4960u;  // a kind's set-up (parameter block, scale)
constexpr uint32_t F_060A4C16 = 0x060A4C16u;  // a kind's set-up, keeping its start position
constexpr uint32_t F_060A4C4C = 0x060A4C4Cu;  // a kind's motion step
constexpr uint32_t F_060A4E70 = 0x060A4E70u;  // a kind's per-frame routine
constexpr uint32_t F_060A4ED0 = 0x060A4ED0u;  // a kind's set-up (parameter block, scale)
constexpr uint32_t F_060A4EDE = 0x060A4EDEu;  // a kind's check routine
constexpr uint32_t F_060A4F2C = 0x060A4F2Cu;  // a kind's motion step
constexpr uint32_t F_060A4F66 = 0x060A4F66u;  // a kind's move-input check
constexpr uint32_t F_060A519A = 0x060A519Au;  // a kind's action step: the common reaction step
constexpr uint32_t F_060A5664 = 0x060A5664u;  // a kind's set-up (parameter block, scale)
constexpr uint32_t F_060A5AFC = 0x060A5AFCu;  // a kind's move-input check
constexpr uint32_t F_060A5EAA = 0x060A5EAAu;  // a kind's check routine
constexpr uint32_t F_060A5F1C = 0x060A5F1Cu;  // a kind's motion step
constexpr uint32_t F_060A5F62 = 0x060A5F62u;  // a kind's per-frame action step

// The kinds' set-ups of the second half and the parameter blocks they store.
constexpr uint32_t F_0609D71E = 0x0609D71Eu;  // the second character: action 23 (forward at 5.0)
constexpr uint32_t F_0609D750 = 0x0609D750u;  // the second character: action 24 (backward and up)
constexpr uint32_t F_0609D78A = 0x0609D78Au;  // the second character: action 161 (facing from the pad)
constexpr uint32_t F_0609D7D2 = 0x0609D7D2u;  // the second character: action 169 (crouched)
constexpr uint32_t F_0609D880 = 0x0609D880u;  // the second character: action 216
constexpr uint32_t F_0609D8B2 = 0x0609D8B2u;  // the second character: action 217
constexpr uint32_t F_0609D8E4 = 0x0609D8E4u;  // the second character: action 218
constexpr uint32_t F_0609D912 = 0x0609D912u;  // the second character: action 226
constexpr uint32_t F_0609D958 = 0x0609D958u;  // the second character: action 227
constexpr uint32_t F_0609D9D4 = 0x0609D9D4u;  // the second character: action 220
constexpr uint32_t F_0609DA0C = 0x0609DA0Cu;  // the second character: action 222
constexpr uint32_t F_0609DA50 = 0x0609DA50u;  // the second character: action 224, speeds kept
constexpr uint32_t F_0609DA72 = 0x0609DA72u;  // the second character: action 225, speeds kept
constexpr uint32_t F_0609DA94 = 0x0609DA94u;  // the second character: action 234
constexpr uint32_t F_0609DACA = 0x0609DACAu;  // the second character: action 234, its second start
constexpr uint32_t F_0609DB28 = 0x0609DB28u;  // the second character: action 237
constexpr sh2_saves SAVES_0609FA26{14, 13, 12, SH2_PR};  // and 16 bytes of locals
constexpr sh2_saves SAVES_0609FD4C{14, 13, SH2_PR};
constexpr uint32_t F_0609D80A = 0x0609D80Au;  // the second character: reaction 184
constexpr uint32_t F_0609DCBE = 0x0609DCBEu;  // the second character: reaction 54
constexpr uint32_t F_0609DCEA = 0x0609DCEAu;  // the second character: motion mode 38
constexpr uint32_t F_0609DD70 = 0x0609DD70u;  // the second character: motion mode 26
constexpr uint32_t F_0609DF6C = 0x0609DF6Cu;  // the second character: motion mode 27
constexpr uint32_t F_0609DFB8 = 0x0609DFB8u;  // the second character: motion mode 28
constexpr uint32_t F_0609E0C4 = 0x0609E0C4u;  // the second character: motion mode 29
constexpr uint32_t F_0609E25C = 0x0609E25Cu;  // the second character: motion mode 30
constexpr uint32_t F_0609E3CC = 0x0609E3CCu;  // the second character: motion mode 31
constexpr uint32_t F_0609E44E = 0x0609E44Eu;  // the second character: motion mode 32
constexpr uint32_t F_0609EA54 = 0x0609EA54u;  // the second character: motion mode 33
constexpr uint32_t F_0609ED58 = 0x0609ED58u;  // the second character: motion mode 34
constexpr uint32_t F_0609F058 = 0x0609F058u;  // the second character: motion mode 35
constexpr uint32_t F_0609F356 = 0x0609F356u;  // the second character: motion mode 36
constexpr uint32_t F_0609F636 = 0x0609F636u;  // the second character: movement input
constexpr uint32_t F_0609F7F6 = 0x0609F7F6u;  // the second character: attack input
constexpr uint32_t F_0609F9A0 = 0x0609F9A0u;  // the second character: airborne input
constexpr uint32_t F_0609FA26 = 0x0609FA26u;  // the second character: command moves
constexpr uint32_t F_0609FD4C = 0x0609FD4Cu;  // the second character: extra command moves
constexpr sh2_saves SAVES_0609F5B8{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609FE22{14, SH2_PR};
constexpr sh2_saves SAVES_0609FE98{14, SH2_PR};
constexpr sh2_saves SAVES_0609FF68{14, SH2_PR};
constexpr sh2_saves SAVES_060A0124{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_060A0008{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609F636{14};
constexpr sh2_saves SAVES_0609F7F6{14, 13, 12, 11, SH2_PR};  // and a 4-byte local with the held word
constexpr sh2_saves SAVES_0609F9A0{SH2_PR};                  // and a 4-byte local with the held word

// The kind at 060A0742: its starters, motion modes, inputs and steps.
constexpr uint32_t F_060A0742 = 0x060A0742u;  // the kind at 060A0742: action 23 (forward at 4.0)
constexpr uint32_t F_060A0774 = 0x060A0774u;  // the kind at 060A0742: action 24 (backward at 2.0)
constexpr uint32_t F_060A07A6 = 0x060A07A6u;  // the kind at 060A0742: reaction 184 on the floor
constexpr uint32_t F_060A07DA = 0x060A07DAu;  // the kind at 060A0742: action 216 (the low arc)
constexpr uint32_t F_060A0820 = 0x060A0820u;  // the kind at 060A0742: action 217 (the high arc)
constexpr uint32_t F_060A08A4 = 0x060A08A4u;  // the kind at 060A0742: action 218 (the short rush)
constexpr uint32_t F_060A08D6 = 0x060A08D6u;  // the kind at 060A0742: action 219 (the long rush)
constexpr uint32_t F_060A0908 = 0x060A0908u;  // the kind at 060A0742: action 220
constexpr uint32_t F_060A0934 = 0x060A0934u;  // the kind at 060A0742: action 221 for 64 points
constexpr uint32_t F_060A096A = 0x060A096Au;  // the kind at 060A0742: motion mode 26
constexpr uint32_t F_060A0A78 = 0x060A0A78u;  // the kind at 060A0742: motion mode 27
constexpr uint32_t F_060A0B5C = 0x060A0B5Cu;  // the kind at 060A0742: motion mode 28
constexpr uint32_t F_060A0C44 = 0x060A0C44u;  // the kind at 060A0742: motion mode 29
constexpr uint32_t F_060A0F82 = 0x060A0F82u;  // the kind at 060A0742: movement input
constexpr uint32_t F_060A1142 = 0x060A1142u;  // the kind at 060A0742: attack input
constexpr uint32_t F_060A12DA = 0x060A12DAu;  // the kind at 060A0742: airborne input
constexpr uint32_t F_060A1360 = 0x060A1360u;  // the kind at 060A0742: command moves
constexpr sh2_saves SAVES_060A0A78{14, SH2_PR};
constexpr sh2_saves SAVES_060A0C44{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr sh2_saves SAVES_060A0C7E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // what mode 29's exit to R2 pops
constexpr sh2_saves SAVES_060A0F82{14};
constexpr sh2_saves SAVES_060A1142{14, 13, 12, 11, SH2_PR};  // and a 4-byte local with the held directions
constexpr sh2_saves SAVES_060A12DA{SH2_PR};                  // and a 4-byte local with the held word
constexpr sh2_saves SAVES_060A1360{14, 13, 12, SH2_PR};      // and 16 bytes of locals
constexpr sh2_saves SAVES_060A0F34{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A1510{14, SH2_PR};
constexpr sh2_saves SAVES_060A157E{14, SH2_PR};
constexpr sh2_saves SAVES_060A15DC{14, SH2_PR};
constexpr uint32_t F_060A1758 = 0x060A1758u;                           // the kind at 060A0742: decision
constexpr sh2_saves SAVES_060A1758{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_060A162E{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A172C{14, 13};  // what the control record handler's last exit pops
// The flying character: starters, hover and flight, inputs, frame routines and computer control.
constexpr uint32_t F_060A5672 = 0x060A5672u;  // the flying character: action 23 (forward)
constexpr uint32_t F_060A56A4 = 0x060A56A4u;  // the flying character: action 24 (backward and up)
constexpr uint32_t F_060A56DE = 0x060A56DEu;  // the flying character: action 184
constexpr uint32_t F_060A5712 = 0x060A5712u;  // the flying character: action 216 (hover, then flight)
constexpr uint32_t F_060A578A = 0x060A578Au;  // the flying character: motion mode 26 (hover)
constexpr uint32_t F_060A585A = 0x060A585Au;  // the flying character: motion mode 27 (flight)
constexpr uint32_t F_060A5B16 = 0x060A5B16u;  // the flying character: movement input
constexpr uint32_t F_060A5C92 = 0x060A5C92u;  // the flying character: attack input
constexpr uint32_t F_060A5DE8 = 0x060A5DE8u;  // pops R9 to R14 and returns
constexpr uint32_t F_060A5E0C = 0x060A5E0Cu;  // the flying character: airborne input
constexpr uint32_t F_060A5E7E = 0x060A5E7Eu;  // the flying character: command move
constexpr uint32_t F_060A5FD2 = 0x060A5FD2u;  // pops R14 and continues in the routine at R3
constexpr uint32_t F_060A61C0 = 0x060A61C0u;  // pops R11 to R14 and continues in the routine at R3
constexpr uint32_t F_060A61E0 = 0x060A61E0u;  // the flying character: fight decisions
constexpr uint32_t F_060A64A8 = 0x060A64A8u;  // the flying character: leader following
constexpr uint32_t F_060A65F6 = 0x060A65F6u;  // the flying character: imitation of the leader
constexpr uint32_t F_060A6662 = 0x060A6662u;  // pops R14 and enters the fight decisions
constexpr sh2_saves SAVES_060A5672{14, SH2_PR};
constexpr sh2_saves SAVES_060A578A{14, SH2_PR};
constexpr sh2_saves SAVES_060A585A{14, 13, 12, 11, SH2_PR};  // and 12 bytes of locals
constexpr sh2_saves SAVES_060A5B16{14};
constexpr sh2_saves SAVES_060A5C92{14, 13, 12, 11, 10, 9, SH2_PR};  // and a 4-byte local with the held word
constexpr sh2_saves SAVES_060A5E0C{SH2_PR};                         // and a 4-byte local with the held word
constexpr sh2_saves SAVES_060A5E7E{14, SH2_PR};
constexpr sh2_saves SAVES_060A5AFC{SH2_PR, 4};
constexpr sh2_saves SAVES_060A5EAA{14, SH2_PR};
constexpr sh2_saves SAVES_060A5F1C{14, SH2_PR};
constexpr sh2_saves SAVES_060A5F62{14, SH2_PR};
constexpr sh2_saves SAVES_060A5FF8{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_060A61E0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and two longwords of locals
constexpr sh2_saves SAVES_060A64A8{14, 13, 12, 11, 10, 9, SH2_PR};     // and a 4-byte local with the leader
constexpr sh2_saves SAVES_060A65F6{14, 13, 12, 11, SH2_PR};  // R14 pushed by the task, and a 4-byte local
// The fourth kind's starters, scale wobbles, motion modes 26 to 29, inputs and computer control.
constexpr uint32_t F_060A2F4E = 0x060A2F4Eu;  // the fourth kind: action 23 (dash at 4.0)
constexpr uint32_t F_060A2F7A = 0x060A2F7Au;  // the fourth kind: action 160 (facing from the pad)
constexpr uint32_t F_060A2FAC = 0x060A2FACu;  // the fourth kind: action 161 (facing from the pad)
constexpr uint32_t F_060A2FDE = 0x060A2FDEu;  // the fourth kind: action 216, a 64-frame slide
constexpr uint32_t F_060A3010 = 0x060A3010u;  // the fourth kind: action 216, a 192-frame slide
constexpr uint32_t F_060A3042 = 0x060A3042u;  // the fourth kind: action 220
constexpr uint32_t F_060A309C = 0x060A309Cu;  // the fourth kind: scale wobble of action 25
constexpr uint32_t F_060A310C = 0x060A310Cu;  // the fourth kind: scale wobble of action 26
constexpr uint32_t F_060A3190 = 0x060A3190u;  // the fourth kind: scale wobble of action 112
constexpr uint32_t F_060A328C = 0x060A328Cu;  // the fourth kind: scale wobble of action 101
constexpr uint32_t F_060A3310 = 0x060A3310u;  // the fourth kind: scale wobble of action 107
constexpr uint32_t F_060A33B4 = 0x060A33B4u;  // the fourth kind: motion mode 26 (pulsing shots)
constexpr uint32_t F_060A36C8 = 0x060A36C8u;  // the fourth kind: motion mode 27 (pulsing shot)
constexpr uint32_t F_060A3930 = 0x060A3930u;  // the fourth kind: motion mode 28 (steered slide)
constexpr uint32_t F_060A3AAC = 0x060A3AACu;  // the fourth kind: motion mode 29 (pulling burst)
constexpr uint32_t F_060A3DD8 = 0x060A3DD8u;  // the fourth kind: movement input
constexpr uint32_t F_060A3F60 = 0x060A3F60u;  // the fourth kind: attack input
constexpr uint32_t F_060A400C = 0x060A400Cu;  // the fourth kind: special-move input
constexpr sh2_saves SAVES_060A2F4E{14, SH2_PR};
constexpr sh2_saves SAVES_060A309C{14, SH2_PR};
constexpr sh2_saves SAVES_060A3190{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060A3310{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A33B4{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A36C8{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A3930{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A3AAC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A3DD8{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A3F60{14, SH2_PR};          // and a 4-byte local
constexpr sh2_saves SAVES_060A400C{14, 13, 12, SH2_PR};  // and a 4-byte local
constexpr sh2_saves SAVES_060A40F0{14, SH2_PR};
constexpr sh2_saves SAVES_060A3DAA{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A413A{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A42A2{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A4398{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
// The fifth kind (two object types) and the sixth kind: their motion modes, frame routines, inputs,
// starters and computer control.
constexpr uint32_t F_060A4654 = 0x060A4654u;  // the fifth kind's first type: motion mode 26
constexpr uint32_t F_060A496E = 0x060A496Eu;  // the fifth kind's second type: action 114 (its defeat)
constexpr uint32_t F_060A4F88 = 0x060A4F88u;  // the sixth kind: movement input
constexpr uint32_t F_060A5078 = 0x060A5078u;  // the sixth kind: attack input
constexpr uint32_t F_060A515E = 0x060A515Eu;  // the sixth kind: airborne input
constexpr uint32_t F_060A51C0 = 0x060A51C0u;  // the sixth kind: action 23
constexpr uint32_t F_060A51E8 = 0x060A51E8u;  // the starters' ending: long R14 + R0 = R4, pops PR and R14
constexpr uint32_t F_060A51F0 = 0x060A51F0u;  // the sixth kind: action 24
constexpr uint32_t F_060A5224 = 0x060A5224u;  // the sixth kind: action 163 (its arc)
constexpr uint32_t F_060A524A = 0x060A524Au;  // the sixth kind: action 163's speeds (R2 = the speed)
constexpr uint32_t F_060A5262 = 0x060A5262u;  // the sixth kind: action 161 (its arc)
constexpr uint32_t F_060A52FC = 0x060A52FCu;  // the sixth kind: motion mode 26 (the arc)
constexpr uint32_t F_060A53EE = 0x060A53EEu;  // control task: state = R4, pops PR, R12-R14
constexpr uint32_t F_060A5466 = 0x060A5466u;  // control task: pops R12-R14, frees the record R4
constexpr uint32_t F_060A547A = 0x060A547Au;  // the sixth kind: decision routine
constexpr sh2_saves SAVES_060A4654{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060A4C4C{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // and a 4-byte local
constexpr sh2_saves SAVES_060A4EDE{14, SH2_PR};
constexpr sh2_saves SAVES_060A4F2C{14, SH2_PR};
constexpr sh2_saves SAVES_060A4F66{14, SH2_PR};
constexpr sh2_saves SAVES_060A4F88{14};
constexpr sh2_saves SAVES_060A5078{14, 13, SH2_PR};  // and a 4-byte local with the direction bits
constexpr sh2_saves SAVES_060A515E{SH2_PR};
constexpr sh2_saves SAVES_060A51C0{14, SH2_PR};  // every starter of the sixth kind
constexpr sh2_saves SAVES_060A5370{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A547A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a 4-byte local
// The third kind: starters, input routines, per-frame and sub-step routines, computer control.
constexpr uint32_t F_060A1D86 = 0x060A1D86u;     // the third kind: action 23 (forward at 4.0)
constexpr uint32_t F_060A1DBC = 0x060A1DBCu;     // the third kind: action 24 (backward and up)
constexpr uint32_t F_060A1DF6 = 0x060A1DF6u;     // the third kind: action 32 (drawn while walking)
constexpr uint32_t F_060A1E28 = 0x060A1E28u;     // the third kind: action 11 (drawn while walking)
constexpr uint32_t F_060A1E54 = 0x060A1E54u;     // the third kind: action 64 (drawn while walking)
constexpr uint32_t F_060A1E80 = 0x060A1E80u;     // the third kind: reaction 184
constexpr uint32_t F_060A1EE0 = 0x060A1EE0u;     // the third kind: action 168 (facing from the pad)
constexpr uint32_t F_060A1F18 = 0x060A1F18u;     // the third kind: action 171 (facing from the pad)
constexpr uint32_t F_060A1F50 = 0x060A1F50u;     // the third kind: action 169, the slide
constexpr uint32_t F_060A1F8E = 0x060A1F8Eu;     // the third kind: action 216, the command move
constexpr uint32_t F_060A1FC4 = 0x060A1FC4u;     // the third kind: motion mode 26
constexpr uint32_t F_060A2038 = 0x060A2038u;     // the third kind: motion mode 27
constexpr uint32_t F_060A206E = 0x060A206Eu;     // the third kind: motion mode 28
constexpr uint32_t F_060A20D0 = 0x060A20D0u;     // the third kind: motion mode 29
constexpr uint32_t F_060A2130 = 0x060A2130u;     // the third kind: movement input
constexpr uint32_t F_060A22BC = 0x060A22BCu;     // the third kind: attack input
constexpr uint32_t F_060A2448 = 0x060A2448u;     // the third kind: airborne input
constexpr uint32_t F_060A24BA = 0x060A24BAu;     // the third kind: command-move input
constexpr uint32_t F_060A2BE2 = 0x060A2BE2u;     // the third kind's control task: its freeing exit
constexpr uint32_t F_060A2C08 = 0x060A2C08u;     // the third kind: attack chooser of its computer control
constexpr uint32_t F_060A2CF0 = 0x060A2CF0u;     // the attack chooser's exit storing R1 at R14 + R0
constexpr sh2_saves SAVES_060A1D86{14, SH2_PR};  // the frame of every starter of the third kind
constexpr sh2_saves SAVES_060A2130{14};
constexpr sh2_saves SAVES_060A22BC{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060A2448{SH2_PR};  // and a 4-byte local with the held word
constexpr sh2_saves SAVES_060A24BA{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A210E{14, SH2_PR};
constexpr sh2_saves SAVES_060A2520{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A25EC{14, SH2_PR};
constexpr sh2_saves SAVES_060A264A{14, SH2_PR};
constexpr sh2_saves SAVES_060A26EA{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060A2BE2{14, 13, 12, 11, 10, 9, 8};          // the control task's frame past PR
constexpr sh2_saves SAVES_060A2C08{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals

// Named by the shared bodies of guest/common.
constexpr sh2_saves SAVES_060A53EE{14, 13, 12, SH2_PR};  // the frame 060A53EE pops
constexpr sh2_saves SAVES_0609BA5E{14, 13, 12, SH2_PR};  // the control task frame 0609BB1C, 0609BB5A pop
constexpr uint32_t F_060A4666 = 0x060A4666u;  // the transformation past its prologue (R14, R0 = 88)
constexpr uint32_t F_060A466A = 0x060A466Au;  // the end flag's branch (T = the flag is 1)
constexpr uint32_t F_060A4670 = 0x060A4670u;  // the animation's end, R2 = 0x63
constexpr uint32_t F_060A4674 = 0x060A4674u;  // the animation's end at the shadow word's store
constexpr uint32_t F_060A467C = 0x060A467Cu;  // the animation's end from its second ramp call on
constexpr uint32_t F_060A467E = 0x060A467Eu;  // the transformation's end at the second ramp's loads
constexpr uint32_t F_060A4682 = 0x060A4682u;  // the second ramp call, R3 = it, R5 = 120
constexpr uint32_t F_060A468C = 0x060A468Cu;  // the transformation: the sub-task's look-up (R0 = 258)
constexpr uint32_t F_060A469C = 0x060A469Cu;  // the old sub-task's free (R3 = the free, R4 = it)
constexpr uint32_t F_060A46A0 = 0x060A46A0u;  // the old sub-task freed: the new one
constexpr uint32_t F_060A46B2 = 0x060A46B2u;  // the retyping's -1 (R3 = type 70's word)
constexpr uint32_t F_060A46B4 = 0x060A46B4u;  // the retyping to 70, R3 = its word, R1 = -1
constexpr uint32_t F_060A46CE = 0x060A46CEu;  // the +244 store (R0 = 244, R1 = -1, R2 = the release)
constexpr uint32_t F_060A46D0 = 0x060A46D0u;  // the transformation: R0 = 0, then the state (R2 the release)
constexpr uint32_t F_060A46D2 = 0x060A46D2u;  // the actor's state, R0 = 0, then the part's release
constexpr uint32_t F_060A46DE = 0x060A46DEu;  // past the part's release (R13 = the part)
constexpr uint32_t F_060A46E6 = 0x060A46E6u;  // the part's retyping to 71 (R13, R0 = 186, R3, R2)
constexpr uint32_t F_060A4700 = 0x060A4700u;  // the closing stores alone (action and mode 1)
constexpr uint32_t F_060A4704 = 0x060A4704u;  // action 1, R4 = 1
constexpr uint32_t F_060A4768 = 0x060A4768u;  // the lightning's start
constexpr uint32_t F_060A4776 = 0x060A4776u;  // the lightning from the first roll's random number on
constexpr uint32_t F_060A47B4 = 0x060A47B4u;  // the first roll's lines, R2 = the depth, R0 = 4
constexpr uint32_t F_060A47C0 = 0x060A47C0u;  // the first colour draw's delay slot (R0 = 6)
constexpr uint32_t F_060A47F8 = 0x060A47F8u;  // the second roll's lines past +0, R2 = the height above
constexpr uint32_t F_060A482E = 0x060A482Eu;  // the second roll's colour in R0, R4 = the request
constexpr uint32_t F_060A49A6 = 0x060A49A6u;  // the defeat past its first pushes (R14 the actor, R0 = 88)
constexpr uint32_t F_060A49E0 = 0x060A49E0u;  // the defeat's frame-0 branch (R14 = the actor)
constexpr uint32_t F_060A4A02 = 0x060A4A02u;  // the debris step's absolute value's delay slot
constexpr uint32_t F_060A4A10 = 0x060A4A10u;  // the debris height's draw modulo 48 (R1 = the draw)
constexpr uint32_t F_060A4A46 = 0x060A4A46u;  // past the debris offsets (R0 = 168, R2 = +168, R5 = H)
constexpr uint32_t F_060A4A48 = 0x060A4A48u;  // the debris height (R4 the request, R0, R2, R5 = H)
constexpr uint32_t F_060A4A78 = 0x060A4A78u;  // the debris colour (R3 = 0x1840, R13 the spawner)
constexpr uint32_t F_060A4AA6 = 0x060A4AA6u;  // the shot's frame-1 test
constexpr uint32_t F_060A4AAA = 0x060A4AAAu;  // the shot's timer test (R0 = 84)
constexpr uint32_t F_060A4ABC = 0x060A4ABCu;  // the shot's allocation past the count (R0 the count)
constexpr uint32_t F_060A4ADC = 0x060A4ADCu;  // the shot's second clear (R13 = R4 the shot, R2 it)
constexpr uint32_t F_060A4B0E = 0x060A4B0Eu;  // the shot's colour (R0 = 160, R3 = 0x1840)
constexpr uint32_t F_060A4B98 = 0x060A4B98u;  // the shot's X speed cleared (R0 = 136)
constexpr uint32_t F_060A4BD0 = 0x060A4BD0u;  // the shot's facing (R5 the shot, R0 = 187)
constexpr uint32_t F_060A4C6E = 0x060A4C6Eu;  // the motion step from its first division on
constexpr uint32_t F_060A4C9A = 0x060A4C9Au;  // past the first ratio (R0 = 168, R3 = +168 x 0xC00, R10, R13)
constexpr uint32_t F_060A4CA0 = 0x060A4CA0u;  // the bolt's points (R0 = 128, R3 the offset, R10, R13)
constexpr uint32_t F_060A4E10 = 0x060A4E10u;  // the spark's last fields (R13 the request, +52 written)
constexpr uint32_t F_060A4E74 = 0x060A4E74u;  // the per-frame routine past R5 = 9999, R0 = 252
constexpr sh2_saves SAVES_060A496E{14, SH2_PR};  // the defeat starter

// Tails of stage routines that other stages run at their own addresses with the same code (no call, so no
// return point of their own): the frames they pop.
constexpr sh2_saves SAVES_0609BB84{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // ST011.BIN's close-range choice, 8 bytes
                                                         // of locals below
constexpr sh2_saves SAVES_0609D522{14};                  // ST021.BIN's movement check
constexpr sh2_saves SAVES_0609B43C{14, 13, 12,
                                   SH2_PR};  // ST041.BIN's special-move check, 16 bytes of locals below
constexpr sh2_saves SAVES_060A19EE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // ST052.BIN's kind D control task
constexpr sh2_saves SAVES_060A16AC{14, 13, SH2_PR};                    // ST072.BIN's one-shot spawner
constexpr uint32_t F_060A265E = 0x060A265Eu;  // the reaction step with a reaction pending (R0 = the action)
constexpr uint32_t F_0609C058 = 0x0609C058u;  // action 24 in its reset's delay slot
constexpr uint32_t F_0609C1D4 = 0x0609C1D4u;  // action 217's last stores (R3, R2 at R14 + R0) and facing
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // action 222 at 3.0 past its first push
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // the attack step at the slot-3 flag in R0
constexpr uint32_t F_0609CDF4 = 0x0609CDF4u;  // the attack step at the slot-4 flag in R0 (the back hop)
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // the attack step for a lone horizontal direction
constexpr uint32_t F_0609CE02 = 0x0609CE02u;  // the attack step's attack by the held direction
constexpr uint32_t F_0609CE34 = 0x0609CE34u;  // the attack step with a direction held
constexpr uint32_t F_0609CE9A = 0x0609CE9Au;  // inside the hop attack's box fill
constexpr uint32_t F_0609D01C = 0x0609D01Cu;  // the command step's slot 10 with A
constexpr uint32_t F_0609D078 = 0x0609D078u;  // the command step's slot 14 without A
constexpr uint32_t F_0609D0B8 = 0x0609D0B8u;  // the command step's slot 15 with B, the facing set
constexpr uint32_t F_0609CEC6 = 0x0609CEC6u;  // the attack step's B test of the low direction, A not pressed
constexpr uint32_t F_0609CF34 = 0x0609CF34u;  // the speed-keeping step's button tests
constexpr uint32_t F_0609D126 = 0x0609D126u;  // the check step past its reaction test
constexpr uint32_t F_0609D156 = 0x0609D156u;  // the check step past the attack step's call
constexpr uint32_t F_0609D182 = 0x0609D182u;  // the motion step past modes 26 and 27
constexpr uint32_t F_0609C574 = 0x0609C574u;  // mode 28: the first projectile from +174 on (R13, R12 = 0)
constexpr uint32_t F_0609C5DA = 0x0609C5DAu;  // mode 28: the second projectile allocated (R0)
constexpr uint32_t F_0609C680 = 0x0609C680u;  // mode 28: the second projectile from +128 on (R13)
constexpr uint32_t F_0609C6D4 = 0x0609C6D4u;  // mode 28: the second projectile from +164 on (R13)
constexpr uint32_t F_0609C9B2 = 0x0609C9B2u;  // mode 29: the recoil speed store (R0 = 136, R2)
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // mode 29: the release phase (R9 = 256, R8 = 0)
constexpr uint32_t F_0609CA58 = 0x0609CA58u;  // mode 29: the beam from +160 on (R13 = the beam)
constexpr uint32_t F_0609CAAC = 0x0609CAACu;  // mode 29: the beam from +156 on (R13 = the beam)
constexpr uint32_t F_060A21D8 = 0x060A21D8u;  // the selector at the standing turn of facing 1
constexpr uint32_t F_060A2348 = 0x060A2348u;  // the ground attacks' buttons by the direction part R6
constexpr uint32_t F_060A235C = 0x060A235Cu;  // the buttons of an empty direction part
constexpr uint32_t F_060A239C = 0x060A239Cu;  // action 161's box once its setter returned
constexpr uint32_t F_060A23B4 = 0x060A23B4u;  // the rest of action 161's box
constexpr uint32_t F_060A2436 = 0x060A2436u;  // the ground attacks' exit with an action started

constexpr uint32_t F_060A499A = 0x060A499Au;  // the defeat's head
constexpr uint32_t F_060A4A42 = 0x060A4A42u;  // the debris past its X (R0 = 124, R4 = the request, R5 = H)
constexpr uint32_t F_060A4A74 = 0x060A4A74u;  // the debris's +54 (R0 = 54, R13 = the spawner)
constexpr uint32_t F_060A4AD8 = 0x060A4AD8u;  // past the shot's first block reset (R13 = the shot)
constexpr uint32_t F_060A4B30 = 0x060A4B30u;  // the shot's depth on (R0 = 128)
constexpr uint32_t F_060A4B9E = 0x060A4B9Eu;  // the shot's last fields (R0 = 148)
constexpr uint32_t F_060A4DA8 = 0x060A4DA8u;  // the spark's position (R3 = its X, R4 = H, R0 = 124)
constexpr uint32_t F_060A4E0C = 0x060A4E0Cu;  // the spark's action from R1

constexpr uint32_t F_060A46B0 = 0x060A46B0u;  // the transformation's end past the actor's slot release
constexpr uint32_t F_060A4786 = 0x060A4786u;  // the first roll's lines past +0 (R0 = 168)
constexpr uint32_t F_060A4758 = 0x060A4758u;  // its running path (the frame test)
constexpr uint32_t F_060A4790 = 0x060A4790u;  // in its first roll's lines (R2 = +168 x 1280)
constexpr uint32_t F_060A47C6 = 0x060A47C6u;  // its first roll's colour offset in R0
constexpr uint32_t F_060A4834 = 0x060A4834u;  // past its second roll's first line
constexpr uint32_t F_060A4890 = 0x060A4890u;  // its glow's first block reset (R4 = R13 = the glow)
constexpr uint32_t F_060A490E = 0x060A490Eu;  // its glow's fields (R0 = 160, R2 = 256)
}  // namespace st032
