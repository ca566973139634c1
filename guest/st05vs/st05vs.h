// Fixed addresses of the stage overlay ST05VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st05vs {
// Module image: the file's 34,576 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0710u;

// The stage script, its slot commands and the enemies' level (a block of its own).
constexpr uint32_t F_060994CC = 0x060994CCu;  // the level of a new enemy: 40 + |random % the players' levels|
constexpr uint32_t F_06099D0E = 0x06099D0Eu;  // slot command interpreter: R4 = slot, R5 = script record
constexpr uint32_t COMMAND_BASE = 0x06099D80u;   // the command handlers' base: handler = base + offset
constexpr uint32_t COMMAND_CASES = 0x06099D88u;  // s16 x 10: handler offset of commands 2 to 11
constexpr uint32_t F_0609E818 = 0x0609E818u;     // shared tail: +R0 = R3, +R0+76 = R4 at R14, pops PR, R14
constexpr uint32_t WAVE_KINDS = 0x060A062Cu;     // u32 x 5: actor kinds of the wave's enemies
constexpr uint32_t WAVE_WORDS = 0x060A0640u;     // s16 x 5: their spawn-request halfwords +8
constexpr sh2_saves SAVES_060994CC{14, SH2_PR};
constexpr sh2_saves SAVES_0609950C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 76 bytes of locals
constexpr sh2_saves SAVES_06099D0E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a local word
constexpr sh2_saves SAVES_0609E7F2{14, SH2_PR};

// Code addresses called, jumped to or handed on.
constexpr uint32_t F_0609A042 = 0x0609A042u;  // kind P: action 23 (the run)
constexpr uint32_t F_0609A078 = 0x0609A078u;  // kind P: action 24 (the back jump)
constexpr uint32_t F_0609A0B2 = 0x0609A0B2u;  // kind P: action 32 (the idle move)
constexpr uint32_t F_0609A0E4 = 0x0609A0E4u;  // kind P: action 168
constexpr uint32_t F_0609A11C = 0x0609A11Cu;  // kind P: action 171
constexpr uint32_t F_0609A190 = 0x0609A190u;  // kind P: action 169
constexpr uint32_t F_0609A1CE = 0x0609A1CEu;  // kind P: action 216
constexpr uint32_t F_0609A204 = 0x0609A204u;  // kind P: motion mode 26
constexpr uint32_t F_0609A242 = 0x0609A242u;  // kind P: motion mode 27
constexpr uint32_t F_0609A278 = 0x0609A278u;  // kind P: motion mode 28
constexpr uint32_t F_0609A30C = 0x0609A30Cu;  // kind P: motion mode 29
constexpr uint32_t F_0609A34A = 0x0609A34Au;  // kind P: command recognisers
constexpr uint32_t F_0609A36C = 0x0609A36Cu;  // kind P: movement check (bit 0)
constexpr uint32_t F_0609A488 = 0x0609A488u;  //   its walk and stand rules (R14 = the held word)
constexpr uint32_t F_0609A4E4 = 0x0609A4E4u;  // kind P: ground-attack check (bit 1)
constexpr uint32_t F_0609A5DC = 0x0609A5DCu;  // kind P: airborne attack check (bit 3)
constexpr uint32_t F_0609A64E = 0x0609A64Eu;  // kind P: command-special check (bit 2)
constexpr uint32_t F_0609A6B4 = 0x0609A6B4u;  // kind P: check dispatcher
constexpr uint32_t F_0609A73C = 0x0609A73Cu;  // kind P: motion step
constexpr uint32_t F_0609A7AA = 0x0609A7AAu;  // kind P: reaction step
constexpr uint32_t F_0609A7EE = 0x0609A7EEu;  // kind P: control task (R5 = 48, the end state)
constexpr uint32_t F_0609A7F0 = 0x0609A7F0u;  //   R14 saved, R14 = the task
constexpr uint32_t F_0609A7F4 = 0x0609A7F4u;  //   R13 saved
constexpr uint32_t F_0609A7F6 = 0x0609A7F6u;  //   PR saved, the body
constexpr uint32_t F_0609A860 = 0x0609A860u;  //   state 16 (R14 = the task, R13 = the fighter)
constexpr uint32_t F_0609A8F0 = 0x0609A8F0u;  // kind P: computer attack choice
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  //   its last outcome: (0, 0x04), the turn
constexpr uint32_t F_0609C274 = 0x0609C274u;  // kind Q: set-up
constexpr uint32_t F_0609C282 = 0x0609C282u;  // kind Q: action 23 (the run)
constexpr uint32_t F_0609C2B8 = 0x0609C2B8u;  // kind Q: action 24 (the back jump)
constexpr uint32_t F_0609C2F2 = 0x0609C2F2u;  // kind Q: action 32 (the idle move)
constexpr uint32_t F_0609C324 = 0x0609C324u;  // kind Q: action 184 (on the floor)
constexpr uint32_t F_0609C358 = 0x0609C358u;  // kind Q: action 168
constexpr uint32_t F_0609C3C8 = 0x0609C3C8u;  // kind Q: action 171
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  //   past its saves (R14, PR pushed)
constexpr uint32_t F_0609C400 = 0x0609C400u;  // kind Q: action 169
constexpr uint32_t F_0609C430 = 0x0609C430u;  //   its X acceleration and facing (R14 = the actor)
constexpr uint32_t F_0609C43E = 0x0609C43Eu;  // kind Q: action 216
constexpr uint32_t F_0609C474 = 0x0609C474u;  // kind Q: motion mode 26
constexpr uint32_t F_0609C4B2 = 0x0609C4B2u;  // kind Q: motion mode 27
constexpr uint32_t F_0609C51C = 0x0609C51Cu;  // kind Q: motion mode 28
constexpr uint32_t F_0609C57E = 0x0609C57Eu;  // kind Q: motion mode 29
constexpr uint32_t F_0609C5BC = 0x0609C5BCu;  // kind Q: command recognisers
constexpr uint32_t F_0609C5DE = 0x0609C5DEu;  // kind Q: movement check (bit 0)
constexpr uint32_t F_0609C774 = 0x0609C774u;  // kind Q: ground-attack check (bit 1)
constexpr uint32_t F_0609C8F8 = 0x0609C8F8u;  // kind Q: airborne attack check (bit 3)
constexpr uint32_t F_0609C96A = 0x0609C96Au;  // kind Q: command-special check (bit 2)
constexpr uint32_t F_0609C9B4 = 0x0609C9B4u;  // kind Q: check dispatcher
constexpr uint32_t F_0609CA64 = 0x0609CA64u;  // kind Q: motion step
constexpr uint32_t F_0609CACC = 0x0609CACCu;  // kind Q: reaction step
constexpr uint32_t F_0609CB1E = 0x0609CB1Eu;  // kind Q: control task
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  //   the attack choice, then the guard reaction
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  //   the last writes to the effect sprite record
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  //   state 19 with a running countdown
constexpr uint32_t F_0609CFC4 = 0x0609CFC4u;  // kind Q: computer attack choice
constexpr uint32_t F_0609D088 = 0x0609D088u;  //   two fighters on their floors beyond 8.0
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  //   the fighter higher up, then the floor tests
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  //   both above their floors, the fighter lower down

// Frames built (push order).
constexpr sh2_saves SAVES_0609A042{14, SH2_PR};              // the kinds' setters, steps and dispatchers
constexpr sh2_saves SAVES_0609A36C{14};                      // kind P's movement check
constexpr sh2_saves SAVES_0609A4E4{14, 13, 12, 11, SH2_PR};  // the ground-attack checks
constexpr sh2_saves SAVES_0609A5DC{SH2_PR};                  // the airborne attack checks
constexpr sh2_saves SAVES_0609A64E{14, 13, SH2_PR};          // the command-special checks
constexpr sh2_saves SAVES_0609A7F0{14, 13, SH2_PR};          // kind P's control task
constexpr sh2_saves SAVES_0609A8F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the attack choices, then 8 bytes
constexpr sh2_saves SAVES_0609CB1E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind Q's control task

// Kind B.
constexpr sh2_saves SAVES_0609E824{14, SH2_PR};                            // every kind B setter
constexpr sh2_saves SAVES_0609EB9A{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then a halfword's word (dx)
constexpr sh2_saves SAVES_0609EDAC{14, SH2_PR};                            // the leap
constexpr sh2_saves SAVES_0609EE94{14, 13, SH2_PR, SH2_MACL};              // the throw
constexpr sh2_saves SAVES_0609EFEC{14, 13, SH2_PR};                        // the recogniser update
// Code addresses called, jumped to or handed on.
constexpr uint32_t F_0609E85E = 0x0609E85Eu;  // kind B: action 184 on the floor

// Frames.
constexpr sh2_saves SAVES_0609F67A{14, SH2_PR};  // kind B's reaction step
// Code addresses called, jumped to or handed on.
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  // special fighter's attack choice: +422 = R3, its exit
constexpr uint32_t F_0609E7F2 = 0x0609E7F2u;  // kind B: action 23 (the run, slots 2 and 3)
constexpr uint32_t F_0609E824 = 0x0609E824u;  // kind B: action 24 (slot 4)
constexpr uint32_t F_0609E892 = 0x0609E892u;  // kind B: sideways attack, action 161
constexpr uint32_t F_0609E8C4 = 0x0609E8C4u;  // kind B: sideways attack, action 163
constexpr uint32_t F_0609E8FC = 0x0609E8FCu;  // kind B: action 216
constexpr uint32_t F_0609E964 = 0x0609E964u;  // kind B: action 217
constexpr uint32_t F_0609E992 = 0x0609E992u;  // kind B: action 218
constexpr uint32_t F_0609E9BE = 0x0609E9BEu;  // kind B: action 219
constexpr uint32_t F_0609E9FC = 0x0609E9FCu;  // kind B: action 220, the first speeds
constexpr uint32_t F_0609EA32 = 0x0609EA32u;  // kind B: action 220, the second speeds
constexpr uint32_t F_0609EA6A = 0x0609EA6Au;  // kind B: action 222
constexpr uint32_t F_0609EAD0 = 0x0609EAD0u;  // kind B: motion mode 26
constexpr uint32_t F_0609EB06 = 0x0609EB06u;  // kind B: motion mode 27
constexpr uint32_t F_0609EB6C = 0x0609EB6Cu;  // kind B: motion mode 28
constexpr uint32_t F_0609EB9A = 0x0609EB9Au;  // kind B: motion mode 29
constexpr uint32_t F_0609EDAC = 0x0609EDACu;  // kind B: motion mode 30
constexpr uint32_t F_0609EE94 = 0x0609EE94u;  // kind B: motion mode 34
constexpr uint32_t F_0609F01A = 0x0609F01Au;  // kind B: move-input check (bit 0)
constexpr uint32_t F_0609F1D2 = 0x0609F1D2u;  // kind B: ground-attack check (bit 1)
constexpr uint32_t F_0609F1E0 = 0x0609F1E0u;  // kind B's ground-attack check from the held word's read
constexpr uint32_t F_0609F246 = 0x0609F246u;  // the ground-attack check from the action's tests
constexpr uint32_t F_0609F282 = 0x0609F282u;  // kind B: ground-attack check, its exit with R0 = 1
constexpr uint32_t F_0609F2CE = 0x0609F2CEu;  // inside the ground-attack check's box request (+12)
constexpr uint32_t F_0609F2DE = 0x0609F2DEu;  // inside the ground-attack check's box request (+18)
constexpr uint32_t F_0609F328 = 0x0609F328u;  // kind B: ground-attack check, action 168
constexpr uint32_t F_0609F364 = 0x0609F364u;  // kind B: air-attack check (bit 3)
constexpr uint32_t F_0609F392 = 0x0609F392u;  // kind B: air-attack check, its button tests
constexpr uint32_t F_0609F3EA = 0x0609F3EAu;  // kind B: command-move check (bit 2)
constexpr uint32_t F_0609F536 = 0x0609F536u;  // kind B: slot-8 move check (bit 4)
constexpr uint32_t F_0609F590 = 0x0609F590u;  // kind B: flag checks
constexpr uint32_t F_0609F604 = 0x0609F604u;  // kind B: motion step
constexpr uint32_t F_0609F65A = 0x0609F65Au;  // kind B: motion step, GAME.BIN's modes
constexpr uint32_t F_0609F6E4 = 0x0609F6E4u;  // kind B: control task
constexpr uint32_t F_0609F7F8 = 0x0609F7F8u;  // kind B: control task's attack choice
constexpr uint32_t F_0609FAB8 = 0x0609FAB8u;  // attack choice: press 0x20, 0x04, then the turn
constexpr uint32_t F_0609FB2A = 0x0609FB2Au;  // attack choice: pressed word 0x04, then the turn

// Frames.
constexpr sh2_saves SAVES_0609F1D2{14, 13, 12, 11, SH2_PR};            // then a word for the held bits
constexpr sh2_saves SAVES_0609F3EA{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then three longwords
constexpr sh2_saves SAVES_0609F536{14, 13, SH2_PR};                    // the slot-8 move check
constexpr sh2_saves SAVES_0609F590{14, SH2_PR};                        // the flag checks and the step
constexpr sh2_saves SAVES_0609F6E4{14, 13, 12, SH2_PR};                // the control task
constexpr sh2_saves SAVES_0609F7F8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longwords
// Code addresses called, jumped to or handed on.
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;  // special fighter: action 216's last stores (R3), return
constexpr uint32_t F_0609D2B2 = 0x0609D2B2u;  // kind A: action 23

// Frames.
constexpr sh2_saves SAVES_0609AC3E{14, SH2_PR};  // the special fighter's starters; 0609D2B2, 0609E85E too
// The stage entry's data and the actor routine's kind tables.
constexpr uint32_t SETUP_BASE = 0x060982C0u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982D0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x0609888Cu;     // a reaction case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098890u;    // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E0Cu;    // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098E1Cu;   // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t EMPTY_STEP = 0x0609FDF4u;   // interpreted kind routine, also the system tasks' script
constexpr uint32_t BG_NAME = 0x0609FE00u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609FE0Au;  // file name: screen layout record
constexpr uint32_t MESSAGES = 0x060A05D8u;     // the stage's message table
constexpr uint32_t SUBTASKS = 0x060A064Cu;     // the stage's sub-task handler table
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded

// Code addresses called, jumped to or handed on.
constexpr uint32_t F_060981D0 = 0x060981D0u;  // the actor routine
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the actor routine: a jump to R0 (the removal's way)
constexpr uint32_t F_06098276 = 0x06098276u;  // the actor routine: the set-up by kind
constexpr uint32_t F_06098DF2 = 0x06098DF2u;  // the actor routine: the motion step by kind
constexpr uint32_t F_06099336 = 0x06099336u;  // the actor routine: past the motion step
constexpr uint32_t F_06099380 = 0x06099380u;  // the actor routine: the sub-step's continuation
constexpr uint32_t F_060993F0 = 0x060993F0u;  // the actor routine: the screen placement and drawing
constexpr uint32_t F_06099438 = 0x06099438u;  // the actor routine: the next task state
constexpr uint32_t F_06099468 = 0x06099468u;  // the actor routine: the removal
constexpr uint32_t F_060994A2 = 0x060994A2u;  // the actor routine's epilogue
constexpr uint32_t F_0609950C = 0x0609950Cu;  // the stage script (the frame hook)
constexpr uint32_t F_0609A034 = 0x0609A034u;  // kind P: set-up
constexpr uint32_t F_0609AC30 = 0x0609AC30u;  // special fighter: set-up
constexpr uint32_t F_0609B430 = 0x0609B430u;  // special fighter: command update
constexpr uint32_t F_0609BA0C = 0x0609BA0Cu;  // special fighter: checks step
constexpr uint32_t F_0609BA7A = 0x0609BA7Au;  // special fighter: motion step
constexpr uint32_t F_0609BAD8 = 0x0609BAD8u;  // special fighter: reaction step
constexpr uint32_t F_0609D2A4 = 0x0609D2A4u;  // kind A: set-up
constexpr uint32_t F_0609D88E = 0x0609D88Eu;  // kind A: recogniser update
constexpr uint32_t F_0609DE82 = 0x0609DE82u;  // kind A: check dispatcher
constexpr uint32_t F_0609DEE8 = 0x0609DEE8u;  // kind A: motion step
constexpr uint32_t F_0609DF7A = 0x0609DF7Au;  // kind A: reaction step
constexpr uint32_t F_0609E7E4 = 0x0609E7E4u;  // kind B: set-up
constexpr uint32_t F_0609EFEC = 0x0609EFECu;  // kind B: recogniser update
constexpr uint32_t F_0609F67A = 0x0609F67Au;  // kind B: reaction step

// Frames of the frame-building routines.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word for R4
constexpr sh2_saves SAVES_060981D0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // what is left after MACL
// The special fighter's frame steps, input checks and computer control (this block's callers and
// entries; the special-move starters and motion modes are the kind's own routines).
constexpr uint32_t F_0609AC3E = 0x0609AC3Eu;  // special fighter: action 23 starter
constexpr uint32_t F_0609AC70 = 0x0609AC70u;  // special fighter: action 24 starter
constexpr uint32_t F_0609ACA2 = 0x0609ACA2u;  // special fighter: its own reaction 184
constexpr uint32_t F_0609ACD6 = 0x0609ACD6u;  // special fighter: action 216 starter
constexpr uint32_t F_0609AD1C = 0x0609AD1Cu;  // special fighter: action 217 starter
constexpr uint32_t F_0609ADA0 = 0x0609ADA0u;  // special fighter: action 218 starter
constexpr uint32_t F_0609ADD2 = 0x0609ADD2u;  // special fighter: action 219 starter
constexpr uint32_t F_0609AE04 = 0x0609AE04u;  // special fighter: action 220 starter
constexpr uint32_t F_0609AE30 = 0x0609AE30u;  // special fighter: action 221 starter
constexpr uint32_t F_0609AE66 = 0x0609AE66u;  // special fighter: motion mode 26
constexpr uint32_t F_0609AF74 = 0x0609AF74u;  // special fighter: motion mode 27 (short dash)
constexpr uint32_t F_0609B058 = 0x0609B058u;  // special fighter: motion mode 28 (long dash)
constexpr uint32_t F_0609B140 = 0x0609B140u;  // special fighter: motion mode 29 (point-costing attack)
constexpr uint32_t F_0609B47E = 0x0609B47Eu;  // special fighter: movement check (flag bit 0)
constexpr uint32_t F_0609B480 = 0x0609B480u;  // movement check: R14 pushed, R4 = the actor
constexpr uint32_t F_0609B526 = 0x0609B526u;  // movement check: the standing turn (R5..R7, R14 loaded)
constexpr uint32_t F_0609B552 = 0x0609B552u;  // movement check: the crouched turn
constexpr uint32_t F_0609B604 = 0x0609B604u;  // movement check: the walk and stand rules
constexpr uint32_t F_0609B63E = 0x0609B63Eu;  // special fighter: ground-attack check (flag bit 1)
constexpr uint32_t F_0609B704 = 0x0609B704u;  // ground-attack check: the buttons by the held direction
constexpr uint32_t F_0609B744 = 0x0609B744u;  // ground-attack check: the down rules
constexpr uint32_t F_0609B7D6 = 0x0609B7D6u;  // special fighter: airborne attack check (flag bit 3)
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  // airborne attack check: past the guard test
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  // airborne attack check: the buttons without down
constexpr uint32_t F_0609B854 = 0x0609B854u;  // airborne attack check: R0 = 1, PR popped, return
constexpr uint32_t F_0609B85C = 0x0609B85Cu;  // special fighter: command-special check (flag bit 2)
constexpr uint32_t F_0609B866 = 0x0609B866u;  // command-special check: the slot 1 test
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  // command-special check: the 0x0001 group (R4 = changed)
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  // command-special check: 0x0001 group, slot 9
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  // command-special check: 0x0001 group, slot 12
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  // command-special check: 0x0001 group, slot 13
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // command-special check: the 0x0004 group
constexpr uint32_t F_0609B92A = 0x0609B92Au;  // command-special check: 0x0004 group, slot 15
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  // command-special check: 0x0004 group, slots 8 and 9
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // command-special check: the 0x1000 test
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  // check dispatcher: past its pushes (R14 = the actor)
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  // motion step: past its pushes (R14 = the actor)
constexpr uint32_t F_0609BADC = 0x0609BADCu;  // reaction step: past its pushes (R4 = the actor)
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  // reaction step: the pending reaction's tail
constexpr uint32_t F_0609BB2A = 0x0609BB2Au;  // special fighter: control-task handler
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // control task: state 0 (R14 = task, R13 = fighter)
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // control task: state 16
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  // control task: state 16 past the new target (R0 = random)
constexpr uint32_t F_0609BC54 = 0x0609BC54u;  // special fighter: attack choice
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  // attack choice: R14 to R11 pushed, the rest pushed here
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // attack choice: R0 = |dx|
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // attack choice: R0 = |dy|
constexpr uint32_t F_0609BCF2 = 0x0609BCF2u;  // attack choice: R0 = |dz|
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // attack choice: changed word 0x1000, return
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // attack choice: both fighters on their floors
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // attack choice: held 0x90 or 0x50, return
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  // attack choice: on to the turn-toward tail
constexpr uint32_t F_0609C058 = 0x0609C058u;  // attack choice: the height cases
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // attack choice: the turn-toward tail, return
constexpr sh2_saves SAVES_0609B47E{14};       // the movement check
constexpr sh2_saves SAVES_0609B63E{14, 13, 12, 11, SH2_PR};  // the ground-attack check, then a word
constexpr sh2_saves SAVES_0609B7D6{SH2_PR};                  // the airborne attack check
constexpr sh2_saves SAVES_0609B85C{14, 13, 12, SH2_PR};      // the command-special check, then 16 bytes
constexpr sh2_saves SAVES_0609BA0C{14, SH2_PR};          // the check dispatcher, motion and reaction steps
constexpr sh2_saves SAVES_0609BB2A{14, 13, 12, SH2_PR};  // the control-task handler
constexpr sh2_saves SAVES_0609BC54{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the attack choice, then 8 bytes

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609F614 = 0x0609F614u;  // the motion step's tests past mode 26 (R0 = the mode)
constexpr uint32_t F_0609F622 = 0x0609F622u;  // the motion step from mode 30's test (T)
constexpr uint32_t F_0609F654 = 0x0609F654u;  // the motion step's mode 34 call
}  // namespace st05vs
