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

}  // namespace st05vs
