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

// ---- Kind A: its action starters, motion modes 26 to 29, input checks, command step, frame steps,
// computer control and exit task ----
constexpr uint32_t KIND_A_SLOT8 = 0x06092C50u;   // GAME.BIN data: kind A's command table of slot 8
constexpr uint32_t KIND_A_SLOT10 = 0x06092CECu;  // slot 10
constexpr uint32_t KIND_A_SLOT11 = 0x06092CFEu;  // slot 11
constexpr uint32_t KIND_A_SLOT12 = 0x06092D52u;  // slot 12
constexpr uint32_t KIND_A_SLOT13 = 0x06092D82u;  // slot 13
constexpr uint32_t KIND_A_SLOT14 = 0x06092E96u;  // slot 14
constexpr uint32_t KIND_A_SLOT15 = 0x06092EAEu;  // slot 15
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
constexpr uint32_t F_0609B024 = 0x0609B024u;     // kind A command step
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
constexpr uint32_t F_0609B5A4 = 0x0609B5A4u;     // kind A input checks
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;     // kind A input checks after the movement check
constexpr uint32_t F_0609B5FE = 0x0609B5FEu;     // kind A motion step
constexpr uint32_t F_0609B604 = 0x0609B604u;     // kind A motion step: the mode dispatch
constexpr uint32_t F_0609B63A = 0x0609B63Au;     // kind A motion step: the re-run test
constexpr uint32_t F_0609B668 = 0x0609B668u;     // kind A reaction step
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

}  // namespace st071
