// Fixed addresses of the stage overlay ST292.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st292 {
// Module image: the file's 21,920 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609D5A0u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x06098390u;
constexpr uint32_t SETUP_CASES = 0x060983A0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x0609895Cu;
constexpr uint32_t PRE_CASES = 0x06098960u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098EDCu;
constexpr uint32_t STEP_CASES = 0x06098EECu;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// The per-frame stage routine's script: state k's step at SCRIPT_BASE + the k-th s16 of SCRIPT_STATES.
constexpr uint32_t SCRIPT_BASE = 0x06099694u;
constexpr uint32_t SCRIPT_STATES = 0x060996ECu;  // s16 x 30

// The command interpreter's table: command c's code at COMMAND_BASE + the (c - 2)-th s16.
constexpr uint32_t COMMAND_BASE = 0x06099EC6u;
constexpr uint32_t COMMAND_CASES = 0x06099EC8u;  // s16 x 24: commands 2 to 25

// The stage entry's data (past the translated code).
constexpr uint32_t BG_NAME = 0x0609C520u;      // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609C529u;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x0609C535u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609CE60u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609CE98u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x0609D098u;  // table GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x0609D4BCu;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x0609D580u;    // record handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen set-up record is loaded
constexpr uint32_t BG_PART3 = 0x25E68000u;     // VRAM of the background's third image part
constexpr uint32_t RESOURCES = 0x00200000u;    // the first resource load; the others follow it
constexpr uint32_t FLAG_SET_B = 0x00030001u;   // story flag 3.1: the second character set
constexpr uint32_t FLAG_SET_B2 = 0x00030002u;  // story flag 3.2: its second 16 colours

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_060982A0 = 0x060982A0u;  // the actor routine
constexpr uint32_t F_06098E92 = 0x06098E92u;  // the actor routine: one motion sub-step
constexpr uint32_t F_0609944C = 0x0609944Cu;  // the actor routine: after a sub-step
constexpr uint32_t F_0609948E = 0x0609948Eu;  // the actor routine: the frame's boxes and display
constexpr uint32_t F_060994C4 = 0x060994C4u;  // the actor routine: placement and drawing
constexpr uint32_t F_060994FE = 0x060994FEu;  // R11 to R14 popped, then the routine at R3
constexpr uint32_t F_06099508 = 0x06099508u;  // the actor routine: the next phase
constexpr uint32_t F_06099538 = 0x06099538u;  // the actor routine: the removal
constexpr uint32_t F_0609956C = 0x0609956Cu;  // R13 and R14 popped, then the routine at R2
constexpr uint32_t F_06099572 = 0x06099572u;  // the actor routine's frame popped, return
constexpr uint32_t F_0609959C = 0x0609959Cu;  // the per-frame stage routine
constexpr uint32_t F_06099E60 = 0x06099E60u;  // the command of actor R4 (record R5, member R6)
constexpr uint32_t F_0609A550 = 0x0609A550u;  // set-up: parameter block 0609370C
constexpr uint32_t F_0609A55E = 0x0609A55Eu;  // the stage fighter: action 23
constexpr uint32_t F_0609A590 = 0x0609A590u;  // the stage fighter: action 24
constexpr uint32_t F_0609A5CA = 0x0609A5CAu;  // the stage fighter: action 161
constexpr uint32_t F_0609A612 = 0x0609A612u;  // the stage fighter: reaction 184
constexpr uint32_t F_0609A646 = 0x0609A646u;  // the stage fighter: action 216 (the leap)
constexpr uint32_t F_0609A6D8 = 0x0609A6D8u;  // the stage fighter: action 217 (the high leap)
constexpr uint32_t F_0609A722 = 0x0609A722u;  // the stage fighter: action 218
constexpr uint32_t F_0609A756 = 0x0609A756u;  // the stage fighter: action 219
constexpr uint32_t F_0609A78A = 0x0609A78Au;  // the stage fighter: action 222 at 3.0
constexpr uint32_t F_0609A7B8 = 0x0609A7B8u;  // the stage fighter: action 222 at 6.0
constexpr uint32_t F_0609A81C = 0x0609A81Cu;  // the stage fighter: action 221 for 64 points
constexpr uint32_t F_0609A858 = 0x0609A858u;  // the stage fighter: motion mode 26
constexpr uint32_t F_0609A970 = 0x0609A970u;  // the stage fighter: motion mode 27
constexpr uint32_t F_0609A9D4 = 0x0609A9D4u;  // the stage fighter: motion mode 28
constexpr uint32_t F_0609AC5C = 0x0609AC5Cu;  // the stage fighter: motion mode 29
constexpr uint32_t F_0609B0D4 = 0x0609B0D4u;  // the stage fighter: command recognisers
constexpr uint32_t F_0609B122 = 0x0609B122u;  // the stage fighter: ground movement
constexpr uint32_t F_0609B2D2 = 0x0609B2D2u;  // the stage fighter: ground attacks; R0 = 1 when one started
constexpr uint32_t F_0609B448 = 0x0609B448u;  // the stage fighter: air attacks; R0 = 1 when one started
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  // the low air attacks' end: action 177 when R6 is set
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // the stage fighter: special moves; R0 = 1 when one started
constexpr uint32_t F_0609B63A = 0x0609B63Au;  // PR, R11 to R14 popped, return (R0 kept)
constexpr uint32_t F_0609B654 = 0x0609B654u;  // the stage fighter: checks
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  // PR and R14 popped, return (R0 kept)
constexpr uint32_t F_0609B6AE = 0x0609B6AEu;  // the stage fighter: motion
constexpr uint32_t F_0609B704 = 0x0609B704u;  // byte R3 at R14 + R0, PR and R14 popped, return
constexpr uint32_t F_0609B718 = 0x0609B718u;  // the stage fighter: reaction step
constexpr uint32_t F_0609B878 = 0x0609B878u;  // the stage fighter's decision tree (control block R4)
constexpr uint32_t F_0609BC50 = 0x0609BC50u;  // set-up: parameter block 0609420C
constexpr uint32_t F_0609BC5E = 0x0609BC5Eu;  // set-up: parameter block 060941CC
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // long R4 at R14 + R0 - 60, PR and R14 popped, return
constexpr uint32_t F_0609BC98 = 0x0609BC98u;  // the flash transformation (motion mode 26)
constexpr uint32_t F_0609BF88 = 0x0609BF88u;  // motion by the motion mode (the flash transformation)
constexpr uint32_t F_0609BFA0 = 0x0609BFA0u;  // an empty routine
constexpr uint32_t F_0609BFA4 = 0x0609BFA4u;  // set-up: parameter block 0609418C
constexpr uint32_t F_0609BFB2 = 0x0609BFB2u;  // the stationary actor: the defeat action (114)
constexpr uint32_t F_0609C25A = 0x0609C25Au;  // set-up: parameter block 0609424C and the spawn point
constexpr uint32_t F_0609C290 = 0x0609C290u;  // the stationary actor: motion step
constexpr uint32_t F_0609C4B4 = 0x0609C4B4u;  // the stationary actor: per-frame step
constexpr uint32_t F_0609C514 = 0x0609C514u;  // interpreted routine (R4 = the caller's record)

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060982A0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_0609959C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 36 bytes of locals below
constexpr sh2_saves SAVES_0609A9D4{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609AC5C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a local below
constexpr sh2_saves SAVES_0609B878{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // and a local below
constexpr sh2_saves SAVES_0609BC98{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609BFF4{14, 13, 12, SH2_PR, SH2_MACL};  // the defeat's frame, and a local below
constexpr sh2_saves SAVES_0609C290{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // and a local below
constexpr sh2_saves SAVES_0609B0D4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B2D2{14, 13, 12, 11, SH2_PR};  // and a local below
constexpr sh2_saves SAVES_0609B4F2{14, 13, 12, 11, SH2_PR};  // and a local below
constexpr sh2_saves SAVES_06099E60{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // and 8 bytes of locals below

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609AB2C = 0x0609AB2Cu;  // the second shot's set-up past its first block clear
constexpr uint32_t F_0609AB92 = 0x0609AB92u;  // the second shot's set-up past its +186 = 1
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // the second shot's set-up from the store at +174 on
constexpr uint32_t F_0609AC38 = 0x0609AC38u;  // the end test and the pops
}  // namespace st292
