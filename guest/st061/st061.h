// Fixed addresses of the stage overlay ST061.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st061 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A3338u;  // 45,880 bytes

// Character kind C: set-up, action setters, motion modes, checks, recognisers and computer control;
// character kind D; the pursuit-and-flight control task.
constexpr uint32_t KIND_C_PARAMS = 0x060938CCu;  // kind C's actor_params block in GAME.BIN data
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;     // kind C setter of action 161 after its action store
constexpr uint32_t F_0609C058 = 0x0609C058u;     // kind C setter of action 184 after the animation restart
constexpr uint32_t F_0609C24C = 0x0609C24Cu;     // kind C setter of action 227 after its pushes
constexpr sh2_saves SAVES_0609BF62{14, SH2_PR};  // every kind C setter
constexpr sh2_saves SAVES_0609C520{14, SH2_PR};  // kind C motion modes 28 and 31
constexpr uint32_t F_0609F392 = 0x0609F392u;     // pops R12, R13, R14 and jumps to R2
constexpr sh2_saves SAVES_0609C818{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // the charged attacks, then L
constexpr sh2_saves SAVES_0609F392{14, 13, 12};                // popped by the pop-and-jump tail
constexpr sh2_saves SAVES_0609F328{14};  // the word kind D's projectile entry takes back

}  // namespace st061
