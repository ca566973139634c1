// Fixed addresses of the stage overlay ST013.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st013 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609EC48u;  // 27,720 bytes

// The first character kind (set-up 0609AA4C): its starters, motion modes 26 to 29, input checks,
// reaction step, button-sequence checks and computer control.
constexpr uint32_t ATTACK_BOX = 0x0609793Cu;  // GAME.BIN's attack_box_description record
constexpr uint32_t F_0609AA5A = 0x0609AA5Au;  // starter: action 23
constexpr uint32_t F_0609AA8C = 0x0609AA8Cu;  // starter: action 24
constexpr uint32_t F_0609AAC6 = 0x0609AAC6u;  // starter: action 161
constexpr uint32_t F_0609AB0E = 0x0609AB0Eu;  // starter: action 184
constexpr uint32_t F_0609AB42 = 0x0609AB42u;  // starter: action 216
constexpr uint32_t F_0609ABD4 = 0x0609ABD4u;  // starter: action 217
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  //   its second half (R3 = the X speed)
constexpr uint32_t F_0609AC1E = 0x0609AC1Eu;  // starter: action 218
constexpr uint32_t F_0609AC52 = 0x0609AC52u;  // starter: action 219
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  //   its second half (R0 = 86, R3 = the action)
constexpr uint32_t F_0609AC86 = 0x0609AC86u;  // starter: action 222, throw speed 3.0
constexpr uint32_t F_0609ACB4 = 0x0609ACB4u;  // starter: action 222, throw speed 6.0
constexpr uint32_t F_0609AD18 = 0x0609AD18u;  // starter: action 221 when 64 gauge points can be paid
constexpr uint32_t F_0609AD54 = 0x0609AD54u;  // motion mode 26: the leap
constexpr uint32_t F_0609AD60 = 0x0609AD60u;  //   its flight (R0 = 87, R3 = 1)
constexpr uint32_t F_0609AE6C = 0x0609AE6Cu;  // motion mode 27: the dash
constexpr uint32_t F_0609AED0 = 0x0609AED0u;  // motion mode 28: the double throw
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;  //   the end of the first throw
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  //   the second throw after its motion block
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;  //   the rest of the second throw (R0 = 140, R1 = +176)
constexpr uint32_t F_0609B138 = 0x0609B138u;  //   the end (R0 = the signed end byte)
constexpr uint32_t F_0609B158 = 0x0609B158u;  // motion mode 29: the charged shot
constexpr uint32_t F_0609B480 = 0x0609B480u;  //   the shot's fields from the state block on
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  //   from +263 on
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;  //   from +128 on
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  //   from +174 on
constexpr uint32_t F_0609B526 = 0x0609B526u;  //   the owner, the stats, the sound, the slide
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // shared epilogue: pops R8-R14, returns
constexpr uint32_t F_0609B5D0 = 0x0609B5D0u;  // button-sequence checks
constexpr uint32_t F_0609B604 = 0x0609B604u;  //   the last two sequences (R13 = 0606925C)
constexpr uint32_t F_0609B61E = 0x0609B61Eu;  // ground input
constexpr uint32_t F_0609B63A = 0x0609B63Au;  //   after the depth-change test
constexpr uint32_t F_0609B704 = 0x0609B704u;  //   the stance turn (R14 = action, R6 = facing, T = facing 0)
constexpr uint32_t F_0609B744 = 0x0609B744u;  //   rules 7 to 10 with the popped R14 as the action
constexpr uint32_t F_0609B782 = 0x0609B782u;  //   shared tail: pops R14, jumps to R3
constexpr uint32_t F_0609B7CE = 0x0609B7CEu;  // attack input
constexpr uint32_t F_0609B944 = 0x0609B944u;  // input of check bit 3
constexpr uint32_t F_0609B9EE = 0x0609B9EEu;  // sequence-move input
constexpr uint32_t F_0609BB50 = 0x0609BB50u;  // check dispatch
constexpr uint32_t F_0609BBAA = 0x0609BBAAu;  // motion dispatch
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  //   after the motion routine
constexpr uint32_t F_0609BC14 = 0x0609BC14u;  // reaction step
constexpr uint32_t F_0609BC68 = 0x0609BC68u;  // computer-control task
constexpr uint32_t F_0609BD74 = 0x0609BD74u;  // computer-control pad input (control record R4)
constexpr sh2_saves SAVES_0609AA5A{14, SH2_PR};                                  // every starter
constexpr sh2_saves SAVES_0609AED0{14, 13, 12, SH2_PR, SH2_MACL};                // the double throw
constexpr sh2_saves SAVES_0609B158{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and one local
constexpr sh2_saves SAVES_0609B5C0{14, 13, 12, 11, 10, 9, 8};  // what the shared epilogue pops
constexpr sh2_saves SAVES_0609B5D0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B61E{14};
constexpr sh2_saves SAVES_0609B7CE{14, 13, 12, 11, SH2_PR};  // and one local, the direction nibble
constexpr sh2_saves SAVES_0609B944{SH2_PR};                  // and one local, the held word
constexpr sh2_saves SAVES_0609B9EE{14, 13, 12, 11, SH2_PR};  // and one local
constexpr sh2_saves SAVES_0609BB50{14, SH2_PR};              // the dispatches and the reaction step
constexpr sh2_saves SAVES_0609BC68{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609BD74{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and one local, the toward bit

}  // namespace st013
