// ST231.BIN's character C's motion modes 29 (the random-angle shot) and 30 (the sweeping shots) at the
// model's addresses: the points the stages that hold them are entered at (ST231.BIN at these addresses,
// ST261.BIN 0xA4 lower) and their frames.
#pragma once
#include <stdint.h>

#include "guest/common/stage.h"

namespace stg231c {
// Motion mode 29 (F_0609B736): R14, R13, R12, PR and MACL pushed, 8 bytes of locals (the cosine at R15,
// the sine at R15 + 4); R13 = the attacker, R14 = the shot.
constexpr uint32_t F_0609B744 = 0x0609B744u;  //   past the pushes, R0 = 88
constexpr uint32_t F_0609B74C = 0x0609B74Cu;  //   the animation has ended: the flight by a jump
constexpr uint32_t F_0609B7A8 = 0x0609B7A8u;  //   the allocation, R0 = the count, R4 = 176, R5 = 528
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  //   the allocation's test, R14 = the shot or 0
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  //   the shot's kind on, R0 = 186
constexpr uint32_t F_0609B7E8 = 0x0609B7E8u;  //   its action's store (R3 = 7), the kind written
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  //   the position, R1 = X, R2 = R3 = d x the X scale
constexpr uint32_t F_0609B826 = 0x0609B826u;  //   the height, R0 = 128, R1 = the height, MACL = 0x3800 x +168
constexpr uint32_t F_0609B854 = 0x0609B854u;  //   the zero of +156, R0 = 144, R12 = 0
constexpr uint32_t F_0609B856 = 0x0609B856u;  //   its store, R0 = 156
constexpr uint32_t F_0609B858 = 0x0609B858u;  //   the zeros of +152 and +148, R0 = 156
constexpr uint32_t F_0609B866 = 0x0609B866u;  //   the facing's store, R3 = the facing, R5 = the shot
constexpr uint32_t F_0609B884 = 0x0609B884u;  //   from +261 on, R0 = 261, R5 = the shot
constexpr uint32_t F_0609B886 = 0x0609B886u;  //   the same with R3 = the stat copy's address
constexpr uint32_t F_0609B898 = 0x0609B898u;  //   the effect's description, R0 = 124, R12 = 0
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  //   its scale, action and +54, R2 = 16, R4 = the description
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  //   its colour, R3 = 0x1800
constexpr uint32_t F_0609B928 = 0x0609B928u;  //   its end, R1 = the shot's facing, R4 = the description
constexpr sh2_saves SAVES_0609B736{14, 13, 12, SH2_PR, SH2_MACL};
// Motion mode 30 (F_0609B958): R14, R13, PR and MACL pushed, 8 bytes of locals as in mode 29; R13 = the
// attacker, R14 the sine's steps, then the shot.
constexpr uint32_t F_0609B95A = 0x0609B95Au;  //   R14 pushed
constexpr uint32_t F_0609B96E = 0x0609B96Eu;  //   the frame is not 6: the end test
constexpr uint32_t F_0609B98C = 0x0609B98Cu;  //   the phase's sine, R4 = +180, R3 = 1023
constexpr uint32_t F_0609B998 = 0x0609B998u;  //   the angle, R14 = the sine (+ 127 when negative)
constexpr uint32_t F_0609B9A2 = 0x0609B9A2u;  //   the same, R14 shifted by 2, R0 = the facing, R2 = 384
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  //   the same, R14 shifted by 3
constexpr uint32_t F_0609B9BE = 0x0609B9BEu;  //   the shot angle's sine in R0, R14 = the angle
constexpr uint32_t F_0609B9CE = 0x0609B9CEu;  //   the size call's delay slot, R0 = the count
constexpr uint32_t F_0609B9DC = 0x0609B9DCu;  //   the allocation's test, R0 = the shot or 0
constexpr uint32_t F_0609B9F0 = 0x0609B9F0u;  //   the first clear's delay slot, R14 = the shot
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  //   the shot's fields, R14 = the shot
constexpr uint32_t F_0609BA3C = 0x0609BA3Cu;  //   its X, R1 = X, R3 = d x the X scale, R4 = 1
constexpr uint32_t F_0609BA48 = 0x0609BA48u;  //   the same, R3 x 5120, R2 = 0x3800
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  //   the facing-1 X speed's delay slot, R4 = 256
constexpr uint32_t F_0609BADC = 0x0609BADCu;  //   the X speed's store, R0 = the speed, R4 = 256
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  //   the scale on, R0 = 164, R4 = 256
constexpr uint32_t F_0609BB24 = 0x0609BB24u;  //   its product, R1 = 4 x the scale, R3 = the scale
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  //   the flight by a jump, the locals dropped
constexpr sh2_saves SAVES_0609B958{14, 13, SH2_PR, SH2_MACL};
}  // namespace stg231c
