// Fixed addresses of the stage overlay ST251.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st251 {
// Module image: the file's 38,668 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A170Cu;

// Addresses outside the image.
constexpr uint32_t EFFECT_LOOK = 0x06095694u;  // GAME.BIN data: u32 x 3, the effect objects' pattern,
                                               // animation and box tables

// Code addresses called or handed on.
constexpr uint32_t F_0609C14A = 0x0609C14Au;  // kind A: action 184 (the reaction's setter)
constexpr uint32_t F_0609C17E = 0x0609C17Eu;  // kind A: action 161, motion mode 26
constexpr uint32_t F_0609C1B0 = 0x0609C1B0u;  // kind A: action 176, motion mode 27
constexpr uint32_t F_0609C1D2 = 0x0609C1D2u;  // kind A: the paid action 216, motion mode 28
constexpr uint32_t F_0609C214 = 0x0609C214u;  // kind A: motion mode 17
constexpr uint32_t F_0609C530 = 0x0609C530u;  // kind A: motion mode 26
constexpr uint32_t F_0609CABE = 0x0609CABEu;  // kind A: motion mode 27
constexpr uint32_t F_0609CBC8 = 0x0609CBC8u;  // kind A: motion mode 28
constexpr uint32_t F_0609D1EE = 0x0609D1EEu;  // kind A: the check of flag 0x01
constexpr uint32_t F_0609D38A = 0x0609D38Au;  // kind A: the check of flag 0x02 (attacks)
constexpr uint32_t F_0609D4A6 = 0x0609D4A6u;  // kind A: the check of flag 0x08 (guard, 178, 176)
constexpr uint32_t F_0609D552 = 0x0609D552u;  // kind A: the check of flag 0x04 (the paid action)
constexpr uint32_t F_0609D5AC = 0x0609D5ACu;  // kind A: the check runner
constexpr uint32_t F_0609D70C = 0x0609D70Cu;  // kind A: the computer-control task
constexpr uint32_t F_0609D8DC = 0x0609D8DCu;  // kind A: the computer's attack choice
constexpr uint32_t F_0609DB78 = 0x0609DB78u;  // kind A: the effect object's handler
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // kind B: the action-24 setter's last stores (R3, R4)

// Saves lists.
constexpr sh2_saves SAVES_0609D38A{14, 13, 12, SH2_PR};  // the attack check (a halfword reserved below)
constexpr sh2_saves SAVES_0609D4A6{SH2_PR};              // the guard check (the held word reserved below)
constexpr sh2_saves SAVES_0609D552{14, 13, SH2_PR};      // the paid action's check
constexpr sh2_saves SAVES_0609D5AC{14, SH2_PR};
constexpr sh2_saves SAVES_0609D70C{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};            // the control task (0609D718: from R10)
constexpr sh2_saves SAVES_0609DB78{14, 13, 12, SH2_PR, SH2_MACL};  // the effect object's handler
constexpr sh2_saves SAVES_0609DD58{14, 13, SH2_PR};                // its spawner
constexpr sh2_saves SAVES_0609D8DC{
    14, 13, 12,    11, 10,
    9,  8,  SH2_PR};  // the attack choice (12 bytes below)          // the check runner, the motion
                      // dispatcher and the reaction step
}  // namespace st251
