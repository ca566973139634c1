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
constexpr uint32_t F_0609F282 = 0x0609F282u;  // kind B: ground-attack check, its exit with R0 = 1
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

}  // namespace st05vs
