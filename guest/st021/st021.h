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
constexpr uint32_t PARAMS_KIND_B = 0x06093ECCu;  // GAME.BIN data: kind B's parameter block
constexpr uint32_t KIND_B_COLOUR = 0x060945D0u;  // GAME.BIN data: s16 colour words of kind B's type-64 change
constexpr uint32_t CMD_B_SLOT8 = 0x06092CBCu;    // GAME.BIN data: kind B's command tables, slot 8
constexpr uint32_t CMD_B_SLOT9 = 0x06092CD4u;    // slot 9
constexpr uint32_t CMD_SLOT10 = 0x06092CECu;     // slot 10 (kinds A and B)
constexpr uint32_t CMD_SLOT11 = 0x06092CFEu;     // slot 11 (kinds A and B)
constexpr uint32_t CMD_B_SLOT16 = 0x06092F4Au;   // slot 16
constexpr uint32_t CMD_B_SLOT17 = 0x06092F68u;   // slot 17
constexpr uint32_t CMD_C_SLOT8 = 0x06092E1Eu;    // GAME.BIN data: kind C's command tables, slot 8
constexpr uint32_t CMD_C_SLOT9 = 0x06092E42u;    // slot 9
constexpr uint32_t CMD_A_SLOT8 = 0x06092C50u;    // GAME.BIN data: kind A's command tables, slot 8
constexpr uint32_t CMD_A_SLOT12 = 0x06092D52u;   // slot 12
constexpr uint32_t CMD_A_SLOT13 = 0x06092D82u;   // slot 13 (GAME.BIN's slot-6 table)
constexpr uint32_t CMD_A_SLOT14 = 0x06092E96u;   // slot 14
constexpr uint32_t CMD_A_SLOT15 = 0x06092EAEu;   // slot 15
constexpr uint32_t F_0609C95E = 0x0609C95Eu;     // kind A setter: action 23 (the dash)
constexpr uint32_t F_0609C990 = 0x0609C990u;     // kind A setter: action 24
constexpr uint32_t F_0609C9CA = 0x0609C9CAu;     // kind A setter: action 161
constexpr uint32_t F_0609CA12 = 0x0609CA12u;     // kind A setter: reaction 184
constexpr uint32_t F_0609CA46 = 0x0609CA46u;     // kind A setter: action 216
constexpr uint32_t F_0609CAD8 = 0x0609CAD8u;     // kind A setter: action 217
constexpr uint32_t F_0609CB22 = 0x0609CB22u;     // kind A setter: action 218
constexpr uint32_t F_0609CB56 = 0x0609CB56u;     // kind A setter: action 219
constexpr uint32_t F_0609CB8A = 0x0609CB8Au;     // kind A setter: action 222 at 3.0
constexpr uint32_t F_0609CBB8 = 0x0609CBB8u;     // kind A setter: action 222 at 6.0
constexpr uint32_t F_0609CC1C = 0x0609CC1Cu;     // kind A setter: action 221
constexpr uint32_t F_0609CC58 = 0x0609CC58u;     // kind A motion mode 26
constexpr uint32_t F_0609CD70 = 0x0609CD70u;     // kind A motion mode 27
constexpr uint32_t F_0609CDD4 = 0x0609CDD4u;     // kind A motion mode 28
constexpr uint32_t F_0609D05C = 0x0609D05Cu;     // kind A motion mode 29
constexpr uint32_t F_0609D522 = 0x0609D522u;     // kind A movement check
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;     // kind A ground attack check
constexpr uint32_t F_0609D718 = 0x0609D718u;     // kind A ground attack check: the slot-3 branch
constexpr uint32_t F_0609D848 = 0x0609D848u;     // kind A second attack check
constexpr uint32_t F_0609D8F2 = 0x0609D8F2u;     // kind A command-move check
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;     // kind A motion step: the re-run test
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;     // kind A motion step: the call of the routine in R3
constexpr uint32_t F_0609DC78 = 0x0609DC78u;     // kind A computer control: the attack choice
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;     // epilogue: pops PR and R14, jumps to R3
constexpr uint32_t F_0609E110 = 0x0609E110u;     // kind B motion mode 26
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;     // kind B motion mode 26: the effect child's last fields
constexpr uint32_t F_0609E3DA = 0x0609E3DAu;     // kind B motion mode 27
constexpr uint32_t F_0609E5FE = 0x0609E5FEu;     // kind B movement check
constexpr uint32_t F_0609E6FA = 0x0609E6FAu;     // kind B ground attack check
constexpr uint32_t F_0609E7E6 = 0x0609E7E6u;     // kind B air attack check
constexpr uint32_t F_0609E858 = 0x0609E858u;     // kind B command check
constexpr uint32_t F_0609E08A = 0x0609E08Au;     // kind B setter: action 24
constexpr uint32_t F_0609E0BC = 0x0609E0BCu;     // kind B setter: action 163
constexpr uint32_t F_0609EA88 = 0x0609EA88u;     // kind B computer control: the move choice
constexpr uint32_t F_0609EED2 = 0x0609EED2u;     // kind C setter: action 23
constexpr uint32_t F_0609EF08 = 0x0609EF08u;     // kind C setter: action 24
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;     // kind C setter: closing stores (R0 = 263, R2 = mode)
constexpr uint32_t F_0609F02C = 0x0609F02Cu;     // kind C setter: action 168
constexpr uint32_t F_0609F064 = 0x0609F064u;     // kind C setter: action 171
constexpr uint32_t F_0609F09C = 0x0609F09Cu;     // kind C setter: action 169
constexpr uint32_t F_0609F27C = 0x0609F27Cu;     // kind C movement check
constexpr uint32_t F_0609F282 = 0x0609F282u;     // kind C movement check: from the held word
constexpr uint32_t F_0609F328 = 0x0609F328u;     // kind C movement check: the turn from facing 1
constexpr uint32_t F_0609F392 = 0x0609F392u;     // kind C movement check: its second half
constexpr uint32_t F_0609F5FC = 0x0609F5FCu;     // common exit: R0 = 0, drops a word, pops PR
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
constexpr uint32_t F_060A010A = 0x060A010Au;        // fighter kind B setter: action 32, mode 26
constexpr uint32_t F_060A013C = 0x060A013Cu;        // fighter kind B setter: reaction 184
constexpr uint32_t F_060A0256 = 0x060A0256u;        // fighter kind B setter: action 216, mode 29
constexpr uint32_t F_060A028C = 0x060A028Cu;        // fighter kind B motion mode 26
constexpr uint32_t F_060A02CA = 0x060A02CAu;        // fighter kind B motion mode 27
constexpr uint32_t F_060A0334 = 0x060A0334u;        // fighter kind B motion mode 28
constexpr uint32_t F_060A0396 = 0x060A0396u;        // fighter kind B motion mode 29
constexpr uint32_t F_060A03F6 = 0x060A03F6u;        // fighter kind B ground control check
constexpr uint32_t F_060A0562 = 0x060A0562u;        // fighter kind B ground attack check
constexpr uint32_t F_060A06E2 = 0x060A06E2u;        // fighter kind B air attack check
constexpr uint32_t F_060A0754 = 0x060A0754u;        // fighter kind B special-command check
constexpr uint32_t F_060A075C = 0x060A075Cu;        // fighter kind B special-command check: after the frame
constexpr uint32_t PARAMS_FIGHTER_B = 0x0609374Cu;  // GAME.BIN data: fighter kind B's actor_params
constexpr sh2_saves SAVES_060A06E2{SH2_PR};         // then a word for the held word
constexpr sh2_saves SAVES_060A0754{14, 13};         // then PR at 060A075C
constexpr sh2_saves SAVES_060A075C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A084C{14, 13, SH2_PR};
// ---- Fighter kind D: set-up, action setters, checks, dispatcher and motion step ----
constexpr uint32_t CMD_D_SLOT8 = 0x06092D9Au;    // GAME.BIN data: fighter kind D's command tables, slot 8
constexpr uint32_t CMD_D_SLOT9 = 0x06092CECu;    // slot 9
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
constexpr uint32_t PARAMS_FIGHTER_C = 0x0609364Cu;  // GAME.BIN data: fighter kind C's parameter block
constexpr uint32_t CMD_F_SLOT12 = 0x06092EEAu;      // GAME.BIN data: fighter kind C's command table, slot 12
constexpr uint32_t CMD_F_SLOT13 = 0x06092F02u;      // slot 13
constexpr uint32_t F_060A0DF2 = 0x060A0DF2u;        // fighter kind C setter: action 23
constexpr uint32_t F_060A0E24 = 0x060A0E24u;        // fighter kind C setter: action 24
constexpr uint32_t F_060A0E52 = 0x060A0E52u;        // fighter kind C setter: action 184, its own reaction
constexpr uint32_t F_060A0E86 = 0x060A0E86u;        // fighter kind C setter: action 168
constexpr uint32_t F_060A0EBE = 0x060A0EBEu;        // fighter kind C setter: action 217
constexpr uint32_t F_060A0EF0 = 0x060A0EF0u;        // fighter kind C setter: action 216
constexpr uint32_t F_060A0F50 = 0x060A0F50u;        // fighter kind C setter: action 219
constexpr uint32_t F_060A0F88 = 0x060A0F88u;        // fighter kind C setter: action 218
constexpr uint32_t F_060A0FC0 = 0x060A0FC0u;        // fighter kind C setter: action 221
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

}  // namespace st021
