// Fixed addresses of the stage overlay ST071.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st071 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A2ED4u;  // 44,756 bytes

// The stage entry, the actor routine, the stage flow with its scenes and the scene commands.
constexpr uint32_t EMPTY_STEP = 0x060A2230u;     // interpreted routine past the translated code
constexpr uint32_t BG_NAME = 0x060A2248u;        // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A2251u;       // NUL-terminated name of the stage map file
constexpr uint32_t SPRITE_NAME = 0x060A225Du;    // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A2700u;       // the stage's message table
constexpr uint32_t COLOURS = 0x060A2734u;        // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x060A2934u;    // the word the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x060A2D5Cu;       // u32 per sub-task number: its handler
constexpr uint32_t CYCLE_COLOURS = 0x060A2E24u;  // u16 x 8: the colours the flow cycles
constexpr uint32_t PLACEMENT = 0x060A2E34u;      // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;    // where the stage map file is loaded
constexpr uint32_t SETUP_CASES = 0x06098330u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x06098320u;
constexpr uint32_t PRE_CASES = 0x060988F0u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988ECu;
constexpr uint32_t STEP_CASES = 0x06098E7Cu;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E6Cu;
constexpr uint32_t COMMANDS = 0x06099FE4u;  // s16 x 10: the code of commands 2..11, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x06099FDCu;
constexpr uint32_t F_06098230 = 0x06098230u;  // the actor routine
constexpr uint32_t F_06098F5E = 0x06098F5Eu;  // the actor routine: R4 = the actor, then the frame step
constexpr uint32_t F_06099194 = 0x06099194u;  // the actor routine: a motion case's call of R3
constexpr uint32_t F_06099482 = 0x06099482u;  // the actor routine: the drawing exit past MACL
constexpr uint32_t F_0609948E = 0x0609948Eu;  // pops R11 to R14 and jumps to R3
constexpr uint32_t F_060994FE = 0x060994FEu;  // pops R14 and jumps to R2
constexpr uint32_t F_06099502 = 0x06099502u;  // the actor routine's epilogue: MACL, PR, R8 to R14
constexpr uint32_t F_0609952C = 0x0609952Cu;  // the stage flow routine
constexpr uint32_t F_06099F62 = 0x06099F62u;  // scene command of actor slot R4, record R5, index R6
constexpr uint32_t F_0609A4A0 = 0x0609A4A0u;  // kind A set-up
constexpr uint32_t F_0609B024 = 0x0609B024u;  // kind A command step
constexpr uint32_t F_0609B5A4 = 0x0609B5A4u;  // kind A check routine
constexpr uint32_t F_0609B5FE = 0x0609B5FEu;  // kind A motion step
constexpr uint32_t F_0609B668 = 0x0609B668u;  // kind A reaction step
constexpr uint32_t F_0609BBA0 = 0x0609BBA0u;  // kind B set-up
constexpr uint32_t F_0609BF36 = 0x0609BF36u;  // kind B command step
constexpr uint32_t F_0609C348 = 0x0609C348u;  // kind B check routine
constexpr uint32_t F_0609C414 = 0x0609C414u;  // kind B motion step
constexpr uint32_t F_0609C472 = 0x0609C472u;  // kind B reaction step
constexpr uint32_t F_0609CD68 = 0x0609CD68u;  // kind C set-up
constexpr uint32_t F_0609D592 = 0x0609D592u;  // kind C command step
constexpr uint32_t F_0609DA3A = 0x0609DA3Au;  // kind C check routine
constexpr uint32_t F_0609DAA6 = 0x0609DAA6u;  // kind C motion step
constexpr uint32_t F_0609DB04 = 0x0609DB04u;  // kind C reaction step
constexpr uint32_t F_0609DFC8 = 0x0609DFC8u;  // kind set-up (scale 1.5)
constexpr uint32_t F_0609F058 = 0x0609F058u;  // command step
constexpr uint32_t F_0609F438 = 0x0609F438u;  // check routine
constexpr uint32_t F_0609F4B0 = 0x0609F4B0u;  // motion step
constexpr uint32_t F_0609F512 = 0x0609F512u;  // reaction step
constexpr uint32_t F_0609FCD4 = 0x0609FCD4u;  // kind set-up
constexpr uint32_t F_0609FD14 = 0x0609FD14u;  // command step: the standard recognisers
constexpr uint32_t F_0609FEDC = 0x0609FEDCu;  // check routine
constexpr uint32_t F_0609FF12 = 0x0609FF12u;  // motion step
constexpr uint32_t F_0609FF58 = 0x0609FF58u;  // reaction step
constexpr uint32_t F_060A03F4 = 0x060A03F4u;  // kind set-up
constexpr uint32_t F_060A050A = 0x060A050Au;  // command step: the standard recognisers
constexpr uint32_t F_060A06FC = 0x060A06FCu;  // check routine
constexpr uint32_t F_060A0732 = 0x060A0732u;  // motion step
constexpr uint32_t F_060A0780 = 0x060A0780u;  // reaction step
constexpr uint32_t F_060A0C1C = 0x060A0C1Cu;  // kind set-up
constexpr uint32_t F_060A0C5C = 0x060A0C5Cu;  // command step: the standard recognisers
constexpr uint32_t F_060A0E24 = 0x060A0E24u;  // check routine
constexpr uint32_t F_060A0E5A = 0x060A0E5Au;  // motion step
constexpr uint32_t F_060A0EA0 = 0x060A0EA0u;  // reaction step
constexpr uint32_t F_060A133C = 0x060A133Cu;  // kind set-up
constexpr uint32_t F_060A1416 = 0x060A1416u;  // command step: the standard recognisers
constexpr uint32_t F_060A15EE = 0x060A15EEu;  // check routine
constexpr uint32_t F_060A1624 = 0x060A1624u;  // motion step
constexpr uint32_t F_060A1674 = 0x060A1674u;  // reaction step
constexpr uint32_t F_060A1B10 = 0x060A1B10u;  // kind set-up
constexpr uint32_t F_060A1B50 = 0x060A1B50u;  // command step: the standard recognisers
constexpr uint32_t F_060A1D18 = 0x060A1D18u;  // check routine
constexpr uint32_t F_060A1D4E = 0x060A1D4Eu;  // motion step
constexpr uint32_t F_060A1D94 = 0x060A1D94u;  // reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the resources' address
constexpr sh2_saves SAVES_06098230{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // past MACL
constexpr sh2_saves SAVES_0609952C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word of locals
constexpr sh2_saves SAVES_06099F62{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two words of locals
// ---- Kind A: its action starters, motion modes 26 to 29, input checks, command step, frame steps,
// computer control and exit task ----
constexpr uint32_t F_0609A4AE = 0x0609A4AEu;     // kind A starter: action 23 (the dash)
constexpr uint32_t F_0609A4E0 = 0x0609A4E0u;     // kind A starter: action 24
constexpr uint32_t F_0609A51A = 0x0609A51Au;     // kind A starter: action 161
constexpr uint32_t F_0609A562 = 0x0609A562u;     // kind A starter: action 184 (its own reaction)
constexpr uint32_t F_0609A596 = 0x0609A596u;     // kind A starter: action 216
constexpr uint32_t F_0609A628 = 0x0609A628u;     // kind A starter: action 217
constexpr uint32_t F_0609A672 = 0x0609A672u;     // kind A starter: action 218
constexpr uint32_t F_0609A6A6 = 0x0609A6A6u;     // kind A starter: action 219
constexpr uint32_t F_0609A6DA = 0x0609A6DAu;     // kind A starter: action 222, the slow throw
constexpr uint32_t F_0609A708 = 0x0609A708u;     // kind A starter: action 222, the fast throw
constexpr uint32_t F_0609A76C = 0x0609A76Cu;     // kind A starter: action 221 (64 points)
constexpr uint32_t F_0609A7A8 = 0x0609A7A8u;     // kind A motion mode 26
constexpr uint32_t F_0609A860 = 0x0609A860u;     // kind A motion mode 26: the landing tail
constexpr uint32_t F_0609A8C0 = 0x0609A8C0u;     // kind A motion mode 27
constexpr uint32_t F_0609A924 = 0x0609A924u;     // kind A motion mode 28
constexpr uint32_t F_0609ABAC = 0x0609ABACu;     // kind A motion mode 29
constexpr uint32_t F_0609AC66 = 0x0609AC66u;     // kind A motion mode 29: the spark height
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;     // kind A motion mode 29: the second spark's height
constexpr uint32_t F_0609AD60 = 0x0609AD60u;     // kind A motion mode 29: the bursts
constexpr uint32_t F_0609B03E = 0x0609B03Eu;     // kind A command step from slot 10 on
constexpr uint32_t F_0609B072 = 0x0609B072u;     // kind A movement check
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;     // kind A movement check: the standing turn
constexpr uint32_t F_0609B138 = 0x0609B138u;     // kind A movement check: the turn test of facing 1 on
constexpr uint32_t F_0609B222 = 0x0609B222u;     // kind A dash-and-attack check
constexpr uint32_t F_0609B398 = 0x0609B398u;     // kind A guard-attack check
constexpr uint32_t F_0609B442 = 0x0609B442u;     // kind A special-move check
constexpr uint32_t F_0609B480 = 0x0609B480u;     // kind A special-move check: slot 8
constexpr uint32_t F_0609B48E = 0x0609B48Eu;     // kind A special-move check: slot 8's second button
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;     // kind A special-move check: the tail after action 219
constexpr uint32_t F_0609B526 = 0x0609B526u;     // kind A special-move check: slot 15 on
constexpr uint32_t F_0609B552 = 0x0609B552u;     // kind A special-move check: button 0x1000 on
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;     // kind A input checks after the movement check
constexpr uint32_t F_0609B604 = 0x0609B604u;     // kind A motion step: the mode dispatch
constexpr uint32_t F_0609B63A = 0x0609B63Au;     // kind A motion step: the re-run test
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;     // kind A reaction step: reaction 184
constexpr uint32_t F_0609B6BC = 0x0609B6BCu;     // kind A control task
constexpr uint32_t F_0609B7C8 = 0x0609B7C8u;     // kind A move chooser
constexpr sh2_saves SAVES_0609A3FE{14, SH2_PR};  // the exit control task
constexpr sh2_saves SAVES_0609A4AE{14, SH2_PR};  // every kind A starter
constexpr sh2_saves SAVES_0609A924{14, 13, 12, SH2_PR, SH2_MACL};                // motion mode 28
constexpr sh2_saves SAVES_0609ABAC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, one local
constexpr sh2_saves SAVES_0609AC00{14, 13};  // popped before a jump through R2
constexpr sh2_saves SAVES_0609B024{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B072{14};
constexpr sh2_saves SAVES_0609B222{14, 13, 12, 11, SH2_PR};  // then a word for the held directions
constexpr sh2_saves SAVES_0609B398{SH2_PR};                  // then a word for the held word
constexpr sh2_saves SAVES_0609B442{14, 13, 12, 11, SH2_PR};  // then a longword local
constexpr sh2_saves SAVES_0609B5A4{14, SH2_PR};  // the input checks, the motion and reaction steps
constexpr sh2_saves SAVES_0609B6BC{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609B7B2{14, 13, 12};  // what the control task's end pops past PR
constexpr sh2_saves SAVES_0609B7C8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
// Kinds B and C: the per-kind set-ups, action starters, motion modes, per-frame routines, choosers and
// computer-control tasks.
constexpr uint32_t F_0609BBAE = 0x0609BBAEu;  // kind B: action 23, the run
constexpr uint32_t F_0609BBE4 = 0x0609BBE4u;  // kind B: action 24, the back hop
constexpr uint32_t F_0609BC1E = 0x0609BC1Eu;  // kind B: idle variation, action 32
constexpr uint32_t F_0609BC50 = 0x0609BC50u;  // kind B: idle variation, action 11
constexpr uint32_t F_0609BC7C = 0x0609BC7Cu;  // kind B: idle variation, action 64
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // kind B: the starters' common tail (action R3, mode 2)
constexpr uint32_t F_0609BCA8 = 0x0609BCA8u;  // kind B: action 184 onto the floor
constexpr uint32_t F_0609BD08 = 0x0609BD08u;  // kind B: low attack 168
constexpr uint32_t F_0609BD40 = 0x0609BD40u;  // kind B: low attack 171
constexpr uint32_t F_0609BD78 = 0x0609BD78u;  // kind B: slide 169
constexpr uint32_t F_0609BDB6 = 0x0609BDB6u;  // kind B: special 216
constexpr uint32_t F_0609BDEC = 0x0609BDECu;  // kind B: motion mode 26
constexpr uint32_t F_0609BE60 = 0x0609BE60u;  // kind B: motion mode 27
constexpr uint32_t F_0609BE96 = 0x0609BE96u;  // kind B: motion mode 28
constexpr uint32_t F_0609BEF8 = 0x0609BEF8u;  // kind B: motion mode 29
constexpr uint32_t F_0609BF58 = 0x0609BF58u;  // kind B: movement chooser
constexpr uint32_t F_0609C0E4 = 0x0609C0E4u;  // kind B: ground attack chooser
constexpr uint32_t F_0609C270 = 0x0609C270u;  // kind B: air attack chooser
constexpr uint32_t F_0609C2E2 = 0x0609C2E2u;  // kind B: special-command chooser
constexpr uint32_t F_0609CD76 = 0x0609CD76u;  // kind C: action 23, the run
constexpr uint32_t F_0609CDA8 = 0x0609CDA8u;  // kind C: action 24, the back hop
constexpr uint32_t F_0609CDD6 =
    0x0609CDD6u;  // a starter's tail: R3 at R14 + R0, R2 at R14 + R0 + 12, pops PR, R14
constexpr uint32_t F_0609CDE2 = 0x0609CDE2u;         // kind C: low shot 168
constexpr uint32_t F_0609CE14 = 0x0609CE14u;         // kind C: action 184 onto the floor
constexpr uint32_t F_0609CE48 = 0x0609CE48u;         // kind C: slide 216
constexpr uint32_t F_0609CE74 = 0x0609CE74u;         // a starter's end: pops PR and R14, returns
constexpr uint32_t F_0609CE7A = 0x0609CE7Au;         // kind C: slide 217
constexpr uint32_t F_0609CEE4 = 0x0609CEE4u;         // kind C: paid action 220, the power object
constexpr uint32_t F_0609CF30 = 0x0609CF30u;         // kind C: paid action 219, the stream
constexpr uint32_t F_0609CF6E = 0x0609CF6Eu;         // kind C: motion mode 26
constexpr uint32_t F_0609D0EC = 0x0609D0ECu;         // kind C: motion mode 27
constexpr uint32_t F_0609D1E4 = 0x0609D1E4u;         // kind C: motion mode 28
constexpr uint32_t F_0609D432 = 0x0609D432u;         // kind C: motion mode 29
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;         // pops PR, R13 and R14, returns
constexpr uint32_t F_0609D61C = 0x0609D61Cu;         // kind C: movement chooser
constexpr uint32_t F_0609D792 = 0x0609D792u;         // kind C: ground attack chooser
constexpr uint32_t F_0609D8D8 = 0x0609D8D8u;         // kind C: air attack chooser
constexpr uint32_t F_0609D936 = 0x0609D936u;         // kind C: special-command chooser
constexpr uint32_t F_0609DC80 = 0x0609DC80u;         // kind C: computer attack chooser
constexpr sh2_saves SAVES_0609D592{14, 13, SH2_PR};  // kind C: command step
constexpr uint32_t F_0609CA30 = 0x0609CA30u;         // kind B: computer attack chooser
constexpr sh2_saves SAVES_0609C512{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind B: control task
constexpr sh2_saves SAVES_0609CA30{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};      // kind B: attack chooser, 8 bytes below
constexpr sh2_saves SAVES_0609BF58{14};                      // kinds B and C: movement chooser
constexpr sh2_saves SAVES_0609C0E4{14, 13, 12, 11, SH2_PR};  // kinds B and C: ground attack chooser
constexpr sh2_saves SAVES_0609C270{SH2_PR};              // kinds B and C: air attack chooser (a local below)
constexpr sh2_saves SAVES_0609D936{14, 13, 12, SH2_PR};  // kind C: special-command chooser
constexpr sh2_saves SAVES_0609CF6E{14, 13, SH2_PR, SH2_MACL};      // kind C: motion mode 26
constexpr sh2_saves SAVES_0609D1E4{14, 13, 12, SH2_PR, SH2_MACL};  // kind C: mode 28, then the power below
constexpr sh2_saves SAVES_0609D432{14, 13, SH2_PR, SH2_MACL};      // kind C: mode 29, then the power below
constexpr sh2_saves SAVES_0609DB56{14, 13, 12, SH2_PR};            // kind C: control task
constexpr sh2_saves SAVES_0609DC80{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // kind C: attack chooser, 4 bytes below
constexpr sh2_saves SAVES_0609BF36{14, SH2_PR};          // kind B: command step, starters, motion step
constexpr sh2_saves SAVES_0609BDB4{14};  // kind B: the last pop before the fall into the next routine
constexpr sh2_saves SAVES_0609C348{14, 13, SH2_PR};  // kind B: input checks

// ---- The fighter kind of the stage's first part (its action starters, motion modes 17 and 26 to 28,
// button actions, computer control and the effect object its attacks spawn), the walker kinds and the
// actor control tasks ----
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;     // fighter: action 184 onto the floor
constexpr uint32_t F_0609E00A = 0x0609E00Au;     // fighter: action 161, the volley
constexpr uint32_t F_0609E03C = 0x0609E03Cu;     // fighter: action 176, the air attack
constexpr uint32_t F_0609E05E = 0x0609E05Eu;     // fighter: action 216, the charged beam (64 points)
constexpr uint32_t F_0609E0A0 = 0x0609E0A0u;     // fighter: motion mode 17, the break-up
constexpr uint32_t F_0609E36E = 0x0609E36Eu;     // pops R14, returns
constexpr uint32_t F_0609E3BC = 0x0609E3BCu;     // fighter: motion mode 26, the volley
constexpr uint32_t F_0609E818 = 0x0609E818u;     // fighter: motion mode 26, frames 5 and 6
constexpr uint32_t F_0609E94A = 0x0609E94Au;     // fighter: motion mode 27, the air attack
constexpr uint32_t F_0609EA54 = 0x0609EA54u;     // fighter: motion mode 28, the charged beam
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;     // fighter: motion mode 28, the charge's button test
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;     // fighter: motion mode 28, the camera point's right clamp
constexpr uint32_t F_0609F07A = 0x0609F07Au;     // fighter: ground movement input
constexpr uint32_t F_0609F216 = 0x0609F216u;     // fighter: attack buttons
constexpr uint32_t F_0609F224 = 0x0609F224u;     // fighter: attack buttons past the first pushes
constexpr uint32_t F_0609F328 = 0x0609F328u;     // pops PR, R12, R13 and R14, returns
constexpr uint32_t F_0609F332 = 0x0609F332u;     // fighter: guard and evade
constexpr uint32_t F_0609F3DE = 0x0609F3DEu;     // fighter: command special
constexpr uint32_t F_0609F598 = 0x0609F598u;     // fighter: computer-control task
constexpr uint32_t F_0609F768 = 0x0609F768u;     // fighter: computer attack choice
constexpr uint32_t F_0609FA04 = 0x0609FA04u;     // effect object: per-frame handler
constexpr uint32_t F_0609FBE4 = 0x0609FBE4u;     // effect object: spawner
constexpr sh2_saves SAVES_0609DFD6{14, SH2_PR};  // the fighter's starters and frame routines
constexpr sh2_saves SAVES_0609E0A0{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};        // mode 17, then a local
constexpr sh2_saves SAVES_0609E3BC{14, 13, 12, 11, SH2_PR, SH2_MACL};            // mode 26
constexpr sh2_saves SAVES_0609E94A{14, SH2_PR, SH2_MACL};                        // mode 27
constexpr sh2_saves SAVES_0609EA54{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 28, then a local
constexpr sh2_saves SAVES_0609F216{14, 13, 12, SH2_PR};  // attack buttons (PR pushed past 0609F224), a local
constexpr sh2_saves SAVES_0609F332{SH2_PR};              // guard and evade, then a local
constexpr sh2_saves SAVES_0609F3DE{14, 13, SH2_PR};      // command special
constexpr sh2_saves SAVES_0609F598{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // control task; attack choice + 12
constexpr sh2_saves SAVES_0609FA04{14, 13, 12, SH2_PR, SH2_MACL};      // effect object handler
constexpr sh2_saves SAVES_0609FBE4{14, 13, SH2_PR};                    // effect object spawner
constexpr sh2_saves SAVES_0609E36E{14};                                // what the shared pop of R14 finds

// The walker kinds 1 to 4 and the walker kind: their reaction tables, the entries their routines call
// and the frames of their routines.
constexpr uint32_t WALK1_REACTIONS = 0x0609FFA0u;   // s16 x 18: walker 1's handler of reactions 2..19
constexpr uint32_t WALK1_REACT_BASE = 0x0609FF94u;  // from here
constexpr uint32_t WALK2_REACTIONS = 0x060A07C8u;   // the same of walker 2
constexpr uint32_t WALK2_REACT_BASE = 0x060A07BCu;
constexpr uint32_t WALK3_REACTIONS = 0x060A0EE8u;  // the same of walker 3
constexpr uint32_t WALK3_REACT_BASE = 0x060A0EDCu;
constexpr uint32_t WALK4_REACTIONS = 0x060A16BCu;  // the same of walker 4
constexpr uint32_t WALK4_REACT_BASE = 0x060A16B0u;
constexpr uint32_t WALK5_REACTIONS = 0x060A1DDCu;  // the same of the walker kind
constexpr uint32_t WALK5_REACT_BASE = 0x060A1DD0u;
constexpr uint32_t F_0609FCE2 = 0x0609FCE2u;             // walker 1: the straight walk (action 23)
constexpr uint32_t F_0609FD38 = 0x0609FD38u;             // walker 1: the directional walk step
constexpr uint32_t F_0609FE74 = 0x0609FE74u;             // walker 1: the move-input check
constexpr uint32_t F_0609FED0 = 0x0609FED0u;             // pops PR, R13 and R14, returns
constexpr uint32_t F_060A0402 = 0x060A0402u;             // walker 2: the straight walk
constexpr uint32_t F_060A0434 = 0x060A0434u;             // walker 2: jump B (action 162)
constexpr uint32_t F_060A0478 = 0x060A0478u;             // walker 2: jump A (action 160)
constexpr uint32_t F_060A04BC = 0x060A04BCu;             // walker 2: the jump motion of mode 26
constexpr uint32_t F_060A0548 = 0x060A0548u;             // walker 2: the directional walk step
constexpr uint32_t F_060A0684 = 0x060A0684u;             // walker 2: the move-input check
constexpr uint32_t F_060A0C2A = 0x060A0C2Au;             // walker 3: the straight walk
constexpr uint32_t F_060A0C80 = 0x060A0C80u;             // walker 3: the directional walk step
constexpr uint32_t F_060A0DBC = 0x060A0DBCu;             // walker 3: the move-input check
constexpr uint32_t F_060A134A = 0x060A134Au;             // walker 4: the straight walk
constexpr uint32_t F_060A137C = 0x060A137Cu;             // walker 4: the jump (action 160)
constexpr uint32_t F_060A13C0 = 0x060A13C0u;             // walker 4: the jump motion of mode 26
constexpr uint32_t F_060A144C = 0x060A144Cu;             // walker 4: the directional walk step
constexpr uint32_t F_060A1588 = 0x060A1588u;             // walker 4: the move-input check
constexpr uint32_t F_060A1B1E = 0x060A1B1Eu;             // walker kind: the straight walk
constexpr uint32_t F_060A1B34 = 0x060A1B34u;             // walker kind: the straight walk's tail
constexpr uint32_t F_060A1B74 = 0x060A1B74u;             // walker kind: the directional walk step
constexpr uint32_t F_060A1CB0 = 0x060A1CB0u;             // walker kind: the move-input check
constexpr uint32_t F_060A1E08 = 0x060A1E08u;             // a jump to the routine in R3
constexpr uint32_t F_060A1AD4 = 0x060A1AD4u;             // pops R12, R13 and R14, jumps to R3
constexpr sh2_saves SAVES_060A1B1E{14, SH2_PR};          // the walkers' setters, input and motion steps
constexpr sh2_saves SAVES_060A1B74{14, 13, SH2_PR};      // the walkers' walk steps and move-input checks
constexpr sh2_saves SAVES_060A0684{14, 13, 12, SH2_PR};  // walker 2's move-input check

// Named by the shared bodies of guest/common.
// The standing turn of ST071.BIN's movement check (0609B0E4), which another stage holds.
constexpr sh2_saves SAVES_0609B0E4{14};       // the check's frame it pops
constexpr uint32_t F_0609A93A = 0x0609A93Au;  // mode 28 at its second shot's test (R12 = 0 again)
constexpr uint32_t F_0609B6DC = 0x0609B6DCu;  //   its fighter's test past the state's (T, R4 = 48)
constexpr uint32_t F_0609B704 = 0x0609B704u;  // its state dispatch (R0 = the state, T = state 0)
constexpr uint32_t F_0609B744 = 0x0609B744u;  // its retarget timer of state 16 (T = above 0)
constexpr uint32_t F_0609B782 = 0x0609B782u;  // state 16 past the retarget (T = no target)
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  // its end past PR's pop: the record freed
constexpr uint32_t F_0609B386 = 0x0609B386u;  // the dash-and-attack check's exit with R0 = 0
constexpr uint32_t F_0609B478 = 0x0609B478u;  // the check from slot 8's test on (R0 = 322, R5 = 4)
constexpr uint32_t F_0609B4AA = 0x0609B4AAu;  // the check's slot-10 moves on (T = button 0x0001 clear)
constexpr uint32_t F_0609AA38 = 0x0609AA38u;  // the first shot's sound, then the second shot's test
constexpr uint32_t F_0609AA78 = 0x0609AA78u;  // the second shot's set-up after its first block clear
constexpr uint32_t F_0609AAE8 = 0x0609AAE8u;  // the second shot's fields from its height on
constexpr uint32_t F_0609AB08 = 0x0609AB08u;  // the second shot's fields from its accelerations on
constexpr uint32_t F_0609ACA8 =
    0x0609ACA8u;  // the first spark's +46 from R3 (R0 = 46, R3 = the actor's +174)
constexpr uint32_t F_0609AD12 = 0x0609AD12u;  // the second spark's height (R0 = cos / 512, R2 = request + 42)
constexpr uint32_t F_0609AD28 = 0x0609AD28u;  // the second spark from its animation byte on
constexpr uint32_t F_0609AE10 = 0x0609AE10u;  // step 1 from its last burst on
constexpr uint32_t F_0609AE50 = 0x0609AE50u;  // step 1's early end on a newly pressed button (R0 = 420)
constexpr uint32_t F_0609AE82 = 0x0609AE82u;  // step 2 (R0 = 87, R8 = 0, R9 = 0x100)
constexpr uint32_t F_0609AEC0 = 0x0609AEC0u;  // the shot's set-up after its position and motion blocks
constexpr uint32_t F_0609AF7C = 0x0609AF7Cu;  // the shot's stat copy on (R5 = R13 = the shot)
constexpr uint32_t F_0609AFEE = 0x0609AFEEu;  // the recoil update of step 2
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // the run past its reset
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  // the back hop, R14 pushed
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  // action 11 past its reset
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // action 184's stores past the action byte
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // action 168's stores
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // the slide past its pushes
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // the slide's last pop, then action 216
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  // the special's last pop, then motion mode 26
constexpr uint32_t F_0609C430 = 0x0609C430u;  // the motion step's call of GAME.BIN's common step
constexpr sh2_saves SAVES_0609BBAE{14, SH2_PR};  // every starter, the reaction and motion steps
constexpr uint32_t F_0609CDB0 = 0x0609CDB0u;     // the back hop's first call slot: R14 = R4, on past the call
constexpr uint32_t F_0609CEF4 = 0x0609CEF4u;     // action 220 past the cost's load (R5 = it, unshifted)
constexpr uint32_t F_0609D088 = 0x0609D088u;     // mode 26's effect part
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;     // mode 28 past its first two pushes
constexpr uint32_t F_0609D294 = 0x0609D294u;     // mode 28 at the effect request (R1 = X, R3 = s x scale)
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;     // mode 28 at the power object's allocation
constexpr uint32_t F_0609D3A0 = 0x0609D3A0u;     // mode 28 at the power word (R3 = the power)
constexpr uint32_t F_0609D468 = 0x0609D468u;     // mode 29's end: P dropped, popped, the jump to R1
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;     // mode 29 past the allocation (T = it failed)
constexpr uint32_t F_0609D536 = 0x0609D536u;     // mode 29 at the object's facing (R3 = the facing)
constexpr uint32_t F_0609D576 = 0x0609D576u;     // mode 29 at the object's owner link
constexpr uint32_t F_0609D66C = 0x0609D66Cu;     // the chooser from the jump's delay slot (R14 popped)
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;     // the chooser at the crouched turn to facing 0 (T)
constexpr uint32_t F_0609D718 = 0x0609D718u;     // the chooser's stance rules (R0 = the stance's offset)
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;     // its last rule
constexpr uint32_t F_0609D90E = 0x0609D90Eu;     // the air chooser at the setter's call (R3)
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;     // the motion step after a mode's call
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;     // the motion step's re-run test on R0
constexpr uint32_t F_0609DB14 = 0x0609DB14u;     // the reaction step past its first range test
constexpr uint32_t F_0609DB22 = 0x0609DB22u;     // the reaction step at the recovery's button test
constexpr uint32_t F_0609DB54 = 0x0609DB54u;     // R14 popped, then the control task
constexpr uint32_t F_0609DB56 = 0x0609DB56u;     // the control task, R4 = its record
constexpr uint32_t F_0609DB5E = 0x0609DB5Eu;     // the control task at its PR push (R14 to R12 pushed)
constexpr uint32_t F_0609DB9E = 0x0609DB9Eu;     // the control task at the event byte R3's test
constexpr uint32_t F_0609DC98 = 0x0609DC98u;     // the chooser after the success roll (R0)
constexpr uint32_t F_0609DCB0 = 0x0609DCB0u;     // the chooser: dx's delay slot (R4 -= R3, R0 = dx)
constexpr uint32_t F_0609DD10 = 0x0609DD10u;     // the chooser: the other depth line's end (T)
constexpr uint32_t F_0609DE16 = 0x0609DE16u;     // the chooser: slot 10 completed, the third word 4
constexpr uint32_t F_0609DE46 = 0x0609DE46u;     // the chooser: the turn, then the end
constexpr uint32_t F_0609DE76 = 0x0609DE76u;     // the chooser: R2 and 4 stored at the fighter + R0, turn
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;     // the chooser: the far case, then the chain
constexpr uint32_t F_0609DF36 = 0x0609DF36u;     // the chooser: 0x20 and 4 at the fighter + R0, turn
constexpr uint32_t F_0609DFAE = 0x0609DFAEu;     // the chooser's turning exit
constexpr sh2_saves SAVES_0609CD76{14, SH2_PR};  // the setters, modes 27, the frame steps
constexpr sh2_saves SAVES_0609D61C{14};          // the movement chooser
constexpr sh2_saves SAVES_0609D792{14, 13, 12, 11, SH2_PR};  // the ground attack chooser
constexpr sh2_saves SAVES_0609D8D8{SH2_PR};                  // the air chooser (a local below)
constexpr uint32_t F_0609FE90 = 0x0609FE90u;                 // walker 1: the check's +X request
constexpr uint32_t F_0609FF02 = 0x0609FF02u;                 // walker 1: the input step's bit-1 decision
constexpr uint32_t F_060A0464 = 0x060A0464u;                 // walker 2: jump B past its X speed (R0 = 136)
constexpr uint32_t F_060A05D4 = 0x060A05D4u;  // walker 2: the walk step's 0x0040 branch (R13 = 0)
constexpr uint32_t F_060A063E = 0x060A063Eu;  // walker 2: the walk step's end on T (none of 0x88C0 held)
constexpr uint32_t F_060A0738 = 0x060A0738u;  // walker 2: the motion step past its prologue
constexpr uint32_t F_060A075C = 0x060A075Cu;  // walker 2: the motion step's re-run
constexpr uint32_t F_060A0796 = 0x060A0796u;  // walker 2: the reaction step's penalty store
constexpr uint32_t F_060A0D06 = 0x060A0D06u;  // walker 3: the walk step's 0x0040 test
constexpr uint32_t F_060A0D16 = 0x060A0D16u;  // walker 3: the walk step's facing 1
constexpr uint32_t F_060A0D64 = 0x060A0D64u;  // walker 3: the walk step's depth stop (R2 = 0x8800, R3 = held)
constexpr uint32_t F_060A0DD6 = 0x060A0DD6u;  // walker 3: the check's +X request (R13 = 0)
constexpr uint32_t F_060A13A4 = 0x060A13A4u;  // walker 4: the jump at its crouch store (R0 = 272, R2 = 0)
constexpr uint32_t F_060A13B0 = 0x060A13B0u;  // walker 4: the jump at its height speed's store (R0 = 140)
constexpr uint32_t F_060A1464 = 0x060A1464u;  // walker 4: the walk step from the action test
constexpr uint32_t F_060A1496 = 0x060A1496u;  // walker 4: the walk step's action-22 decision
constexpr uint32_t F_060A14CA = 0x060A14CAu;  // walker 4: the walk step's facing 0
constexpr uint32_t F_060A14F6 = 0x060A14F6u;  // walker 4: the walk step's depth speed
constexpr uint32_t F_060A1522 = 0x060A1522u;  // walker 4: the walk step's end
constexpr uint32_t F_060A1616 = 0x060A1616u;  // walker 4: the input step's check call
constexpr uint32_t F_060A1618 = 0x060A1618u;  // walker 4: that call's delay slot (R0 = the result)
constexpr uint32_t F_060A1646 = 0x060A1646u;  // walker 4: the motion step past its motion call
constexpr uint32_t F_060A169C = 0x060A169Cu;  // walker 4: the reaction step's dispatch
constexpr uint32_t F_060A1B98 = 0x060A1B98u;  // walker kind: the walk step's pad start
constexpr uint32_t F_060A1BC4 = 0x060A1BC4u;  // walker kind: the walk step's depth clamp
constexpr uint32_t F_060A1C08 = 0x060A1C08u;  // walker kind: the walk step's facing 1
constexpr uint32_t F_060A1C4C = 0x060A1C4Cu;  // walker kind: the walk step, no X held
constexpr uint32_t F_060A1C70 = 0x060A1C70u;  // walker kind: the walk step's stand (R4 = the actor)
constexpr uint32_t F_060A1CE0 = 0x060A1CE0u;  // walker kind: the check's -X request
constexpr uint32_t F_060A1D16 = 0x060A1D16u;  // walker kind: R0 = 0, then the input step
constexpr uint32_t F_060A1D4C = 0x060A1D4Cu;  // walker kind: R14 popped, then the motion step
constexpr uint32_t F_060A1DA4 = 0x060A1DA4u;  // walker kind: the reaction step's penalty
constexpr uint32_t F_060A1DBE = 0x060A1DBEu;  // walker kind: the reaction step's dispatch
constexpr uint32_t F_0609FFD6 = 0x0609FFD6u;  // walker 1's control task
constexpr uint32_t F_060A0266 = 0x060A0266u;  // walker 1's control task: the slot-2 credit, untested
constexpr uint32_t F_060A07FE = 0x060A07FEu;  // walker 2's control task
constexpr uint32_t F_060A083C = 0x060A083Cu;  // walker 2's control task: the event-byte decision
constexpr uint32_t F_060A08A6 = 0x060A08A6u;  // walker 2's control task: state 0
constexpr uint32_t F_060A08A8 = 0x060A08A8u;  // walker 2's control task: state 0's test of R0
constexpr uint32_t F_060A0906 = 0x060A0906u;  // walker 2's control task: state 1 past its test
constexpr uint32_t F_060A0B10 = 0x060A0B10u;  // walker 2's control task: state 34's -X window
constexpr uint32_t F_060A0B6E = 0x060A0B6Eu;  // walker 2's control task: state 34's depth test
constexpr uint32_t F_060A0F1E = 0x060A0F1Eu;  // walker 3's control task
constexpr uint32_t F_060A1056 = 0x060A1056u;  // walker 3's control task: an inner entry
constexpr uint32_t F_060A10DE = 0x060A10DEu;  // walker 3's control task: an inner entry
constexpr uint32_t F_060A10EE = 0x060A10EEu;  // walker 3's control task: an inner entry
constexpr uint32_t F_060A117C = 0x060A117Cu;  // walker 3's control task: state 18's pad store (R2 = 0x40)
constexpr uint32_t F_060A11AE = 0x060A11AEu;  // walker 3's control task: the slot-2 credit, untested
constexpr uint32_t F_060A16F2 = 0x060A16F2u;  // the actor control task
constexpr uint32_t F_060A16FC = 0x060A16FCu;  // the actor control task: an inner entry
constexpr uint32_t F_060A172C = 0x060A172Cu;  // the actor control task: an inner entry
constexpr uint32_t F_060A175C = 0x060A175Cu;  // the actor control task: an inner entry
constexpr uint32_t F_060A17FC = 0x060A17FCu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1830 = 0x060A1830u;  // the actor control task: an inner entry
constexpr uint32_t F_060A183C = 0x060A183Cu;  // the actor control task: an inner entry
constexpr uint32_t F_060A186E = 0x060A186Eu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1874 = 0x060A1874u;  // the actor control task: an inner entry
constexpr uint32_t F_060A18A2 = 0x060A18A2u;  // the actor control task: an inner entry
constexpr uint32_t F_060A18C8 = 0x060A18C8u;  // the actor control task: an inner entry
constexpr uint32_t F_060A18CE = 0x060A18CEu;  // the actor control task: an inner entry
constexpr uint32_t F_060A18FA = 0x060A18FAu;  // the actor control task: an inner entry
constexpr uint32_t F_060A193E = 0x060A193Eu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1948 = 0x060A1948u;  // the actor control task: an inner entry
constexpr uint32_t F_060A1974 = 0x060A1974u;  // the actor control task: an inner entry
constexpr uint32_t F_060A19AA = 0x060A19AAu;  // the actor control task: an inner entry
constexpr uint32_t F_060A19E6 = 0x060A19E6u;  // the actor control task: an inner entry
constexpr uint32_t F_060A19EE = 0x060A19EEu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1A08 =
    0x060A1A08u;  // the actor control task: state 34's -X distance call's delay slot
constexpr uint32_t F_060A1A1E = 0x060A1A1Eu;  // the actor control task: an inner entry
constexpr uint32_t F_060A1A62 = 0x060A1A62u;  // the actor control task: an inner entry
constexpr uint32_t F_060A1A74 = 0x060A1A74u;  // the actor control task: an inner entry
constexpr uint32_t F_060A1AA4 = 0x060A1AA4u;  // the actor control task: an inner entry
constexpr uint32_t F_060A1E12 = 0x060A1E12u;  // the second actor control task
constexpr uint32_t F_060A1EC4 = 0x060A1EC4u;  // the second actor control task: state 0 past its test
constexpr uint32_t F_060A1FB2 = 0x060A1FB2u;  // the second actor control task: state 16's success roll
constexpr uint32_t F_060A1FC2 = 0x060A1FC2u;  // the second actor control task: state 16's press
constexpr uint32_t F_060A1E3A = 0x060A1E3Au;  // the second actor control task: an inner entry
constexpr uint32_t F_060A1E7A = 0x060A1E7Au;  // the second actor control task: an inner entry
constexpr uint32_t F_060A1F70 = 0x060A1F70u;  // the second actor control task: an inner entry
constexpr uint32_t F_060A1F88 = 0x060A1F88u;  // the second actor control task: an inner entry
constexpr uint32_t F_060A212C = 0x060A212Cu;  // the second control task: state 34's window decision
constexpr uint32_t F_060A217C = 0x060A217Cu;  // the second actor control task: an inner entry
constexpr uint32_t F_060A2192 = 0x060A2192u;  // the second control task: the side's store
constexpr uint32_t F_060A21DE = 0x060A21DEu;  // the second actor control task: an inner entry

constexpr uint32_t F_0609D070 = 0x0609D070u;  // mode 26: the thrown object's scale store (R0 = 164, R3)
constexpr uint32_t F_0609D090 = 0x0609D090u;  // mode 26: the effects from the X store (R3 the offset)
constexpr uint32_t F_0609D2B0 = 0x0609D2B0u;  // mode 28: the request's height store (R1 the height)
constexpr uint32_t F_0609D448 = 0x0609D448u;  // mode 29: the body past the pushes (R0 = 180, R2, R3)
}  // namespace st071
