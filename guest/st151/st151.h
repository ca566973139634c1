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

// Character 3: its parameter block, its set-up and action setters.
constexpr uint32_t PARAMS_0609388C = 0x0609388Cu;  // GAME.BIN data: character 3's actor_params block
constexpr uint32_t CHAR3_SCALE = 0x0180u;          // s16 8.8: character 3's size, 1.5
constexpr uint32_t F_0609BCEA = 0x0609BCEAu;       // character 3: action 23, the dash
constexpr uint32_t F_0609BD1C = 0x0609BD1Cu;       // character 3: action 24, the back-step
constexpr uint32_t F_0609BD4A = 0x0609BD4Au;       // character 3: action 184, the reaction's setter
constexpr uint32_t F_0609BD7E = 0x0609BD7Eu;       // character 3: action 168
constexpr uint32_t F_0609BDB6 = 0x0609BDB6u;       // character 3: action 217
constexpr uint32_t F_0609BDE8 = 0x0609BDE8u;       // character 3: action 216
constexpr uint32_t F_0609BE48 = 0x0609BE48u;       // character 3: action 219
constexpr uint32_t F_0609BE80 = 0x0609BE80u;       // character 3: action 218
constexpr uint32_t F_0609BEB8 = 0x0609BEB8u;       // character 3: action 221
constexpr uint32_t F_0609BEF0 = 0x0609BEF0u;       // character 3: action 220
constexpr uint32_t F_0609BF28 = 0x0609BF28u;       // character 3: action 222 (64 points)
constexpr uint32_t F_0609BF62 = 0x0609BF62u;       // character 3: motion mode 26, the rush of action 168
constexpr uint32_t F_0609C044 = 0x0609C044u;       // character 3: motion mode 27
constexpr uint32_t F_0609C160 = 0x0609C160u;       // character 3: motion mode 28
constexpr uint32_t F_0609C292 = 0x0609C292u;  // character 3: motion mode 29, the rush of actions 218 to 221
constexpr uint32_t F_0609C3A8 = 0x0609C3A8u;  // character 3: motion mode 30
constexpr uint32_t F_0609C572 = 0x0609C572u;  // the common ground-movement check (GAME.BIN's code)
constexpr uint32_t F_0609C720 = 0x0609C720u;  // character 3: the ground selection
constexpr uint32_t F_0609C892 = 0x0609C892u;  // character 3: the air selection
constexpr uint32_t F_0609C928 = 0x0609C928u;  // character 3: the special selection
constexpr uint32_t F_0609CA60 = 0x0609CA60u;  // character 3: the check routine
constexpr uint32_t F_0609CAC4 = 0x0609CAC4u;  // character 3: the motion routine
constexpr uint32_t F_0609CCF0 = 0x0609CCF0u;  // character 3: the control's decision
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
}  // namespace st151
