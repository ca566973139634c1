// Fixed addresses of the stage overlay ST021.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st021 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A6B5Cu;  // 60,252 bytes

// The stage entry and the actor routine.
constexpr uint32_t EMPTY_STEP = 0x060A418Cu;   // interpreted kind routine, also the camera script's list
constexpr uint32_t BG_NAME = 0x060A4198u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x060A41A1u;  // file name: screen layout record
constexpr uint32_t SPRITE_NAME = 0x060A41ADu;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x060A5C5Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A5CDCu;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x060A5EDCu;  // character-data record of the sprite characters
constexpr uint32_t SUBTASKS = 0x060A63E4u;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x060A64ACu;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t ART = 0x002C1000u;          // where the stage's actor resources are loaded
constexpr uint32_t CHAR_AREA = 0x00258000u;    // where the free characters' graphics are loaded
constexpr uint32_t SETUP_CASES = 0x060982A0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x06098290u;
constexpr uint32_t PRE_CASES = 0x06098860u;  // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x0609885Cu;
constexpr uint32_t STEP_CASES = 0x06098DECu;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DDCu;
constexpr uint32_t F_060981A0 = 0x060981A0u;  // the actor routine
constexpr uint32_t F_0609949C = 0x0609949Cu;  // the stage event routine
constexpr uint32_t F_0609C950 = 0x0609C950u;  // set-up of a kind: parameter block 0x0609370C
constexpr uint32_t F_0609D4D4 = 0x0609D4D4u;  // move-input check of a kind
constexpr uint32_t F_0609DA54 = 0x0609DA54u;  // check routine of a kind
constexpr uint32_t F_0609DAAE = 0x0609DAAEu;  // motion step of a kind
constexpr uint32_t F_0609DB18 = 0x0609DB18u;  // reaction step of a kind
constexpr uint32_t F_0609E050 = 0x0609E050u;  // set-up of a kind: parameter block 0x06093ECC
constexpr uint32_t F_0609E5B8 = 0x0609E5B8u;  // move-input check of a kind
constexpr uint32_t F_0609E8B0 = 0x0609E8B0u;  // check routine of a kind
constexpr uint32_t F_0609E90E = 0x0609E90Eu;  // motion step of a kind
constexpr uint32_t F_0609E954 = 0x0609E954u;  // reaction step of a kind: the shared reaction dispatch
constexpr uint32_t F_0609EEC4 = 0x0609EEC4u;  // set-up of a kind: parameter block 0x0609358C
constexpr uint32_t F_0609F25A = 0x0609F25Au;  // move-input check of a kind
constexpr uint32_t F_0609F66C = 0x0609F66Cu;  // check routine of a kind
constexpr uint32_t F_0609F738 = 0x0609F738u;  // motion step of a kind
constexpr uint32_t F_0609F796 = 0x0609F796u;  // reaction step of a kind
constexpr uint32_t F_060A008C = 0x060A008Cu;  // set-up of a kind: parameter block 0x0609374C
constexpr uint32_t F_060A03D4 = 0x060A03D4u;  // move-input check of a kind
constexpr uint32_t F_060A079E = 0x060A079Eu;  // check routine of a kind
constexpr uint32_t F_060A084C = 0x060A084Cu;  // per-frame step of a kind
constexpr uint32_t F_060A095C = 0x060A095Cu;  // reaction step of a kind
constexpr uint32_t F_060A0DE4 = 0x060A0DE4u;  // set-up of a kind: parameter block 0x0609364C, scale 1.5
constexpr uint32_t F_060A1634 = 0x060A1634u;  // move-input check of a kind
constexpr uint32_t F_060A1B68 = 0x060A1B68u;  // check routine of a kind
constexpr uint32_t F_060A1BCC = 0x060A1BCCu;  // per-frame step of a kind
constexpr uint32_t F_060A1C9C = 0x060A1C9Cu;  // reaction step of a kind
constexpr uint32_t F_060A220C = 0x060A220Cu;  // set-up of a kind: parameter block 0x060937CC
constexpr uint32_t F_060A38B4 = 0x060A38B4u;  // move-input check of a kind
constexpr uint32_t F_060A3C60 = 0x060A3C60u;  // check routine of a kind
constexpr uint32_t F_060A3CB8 = 0x060A3CB8u;  // motion step of a kind
constexpr uint32_t F_060A3D72 = 0x060A3D72u;  // reaction step of a kind (the code of 0609E954)
constexpr sh2_saves SAVES_06098000{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060981A0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099472{13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // all but R14
constexpr sh2_saves SAVES_06099482{14};                                      // the last word
// The stage event routine (0609949C): its frame, its entries inside the routine, and the places of the
// scene code it runs on into.
constexpr sh2_saves SAVES_0609949C{11, 10, 9, 8, SH2_PR};  // then 100 bytes of frame words
constexpr uint32_t F_060994C4 = 0x060994C4u;               // the dispatch from state 4 on (R0 = the state)
constexpr uint32_t F_060994FE = 0x060994FEu;               // the close of state 0 (R3 = the camera X to hold)
constexpr uint32_t F_06099594 = 0x06099594u;  // scene 3's start when T (the view at the right end)
constexpr uint32_t F_06099670 = 0x06099670u;  // state 4: the band clamp of the actor in the frame
constexpr uint32_t F_06099770 = 0x06099770u;  // state 4: actor 12's display task and life counts
constexpr uint32_t F_060997F2 = 0x060997F2u;  // state 4: actor 13's (R0 = its display task)
constexpr uint32_t F_06099866 = 0x06099866u;  // state 4: the sub-tasks of slot R1 (9 to 11)
constexpr uint32_t F_0609996C = 0x0609996Cu;  // state 6: waits for scene 7
constexpr uint32_t F_06099A48 = 0x06099A48u;  // scene 7: the fade's end (R0 = the new count)
constexpr uint32_t F_06099B48 = 0x06099B48u;  // scene 7: the load poll's loop test (R3 = the record)
constexpr uint32_t F_0609BA5E = 0x0609BA5Eu;  // one script step of slot R4, record R5, cast number R6
// Event scenes: the phase blocks of the event routine 0609949C from phase 7's load poll to its exit.
constexpr uint32_t PHASE1_STEPS = 0x0609B24Cu;  // s16 x 14: phase 1's step code, from PHASE1_BASE
constexpr uint32_t PHASE1_BASE = 0x0609B22Au;
constexpr uint32_t F_0609B858 = 0x0609B858u;  // phase 1 step 12: closes file 3 (the return of file 2's close)
// ---- Slot command step, keep-away sub-task, stage kind A's setters and motion modes 26 to 29 ----
constexpr uint32_t SLOT_COMMANDS = 0x0609BB08u;      // s16 x 31: handler offsets of commands 2 to 32
constexpr uint32_t SLOT_COMMAND_BASE = 0x0609BB00u;  // a command's handler = this + its offset
constexpr sh2_saves SAVES_0609BA5E{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // and 12 bytes of locals
constexpr sh2_saves SAVES_0609C686{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // and 8 bytes of locals
constexpr sh2_saves SAVES_0609C95E{14, SH2_PR};                                  // every kind A setter
constexpr sh2_saves SAVES_0609CDD4{14, 13, 12, SH2_PR, SH2_MACL};                // motion mode 28
constexpr sh2_saves SAVES_0609D05C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, one local
constexpr sh2_saves SAVES_0609D4C8{14, 13, 12, 11, 10};  // what the shared epilogue pops
// The stage kinds A (reaction step, dispatcher, motion step, checks, computer control), B and C.
constexpr uint32_t F_0609C95E = 0x0609C95Eu;  // kind A setter: action 23 (the dash)
constexpr uint32_t F_0609C990 = 0x0609C990u;  // kind A setter: action 24
constexpr uint32_t F_0609C9CA = 0x0609C9CAu;  // kind A setter: action 161
constexpr uint32_t F_0609CA12 = 0x0609CA12u;  // kind A setter: reaction 184
constexpr uint32_t F_0609CA46 = 0x0609CA46u;  // kind A setter: action 216
constexpr uint32_t F_0609CAD8 = 0x0609CAD8u;  // kind A setter: action 217
constexpr uint32_t F_0609CB22 = 0x0609CB22u;  // kind A setter: action 218
constexpr uint32_t F_0609CB56 = 0x0609CB56u;  // kind A setter: action 219
constexpr uint32_t F_0609CB8A = 0x0609CB8Au;  // kind A setter: action 222 at 3.0
constexpr uint32_t F_0609CBB8 = 0x0609CBB8u;  // kind A setter: action 222 at 6.0
constexpr uint32_t F_0609CC1C = 0x0609CC1Cu;  // kind A setter: action 221
constexpr uint32_t F_0609CC58 = 0x0609CC58u;  // kind A motion mode 26
constexpr uint32_t F_0609CD70 = 0x0609CD70u;  // kind A motion mode 27
constexpr uint32_t F_0609CDD4 = 0x0609CDD4u;  // kind A motion mode 28
constexpr uint32_t F_0609D05C = 0x0609D05Cu;  // kind A motion mode 29
constexpr uint32_t F_0609D522 = 0x0609D522u;  // kind A movement check
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // kind A ground attack check
constexpr uint32_t F_0609D718 = 0x0609D718u;  // kind A ground attack check: the slot-3 branch
constexpr uint32_t F_0609D848 = 0x0609D848u;  // kind A second attack check
constexpr uint32_t F_0609D8F2 = 0x0609D8F2u;  // kind A command-move check
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // kind A motion step: the re-run test
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;  // kind A motion step: the call of the routine in R3
constexpr uint32_t F_0609DC78 = 0x0609DC78u;  // kind A computer control: the attack choice
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // epilogue: pops PR and R14, jumps to R3
constexpr uint32_t F_0609E110 = 0x0609E110u;  // kind B motion mode 26
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;  // kind B motion mode 26: the effect child's last fields
constexpr uint32_t F_0609E3DA = 0x0609E3DAu;  // kind B motion mode 27
constexpr uint32_t F_0609E5FE = 0x0609E5FEu;  // kind B movement check
constexpr uint32_t F_0609E6FA = 0x0609E6FAu;  // kind B ground attack check
constexpr uint32_t F_0609E7E6 = 0x0609E7E6u;  // kind B air attack check
constexpr uint32_t F_0609E858 = 0x0609E858u;  // kind B command check
constexpr uint32_t F_0609E08A = 0x0609E08Au;  // kind B setter: action 24
constexpr uint32_t F_0609E0BC = 0x0609E0BCu;  // kind B setter: action 163
constexpr uint32_t F_0609EA88 = 0x0609EA88u;  // kind B computer control: the move choice
constexpr uint32_t F_0609EED2 = 0x0609EED2u;  // kind C setter: action 23
constexpr uint32_t F_0609EF08 = 0x0609EF08u;  // kind C setter: action 24
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;  // kind C setter: closing stores (R0 = 263, R2 = mode)
constexpr uint32_t F_0609F02C = 0x0609F02Cu;  // kind C setter: action 168
constexpr uint32_t F_0609F064 = 0x0609F064u;  // kind C setter: action 171
constexpr uint32_t F_0609F09C = 0x0609F09Cu;  // kind C setter: action 169
constexpr uint32_t F_0609F27C = 0x0609F27Cu;  // kind C movement check
constexpr uint32_t F_0609F282 = 0x0609F282u;  // kind C movement check: from the held word
constexpr uint32_t F_0609F328 = 0x0609F328u;  // kind C movement check: the turn from facing 1
constexpr uint32_t F_0609F392 = 0x0609F392u;  // kind C movement check: its second half
constexpr uint32_t F_0609F5FC = 0x0609F5FCu;  // common exit: R0 = 0, drops a word, pops PR
constexpr sh2_saves SAVES_0609D4D4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609D522{14};
constexpr sh2_saves SAVES_0609D6D2{14, 13, 12, 11, SH2_PR};  // then a word for the held directions
constexpr sh2_saves SAVES_0609D848{SH2_PR};                  // then a word for the held word
constexpr sh2_saves SAVES_0609D8F2{14, 13, 12, 11, SH2_PR};  // then a word for the changed word
constexpr sh2_saves SAVES_0609DA54{14, SH2_PR};  // kind A: its dispatcher, motion and reaction steps
constexpr sh2_saves SAVES_0609DB6C{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609DC78{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
constexpr sh2_saves SAVES_0609E05E{14, SH2_PR};
constexpr sh2_saves SAVES_0609E110{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609E3DA{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609E5B8{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609E5FE{14};
constexpr sh2_saves SAVES_0609E6FA{14, 13, 12, SH2_PR};  // then a word for the held word
constexpr sh2_saves SAVES_0609E7E6{SH2_PR};              // then a word for the held word
constexpr sh2_saves SAVES_0609E974{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609EA88{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
constexpr sh2_saves SAVES_0609EED2{14, SH2_PR};
constexpr sh2_saves SAVES_0609F27C{14};
constexpr sh2_saves SAVES_0609F408{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609F594{SH2_PR};  // then a word for the held word

// Fighter kind A of the second half: its special-command check and the routines of the first half it calls.
constexpr uint32_t F_0609F606 = 0x0609F606u;         // fighter kind A: special-command check (flag bit 2)
constexpr uint32_t F_0609EF42 = 0x0609EF42u;         // fighter kind A setter: action 32, mode 26
constexpr uint32_t F_0609EF74 = 0x0609EF74u;         // fighter kind A setter: action 11
constexpr uint32_t F_0609EFA0 = 0x0609EFA0u;         // fighter kind A setter: action 64
constexpr uint32_t F_0609EFCC = 0x0609EFCCu;         // fighter kind A setter: reaction 184
constexpr uint32_t F_0609F0DA = 0x0609F0DAu;         // fighter kind A setter: action 216, mode 29
constexpr uint32_t F_0609F110 = 0x0609F110u;         // fighter kind A motion mode 26
constexpr uint32_t F_0609F184 = 0x0609F184u;         // fighter kind A motion mode 27
constexpr uint32_t F_0609F1BA = 0x0609F1BAu;         // fighter kind A motion mode 28
constexpr uint32_t F_0609F21C = 0x0609F21Cu;         // fighter kind A motion mode 29
constexpr uint32_t F_0609F408 = 0x0609F408u;         // fighter kind A ground attack check
constexpr uint32_t F_0609F594 = 0x0609F594u;         // fighter kind A air attack check
constexpr sh2_saves SAVES_0609F606{14, 13, SH2_PR};  // fighter kind A: special check and dispatcher
constexpr sh2_saves SAVES_0609F738{14, SH2_PR};      // fighter kind A: motion and reaction steps

// Fighter kind B: its entries and the GAME.BIN data it uses.
constexpr uint32_t F_060A010A = 0x060A010Au;  // fighter kind B setter: action 32, mode 26
constexpr uint32_t F_060A013C = 0x060A013Cu;  // fighter kind B setter: reaction 184
constexpr uint32_t F_060A0256 = 0x060A0256u;  // fighter kind B setter: action 216, mode 29
constexpr uint32_t F_060A028C = 0x060A028Cu;  // fighter kind B motion mode 26
constexpr uint32_t F_060A02CA = 0x060A02CAu;  // fighter kind B motion mode 27
constexpr uint32_t F_060A0334 = 0x060A0334u;  // fighter kind B motion mode 28
constexpr uint32_t F_060A0396 = 0x060A0396u;  // fighter kind B motion mode 29
constexpr uint32_t F_060A03F6 = 0x060A03F6u;  // fighter kind B ground control check
constexpr uint32_t F_060A0562 = 0x060A0562u;  // fighter kind B ground attack check
constexpr uint32_t F_060A06E2 = 0x060A06E2u;  // fighter kind B air attack check
constexpr uint32_t F_060A0754 = 0x060A0754u;  // fighter kind B special-command check
constexpr uint32_t F_060A075C = 0x060A075Cu;  // fighter kind B special-command check: after the frame
constexpr sh2_saves SAVES_060A06E2{SH2_PR};   // then a word for the held word
constexpr sh2_saves SAVES_060A0754{14, 13};   // then PR at 060A075C
constexpr sh2_saves SAVES_060A075C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A084C{14, 13, SH2_PR};
// ---- Fighter kind D: set-up, action setters, checks, dispatcher and motion step ----
constexpr uint32_t F_060A221A = 0x060A221Au;     // fighter D: action 23 setter
constexpr uint32_t F_060A2248 = 0x060A2248u;     // fighter D: action 24 setter
constexpr uint32_t F_060A2276 = 0x060A2276u;     // fighter D: action 50 setter (plane change)
constexpr uint32_t F_060A2348 = 0x060A2348u;     // fighter D: action 216 setter
constexpr uint32_t F_060A23B4 = 0x060A23B4u;     // fighter D: action 168 setter
constexpr uint32_t F_060A23DC = 0x060A23DCu;     // fighter D: action 218 setter (16 points)
constexpr uint32_t F_060A2412 = 0x060A2412u;     // fighter D: action 217 setter, variant 0 (32 points)
constexpr uint32_t F_060A244C = 0x060A244Cu;     // fighter D: action 217 setter, variant 1
constexpr uint32_t F_060A24A0 = 0x060A24A0u;     // fighter D: action 217 setter, variant 2
constexpr uint32_t F_060A24DC = 0x060A24DCu;     // fighter D: motion mode 26
constexpr uint32_t F_060A2672 = 0x060A2672u;     // fighter D: motion mode 27
constexpr uint32_t F_060A2834 = 0x060A2834u;     // fighter D: motion mode 16
constexpr uint32_t F_060A2AC2 = 0x060A2AC2u;     // fighter D: motion mode 28
constexpr uint32_t F_060A2D56 = 0x060A2D56u;     // fighter D: motion mode 29
constexpr uint32_t F_060A302C = 0x060A302Cu;     // fighter D: motion mode 30
constexpr uint32_t F_060A334C = 0x060A334Cu;     // fighter D: motion mode 31
constexpr uint32_t F_060A34D2 = 0x060A34D2u;     // fighter D: motion mode 32
constexpr uint32_t F_060A371C = 0x060A371Cu;     // fighter D: motion mode 33
constexpr uint32_t F_060A38D6 = 0x060A38D6u;     // fighter D: flag check of bit 0 (ground control)
constexpr uint32_t F_060A3A2A = 0x060A3A2Au;     // fighter D: flag check of bit 1 (dashes and buttons)
constexpr uint32_t F_060A3BB6 = 0x060A3BB6u;     // fighter D: flag check of bit 2 (special commands)
constexpr sh2_saves SAVES_060A221A{14, SH2_PR};  // every fighter D setter, dispatcher, motion step
constexpr sh2_saves SAVES_060A38D6{14};
constexpr sh2_saves SAVES_060A3A2A{14, 13, 12, 11, SH2_PR};  // then 8 bytes: the held word, its directions
constexpr sh2_saves SAVES_060A3BB6{14, 13, SH2_PR};
constexpr uint32_t F_060A3E82 = 0x060A3E82u;  // fighter D: the computer control's decision
constexpr sh2_saves SAVES_060A3D82{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A3E82{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes: down-toward, toward
// Fourth fighter kind: its charging stance and releases.
constexpr uint32_t F_060A2370 = 0x060A2370u;  // fourth fighter kind setter: action 160, motion mode 29
constexpr uint32_t F_060A2392 = 0x060A2392u;  // fourth fighter kind setter: action 160, motion mode 30
constexpr sh2_saves SAVES_060A2AC2{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // then 4 bytes of locals
constexpr sh2_saves SAVES_060A334C{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A2D56{14, 13, 12, 11, 10, 9};  // 060A2D66 pushes the rest of 060A302C's
constexpr sh2_saves SAVES_060A302C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 4 bytes of locals
// ---- Fighter kind C: framework, flag checks ----
constexpr uint32_t F_060A0DF2 = 0x060A0DF2u;     // fighter kind C setter: action 23
constexpr uint32_t F_060A0E24 = 0x060A0E24u;     // fighter kind C setter: action 24
constexpr uint32_t F_060A0E52 = 0x060A0E52u;     // fighter kind C setter: action 184, its own reaction
constexpr uint32_t F_060A0E86 = 0x060A0E86u;     // fighter kind C setter: action 168
constexpr uint32_t F_060A0EBE = 0x060A0EBEu;     // fighter kind C setter: action 217
constexpr uint32_t F_060A0EF0 = 0x060A0EF0u;     // fighter kind C setter: action 216
constexpr uint32_t F_060A0F50 = 0x060A0F50u;     // fighter kind C setter: action 219
constexpr uint32_t F_060A0F88 = 0x060A0F88u;     // fighter kind C setter: action 218
constexpr uint32_t F_060A0FC0 = 0x060A0FC0u;     // fighter kind C setter: action 221
constexpr uint32_t F_060A0FF0 = 0x060A0FF0u;     // fighter kind C setters' tail: pops PR, R14, facing routine
constexpr uint32_t F_060A0FF8 = 0x060A0FF8u;     // fighter kind C setter: action 220
constexpr uint32_t F_060A1030 = 0x060A1030u;     // fighter kind C setter: action 222 for 64 points
constexpr uint32_t F_060A1056 = 0x060A1056u;     // end of the action-222 setter: motion mode R2
constexpr uint32_t F_060A106A = 0x060A106Au;     // fighter kind C motion mode 26
constexpr uint32_t F_060A114C = 0x060A114Cu;     // fighter kind C motion mode 27
constexpr uint32_t F_060A1268 = 0x060A1268u;     // fighter kind C motion mode 28
constexpr uint32_t F_060A139A = 0x060A139Au;     // fighter kind C motion mode 29
constexpr uint32_t F_060A14B0 = 0x060A14B0u;     // fighter kind C motion mode 30
constexpr uint32_t F_060A167A = 0x060A167Au;     // fighter kind C flag check, bit 0: ground control
constexpr uint32_t F_060A1828 = 0x060A1828u;     // fighter kind C flag check, bit 1: dashes and buttons
constexpr uint32_t F_060A199A = 0x060A199Au;     // fighter kind C flag check, bit 3: air buttons
constexpr uint32_t F_060A1A30 = 0x060A1A30u;     // fighter kind C flag check, bit 2: special commands
constexpr uint32_t F_060A1CE0 = 0x060A1CE0u;     // fighter kind C reaction step: its own reaction 184
constexpr sh2_saves SAVES_060A0DF2{14, SH2_PR};  // fighter kind C: its setters
constexpr sh2_saves SAVES_060A1634{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A1B68{14, SH2_PR};  // fighter kind C: dispatcher, motion and reaction steps
constexpr sh2_saves SAVES_060A1CE0{14};
constexpr sh2_saves SAVES_060A199A{SH2_PR};              // then a word for the held word
constexpr sh2_saves SAVES_060A1A30{14, 13, 12, SH2_PR};  // the reaction step's frame after PR is popped

// ---- Fighter kind C: computer control ----
constexpr uint32_t F_060A1DF8 = 0x060A1DF8u;  // fighter kind C: the computer control's decision
constexpr sh2_saves SAVES_060A1CEE{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A1DF8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes: depth or toward, dy

// ---- Fighter kind C: ground control, dashes and buttons ----
constexpr sh2_saves SAVES_060A167A{14};
constexpr sh2_saves SAVES_060A1828{14, 13, 12, 11, SH2_PR};  // then a word: the held direction bits

// ---- Fighter kind C: travelling and object modes ----
constexpr sh2_saves SAVES_060A106A{14, SH2_PR};
constexpr sh2_saves SAVES_060A114C{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A14CA{14, 13};  // popped before a jump through R2

// ---- Fighter kind A: computer control ----
constexpr uint32_t F_0609FD54 = 0x0609FD54u;  // fighter kind A: the computer control's decision
constexpr sh2_saves SAVES_0609F836{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609FD54{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes: down-toward, toward

// ---- Fighter kind B: computer control ----
constexpr uint32_t F_060A0B1C = 0x060A0B1Cu;  // fighter kind B: the computer control's decision
constexpr sh2_saves SAVES_060A09B8{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060A0B1C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes: down-toward, toward

// ---- Fighter kind D: motion mode 33 ----
constexpr sh2_saves SAVES_060A371C{14, 13, SH2_PR};

// ---- Fighter kind D: burst modes 26, 27 and 16 ----
constexpr sh2_saves SAVES_060A24DC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 or 12 bytes of locals
constexpr sh2_saves SAVES_060A2506{14, 13, 12, 11};                    // popped before a jump through R2

// ---- Fighter kind D: motion mode 32 ----
constexpr sh2_saves SAVES_060A34D2{14, 13, 12, SH2_PR, SH2_MACL};

// ---- Fighter kind B: its ground attack check's setters ----
constexpr uint32_t F_060A009A = 0x060A009Au;  // fighter kind B setter: action 23, the dash
constexpr uint32_t F_060A00D0 = 0x060A00D0u;  // fighter kind B setter: action 24
constexpr uint32_t F_060A0170 = 0x060A0170u;  // fighter kind B setter: action 168
constexpr uint32_t F_060A01E0 = 0x060A01E0u;  // fighter kind B setter: action 171
constexpr uint32_t F_060A0218 = 0x060A0218u;  // fighter kind B setter: action 169

// Named by the shared bodies of guest/common.
constexpr uint32_t F_06098276 = 0x06098276u;  // the set-up by kind (each stage's own table)
constexpr uint32_t F_0609864E = 0x0609864Eu;  // the running frame (each stage's own)
constexpr uint32_t F_06099380 =
    0x06099380u;  // the sub-step counter, then the next sub-step (each stage's own)
constexpr uint32_t F_0609C9D4 = 0x0609C9D4u;     // its resets after the carried speed (the frame pushed)
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;     // its tail: +140 = R2, +152 = R3, +278 = R4, the facing
constexpr uint32_t F_0609CBAA = 0x0609CBAAu;     // its tail: +272 = R3, +136 = R2
constexpr uint32_t F_060A0104 = 0x060A0104u;     // its end: R14 and PR popped
constexpr uint32_t F_060A0244 = 0x060A0244u;     // its tail: +136 = R3, the slowing, the facing
constexpr uint32_t F_0609EF50 = 0x0609EF50u;     // its stores past the speed clear's call
constexpr uint32_t F_0609EFB6 = 0x0609EFB6u;     // its end: motion mode 2 through 0609EFBA
constexpr uint32_t F_0609EFF6 = 0x0609EFF6u;     // its end: the long at +R0 - 60 from R4
constexpr uint32_t F_0609F0A0 = 0x0609F0A0u;     // action 169 past its push (R4 = the actor)
constexpr uint32_t F_0609F108 = 0x0609F108u;     // the setters' common end: the long at +R0 from R2
constexpr sh2_saves SAVES_0609F25A{14, SH2_PR};  // the recognisers
constexpr uint32_t F_0609F420 =
    0x0609F420u;  // fighter kind A (kind C): its ground attack check past the head
constexpr uint32_t F_0609F4FA =
    0x0609F4FAu;  // fighter kind A (kind C): its ground attack check at action 161's box words
constexpr uint32_t F_0609F7F8 = 0x0609F7F8u;  // fighter kind A: the reaction step's call of R3
constexpr uint32_t F_060A061C = 0x060A061Cu;  // fighter kind B: the ground attack check's nibble rows
constexpr uint32_t F_060A067A = 0x060A067Au;  // fighter kind B: the ground attack check's nibble 0x20 row
constexpr uint32_t F_060A2224 = 0x060A2224u;  // action 23 past its reset's call
constexpr uint32_t F_060A2252 = 0x060A2252u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A227C = 0x060A227Cu;  // action 50: the reset's call through R3
constexpr uint32_t F_060A22EA = 0x060A22EAu;  // action 50: R5 stored at the actor R14 + R0, the return
constexpr uint32_t F_060A2360 = 0x060A2360u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A23C0 = 0x060A23C0u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A2432 = 0x060A2432u;  // action 217: the variant-0 tail (R3 = the action)
constexpr uint32_t F_060A2506 = 0x060A2506u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A25B6 = 0x060A25B6u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A268C = 0x060A268Cu;  // motion mode 27 past its end flag's comparison (T)
constexpr uint32_t F_060A2798 = 0x060A2798u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A27B0 = 0x060A27B0u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A28DE = 0x060A28DEu;  // the kind: an entry inside its routine
constexpr uint32_t F_060A298E = 0x060A298Eu;  // the kind: an entry inside its routine
constexpr uint32_t F_060A2A36 = 0x060A2A36u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A2B88 = 0x060A2B88u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A2BE2 = 0x060A2BE2u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A2D66 = 0x060A2D66u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A2FBA = 0x060A2FBAu;  // the kind: an entry inside its routine
constexpr uint32_t F_060A30C8 = 0x060A30C8u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A32D4 = 0x060A32D4u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A3318 = 0x060A3318u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A33CE = 0x060A33CEu;  // the kind: an entry inside its routine
constexpr uint32_t F_060A34AC = 0x060A34ACu;  // mode 31's last fields (R13 = A, R14 = the object, R4 = 0)
constexpr uint32_t F_060A35FC = 0x060A35FCu;  // the kind: an entry inside its routine
constexpr uint32_t F_060A3696 = 0x060A3696u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A374C = 0x060A374Cu;  // motion mode 33 past its frame-number test
constexpr uint32_t F_060A37A6 = 0x060A37A6u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A3904 = 0x060A3904u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A39DC = 0x060A39DCu;  // the kind: the walk and stand tests (T, R14, R5, R6)
constexpr uint32_t F_060A3960 =
    0x060A3960u;  // the ground control at the crouched turn's test (R6 = the facing)
constexpr uint32_t F_060A3B30 = 0x060A3B30u;  // the kind: an entry inside its routine
constexpr uint32_t F_060A3CDC = 0x060A3CDCu;  // the kind: an entry inside its routine
constexpr uint32_t F_060A3D82 = 0x060A3D82u;  // fighter D: the computer control task
constexpr uint32_t F_060A3F08 = 0x060A3F08u;  //   the decision's general cases
constexpr uint32_t F_060A3FD4 = 0x060A3FD4u;  //   the decision's slot-8 case
constexpr uint32_t F_0609E05E = 0x0609E05Eu;  // the kind's setter of action 71
constexpr uint32_t F_0609E818 = 0x0609E818u;  //   the air attack check's ending (R6 = the 0x0004 bit)
constexpr uint32_t F_0609E974 = 0x0609E974u;  // the control task
constexpr uint32_t F_0609E978 = 0x0609E978u;  //   past its push of R14
constexpr uint32_t F_0609E97C = 0x0609E97Cu;  //   past its pushes of R14 and R13 (R14 = the record)
constexpr uint32_t F_0609E97E = 0x0609E97Eu;  //   past its pushes of R14 to R12
constexpr uint32_t F_0609E9BC = 0x0609E9BCu;  //   its dispatch on the state (R0 = the state)
constexpr uint32_t F_0609EA8A = 0x0609EA8Au;  //   past its push of R14
constexpr uint32_t F_0609EA8C = 0x0609EA8Cu;  //   past R14 and R13
constexpr uint32_t F_0609EA8E = 0x0609EA8Eu;  //   past R14 to R12
constexpr uint32_t F_0609EA90 = 0x0609EA90u;  //   past R14 to R11
constexpr uint32_t F_0609EA92 = 0x0609EA92u;  //   past R14 to R10
constexpr uint32_t F_0609EA94 = 0x0609EA94u;  //   past R14 to R9
constexpr uint32_t F_0609EA96 = 0x0609EA96u;  //   past R14 to R8
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;  //   its gauge test

constexpr uint32_t F_0609F836 = 0x0609F836u;  // the control task
constexpr uint32_t F_0609F838 = 0x0609F838u;  // the control task past its push of R14
constexpr uint32_t F_0609FAB8 = 0x0609FAB8u;  // the turn to fight past its reset
constexpr uint32_t F_0609FAF8 = 0x0609FAF8u;  // the task's exit, the frame popped
constexpr uint32_t F_0609FB2A = 0x0609FB2Au;  // the turn to fight's effect object from its colour on
constexpr uint32_t F_0609FDB8 = 0x0609FDB8u;  // the decision past its X comparison (R3 = toward)
constexpr uint32_t F_0609FE90 = 0x0609FE90u;  // the decision's toward-and-4 answer (R1 = toward)
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // the decision's even answers from 32.0 on
constexpr uint32_t F_0609FF70 = 0x0609FF70u;  // the decision's air rules with A on its floor
constexpr uint32_t F_060A09B8 = 0x060A09B8u;  // the control task
constexpr uint32_t F_060A0B34 = 0x060A0B34u;  // the decision at its roll's call
constexpr uint32_t F_060A0C7E = 0x060A0C7Eu;  // the decision's newly pressed word 1 before the turn
constexpr uint32_t F_060A0D06 = 0x060A0D06u;  // the decision's newly pressed word 4 before the turn

constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // motion mode 28 with R14 already pushed
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // motion mode 28: the frame-4 child after its X
constexpr uint32_t F_0609CE9A = 0x0609CE9Au;  // motion mode 28: the frame-4 child from +140 (R0 = 140, R1)
constexpr uint32_t F_0609CEDA = 0x0609CEDAu;  // motion mode 28: the frame-4 child from +261 (R3, R5)
constexpr uint32_t F_0609D71C = 0x0609D71Cu;  // ground attack check: slot 3's dash
constexpr uint32_t F_0609D76C = 0x0609D76Cu;  // ground attack check: action 160, then R0 = 1
constexpr uint32_t F_0609D854 = 0x0609D854u;  // airborne attack check past its frame (R0 = the held word)
constexpr uint32_t F_0609DA5E = 0x0609DA5Eu;  // input checks past their frame (R0 = the reaction byte)
constexpr uint32_t F_0609DB6C = 0x0609DB6Cu;  // control task
constexpr uint32_t F_0609DB7E =
    0x0609DB7Eu;  // control task: its end test (R0 = the state, R4 = 48, R13, R14)
constexpr uint32_t F_0609DB9C = 0x0609DB9Cu;  // control task: its event test and pad clearing (R3, R12 = 0)
constexpr uint32_t F_0609DBB2 = 0x0609DBB2u;  // control task: its state dispatch (R0 = the state)
constexpr uint32_t F_0609DBCE = 0x0609DBCEu;  // control task: its start of control (R3 = the action reset)
constexpr uint32_t F_0609DBDE = 0x0609DBDEu;  // control task: motion mode, speeds, state (R3 = 2, R4 = 16)
constexpr uint32_t F_0609DC2C = 0x0609DC2Cu;  // control task: the running state from its new timer (R0)

constexpr uint32_t F_060A3AC0 = 0x060A3AC0u;  // bit 1's check at its button part (R12 = 1, R13 = 0, locals)
constexpr uint32_t F_060A2462 = 0x060A2462u;  // variant 1's setter past its reset (R14 the actor, the frame)
constexpr uint32_t F_060A24BE = 0x060A24BEu;  // variant 2's setter past its clear (R14 the actor, the frame)
constexpr uint32_t F_060A2510 = 0x060A2510u;  // mode 26 past its end test (R13 the actor, the frame pushed)
constexpr uint32_t F_060A25FC = 0x060A25FCu;  // mode 26's object from its depth store (R3 the depth)
constexpr uint32_t F_060A28CC = 0x060A28CCu;  // mode 16's first burst at its X offset's return (R0 it)
constexpr uint32_t F_060A2930 = 0x060A2930u;  // mode 16's first object past its depth store (R8, R9, R12)
constexpr uint32_t F_060A32D6 = 0x060A32D6u;  // mode 30's projectile past its +156 (R13 it, R2 = 0)
constexpr uint32_t F_060A2690 = 0x060A2690u;  // mode 27's end (R4 the actor, the frame pushed)
constexpr uint32_t F_060A26F4 = 0x060A26F4u;  // mode 27's burst test (R4 the frame number, R13 the actor)
constexpr uint32_t F_060A28E8 = 0x060A28E8u;  // mode 16's low burst at its height remainder (R1, R0)
constexpr uint32_t F_060A2CA4 = 0x060A2CA4u;  // mode 28's first pair past its ends (R2 the depth, R9 to R13)
constexpr uint32_t F_060A2CC2 = 0x060A2CC2u;  // mode 28's vertical pair of lines (R3 the size, R2 the height)
constexpr uint32_t F_060A2F74 = 0x060A2F74u;  // mode 29's projectile past its first clear (R13 the block)
constexpr uint32_t F_060A3138 = 0x060A3138u;  // mode 30's debris (R0 = 52, R2 = 1, R3 = 22, R8 to R10)
constexpr uint32_t F_060A35BE = 0x060A35BEu;  // mode 32's +263 store (R0 = 263, R2 = 4)
constexpr uint32_t F_060A378C = 0x060A378Cu;  // mode 33's object from its +120 clear (R14 it, R13 the owner)
constexpr uint32_t F_060A3D94 = 0x060A3D94u;  // the control task's end test (R0 the state, R4 = 48)
constexpr uint32_t F_060A3DB4 = 0x060A3DB4u;  // the control task past it (R1 the kernel's event byte)
constexpr uint32_t F_060A416C = 0x060A416Cu;  // the decision's exit: the locals dropped, the frame popped

// Named by the routines of guest/st021.
// 0609BD24: the entrance from beyond the right screen edge.
constexpr uint32_t E_START = 0x0609BD24u;  // also the step's dispatch's way in
}  // namespace st021
