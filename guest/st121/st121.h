// Fixed addresses of the stage overlay ST121.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st121 {
// Module image: the file's 35,124 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0934u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x060982D0u;
constexpr uint32_t SETUP_CASES = 0x060982E0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x0609889Cu;
constexpr uint32_t PRE_CASES = 0x060988A0u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E1Cu;
constexpr uint32_t STEP_CASES = 0x06098E2Cu;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// The stage entry's data (past the translated code).
constexpr uint32_t EMPTY_STEP = 0x0609FD98u;   // interpreted routine called by the kind cases; also a script
constexpr uint32_t BG_NAME = 0x0609FF30u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x0609FF39u;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x0609FF45u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609FF70u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609FF78u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A0178u;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A0648u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A0704u;    // list handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E55000u;  // where the background's third picture goes

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_060981E0 = 0x060981E0u;  // the actor routine
constexpr uint32_t F_060994DC = 0x060994DCu;  // the stage's frame hook
constexpr uint32_t F_06099748 = 0x06099748u;  // the event slot step: slot R4, event record R5
constexpr uint32_t F_06099900 = 0x06099900u;  // set-up case 558: the fighter kind's block and scale
constexpr uint32_t F_0609990E = 0x0609990Eu;  // fighter kind: reaction 184
constexpr uint32_t F_06099942 = 0x06099942u;  // fighter kind: action 161, the sweep
constexpr uint32_t F_06099974 = 0x06099974u;  // fighter kind: action 176, the airborne attack
constexpr uint32_t F_06099996 = 0x06099996u;  // fighter kind: action 216, the charged beam (64 points)
constexpr uint32_t F_060999D8 = 0x060999D8u;  // fighter kind: motion mode 17
constexpr uint32_t F_06099CF4 = 0x06099CF4u;  // fighter kind: motion mode 26, the sweep
constexpr uint32_t F_0609A282 = 0x0609A282u;  // fighter kind: motion mode 27, the airborne attack
constexpr uint32_t F_0609A38C = 0x0609A38Cu;  // fighter kind: motion mode 28, the charged beam
constexpr uint32_t F_0609A990 = 0x0609A990u;  // fighter kind: command recognisers
constexpr uint32_t F_0609A9B2 = 0x0609A9B2u;  // fighter kind: basic movement check
constexpr uint32_t F_0609AB4E = 0x0609AB4Eu;  // fighter kind: ground attack check, R0 = 1 when started
constexpr uint32_t F_0609AC6A = 0x0609AC6Au;  // fighter kind: air attack check, R0 = 1 when started
constexpr uint32_t F_0609AD16 = 0x0609AD16u;  // fighter kind: special command check, R0 = 1 when started
constexpr uint32_t F_0609AD70 = 0x0609AD70u;  // fighter kind: check routine
constexpr uint32_t F_0609ADE8 = 0x0609ADE8u;  // fighter kind: motion routine
constexpr uint32_t F_0609AE4A = 0x0609AE4Au;  // fighter kind: reaction step
constexpr uint32_t F_0609AED0 = 0x0609AED0u;  // the beamer's computer-control task of record R4
constexpr uint32_t F_0609B0A0 = 0x0609B0A0u;  // its attack decision
constexpr uint32_t F_0609B33C = 0x0609B33Cu;  // the sprite effect's handler, R4 = it
constexpr uint32_t F_0609B51C = 0x0609B51Cu;  // the sprite effect from the spawn description R4; R0 = it or 0
constexpr uint32_t F_0609B60C = 0x0609B60Cu;  // set-up case 226: block and scale
constexpr uint32_t F_0609B61A = 0x0609B61Au;  // the dasher: action 23
constexpr uint32_t F_0609B650 = 0x0609B650u;  // the dasher: action 24, the back jump
constexpr uint32_t F_0609B68A = 0x0609B68Au;  // the dasher: action 32
constexpr uint32_t F_0609B6BC = 0x0609B6BCu;  // the dasher: action 11
constexpr uint32_t F_0609B6E8 = 0x0609B6E8u;  // the dasher: action 64
constexpr uint32_t F_0609B714 = 0x0609B714u;  // the dasher: reaction 184
constexpr uint32_t F_0609B774 = 0x0609B774u;  // the dasher: action 168
constexpr uint32_t F_0609B7AC = 0x0609B7ACu;  // the dasher: action 171
constexpr uint32_t F_0609B7E4 = 0x0609B7E4u;  // the dasher: action 169, the slide
constexpr uint32_t F_0609B822 = 0x0609B822u;  // the dasher: action 216, the dash
constexpr uint32_t F_0609B858 = 0x0609B858u;  // the dasher: motion mode 26
constexpr uint32_t F_0609B8CC = 0x0609B8CCu;  // the dasher: motion mode 27
constexpr uint32_t F_0609B902 = 0x0609B902u;  // the dasher: motion mode 28
constexpr uint32_t F_0609B964 = 0x0609B964u;  // the dasher: motion mode 29
constexpr uint32_t F_0609B9A2 = 0x0609B9A2u;  // second kind: command recognisers
constexpr uint32_t F_0609B9C4 = 0x0609B9C4u;  // the dasher: basic movement check
constexpr uint32_t F_0609BB50 = 0x0609BB50u;  // the dasher: ground attack check, R0 = 1 when started
constexpr uint32_t F_0609BCDC = 0x0609BCDCu;  // the dasher: air attack check, R0 = 1 when started
constexpr uint32_t F_0609BD4E = 0x0609BD4Eu;  // the dasher: special command check, R0 = 1 when started
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // second kind: check routine
constexpr uint32_t F_0609BE80 = 0x0609BE80u;  // second kind: motion routine
constexpr uint32_t F_0609BEDE = 0x0609BEDEu;  // second kind: reaction step
constexpr uint32_t F_0609BF7E = 0x0609BF7Eu;  // the dasher's computer-control task of record R4
constexpr uint32_t F_0609C49C = 0x0609C49Cu;  // its attack decision
constexpr uint32_t F_0609C7D4 = 0x0609C7D4u;  // set-up case 648: block and scale
constexpr uint32_t F_0609C7E2 = 0x0609C7E2u;  // the glider: action 23, the run
constexpr uint32_t F_0609C814 = 0x0609C814u;  // the glider: action 24, the step back
constexpr uint32_t F_0609C846 = 0x0609C846u;  // the glider: reaction 184
constexpr uint32_t F_0609C87A = 0x0609C87Au;  // the glider: action 216, the low leap
constexpr uint32_t F_0609C8C0 = 0x0609C8C0u;  // the glider: action 217, the high leap
constexpr uint32_t F_0609C944 = 0x0609C944u;  // the glider: action 218, the short glide
constexpr uint32_t F_0609C976 = 0x0609C976u;  // the glider: action 219, the long glide
constexpr uint32_t F_0609C9A8 = 0x0609C9A8u;  // the glider: action 220
constexpr uint32_t F_0609C9D4 = 0x0609C9D4u;  // the glider: action 221, the special (64 points)
constexpr uint32_t F_0609CA0A = 0x0609CA0Au;  // the glider: motion mode 26, the leaps
constexpr uint32_t F_0609CB18 = 0x0609CB18u;  // the glider: motion mode 27, the short glide
constexpr uint32_t F_0609CBFC = 0x0609CBFCu;  // the glider: motion mode 28, the long glide
constexpr uint32_t F_0609CCE4 = 0x0609CCE4u;  // the glider: motion mode 29, the special
constexpr uint32_t F_0609CFD4 = 0x0609CFD4u;  // third kind: command recognisers
constexpr uint32_t F_0609D022 = 0x0609D022u;  // the glider: basic movement check
constexpr uint32_t F_0609D1E2 = 0x0609D1E2u;  // the glider: ground attack check, R0 = 1 when started
constexpr uint32_t F_0609D37A = 0x0609D37Au;  // the glider: air attack check
constexpr uint32_t F_0609D400 = 0x0609D400u;  // the glider: special command check, R0 = 1 when used
constexpr uint32_t F_0609D5B0 = 0x0609D5B0u;  // third kind: check routine
constexpr uint32_t F_0609D61E = 0x0609D61Eu;  // third kind: motion routine
constexpr uint32_t F_0609D67C = 0x0609D67Cu;  // third kind: reaction step
constexpr uint32_t F_0609D6CE = 0x0609D6CEu;  // the glider's computer-control task of record R4
constexpr uint32_t F_0609D7F8 = 0x0609D7F8u;  // its attack decision
constexpr uint32_t F_0609DE18 = 0x0609DE18u;  // set-up case 316: block and scale
constexpr uint32_t F_0609DE26 = 0x0609DE26u;  // the conjurer: action 23, the step in
constexpr uint32_t F_0609DE54 = 0x0609DE54u;  // the conjurer: action 24, the step out
constexpr uint32_t F_0609DE82 = 0x0609DE82u;  // the conjurer: action 50, the depth-plane jump
constexpr uint32_t F_0609DF54 = 0x0609DF54u;  // the conjurer: action 216, the charge
constexpr uint32_t F_0609DFC0 = 0x0609DFC0u;  // the conjurer: action 168
constexpr uint32_t F_0609DFE8 = 0x0609DFE8u;  // the conjurer: action 218, the volley (16 points)
constexpr uint32_t F_0609E01E = 0x0609E01Eu;  // the conjurer: action 217, variant 0 (32 points)
constexpr uint32_t F_0609E058 = 0x0609E058u;  // the conjurer: action 217, variant 1
constexpr uint32_t F_0609E0AC = 0x0609E0ACu;  // the conjurer: action 217, variant 2
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // the conjurer: motion mode 26, the step
constexpr uint32_t F_0609E27E = 0x0609E27Eu;  // the conjurer: motion mode 27, the depth-plane jump
constexpr uint32_t F_0609E440 = 0x0609E440u;  // the conjurer: motion mode 16, the rise
constexpr uint32_t F_0609E6CE = 0x0609E6CEu;  // the conjurer: motion mode 28, the charge
constexpr uint32_t F_0609E962 = 0x0609E962u;  // the conjurer: motion mode 29, the standing blast
constexpr uint32_t F_0609EC38 = 0x0609EC38u;  // the conjurer: motion mode 30, the travelling blast
constexpr uint32_t F_0609EF58 = 0x0609EF58u;  // the conjurer: motion mode 31, the ground wave
constexpr uint32_t F_0609F0DE = 0x0609F0DEu;  // the conjurer: motion mode 32, the volley
constexpr uint32_t F_0609F328 = 0x0609F328u;  // the conjurer: motion mode 33, the conjured object
constexpr uint32_t F_0609F4C0 = 0x0609F4C0u;  // fourth kind: command recognisers
constexpr uint32_t F_0609F4E2 = 0x0609F4E2u;  // the conjurer: basic movement check
constexpr uint32_t F_0609F636 = 0x0609F636u;  // the conjurer: button check, R0 = 1 when started
constexpr uint32_t F_0609F7C2 = 0x0609F7C2u;  // the conjurer: special command check, R0 = 1 when tried
constexpr uint32_t F_0609F86C = 0x0609F86Cu;  // fourth kind: check routine
constexpr uint32_t F_0609F8C4 = 0x0609F8C4u;  // fourth kind: motion routine
constexpr uint32_t F_0609F97E = 0x0609F97Eu;  // fourth kind: reaction step
constexpr uint32_t F_0609F98E = 0x0609F98Eu;  // the conjurer's computer-control task of record R4
constexpr uint32_t F_0609FA8E = 0x0609FA8Eu;  // its attack decision

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the load address R4
constexpr sh2_saves SAVES_060981E0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609990E{14, SH2_PR};  // the fighter kind's setters
// The fighter's end, then a local word:
constexpr sh2_saves SAVES_060999D8{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099CF4{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609A282{14, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609A38C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then the charge step
constexpr sh2_saves SAVES_060994DC{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then a local word
constexpr sh2_saves SAVES_06099748{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then a local word
constexpr sh2_saves SAVES_0609AED0{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // the beamer's control task
constexpr sh2_saves SAVES_0609B0A0{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // its attack decision, then three words
constexpr sh2_saves SAVES_0609D6CE{14, 13, 12, SH2_PR};  // the glider's control task
constexpr sh2_saves SAVES_0609D6CE_FIRST{14, 13};        //   (R14 and R13 first, the rest at 0609D6D2)
constexpr sh2_saves SAVES_0609D7F8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack decision
constexpr sh2_saves SAVES_0609F98E{14, 13, SH2_PR};                    // the conjurer's control task
constexpr sh2_saves SAVES_0609FA8E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack decision, then two words
constexpr sh2_saves SAVES_0609BF7E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the dasher's control task
constexpr sh2_saves SAVES_0609C49C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack decision, then two words

// The frames of the dasher's, the glider's and the conjurer's setters, checks and motions.
constexpr sh2_saves SAVES_0609B61A{14, SH2_PR};                    // the dasher's setters
constexpr sh2_saves SAVES_0609B9A2{14, SH2_PR};                    // the dasher's controls
constexpr sh2_saves SAVES_0609BB50{14, 13, 12, 11, SH2_PR};        // its ground attack check
constexpr sh2_saves SAVES_0609BB50_FIRST{14, 13, 12};              //   (R11 and PR at 0609BB5A)
constexpr sh2_saves SAVES_0609AB4E{14, 12, SH2_PR};                // the fighter kind's ground check
constexpr sh2_saves SAVES_0609AD16{14, 13, SH2_PR};                // the fighter kind's special check
constexpr sh2_saves SAVES_0609B33C{14, 13, 12, SH2_PR, SH2_MACL};  // the sprite effect's handler
constexpr sh2_saves SAVES_0609B51C{14, 13, SH2_PR};                // its spawner
constexpr sh2_saves SAVES_0609C7E2{14, SH2_PR};                    // the glider's setters
constexpr sh2_saves SAVES_0609CB18{14, SH2_PR};                    // the glider's glides
constexpr sh2_saves SAVES_0609D1E2{14, 13, 12, SH2_PR};            // the glider's ground attack check
constexpr sh2_saves SAVES_0609D1E2_FIRST{14, 13};        //   (R14 and R13 first, the rest at 0609D1E8)
constexpr sh2_saves SAVES_0609D400{14, 13, 12, SH2_PR};  // the glider's special check, then 16 bytes
constexpr sh2_saves SAVES_0609DE26{14, SH2_PR};          // the conjurer's setters
constexpr sh2_saves SAVES_0609F636{14, 13, 12, SH2_PR};  // the conjurer's button check, then 8 bytes
constexpr sh2_saves SAVES_0609E0E8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the conjurer's bursts, then 8 bytes
constexpr sh2_saves SAVES_0609E6CE{14, 13, 12, 11, 10, 9, SH2_PR};     // the conjurer's charge, then 8 bytes
// the glider's special, then a word
constexpr sh2_saves SAVES_0609CCE4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609EF58{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609E962{
    14, 13, 12, SH2_PR};  // the conjurer's blasts  // the conjurer's ground wave and conjured object
}  // namespace st121
