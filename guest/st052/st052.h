// Fixed addresses of the stage overlay ST052.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st052 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A5E9Cu;  // 56,988 bytes

// The stage entry and the actor routine.
constexpr uint32_t EMPTY_STEP = 0x060A4230u;   // interpreted kind routine, also a system task's pointer
constexpr uint32_t BG_NAME = 0x060A423Cu;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x060A4245u;  // file name: screen layout record
constexpr uint32_t SPRITE_NAME = 0x060A4251u;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x060A5504u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A5584u;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x060A5784u;  // character-data record of the sprite characters
constexpr uint32_t SUBTASKS = 0x060A5CF0u;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x060A5DBCu;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t BG_PART3 = 0x25E51000u;     // where the background's third image part goes
constexpr uint32_t SETUP_CASES = 0x06098328u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x06098318u;
constexpr uint32_t PRE_CASES = 0x060988E8u;  // s16 x 84: command-step case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988E4u;
constexpr uint32_t STEP_CASES = 0x06098E74u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E64u;
constexpr uint32_t F_06098228 = 0x06098228u;  // the actor routine
constexpr uint32_t F_06099524 = 0x06099524u;  // the scene routine
constexpr uint32_t F_0609B7D8 = 0x0609B7D8u;  // set-up of a kind: parameter block 0x0609394C
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  // the halfword R2 at R4 + R0, then the return
constexpr uint32_t F_0609BB20 = 0x0609BB20u;  // command-recogniser update of the stage's own kind
constexpr uint32_t F_0609BF18 = 0x0609BF18u;  // check routine of the stage's own kind
constexpr uint32_t F_0609BFC8 = 0x0609BFC8u;  // motion routine of the stage's own kind
constexpr uint32_t F_0609C030 = 0x0609C030u;  // reaction step of the stage's own kind
constexpr uint32_t F_0609C808 = 0x0609C808u;  // set-up of a kind: parameter block 0x06093ECC
constexpr uint32_t F_0609CD70 = 0x0609CD70u;  // command-recogniser update of a kind
constexpr uint32_t F_0609D068 = 0x0609D068u;  // check routine of a kind
constexpr uint32_t F_0609D0C6 = 0x0609D0C6u;  // motion routine of a kind
constexpr uint32_t F_0609D10C = 0x0609D10Cu;  // reaction step of a kind: the shared reaction dispatch
constexpr uint32_t F_0609D67C = 0x0609D67Cu;  // set-up of a kind: parameter block 0x06093F4C
constexpr uint32_t F_0609DE7C = 0x0609DE7Cu;  // command-recogniser update of a kind
constexpr uint32_t F_0609E458 = 0x0609E458u;  // check routine of a kind
constexpr uint32_t F_0609E4C6 = 0x0609E4C6u;  // motion routine of a kind
constexpr uint32_t F_0609E524 = 0x0609E524u;  // reaction step of a kind
constexpr uint32_t F_0609ECC0 = 0x0609ECC0u;  // set-up of a kind: parameter block 0x0609358C
constexpr uint32_t F_0609F056 = 0x0609F056u;  // command-recogniser update of a kind
constexpr uint32_t F_0609F468 = 0x0609F468u;  // check routine of a kind
constexpr uint32_t F_0609F534 = 0x0609F534u;  // motion routine of a kind
constexpr uint32_t F_0609F592 = 0x0609F592u;  // reaction step of a kind
constexpr uint32_t F_0609FE88 = 0x0609FE88u;  // set-up of a kind: parameter block 0x06093C0C
constexpr uint32_t F_060A15EC = 0x060A15ECu;  // command-recogniser update of a kind
constexpr uint32_t F_060A187C = 0x060A187Cu;  // check routine of a kind
constexpr uint32_t F_060A18F0 = 0x060A18F0u;  // motion routine of a kind
constexpr uint32_t F_060A197A = 0x060A197Au;  // reaction step of a kind (points to 9999)
constexpr uint32_t F_060A22B0 = 0x060A22B0u;  // set-up of a kind: parameter block 0x060937CC
constexpr uint32_t F_060A3958 = 0x060A3958u;  // command-recogniser update of a kind
constexpr uint32_t F_060A3D04 = 0x060A3D04u;  // check routine of a kind
constexpr uint32_t F_060A3D5C = 0x060A3D5Cu;  // motion routine of a kind
constexpr uint32_t F_060A3E16 = 0x060A3E16u;  // reaction step of a kind: the shared reaction dispatch
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then R4, the load address
constexpr sh2_saves SAVES_06098228{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060994FA{SH2_PR, SH2_MACL};          // the plain return's first two words
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10, 9};     // the drawing exit's last six words
constexpr sh2_saves SAVES_060994FE{14, 13, 12, 11, 10, 9, 8};  // past MACL and PR

// The scene routine's head (06099524): its frame, and the places in its blocks it runs on into.
constexpr sh2_saves SAVES_06099524{13, 12, 11, 10, 9, 8, SH2_PR};  // then 68 bytes of frame words
constexpr uint32_t SCENE_FRAME = 68;                               // the frame words below the saves
constexpr uint32_t KIND1_DATA = 0x002E8000u;                       // where scene 3 streams that file
constexpr uint32_t F_06099B2A = 0x06099B2Au;   // the mode-2 block past its first slot step
constexpr uint32_t MODE1_CASES = 0x0609A160u;  // s16 x 13: the body of each mode-1 state, from MODE1_BASE
constexpr uint32_t MODE1_BASE = 0x0609A11Eu;
constexpr uint32_t F_0609ACCC = 0x0609ACCCu;  // the per-slot step: R4 = slot, R5 = record, R6 = index

// The per-slot step (0609ACCC): its frame and its dispatch.
constexpr sh2_saves SAVES_0609ACCC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 12 bytes of locals
constexpr uint32_t SLOT_FRAME = 12;                                    // index, camera X, the actor table
constexpr uint32_t SLOT_CASES = 0x0609AD74u;  // s16 x 18: the body of states 2 to 19, from SLOT_BASE
constexpr uint32_t SLOT_BASE = 0x0609AD66u;

// The stage's own actor kind: its steps, checks and action setters.
constexpr sh2_saves SAVES_0609BF18{14, SH2_PR};              // the check step
constexpr sh2_saves SAVES_0609BFC8{14, SH2_PR};              // the motion step
constexpr sh2_saves SAVES_0609C030{14, SH2_PR};              // the reaction step
constexpr sh2_saves SAVES_0609BB42{14};                      // the movement check
constexpr sh2_saves SAVES_0609B7E6{14, SH2_PR};              // every action setter of the kind
constexpr sh2_saves SAVES_0609BB20{14, SH2_PR};              // the recogniser update
constexpr sh2_saves SAVES_0609BCD8{14, 13, 12, 11, SH2_PR};  // the button check
constexpr sh2_saves SAVES_0609BE5C{SH2_PR};                  // the airborne button check, then a word
constexpr sh2_saves SAVES_0609BECE{14, 13, SH2_PR};          // the command-move check
constexpr uint32_t F_0609B7E6 = 0x0609B7E6u;                 // action setter: action 23
constexpr uint32_t F_0609B81C = 0x0609B81Cu;                 // action setter: action 24
constexpr uint32_t F_0609B8BC = 0x0609B8BCu;                 // action setter: action 168
constexpr uint32_t F_0609B92C = 0x0609B92Cu;                 // action setter: action 171
constexpr uint32_t F_0609B964 = 0x0609B964u;                 // action setter: action 169
constexpr uint32_t F_0609B9A2 = 0x0609B9A2u;                 // action setter: action 216, nothing carried
constexpr uint32_t F_0609B856 = 0x0609B856u;                 // action setter: action 32
constexpr uint32_t F_0609B888 = 0x0609B888u;                 // action setter: action 184
constexpr uint32_t F_0609B9D8 = 0x0609B9D8u;                 // motion mode 26
constexpr uint32_t F_0609B9DC = 0x0609B9DCu;                 // X moves on the frames past R3 and below 8
constexpr uint32_t F_0609BA16 = 0x0609BA16u;                 // motion mode 27
constexpr uint32_t F_0609BA80 = 0x0609BA80u;                 // motion mode 28
constexpr uint32_t F_0609BAE2 = 0x0609BAE2u;                 // motion mode 29
constexpr uint32_t F_0609BB42 = 0x0609BB42u;                 // the movement check
constexpr uint32_t F_0609BCD8 = 0x0609BCD8u;                 // the button check
constexpr uint32_t F_0609BE5C = 0x0609BE5Cu;                 // the airborne button check
constexpr uint32_t F_0609BECE = 0x0609BECEu;                 // the command-move check

// The computer control's main routine (0609C082).
constexpr sh2_saves SAVES_0609C082{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_0609C528 = 0x0609C528u;                           // the attack decision of control R4
constexpr sh2_saves SAVES_0609C528{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the two pad choices
constexpr sh2_saves SAVES_0609B5B8{14, 13, 12, SH2_PR};                // the simple control routine A
constexpr sh2_saves SAVES_0609B6B2{14, 13, SH2_PR};                    // the simple control routine B

// Actor kinds C and E: their hubs, action entries, reactions, computer control and motion modes.
constexpr uint32_t F_0609ECCE = 0x0609ECCEu;         // kind C action entry: action 23
constexpr uint32_t F_0609ED04 = 0x0609ED04u;         // kind C action entry: action 24
constexpr uint32_t F_0609ED3E = 0x0609ED3Eu;         // kind C action entry: action 32
constexpr uint32_t F_0609ED70 = 0x0609ED70u;         // kind C action entry: action 11
constexpr uint32_t F_0609ED9C = 0x0609ED9Cu;         // kind C action entry: action 64
constexpr uint32_t F_0609EDC8 = 0x0609EDC8u;         // kind C action entry: action 184, on the floor
constexpr uint32_t F_0609EE28 = 0x0609EE28u;         // kind C action entry: action 168
constexpr uint32_t F_0609EE60 = 0x0609EE60u;         // kind C action entry: action 171
constexpr uint32_t F_0609EE98 = 0x0609EE98u;         // kind C action entry: action 169
constexpr uint32_t F_0609EED6 = 0x0609EED6u;         // kind C action entry: action 216
constexpr uint32_t F_0609EF0C = 0x0609EF0Cu;         // kind C motion mode 26
constexpr uint32_t F_0609EF80 = 0x0609EF80u;         // kind C motion mode 27
constexpr uint32_t F_0609EFB6 = 0x0609EFB6u;         // kind C motion mode 28: the decelerating slide
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;         // kind C motion mode 28 past its first two instructions
constexpr uint32_t F_0609F018 = 0x0609F018u;         // kind C motion mode 29
constexpr uint32_t F_0609F078 = 0x0609F078u;         // kind C movement reaction
constexpr uint32_t F_0609F204 = 0x0609F204u;         // kind C attack reaction
constexpr uint32_t F_0609F224 = 0x0609F224u;         // kind C attack reaction from its completed slots on
constexpr uint32_t F_0609F282 = 0x0609F282u;         // kind C attack reaction from its slot-4 test on
constexpr uint32_t F_0609F328 = 0x0609F328u;         // kind C attack reaction: action 170, R0 = 1
constexpr uint32_t F_0609F390 = 0x0609F390u;         // kind C air-attack reaction
constexpr uint32_t F_0609F392 = 0x0609F392u;         // kind C air-attack reaction past its push of PR
constexpr uint32_t F_0609F402 = 0x0609F402u;         // kind C special-move reaction
constexpr uint32_t F_0609F5FC = 0x0609F5FCu;         // kind C action step from its pending reaction on
constexpr sh2_saves SAVES_0609ECCE{14, SH2_PR};      // every kind C action entry
constexpr sh2_saves SAVES_0609F078{14};              // kind C movement reaction
constexpr sh2_saves SAVES_0609F056{14, SH2_PR};      // kind C button checks
constexpr sh2_saves SAVES_0609F468{14, 13, SH2_PR};  // kind C flag-bit dispatcher
constexpr sh2_saves SAVES_0609F534{14, SH2_PR};      // kind C motion step
constexpr sh2_saves SAVES_0609F592{14, SH2_PR};      // kind C action step
constexpr sh2_saves SAVES_0609F204{14, 13, 12, 11, SH2_PR};  // kind C attack reaction
constexpr sh2_saves SAVES_0609F390{SH2_PR};                  // kind C air-attack reaction, then a word
constexpr sh2_saves SAVES_0609F402{14, 13, SH2_PR};          // kind C special-move reaction
constexpr uint32_t F_060A22BE = 0x060A22BEu;                 // kind E action entry: action 23
constexpr uint32_t F_060A22EC = 0x060A22ECu;                 // kind E action entry: action 24
constexpr uint32_t F_060A231A = 0x060A231Au;                 // kind E action entry: action 50, the plane hop
constexpr uint32_t F_060A2360 = 0x060A2360u;                 // kind E plane hop from its second depth test on
constexpr uint32_t F_060A23EC = 0x060A23ECu;                 // kind E action entry: action 216
constexpr uint32_t F_060A2414 = 0x060A2414u;  // kind E action entry: action 160, motion mode 29
constexpr uint32_t F_060A2436 = 0x060A2436u;  // kind E action entry: action 160, motion mode 30
constexpr uint32_t F_060A2458 = 0x060A2458u;  // kind E action entry: action 168
constexpr uint32_t F_060A2480 = 0x060A2480u;  // kind E action entry: action 218 for 16 points
constexpr uint32_t F_060A24B6 = 0x060A24B6u;  // kind E action entry: action 217 for 32 points, variant 0
constexpr uint32_t F_060A24F0 = 0x060A24F0u;  // kind E action entry: action 217 for 32 points, variant 1
constexpr uint32_t F_060A2506 = 0x060A2506u;  // kind E variant-1 entry in the delay slot of its reset
constexpr uint32_t F_060A2544 = 0x060A2544u;  // kind E action entry: action 217 for 32 points, variant 2
constexpr uint32_t F_060A2580 = 0x060A2580u;  // kind E motion mode 26
constexpr uint32_t F_060A2716 = 0x060A2716u;  // kind E motion mode 27
constexpr uint32_t F_060A28D8 = 0x060A28D8u;  // kind E motion mode 16
constexpr uint32_t F_060A2B66 = 0x060A2B66u;  // kind E motion mode 28
constexpr uint32_t F_060A2DFA = 0x060A2DFAu;  // kind E motion mode 29
constexpr uint32_t F_060A30D0 = 0x060A30D0u;  // kind E motion mode 30
constexpr uint32_t F_060A33F0 = 0x060A33F0u;  // kind E motion mode 31
constexpr uint32_t F_060A3576 = 0x060A3576u;  // kind E motion mode 32
constexpr uint32_t F_060A37C0 = 0x060A37C0u;  // kind E motion mode 33
constexpr uint32_t F_060A3904 = 0x060A3904u;  // mode 33: +259, +261 to the object, the sound
constexpr sh2_saves SAVES_060A37C0{14, 13, SH2_PR};  // kind E motion mode 33
constexpr uint32_t F_060A397A = 0x060A397Au;         // kind E movement reaction
constexpr uint32_t F_060A3A6E = 0x060A3A6Eu;         // kind E movement reaction from its stand-up rule on
constexpr uint32_t F_060A3ACE = 0x060A3ACEu;         // kind E command-move reaction
constexpr uint32_t F_060A3B30 = 0x060A3B30u;         // kind E command-move reaction from its slot-3 rule on
constexpr uint32_t F_060A3C5A = 0x060A3C5Au;         // kind E gauge-move reaction
constexpr sh2_saves SAVES_060A22BE{14, SH2_PR};      // every kind E action entry
constexpr sh2_saves SAVES_060A3958{14, SH2_PR};      // kind E button checks
constexpr sh2_saves SAVES_060A3D04{14, SH2_PR};      // kind E flag-bit dispatcher
constexpr sh2_saves SAVES_060A3D5C{14, SH2_PR};      // kind E motion step
constexpr sh2_saves SAVES_060A397A{14};              // kind E movement reaction
constexpr sh2_saves SAVES_060A3ACE{14, 13, 12, 11, SH2_PR};  // kind E command-move reaction, then 8 bytes
constexpr sh2_saves SAVES_060A3C5A{14, 13, SH2_PR};          // kind E gauge-move reaction

constexpr uint32_t F_060A3F08 = 0x060A3F08u;  // kind E control task: the next state, then the task freed
constexpr uint32_t F_060A3F26 = 0x060A3F26u;  // kind E control task's attack choice
constexpr sh2_saves SAVES_060A3E26{14, 13, 12, SH2_PR};                // kind E control task
constexpr sh2_saves SAVES_060A3F26{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack choice, then 8 bytes

constexpr uint32_t F_0609F65A = 0x0609F65Au;  // kind C control task from its actor-presence test on
constexpr uint32_t F_0609FAF8 = 0x0609FAF8u;  // kind C control task: the retreat's turn away
constexpr uint32_t F_0609FB2A = 0x0609FB2Au;  // kind C control task's end: R8 to R14 popped, the task freed
constexpr uint32_t F_0609FB50 = 0x0609FB50u;  // kind C control task's attack decisions
constexpr sh2_saves SAVES_0609F632{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind C control task
constexpr sh2_saves SAVES_0609FB2A{14, 13, 12, 11, 10, 9, 8};          // its end, past PR
constexpr sh2_saves SAVES_0609FB50{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack decisions, then 8 bytes

constexpr sh2_saves SAVES_060A2580{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // kind E puff modes, then 8 or 12 bytes

constexpr sh2_saves SAVES_060A2B66{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // kind E mode 28, then 4 bytes

constexpr uint32_t F_060A30C8 = 0x060A30C8u;     // pops R12, R13 and R14 and returns
constexpr sh2_saves SAVES_060A30C8{14, 13, 12};  // what 060A30C8 pops
constexpr sh2_saves SAVES_060A2DFA{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};        // kind E mode 29, then 4 bytes
constexpr sh2_saves SAVES_060A2FDE{11, 10, 9, 8, SH2_PR, SH2_MACL};  // what mode 29 pops before 060A30C8

constexpr uint32_t F_060A3224 = 0x060A3224u;                 // kind E mode 30: the head of its debris loop
constexpr uint32_t F_060A33CE = 0x060A33CEu;                 // pops R10 to R14 and jumps to R2
constexpr sh2_saves SAVES_060A33B8{9, 8, SH2_PR, SH2_MACL};  // what mode 30 pops before 060A33CE
constexpr sh2_saves SAVES_060A33CE{14, 13, 12, 11, 10};      // what 060A33CE pops

constexpr sh2_saves SAVES_060A33F0{14, 13, SH2_PR, SH2_MACL};  // kind E mode 31

constexpr uint32_t F_060A35FC = 0x060A35FCu;  // kind E mode 32 from its tick test on
constexpr uint32_t F_060A36AC = 0x060A36ACu;  // kind E mode 32: the missile's fields from +128 on
constexpr uint32_t F_060A37A6 = 0x060A37A6u;  // kind E mode 32: the frame popped, then the object spawned
constexpr sh2_saves SAVES_060A3576{14, 13, 12, SH2_PR, SH2_MACL};  // kind E mode 32
// Kind D: its set-up, action entries, per-frame hub, input reactions and computer control.
constexpr uint32_t F_0609FE90 = 0x0609FE90u;     // the halfword R2 at R4 + R0 - 44, then the return
constexpr uint32_t F_0609FE96 = 0x0609FE96u;     // kind D: action 23
constexpr uint32_t F_0609FEC8 = 0x0609FEC8u;     // kind D: action 24
constexpr uint32_t F_0609FEFA = 0x0609FEFAu;     // kind D: action 192
constexpr uint32_t F_0609FF26 = 0x0609FF26u;     // kind D: action 52
constexpr uint32_t F_0609FF52 = 0x0609FF52u;     // kind D: action 170
constexpr uint32_t F_0609FF74 = 0x0609FF74u;     // kind D: action 162, 128.0 ahead
constexpr uint32_t F_0609FFF4 = 0x0609FFF4u;     // kind D: action 162, 256.0 ahead
constexpr uint32_t F_060A0044 = 0x060A0044u;     // kind D: action 162, 160.0 ahead
constexpr uint32_t F_060A0094 = 0x060A0094u;     // kind D: action 162, 384.0 ahead
constexpr uint32_t F_060A00E4 = 0x060A00E4u;     // kind D: action 176
constexpr uint32_t F_060A0104 = 0x060A0104u;     // the stance and carried speed cleared, then pops PR and R14
constexpr uint32_t F_060A0140 = 0x060A0140u;     // kind D: action 217 for 64 points
constexpr uint32_t F_060A017C = 0x060A017Cu;     // kind D: motion mode 17
constexpr uint32_t F_060A0480 = 0x060A0480u;     // kind D: motion mode 28
constexpr uint32_t F_060A068C = 0x060A068Cu;     // kind D: motion mode 37
constexpr uint32_t F_060A0930 = 0x060A0930u;     // kind D: motion mode 32
constexpr uint32_t F_060A0C42 = 0x060A0C42u;     // kind D: motion mode 34
constexpr uint32_t F_060A0DB0 = 0x060A0DB0u;     // kind D: motion mode 35
constexpr uint32_t F_060A10B0 = 0x060A10B0u;     // kind D: motion mode 40
constexpr uint32_t F_060A160E = 0x060A160Eu;     // kind D: movement reaction (check flag 0x01)
constexpr uint32_t F_060A16FC = 0x060A16FCu;     // pops R14 and continues in the routine at R3
constexpr uint32_t F_060A171C = 0x060A171Cu;     // kind D: attack reaction (check flag 0x02)
constexpr uint32_t F_060A1874 = 0x060A1874u;     // R0 = 0, then the return
constexpr uint32_t F_060A1974 = 0x060A1974u;     // kind D's hub epilogue: pops PR and R14 and returns
constexpr sh2_saves SAVES_0609FE96{14, SH2_PR};  // every kind D routine that saves R14 and PR
constexpr sh2_saves SAVES_060A160E{14};          // the movement reaction
constexpr sh2_saves SAVES_060A171C{14, 13, 12, SH2_PR};  // the attack reaction, then a local word
constexpr uint32_t F_060A1C2E = 0x060A1C2Eu;  // kind D's control: the ground attack choice of control R4
constexpr uint32_t F_060A1DAA = 0x060A1DAAu;  // kind D's control: the airborne steering of control R4
constexpr sh2_saves SAVES_060A19EE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind D's control task
constexpr sh2_saves SAVES_060A1C2E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the ground choice, then two locals
constexpr sh2_saves SAVES_060A1DA4{14, 13};                            // the ground choice's last two words
constexpr sh2_saves SAVES_060A1DAA{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the airborne steering
constexpr uint32_t F_060A10EE = 0x060A10EEu;  // pops R14 and continues in the routine at R2
constexpr sh2_saves SAVES_060A017C{14, 13,     12,      11,
                                   10, SH2_PR, SH2_MACL};              // motion mode 17, then a local word
constexpr sh2_saves SAVES_060A0480{14, 13, 12, 11, SH2_PR, SH2_MACL};  // motion mode 28
constexpr sh2_saves SAVES_060A068C{14, 13, 12, SH2_PR};                // motion mode 37
constexpr sh2_saves SAVES_060A0930{14, 13, 12, SH2_PR, SH2_MACL};      // motion mode 32
constexpr sh2_saves SAVES_060A0C42{14, 13, SH2_PR, SH2_MACL};          // motion mode 34
constexpr sh2_saves SAVES_060A0DB0{14, 13, 12, 11, SH2_PR, SH2_MACL};  // motion mode 35
constexpr sh2_saves SAVES_060A10B0{14, 13, 12, 11, SH2_PR, SH2_MACL};  // motion mode 40, then a local word

// The stage's effect object: its spawner and handler.
constexpr uint32_t F_060A1FC0 = 0x060A1FC0u;                       // the effect object's handler
constexpr sh2_saves SAVES_060A21C0{14, 13, SH2_PR};                // the spawner
constexpr sh2_saves SAVES_060A1FC0{14, 13, 12, SH2_PR, SH2_MACL};  // the handler
// Actor kinds A and B: their per-frame hooks, action entries, reactions, motion modes and computer control.
constexpr uint32_t F_0609C816 = 0x0609C816u;  // kind A action entry: action 71, motion mode 26
constexpr uint32_t F_0609C842 = 0x0609C842u;  // kind A action entry: action 24 (backward hop)
constexpr uint32_t F_0609C874 = 0x0609C874u;  // kind A action entry: action 163, motion mode 27
constexpr uint32_t F_0609C8C8 = 0x0609C8C8u;  // kind A motion mode 26 (the type change)
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // kind A motion mode 26: the first effect pair from its +12
constexpr uint32_t F_0609CB92 = 0x0609CB92u;  // kind A motion mode 27 (the projectile)
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // kind A motion mode 27: the projectile's fields from its X
constexpr uint32_t F_0609CDB6 = 0x0609CDB6u;  // kind A movement reaction
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // kind A movement reaction from its jump test
constexpr uint32_t F_0609CEB2 = 0x0609CEB2u;  // kind A attack reaction
constexpr uint32_t F_0609CF9E = 0x0609CF9Eu;  // kind A second attack reaction
constexpr uint32_t F_0609D010 = 0x0609D010u;  // kind A command-move reaction
constexpr uint32_t F_0609D088 = 0x0609D088u;  // kind A check routine from its bit-2 test (T: bit 2 clear)
constexpr uint32_t F_0609D12C = 0x0609D12Cu;  // kind A computer control task
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // kind A computer control: the decision and the guard
constexpr uint32_t F_0609D240 = 0x0609D240u;  // kind A computer control: the distance decisions
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  // kind A distance decisions past their first six pushes
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;  // kind A distance decisions: held 0x0050, then the exit
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // kind A distance decisions: the far band's second draw
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;  // kind A distance decisions: the actor above its opponent
constexpr uint32_t F_0609D68A = 0x0609D68Au;  // kind B action entry: action 23
constexpr uint32_t F_0609D6BC = 0x0609D6BCu;  // kind B action entry: action 24
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // kind B action entry 24: its stores past the action
constexpr uint32_t F_0609D6EE = 0x0609D6EEu;  // kind B action entry: reaction 184
constexpr uint32_t F_0609D718 = 0x0609D718u;  // the longword R4 at R14 + R0 - 60, then pops PR and R14
constexpr uint32_t F_0609D722 = 0x0609D722u;  // kind B action entry: action 216
constexpr uint32_t F_0609D768 = 0x0609D768u;  // kind B action entry: action 217
constexpr uint32_t F_0609D7EC = 0x0609D7ECu;  // kind B action entry: action 218 (rush)
constexpr uint32_t F_0609D81E = 0x0609D81Eu;  // kind B action entry: action 219 (long rush)
constexpr uint32_t F_0609D850 = 0x0609D850u;  // kind B action entry: action 220
constexpr uint32_t F_0609D87C = 0x0609D87Cu;  // kind B action entry: action 221 for 64 gauge points
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;  // kind B action entries: action R3, mode R2, posture 0
constexpr uint32_t F_0609D8B2 = 0x0609D8B2u;  // kind B motion mode 26
constexpr uint32_t F_0609D9C0 = 0x0609D9C0u;  // kind B motion mode 27
constexpr uint32_t F_0609DAA4 = 0x0609DAA4u;  // kind B motion mode 28
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // kind B motion mode 28 from its frame test (R3 = 1)
constexpr uint32_t F_0609DB8C = 0x0609DB8Cu;  // kind B motion mode 29 (the launched objects)
constexpr uint32_t F_0609DD10 = 0x0609DD10u;  // kind B motion mode 29: the companion past its timer
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // kind B recogniser update from slot 13
constexpr uint32_t F_0609DECA = 0x0609DECAu;  // kind B movement reaction
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // kind B movement reaction: the standing turn's facing-1 test
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // kind B movement reaction: the crouching turn's facing-1 test
constexpr uint32_t F_0609E08A = 0x0609E08Au;  // kind B ground attack reaction
constexpr uint32_t F_0609E222 = 0x0609E222u;  // kind B second attack reaction
constexpr uint32_t F_0609E2A8 = 0x0609E2A8u;  // kind B special-move reaction
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  // kind B special-move reaction: slot 12 cleared, R0 = 1
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;  // kind B special-move reaction from its slot-15 test
constexpr uint32_t F_0609E576 = 0x0609E576u;  // kind B computer control task
constexpr uint32_t F_0609E6A0 = 0x0609E6A0u;  // kind B computer control: the decision step
constexpr uint32_t F_0609E818 = 0x0609E818u;  // kind B decision step: both on the ground, the parity draw
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;  // kind B decision step: the far slot-4 draw's test
constexpr sh2_saves SAVES_0609C816{14, SH2_PR};                        // kinds A and B: hooks, action entries
constexpr sh2_saves SAVES_0609CD70{14, 13, SH2_PR};                    // the recogniser updates
constexpr sh2_saves SAVES_0609CDB6{14};                                // the movement reactions
constexpr sh2_saves SAVES_0609CEB2{14, 13, 12, SH2_PR};                // then a word for the held word
constexpr sh2_saves SAVES_0609CF9E{SH2_PR};                            // then a word for the held word
constexpr sh2_saves SAVES_0609C8C8{14, 13, 12, 11, 10, 9, SH2_PR};     // kind A motion mode 26
constexpr sh2_saves SAVES_0609CB92{14, 13, 12, SH2_PR, SH2_MACL};      // kind A motion mode 27
constexpr sh2_saves SAVES_0609D12C{14, 13, 12, SH2_PR};                // the control tasks of kinds A and B
constexpr sh2_saves SAVES_0609D240{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word: the direction
constexpr sh2_saves SAVES_0609E08A{14, 13, 12, 11, SH2_PR};            // then a word for the direction
constexpr sh2_saves SAVES_0609E2A8{14, 13, 12, SH2_PR};                // then four words of slot addresses
constexpr sh2_saves SAVES_0609E6A0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two words of directions
constexpr sh2_saves SAVES_0609DB8C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a word: the scale

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609C082 = 0x0609C082u;  // the control task, R4 = its record
constexpr uint32_t F_0609C096 = 0x0609C096u;  // past the head's pushes (R13 = the record, R9 = 48)
constexpr uint32_t F_0609C104 = 0x0609C104u;  // the dispatch's tail: T = state 32, else 48 and 49
constexpr uint32_t F_0609C160 = 0x0609C160u;  // state 1 (R4 = the actor's state)
constexpr uint32_t F_0609C1A0 = 0x0609C1A0u;  // state 16 past its target draw (R0 = the random value)
constexpr uint32_t F_0609C1DE = 0x0609C1DEu;  // state 17 (R5 = the timer)
constexpr uint32_t F_0609C20E = 0x0609C20Eu;  // state 17 past its opponent search (R0)
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // the watch (state 18)
constexpr uint32_t F_0609C26A = 0x0609C26Au;  // the watch's store of the opponent R0, then the exit
constexpr uint32_t F_0609C2B0 = 0x0609C2B0u;  // the alert, T = the actor right of the opponent
constexpr uint32_t F_0609C2E0 = 0x0609C2E0u;  // the alert's state store (R0), then the allocation
constexpr uint32_t F_0609C312 = 0x0609C312u;  // the alert's display object from its fields
constexpr uint32_t F_0609C344 = 0x0609C344u;  // inside the display object's fields
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // state 19 past its vitality test (T)
constexpr uint32_t F_0609C400 = 0x0609C400u;  // state 19 past its opponent search (R0)
constexpr uint32_t F_0609C430 = 0x0609C430u;  // the retreat's start
constexpr uint32_t F_0609C438 = 0x0609C438u;  // the retreat past its resets
constexpr uint32_t F_0609C46E = 0x0609C46Eu;  // the actor's removal state, then the exit
constexpr uint32_t F_0609C624 = 0x0609C624u;  // the decision: the ladder of an odd draw (T)
constexpr uint32_t F_0609C678 = 0x0609C678u;  // the decision: +418 = R1, +420 = R8, the turn
constexpr uint32_t F_0609C6DC = 0x0609C6DCu;  // the decision: +420 = R9, the turn
}  // namespace st052
