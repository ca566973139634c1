// Fixed addresses of the stage overlay ST011.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st011 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609D464u;  // 21,604 bytes

// The scripted sub-tasks (handlers of the stage's sub-task table).
constexpr uint32_t F_0609A8E0 = 0x0609A8E0u;  // a player leaving the area
constexpr uint32_t F_0609AA7C = 0x0609AA7Cu;  // an actor entering: dash, jump onto the depth, sub-task 8
constexpr uint32_t F_0609ABB6 = 0x0609ABB6u;  // an actor walking off to the right
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  //   its dispatch on the state (R0, T)
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  //   its exit test of state 1 (R3 = the exit X)
constexpr sh2_saves SAVES_0609A8E0{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_0609AA7C{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609ABB6{14, 13, 12, 11, SH2_PR};

// The stage character's pad-input-to-action step.
constexpr uint32_t F_0609B0AC = 0x0609B0ACu;  // the step (R4 = the actor)
constexpr uint32_t F_0609B138 = 0x0609B138u;  //   its turn rule on (R5 held, R6 action, R7 facing)
constexpr sh2_saves SAVES_0609B0AC{14};

}  // namespace st011
