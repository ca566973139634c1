// Fixed addresses of the stage overlay ST03VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st03vs {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;

// The stage entry, the actor routine, the slot-6 kind and the event director.
constexpr uint32_t IMAGE_END = 0x060A0000u;    // the image range the module states
constexpr uint32_t EMPTY_STEP = 0x0609E70Cu;   // interpreted kind routine, also the first system task's list
constexpr uint32_t BG_NAME = 0x0609E718u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609E722u;  // file name: screen layout record
constexpr uint32_t MESSAGES = 0x0609EF74u;     // the stage's message table
constexpr uint32_t EXTRA_KINDS = 0x0609EFCCu;  // u32 x 5: kind numbers of the wave's extras
constexpr uint32_t EXTRA_WORDS = 0x0609EFE0u;  // s16 x 5: their spawn request halfwords +8
constexpr uint32_t SUBTASKS = 0x0609EFECu;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x0609430Cu;    // GAME.BIN data handed to the system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t SETUP_CASES = 0x060982B4u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982A4u;
constexpr uint32_t PRE_CASES = 0x06098874u;  // s16 x 84: input case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098870u;
constexpr uint32_t STEP_CASES = 0x06098E00u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DF0u;
constexpr uint32_t COMMAND_CASES = 0x06099D70u;  // s16 x 10: command step body of codes 2 to 11
constexpr uint32_t COMMAND_BASE = 0x06099D68u;
constexpr uint32_t KIND6_SLOT8 = 0x06092E1Eu;  // command table of the slot-6 kind's recogniser slot 8
constexpr uint32_t KIND6_SLOT9 = 0x06092E42u;  // command table of the slot-6 kind's recogniser slot 9
constexpr uint32_t F_060981B4 = 0x060981B4u;   // the actor routine
constexpr uint32_t F_0609820C = 0x0609820Cu;   // the actor routine: state 0, the set-up
constexpr uint32_t F_06099482 = 0x06099482u;   // pops R14, jumps to R2
constexpr uint32_t F_0609948E = 0x0609948Eu;   // pops R10 to R14, returns
constexpr uint32_t F_060994B0 = 0x060994B0u;   // the extras' level roll
constexpr uint32_t F_060994F0 = 0x060994F0u;   // the stage's frame hook: the event director
constexpr uint32_t F_06099CF6 = 0x06099CF6u;   // the command step of one actor-table slot
constexpr uint32_t F_0609A01C = 0x0609A01Cu;   // set-up of a kind: parameter block 0x0609374C
constexpr uint32_t F_0609A02A = 0x0609A02Au;   // slot-6 kind: action 23
constexpr uint32_t F_0609A060 = 0x0609A060u;   // slot-6 kind: action 24
constexpr uint32_t F_0609A09A = 0x0609A09Au;   // slot-6 kind: action 32
constexpr uint32_t F_0609A0CC = 0x0609A0CCu;   // slot-6 kind: action 184
constexpr uint32_t F_0609A100 = 0x0609A100u;   // slot-6 kind: action 168
constexpr uint32_t F_0609A170 = 0x0609A170u;   // slot-6 kind: action 171
constexpr uint32_t F_0609A1A8 = 0x0609A1A8u;   // slot-6 kind: action 169
constexpr uint32_t F_0609A1E6 = 0x0609A1E6u;   // slot-6 kind: action 216
constexpr uint32_t F_0609A364 = 0x0609A364u;   // slot-6 kind: command recognisers
constexpr uint32_t F_0609A72E = 0x0609A72Eu;   // slot-6 kind: check runner
constexpr uint32_t F_0609A7DC = 0x0609A7DCu;   // slot-6 kind: motion step
constexpr uint32_t F_0609A8EC = 0x0609A8ECu;   // slot-6 kind: reaction step
constexpr uint32_t F_0609AD74 = 0x0609AD74u;   // set-up of a kind: parameter block 0x060935CC
constexpr uint32_t F_0609AD82 = 0x0609AD82u;   // slot-3 kind: check runner
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;   // slot-3 kind: motion step
constexpr uint32_t F_0609AE0A = 0x0609AE0Au;   // slot-3 kind: command recognisers
constexpr uint32_t F_0609B03E = 0x0609B03Eu;   // slot-3 kind: reaction step
constexpr uint32_t F_0609B508 = 0x0609B508u;   // set-up of a kind: parameter block 0x0609354C
constexpr uint32_t F_0609B54A = 0x0609B54Au;   // slot-2 kind: check runner
constexpr uint32_t F_0609B58C = 0x0609B58Cu;   // slot-2 kind: motion step
constexpr uint32_t F_0609B5AE = 0x0609B5AEu;   // slot-2 kind: command recognisers
constexpr uint32_t F_0609B97A = 0x0609B97Au;   // slot-2 kind: reaction step
constexpr uint32_t F_0609BDA4 = 0x0609BDA4u;   // set-up of a kind: parameter block 0x06093C4C
constexpr uint32_t F_0609C38E = 0x0609C38Eu;   // slot-31 kind: command recognisers
constexpr uint32_t F_0609C982 = 0x0609C982u;   // slot-31 kind: check runner
constexpr uint32_t F_0609C9E8 = 0x0609C9E8u;   // slot-31 kind: motion step
constexpr uint32_t F_0609CA7A = 0x0609CA7Au;   // slot-31 kind: reaction step
constexpr uint32_t F_0609D2E4 = 0x0609D2E4u;   // set-up of a kind: parameter block 0x0609364C, scale 1.5
constexpr uint32_t F_0609DB34 = 0x0609DB34u;   // slot-10 kind: command recognisers
constexpr uint32_t F_0609E068 = 0x0609E068u;   // slot-10 kind: check runner
constexpr uint32_t F_0609E0CC = 0x0609E0CCu;   // slot-10 kind: motion step
constexpr uint32_t F_0609E19C = 0x0609E19Cu;   // slot-10 kind: reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // then R4 (the load address)
constexpr sh2_saves SAVES_060981B4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099486{9, 8, SH2_PR, SH2_MACL};  // the first part of the common exit
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10};      // its last part
constexpr sh2_saves SAVES_06099482{14};                      // the removal's last pop
constexpr sh2_saves SAVES_060994B0{14, SH2_PR};
constexpr sh2_saves SAVES_060994F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 76 bytes of locals
constexpr sh2_saves SAVES_06099CF6{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a local word
constexpr sh2_saves SAVES_0609A02A{14, SH2_PR};  // every slot-6 setter and the recognisers
constexpr sh2_saves SAVES_0609A4F2{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609A672{SH2_PR};  // then a local word
constexpr sh2_saves SAVES_0609A6E4{14, 13, SH2_PR};
// The character type of parameter block 0x0609364C and the computer control tasks A and B.
constexpr uint32_t F_0609CCAA = 0x0609CCAAu;   // control task A's close-range decision on record R4
constexpr uint32_t F_0609D2F2 = 0x0609D2F2u;   // type 364C: action 23, dash at 4.0
constexpr uint32_t F_0609D324 = 0x0609D324u;   // type 364C: action 24, back-off at -2.0
constexpr uint32_t F_0609D352 = 0x0609D352u;   // type 364C: its own reaction 184
constexpr uint32_t F_0609D386 = 0x0609D386u;   // type 364C: action 168, slide at 4.0
constexpr uint32_t F_0609D3BE = 0x0609D3BEu;   // type 364C: action 217, motion mode 27
constexpr uint32_t F_0609D3F0 = 0x0609D3F0u;   // type 364C: action 216, motion mode 28
constexpr uint32_t F_0609D450 = 0x0609D450u;   // type 364C: action 219, slide at 8.0
constexpr uint32_t F_0609D488 = 0x0609D488u;   // type 364C: action 218, slide at 8.0
constexpr uint32_t F_0609D4C0 = 0x0609D4C0u;   // type 364C: action 221, slide at 8.0
constexpr uint32_t F_0609D4F8 = 0x0609D4F8u;   // type 364C: action 220, slide at 8.0
constexpr uint32_t F_0609D530 = 0x0609D530u;   // type 364C: action 222 for 64 gauge points
constexpr uint32_t F_0609D56A = 0x0609D56Au;   // type 364C: motion mode 26
constexpr uint32_t F_0609D64C = 0x0609D64Cu;   // type 364C: motion mode 27
constexpr uint32_t F_0609D768 = 0x0609D768u;   // type 364C: motion mode 28
constexpr uint32_t F_0609D89A = 0x0609D89Au;   // type 364C: motion mode 29
constexpr uint32_t F_0609D9B0 = 0x0609D9B0u;   // type 364C: motion mode 30
constexpr uint32_t F_0609DB7A = 0x0609DB7Au;   // the common movement check of actor R4 (GAME.BIN's code)
constexpr uint32_t F_0609DD28 = 0x0609DD28u;   // type 364C: dashes and ground attacks; R0 = 1 started
constexpr uint32_t F_0609DE9A = 0x0609DE9Au;   // type 364C: air attacks; R0 = 1 started
constexpr uint32_t F_0609DF30 = 0x0609DF30u;   // type 364C: special sequences; R0 = 1 started
constexpr uint32_t F_0609E2F8 = 0x0609E2F8u;   // control task B's close-range decision on record R4
constexpr uint32_t PARAMS_364C = 0x0609364Cu;  // GAME.BIN data: the type's parameter block
constexpr sh2_saves SAVES_0609CACC{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609CCAA{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609D2F2{14, SH2_PR};
constexpr sh2_saves SAVES_0609D56A{14, SH2_PR};
constexpr sh2_saves SAVES_0609D64C{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609DB34{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609DD28{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609DE9A{SH2_PR};
constexpr sh2_saves SAVES_0609DF30{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609E068{14, SH2_PR};
constexpr sh2_saves SAVES_0609E0CC{14, SH2_PR};
constexpr sh2_saves SAVES_0609E19C{14, SH2_PR};
constexpr sh2_saves SAVES_0609E1EE{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609E2F8{14, 13, 12, 11, 10, 9, 8, SH2_PR};

}  // namespace st03vs
