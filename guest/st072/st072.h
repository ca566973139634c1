// Fixed addresses of the stage overlay ST072.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st072 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A3098u;  // 45,208 bytes

// The stage entry and the actor routine.
constexpr uint32_t EMPTY_STEP = 0x060A179Cu;   // interpreted routine past the translated code
constexpr uint32_t BG_NAME = 0x060A1838u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A1841u;     // NUL-terminated name of the stage map file
constexpr uint32_t SPRITE_NAME = 0x060A184Du;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A2534u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A2580u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A2780u;  // the word the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x060A2D08u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A2D88u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the stage map file is loaded
constexpr uint32_t SETUP_CASES = 0x06098328u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x06098318u;
constexpr uint32_t PRE_CASES = 0x060988E8u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988E4u;
constexpr uint32_t STEP_CASES = 0x06098E74u;  // s16 x 84: sub-step case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E64u;
constexpr uint32_t F_06098228 = 0x06098228u;  // the actor routine
constexpr uint32_t F_06099490 = 0x06099490u;  // the actor routine: the next state, then the return
constexpr uint32_t F_060994C0 = 0x060994C0u;  // the actor routine: the removal
constexpr uint32_t F_060994FA = 0x060994FAu;  // the actor routine: the plain return
constexpr uint32_t F_06099524 = 0x06099524u;  // the stage's frame hook
constexpr uint32_t F_06099CC4 = 0x06099CC4u;  // the command step of slot R4, event task R5, argument R6
constexpr uint32_t F_0609A388 = 0x0609A388u;  // shooter kind set-up
constexpr uint32_t F_0609A3C2 = 0x0609A3C2u;  // shooter kind: action 0x18
constexpr uint32_t F_0609A3F4 = 0x0609A3F4u;  // shooter kind: the firing action
constexpr uint32_t F_0609A448 = 0x0609A448u;  // shooter kind: motion mode 26, the transformation
constexpr uint32_t F_0609A712 = 0x0609A712u;  // shooter kind: motion mode 27, the firing
constexpr uint32_t F_0609A8F0 = 0x0609A8F0u;  // shooter kind command step
constexpr uint32_t F_0609A936 = 0x0609A936u;  // shooter kind movement check
constexpr uint32_t F_0609AA32 = 0x0609AA32u;  // shooter kind button check
constexpr uint32_t F_0609AB1E = 0x0609AB1Eu;  // shooter kind second button check
constexpr uint32_t F_0609AB90 = 0x0609AB90u;  // shooter kind: the request of action 46
constexpr uint32_t F_0609ABE8 = 0x0609ABE8u;  // shooter kind check step
constexpr uint32_t F_0609AC46 = 0x0609AC46u;  // shooter kind motion step
constexpr uint32_t F_0609AC8C = 0x0609AC8Cu;  // shooter kind reaction step
constexpr uint32_t F_0609B1FC = 0x0609B1FCu;  // kind B20A set-up
constexpr uint32_t F_0609B592 = 0x0609B592u;  // kind B20A command recognisers
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // kind B20A check step
constexpr uint32_t F_0609BA70 = 0x0609BA70u;  // kind B20A motion step
constexpr uint32_t F_0609BACE = 0x0609BACEu;  // kind B20A reaction step
constexpr uint32_t F_0609C3C4 = 0x0609C3C4u;  // kind set-up (parameters 0609394C)
constexpr uint32_t F_0609C70C = 0x0609C70Cu;  // that kind's command recognisers
constexpr uint32_t F_0609CB04 = 0x0609CB04u;  // that kind's check step
constexpr uint32_t F_0609CBB4 = 0x0609CBB4u;  // that kind's motion step
constexpr uint32_t F_0609CC1C = 0x0609CC1Cu;  // that kind's reaction step
constexpr uint32_t F_0609D3F4 = 0x0609D3F4u;  // kind set-up (parameters 060937CC)
constexpr uint32_t F_0609EA9C = 0x0609EA9Cu;  // that kind's command recognisers
constexpr uint32_t F_0609EE48 = 0x0609EE48u;  // that kind's check step
constexpr uint32_t F_0609EEA0 = 0x0609EEA0u;  // that kind's motion step
constexpr uint32_t F_0609EF5A = 0x0609EF5Au;  // that kind's reaction step
constexpr uint32_t F_0609F374 = 0x0609F374u;  // kind set-up (parameters 06093C0C)
constexpr uint32_t F_060A0AD8 = 0x060A0AD8u;  // that kind's command recognisers
constexpr uint32_t F_060A0D68 = 0x060A0D68u;  // that kind's check step
constexpr uint32_t F_060A0DDC = 0x060A0DDCu;  // that kind's motion step
constexpr uint32_t F_060A0E66 = 0x060A0E66u;  // that kind's per-frame routine
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06098228{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060994FA{SH2_PR, SH2_MACL};          // the plain return's first two words
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10, 9};     // the drawing exit's last six words
constexpr sh2_saves SAVES_060994FE{14, 13, 12, 11, 10, 9, 8};  // past MACL and PR
constexpr sh2_saves SAVES_0609A396{14, SH2_PR};          // the shooter kind's setters, checks and motion step
constexpr sh2_saves SAVES_0609A8F0{14, 13, SH2_PR};      // its command recognisers
constexpr sh2_saves SAVES_0609AA32{14, 13, 12, SH2_PR};  // its button check, then a word of locals
constexpr sh2_saves SAVES_0609A448{14, 13, 12, 11, 10, 9, SH2_PR};     // the transformation mode
constexpr sh2_saves SAVES_0609A712{14, 13, 12, SH2_PR, SH2_MACL};      // the firing mode
constexpr sh2_saves SAVES_06099524{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two words of locals
constexpr sh2_saves SAVES_06099CC4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two words of locals

// Kind B20A (its starters, attack buttons, input checks, motion step and reaction step) and the two
// computer-control tasks with the close-range decisions.
constexpr uint32_t F_0609ADC0 = 0x0609ADC0u;  // close-range decisions of control R4
constexpr uint32_t F_0609B20A = 0x0609B20Au;  // kind B20A: action 23
constexpr uint32_t F_0609B240 = 0x0609B240u;  // kind B20A: action 24
constexpr uint32_t F_0609B27A = 0x0609B27Au;  // kind B20A: action 32, motion mode 26
constexpr uint32_t F_0609B2AC = 0x0609B2ACu;  // kind B20A: action 11
constexpr uint32_t F_0609B2D8 = 0x0609B2D8u;  // kind B20A: action 64
constexpr uint32_t F_0609B304 = 0x0609B304u;  // kind B20A: action 184
constexpr uint32_t F_0609B364 = 0x0609B364u;  // kind B20A: action 168, motion mode 27
constexpr uint32_t F_0609B39C = 0x0609B39Cu;  // kind B20A: action 171, motion mode 27
constexpr uint32_t F_0609B3D4 = 0x0609B3D4u;  // kind B20A: action 169, motion mode 28
constexpr uint32_t F_0609B412 = 0x0609B412u;  // kind B20A: action 216, motion mode 29
constexpr uint32_t F_0609B448 = 0x0609B448u;  // kind B20A: motion mode 26
constexpr uint32_t F_0609B4BC = 0x0609B4BCu;  // kind B20A: motion mode 27
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // kind B20A: motion mode 28
constexpr uint32_t F_0609B554 = 0x0609B554u;  // kind B20A: motion mode 29
constexpr uint32_t F_0609B5B4 = 0x0609B5B4u;  // kind B20A: ground movement
constexpr uint32_t F_0609B740 = 0x0609B740u;  // kind B20A: command specials and ground attacks
constexpr uint32_t F_0609B8CC = 0x0609B8CCu;  // kind B20A: air attacks
constexpr uint32_t F_0609B93E = 0x0609B93Eu;  // kind B20A: the specials of slots 8 and 9
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  // kind B20A's control task: state 1
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // kind B20A's control task: state 18
constexpr uint32_t F_0609C058 = 0x0609C058u;  // kind B20A's control task: facing 1, then the return
constexpr uint32_t F_0609C08C = 0x0609C08Cu;  // kind B20A's control task: the attack choice of control R4
constexpr sh2_saves SAVES_0609ACAC{14, 13, 12, SH2_PR};                // the control task
constexpr sh2_saves SAVES_0609ADC0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its close range, then a local
constexpr sh2_saves SAVES_0609B20A{14, SH2_PR};  // kind B20A's starters, motion and reaction steps
constexpr sh2_saves SAVES_0609B740{14, 13, 12, 11, SH2_PR};  // its command specials
constexpr sh2_saves SAVES_0609B93E{14, 13, SH2_PR};          // its slot-8/9 specials and its input checks
constexpr sh2_saves SAVES_0609BB6E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its control task

// Kind B20A's control task, its continuations and attack choice; the dasher kind.
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // kind B20A's control task: an opponent near in X
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  // kind B20A's control task: the notice step of actor R4
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // kind B20A's control task: the attack choice past a draw
constexpr sh2_saves SAVES_0609BCC0{14, 13, 12, 11, 10, 9};  // the control task's frame past PR and R8
constexpr sh2_saves SAVES_0609C08C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack choice, then two locals

// The flyer kind: its action setters, motion modes, checks and the frames of its own routines.
constexpr uint32_t F_0609F382 = 0x0609F382u;     // flyer kind: action 23
constexpr uint32_t F_0609F3B4 = 0x0609F3B4u;     // flyer kind: action 24
constexpr uint32_t F_0609F3E6 = 0x0609F3E6u;     // flyer kind: action 192, motion mode 28
constexpr uint32_t F_0609F412 = 0x0609F412u;     // flyer kind: action 52, motion mode 37 (flight)
constexpr uint32_t F_0609F43E = 0x0609F43Eu;     // flyer kind: action 170, motion mode 34
constexpr uint32_t F_0609F460 = 0x0609F460u;     // flyer kind: action 162, aim 128.0 ahead
constexpr uint32_t F_0609F4E0 = 0x0609F4E0u;     // flyer kind: action 162, aim 256.0 ahead
constexpr uint32_t F_0609F530 = 0x0609F530u;     // flyer kind: action 162, aim 160.0 ahead
constexpr uint32_t F_0609F580 = 0x0609F580u;     // flyer kind: action 162, aim 384.0 ahead
constexpr uint32_t F_0609F5D0 = 0x0609F5D0u;     // flyer kind: action 176, motion mode 35
constexpr uint32_t F_0609F62C = 0x0609F62Cu;     // flyer kind: action 217, motion mode 40, for 64 points
constexpr uint32_t F_0609F668 = 0x0609F668u;     // flyer kind: motion mode 17
constexpr uint32_t F_0609F96C = 0x0609F96Cu;     // flyer kind: motion mode 28, the paired children
constexpr uint32_t F_0609FB78 = 0x0609FB78u;     // flyer kind: motion mode 37, the flight
constexpr uint32_t F_0609FE1C = 0x0609FE1Cu;     // flyer kind: motion mode 32, the line attack
constexpr uint32_t F_060A012E = 0x060A012Eu;     // flyer kind: motion mode 34, the flash attack
constexpr uint32_t F_060A029C = 0x060A029Cu;     // flyer kind: motion mode 35, the twin burst
constexpr uint32_t F_060A059C = 0x060A059Cu;     // flyer kind: motion mode 40, the charged blast
constexpr uint32_t F_060A0AFA = 0x060A0AFAu;     // flyer kind: the ground check (check bit 0)
constexpr uint32_t F_060A0C08 = 0x060A0C08u;     // flyer kind: the command and attack check (check bit 1)
constexpr uint32_t F_060A0D52 = 0x060A0D52u;     // flyer kind: an empty check (check bit 3)
constexpr uint32_t F_060A0D56 = 0x060A0D56u;     // flyer kind: an empty check (check bit 2)
constexpr uint32_t F_060A0D64 = 0x060A0D64u;     // flyer kind: an empty check (check bit 4)
constexpr sh2_saves SAVES_0609F382{14, SH2_PR};  // the flyer kind's setters, checks, motion and reaction
constexpr sh2_saves SAVES_0609F96C{14, 13, 12, 11, SH2_PR, SH2_MACL};  // mode 28
constexpr sh2_saves SAVES_0609FB78{14, 13, 12, SH2_PR};                // mode 37
constexpr sh2_saves SAVES_0609FE1C{14, 13, 12, SH2_PR, SH2_MACL};      // mode 32
constexpr sh2_saves SAVES_060A012E{14, 13, SH2_PR, SH2_MACL};          // mode 34
constexpr sh2_saves SAVES_060A029C{14, 13, 12, 11, SH2_PR, SH2_MACL};  // mode 35
constexpr sh2_saves SAVES_060A059C{14, 13, 12, 11, SH2_PR, SH2_MACL};  // mode 40, then the charge-step word
constexpr sh2_saves SAVES_060A0AFA{14};                                // the ground check
constexpr sh2_saves SAVES_060A0C08{14, 13, 12, SH2_PR};  // the command and attack check, then a local word
// The dasher kind (set-up, setters, motion modes, checks), its computer-control task with the ambush and
// the flight, that task's attack input, and the one-shot animation task.
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;     // dasher: the set-up's tail (halfword R2 at R4 + R0 - 44)
constexpr uint32_t F_0609C3D2 = 0x0609C3D2u;     // dasher: action 23, motion mode 19
constexpr uint32_t F_0609C408 = 0x0609C408u;     // dasher: action 24, motion mode 21
constexpr uint32_t F_0609C442 = 0x0609C442u;     // dasher: action 32, motion mode 26 (the random action)
constexpr uint32_t F_0609C474 = 0x0609C474u;     // dasher: action 184, motion mode 2, on the floor
constexpr uint32_t F_0609C4A8 = 0x0609C4A8u;     // dasher: action 168, motion mode 27
constexpr uint32_t F_0609C518 = 0x0609C518u;     // dasher: action 171, motion mode 27
constexpr uint32_t F_0609C550 = 0x0609C550u;     // dasher: action 169, motion mode 28
constexpr uint32_t F_0609C58E = 0x0609C58Eu;     // dasher: action 216, motion mode 29 (the long dash)
constexpr uint32_t F_0609C5C4 = 0x0609C5C4u;     // dasher: motion mode 26
constexpr uint32_t F_0609C602 = 0x0609C602u;     // dasher: motion mode 27
constexpr uint32_t F_0609C624 = 0x0609C624u;     // dasher: motion mode 27's tail (X = R5, then the end test)
constexpr uint32_t F_0609C66C = 0x0609C66Cu;     // dasher: motion mode 28
constexpr uint32_t F_0609C6CE = 0x0609C6CEu;     // dasher: motion mode 29
constexpr uint32_t F_0609C72E = 0x0609C72Eu;     // dasher: ground control check
constexpr uint32_t F_0609C8C4 = 0x0609C8C4u;     // dasher: command and attack check
constexpr uint32_t F_0609CA48 = 0x0609CA48u;     // dasher: velocity-keeping attack check
constexpr uint32_t F_0609CABA = 0x0609CABAu;     // dasher: long-dash check (slots 8 and 9)
constexpr uint32_t F_0609D114 = 0x0609D114u;     // ambush control task: the attack input of control R4
constexpr uint32_t F_060A14AC = 0x060A14ACu;     // one-shot animation task: the handler
constexpr uint32_t F_060A1646 = 0x060A1646u;     // one-shot task: R14 popped, then the routine in R3
constexpr uint32_t F_060A169C = 0x060A169Cu;     // one-shot task: R14 popped, then the routine in R2
constexpr sh2_saves SAVES_0609C3D2{14, SH2_PR};  // the dasher's setters, recognisers, steps and checks
constexpr sh2_saves SAVES_0609C8C4{14, 13, 12, 11, SH2_PR};            // its command and attack check
constexpr sh2_saves SAVES_0609CA48{SH2_PR};                            // its velocity-keeping attack check
constexpr sh2_saves SAVES_0609CABA{14, 13, SH2_PR};                    // its long-dash check
constexpr sh2_saves SAVES_0609CC6E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the ambush control task
constexpr sh2_saves SAVES_0609D114{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack input, then two locals
constexpr sh2_saves SAVES_060A14AC{14, 13, 12, SH2_PR, SH2_MACL};      // the one-shot task's handler
constexpr sh2_saves SAVES_060A1640{13, 12, SH2_PR, SH2_MACL};  // its words popped before the shared tails
constexpr sh2_saves SAVES_060A16AC{14, 13, SH2_PR};            // the one-shot task's spawner
// The charger kind's action setters and its motion modes 16 and 26 to 29; the ground-and-air control
// task with its ground attack input and its air steering.
constexpr uint32_t F_0609D558 = 0x0609D558u;     // charger kind: action 160, motion mode 29 (motion kept)
constexpr uint32_t F_0609D57A = 0x0609D57Au;     // charger kind: action 160, motion mode 30 (motion kept)
constexpr uint32_t F_0609DD10 = 0x0609DD10u;     // charger kind, mode 28: R13 and R14 popped, then mode 30
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;     // charger kind, mode 29: the rest of the frame-1 burst step
constexpr uint32_t F_060A111A = 0x060A111Au;     // ground-and-air control: the ground attack input of R4
constexpr uint32_t F_060A1296 = 0x060A1296u;     // ground-and-air control: the air steering and input of R4
constexpr sh2_saves SAVES_0609D402{14, SH2_PR};  // the charger kind's action setters
constexpr sh2_saves SAVES_0609D6C4{14, 13, 12, 11, 10, 9, 8, SH2_PR};         // its burst modes, then locals
constexpr sh2_saves SAVES_0609DCAA{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // mode 28, then a local
constexpr sh2_saves SAVES_0609DD10{14, 13};                                   // mode 28's last two words
constexpr sh2_saves SAVES_0609DF3E{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, then a local
constexpr sh2_saves SAVES_060A0EDA{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the ground-and-air control task
constexpr sh2_saves SAVES_060A111A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its ground input, then two locals
constexpr sh2_saves SAVES_060A1296{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its air steering
// The charger kind: its hooks, checks, release bursts and projectile modes, and its computer control.
constexpr uint32_t F_0609D402 = 0x0609D402u;  // charger kind: action 23, motion mode 26
constexpr uint32_t F_0609D430 = 0x0609D430u;  // charger kind: action 24, motion mode 26
constexpr uint32_t F_0609D45E = 0x0609D45Eu;  // charger kind: action 50, the depth-line change
constexpr uint32_t F_0609D530 = 0x0609D530u;  // charger kind: action 216, the charge
constexpr uint32_t F_0609D59C = 0x0609D59Cu;  // charger kind: action 168, motion mode 31
constexpr uint32_t F_0609D5C4 = 0x0609D5C4u;  // charger kind: action 218, motion mode 32 (16 points)
constexpr uint32_t F_0609D5FA = 0x0609D5FAu;  // charger kind: action 217, variant 0 (32 points)
constexpr uint32_t F_0609D634 = 0x0609D634u;  // charger kind: action 217, variant 1 (32 points)
constexpr uint32_t F_0609D688 = 0x0609D688u;  // charger kind: action 217, variant 2 (32 points)
constexpr uint32_t F_0609D6C4 = 0x0609D6C4u;  // charger kind: motion mode 26
constexpr uint32_t F_0609D85A = 0x0609D85Au;  // charger kind: motion mode 27
constexpr uint32_t F_0609DA1C = 0x0609DA1Cu;  // charger kind: motion mode 16
constexpr uint32_t F_0609DCAA = 0x0609DCAAu;  // charger kind: motion mode 28, the charge
constexpr uint32_t F_0609DF3E = 0x0609DF3Eu;  // charger kind: motion mode 29, the release
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // charger kind: mode 29's projectile test (the frame in place)
constexpr uint32_t F_0609E214 = 0x0609E214u;  // charger kind: motion mode 30, the other release
constexpr uint32_t F_0609E534 = 0x0609E534u;  // charger kind: motion mode 31
constexpr uint32_t F_0609E6BA = 0x0609E6BAu;  // charger kind: motion mode 32
constexpr uint32_t F_0609E904 = 0x0609E904u;  // charger kind: motion mode 33
constexpr uint32_t F_0609EABE = 0x0609EABEu;  // charger kind: movement check
constexpr uint32_t F_0609EC12 = 0x0609EC12u;  // charger kind: command and attack check
constexpr uint32_t F_0609ED9E = 0x0609ED9Eu;  // charger kind: special-command check
constexpr uint32_t F_0609F06A = 0x0609F06Au;  // charger kind's control: the attack input of control R4
constexpr sh2_saves SAVES_0609E214{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};      // the releases, then a counter
constexpr sh2_saves SAVES_0609E534{14, 13, SH2_PR, SH2_MACL};      // motion mode 31
constexpr sh2_saves SAVES_0609E6BA{14, 13, 12, SH2_PR, SH2_MACL};  // motion mode 32
constexpr sh2_saves SAVES_0609E904{14, 13, SH2_PR};  // motion mode 33 and the special-command check
constexpr sh2_saves SAVES_0609EA9C{14, SH2_PR};      // the recognisers, the checks and the motion step
constexpr sh2_saves SAVES_0609EC12{14, 13, 12, 11, SH2_PR};  // the command check, then two halfwords
constexpr sh2_saves SAVES_0609EF6A{14, 13, 12, SH2_PR};      // the control handler
constexpr sh2_saves SAVES_0609F06A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the attack input, then two words
}  // namespace st072
