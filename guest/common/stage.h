// Addresses of the stage overlays' shared pieces (guest/common/stage_st011.cpp): the GAME.BIN services
// they call and the pieces of ST011.BIN's actor routine that other stages hold at the same addresses,
// with the frames those pieces pop. A stage module names its own addresses in its own header.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace stage {
// GAME.BIN (loaded at 0x06060000 while a stage runs).
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;  // screen placement of draw record R4
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;  // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;  // stats of actor R4 from its parameter block
constexpr uint32_t F_0608403C = 0x0608403Cu;  // set-up of a kind (parameter block, scale)

// The actor routine of ST011.BIN and of the stages that hold its copy.
constexpr uint32_t FREEZE = 0x0601DD6Du;      // u8 kernel byte: non-zero holds the actors still
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the actor routine past its first pushes
constexpr uint32_t F_0609944C = 0x0609944Cu;  // exit through the draw
constexpr uint32_t F_06099460 = 0x06099460u;  // exit to the next task state
constexpr uint32_t F_060994C4 = 0x060994C4u;  // tail: pops R13, R14 and jumps to R2
constexpr uint32_t F_060994CA = 0x060994CAu;  // tail: pops MACL, PR, R8-R14 and returns
constexpr sh2_saves SAVES_060981F8{14, 13, 12, 11, 10, 9, 8};            // 0609820C pushes PR and MACL
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11, 10, 9, 8, SH2_PR};    // what is left after MACL
constexpr sh2_saves SAVES_06099490{12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // popped before 060994C4
}  // namespace stage
