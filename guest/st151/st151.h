// Fixed addresses of the stage overlay ST151.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st151 {
// Module image: the file's 23,552 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609DC00u;

// The stage entry, the actor routine and the frame hook.
constexpr uint32_t SETUP_CASES = 0x06098274u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x06098264u;
constexpr uint32_t PRE_CASES = 0x06098834u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098830u;
constexpr uint32_t STEP_CASES = 0x06098DC0u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DB0u;
constexpr uint32_t EMPTY_STEP = 0x0609D104u;   // interpreted routine past the translated code; the event list
constexpr uint32_t BG_NAME = 0x0609D2D8u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x0609D2E1u;     // NUL-terminated name of the screen record
constexpr uint32_t SPRITE_NAME = 0x0609D2EDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609D318u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609D320u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609D520u;  // the table the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x0609D9C4u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x0609DA80u;    // placement list handed to GAME.BIN's system tasks
constexpr uint32_t MAP_FILE = 0x060F0000u;     // where the screen record is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E50000u;  // zfx2 VRAM address of the background's third image part
constexpr uint32_t F_06098174 = 0x06098174u;   // the actor routine
constexpr uint32_t F_06099470 = 0x06099470u;   // the frame hook: the stage-clear check
constexpr uint32_t F_0609948E = 0x0609948Eu;   // the hook's count of the actors in slots 8 to 31, by R3
constexpr uint32_t F_060994D0 = 0x060994D0u;   // set-up: parameter block 06093F4C, scale 1.0
constexpr uint32_t F_06099CD0 = 0x06099CD0u;   // character 1: the command recognisers
constexpr uint32_t F_0609A2AC = 0x0609A2ACu;   // character 1: the checks
constexpr uint32_t F_0609A31A = 0x0609A31Au;   // character 1: the motion
constexpr uint32_t F_0609A378 = 0x0609A378u;   // character 1: the reaction step
constexpr uint32_t F_060994DE = 0x060994DEu;   // character 1: action 23, the dash
constexpr uint32_t F_06099510 = 0x06099510u;   // character 1: action 24
constexpr uint32_t F_06099542 = 0x06099542u;   // character 1: action 184, the reaction's setter
constexpr uint32_t F_06099576 = 0x06099576u;   // character 1: action 216
constexpr uint32_t F_060995BC = 0x060995BCu;   // character 1: action 217
constexpr uint32_t F_06099640 = 0x06099640u;   // character 1: action 218
constexpr uint32_t F_06099672 = 0x06099672u;   // character 1: action 219
constexpr uint32_t F_060996A4 = 0x060996A4u;   // character 1: action 220
constexpr uint32_t F_060996D0 = 0x060996D0u;   // character 1: action 221 (64 points)
constexpr uint32_t F_06099706 = 0x06099706u;   // character 1: motion mode 26
constexpr uint32_t F_06099814 = 0x06099814u;   // character 1: motion mode 27
constexpr uint32_t F_060998F8 = 0x060998F8u;   // character 1: motion mode 28
constexpr uint32_t F_060999E0 = 0x060999E0u;   // character 1: motion mode 29
constexpr uint32_t F_06099D1E = 0x06099D1Eu;   // character 1: the movement check
constexpr uint32_t F_06099EDE = 0x06099EDEu;   // character 1: the button check
constexpr uint32_t F_0609A076 = 0x0609A076u;   // character 1: the airborne check
constexpr uint32_t F_0609A0FC = 0x0609A0FCu;   // character 1: the command-move check
constexpr uint32_t F_0609A4F4 = 0x0609A4F4u;   // character 1: the computer control's decision
constexpr uint32_t F_0609AB14 = 0x0609AB14u;   // set-up: parameter block 0609358C, scale 1.0
constexpr uint32_t F_0609AEAA = 0x0609AEAAu;   // character 2: the command recognisers
constexpr uint32_t F_0609B03E = 0x0609B03Eu;   // R14 popped, then the routine at R2
constexpr uint32_t F_0609B2BC = 0x0609B2BCu;   // character 2: the check routine
constexpr uint32_t F_0609B388 = 0x0609B388u;   // character 2: the motion routine
constexpr uint32_t F_0609B3E6 = 0x0609B3E6u;   // character 2: the reaction step
constexpr uint32_t F_0609BCDC = 0x0609BCDCu;   // set-up: character 3's parameter block, scale 1.5
constexpr uint32_t F_0609C52C = 0x0609C52Cu;   // character 3: the command recognisers
constexpr uint32_t F_0609CB94 = 0x0609CB94u;   // character 3: the reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then the load address
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11, 10, 9};  // the actor routine's frame past PR and R8
constexpr sh2_saves SAVES_06099470{SH2_PR, 4};              // the frame hook: PR, then the task record

// Character 3: its parameter block, its set-up and action setters.
constexpr uint32_t F_0609BCEA = 0x0609BCEAu;  // character 3: action 23, the dash
constexpr uint32_t F_0609BD1C = 0x0609BD1Cu;  // character 3: action 24, the back-step
constexpr uint32_t F_0609BD4A = 0x0609BD4Au;  // character 3: action 184, the reaction's setter
constexpr uint32_t F_0609BD7E = 0x0609BD7Eu;  // character 3: action 168
constexpr uint32_t F_0609BDB6 = 0x0609BDB6u;  // character 3: action 217
constexpr uint32_t F_0609BDE8 = 0x0609BDE8u;  // character 3: action 216
constexpr uint32_t F_0609BE48 = 0x0609BE48u;  // character 3: action 219
constexpr uint32_t F_0609BE80 = 0x0609BE80u;  // character 3: action 218
constexpr uint32_t F_0609BEB8 = 0x0609BEB8u;  // character 3: action 221
constexpr uint32_t F_0609BEF0 = 0x0609BEF0u;  // character 3: action 220
constexpr uint32_t F_0609BF28 = 0x0609BF28u;  // character 3: action 222 (64 points)
constexpr uint32_t F_0609BF62 = 0x0609BF62u;  // character 3: motion mode 26, the rush of action 168
constexpr uint32_t F_0609C044 = 0x0609C044u;  // character 3: motion mode 27
constexpr uint32_t F_0609C160 = 0x0609C160u;  // character 3: motion mode 28
constexpr uint32_t F_0609C292 = 0x0609C292u;  // character 3: motion mode 29, the rush of actions 218 to 221
constexpr uint32_t F_0609C3A8 = 0x0609C3A8u;  // character 3: motion mode 30
constexpr uint32_t F_0609C572 = 0x0609C572u;  // the common ground-movement check (GAME.BIN's code)
constexpr uint32_t F_0609C720 = 0x0609C720u;  // character 3: the ground selection
constexpr uint32_t F_0609C892 = 0x0609C892u;  // character 3: the air selection
constexpr uint32_t F_0609C928 = 0x0609C928u;  // character 3: the special selection
constexpr uint32_t F_0609CA60 = 0x0609CA60u;  // character 3: the check routine
constexpr uint32_t F_0609CAC4 = 0x0609CAC4u;  // character 3: the motion routine
constexpr uint32_t F_0609CCF0 = 0x0609CCF0u;  // character 3: the control's decision
constexpr sh2_saves SAVES_060994DE{14, SH2_PR};  // characters 1 and 2's setters
constexpr sh2_saves SAVES_06099814{14, SH2_PR};  // character 1's glides, modes 27 and 28
constexpr sh2_saves SAVES_060999E0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, then a word
constexpr sh2_saves SAVES_0609A3CA{14, 13, 12, SH2_PR};                          // character 1's control task
constexpr sh2_saves SAVES_0609A4F4{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // its decision, then 8 bytes
constexpr sh2_saves SAVES_06099CD0{14, 13, SH2_PR};            // character 1's command recognisers
constexpr sh2_saves SAVES_06099EDE{14, 13, 12, 11, SH2_PR};    // its button check, then a word
constexpr sh2_saves SAVES_0609A076{SH2_PR};                    // its airborne check, then a word
constexpr sh2_saves SAVES_0609A0FC{14, 13, 12, SH2_PR};        // its command-move check, then 16 bytes
constexpr sh2_saves SAVES_0609A2AC{14, SH2_PR};                // its checks, motion and reaction step
constexpr sh2_saves SAVES_0609AEAA{14, SH2_PR};                // character 2's command recognisers
constexpr sh2_saves SAVES_06099D1E{14};                        // the movement checks
constexpr sh2_saves SAVES_0609BCEA{14, SH2_PR};                // character 3's setters
constexpr sh2_saves SAVES_0609CAC4{14, SH2_PR};                // character 3's motion routine and rush modes
constexpr sh2_saves SAVES_0609C044{14, 13, SH2_PR, SH2_MACL};  // character 3's spawning modes 27, 28, 30
constexpr sh2_saves SAVES_0609CBE6{14, 13, 12, SH2_PR};        // character 3's control task
constexpr sh2_saves SAVES_0609CCF0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decision, then 8 bytes
constexpr sh2_saves SAVES_0609C52C{14, 13, SH2_PR};                    // character 3's command recognisers
constexpr sh2_saves SAVES_0609C720{14, 13, 12, 11, SH2_PR};            // the ground selection, then a word
constexpr sh2_saves SAVES_0609C892{SH2_PR};                            // the air selection, then a word
constexpr sh2_saves SAVES_0609C928{14, 13, 12, SH2_PR};                // the special selection

// Character 2's routines that are ST032.BIN's third kind's, held 0x7264 lower: their frames.
constexpr sh2_saves SAVES_0609B058{14, 13, 12, 11, SH2_PR};  // the ground attack input
constexpr sh2_saves SAVES_0609B1E4{SH2_PR};                  // the airborne attack input, then a word
constexpr sh2_saves SAVES_0609B256{14, 13, SH2_PR};          // the special command input
constexpr sh2_saves SAVES_0609B2BC{14, 13, SH2_PR};          // the check routine
constexpr sh2_saves SAVES_0609B388{14, SH2_PR};              // the motion routine
constexpr sh2_saves SAVES_0609B3E6{14, SH2_PR};              // the reaction step

// Named by the shared bodies of guest/common.
constexpr sh2_saves SAVES_06098174{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
}  // namespace st151
