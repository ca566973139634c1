// ST281.BIN's shapeshifter kind, whose motion modes 26, 27, 31, 33 and 34 ST291.BIN (0x4B8 higher) and
// ST242.BIN (0x764C higher) hold at their shifts (guest/common/stage_held_shapeshifter_modes.cpp): the
// entries of the bodies, the starter they reach and their frame.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace stg281 {
constexpr uint32_t F_06099F64 = 0x06099F64u;     // the starter of action 225 (mode 34)
constexpr uint32_t F_0609A2C2 = 0x0609A2C2u;     // mode 27, R4 = the actor
constexpr uint32_t F_0609A2F2 = 0x0609A2F2u;     // mode 27: the end test, R0 = the end flag
constexpr uint32_t F_0609A2FC = 0x0609A2FCu;     // mode 27: the break-off test, R0 = the action
constexpr uint32_t F_0609A9E2 = 0x0609A9E2u;     // mode 31, R4 = the actor
constexpr uint32_t F_0609AB2C = 0x0609AB2Cu;     // mode 33, R4 = the actor (a leaf)
constexpr uint32_t F_0609AB30 = 0x0609AB30u;     // mode 33: the dive test, R0 = the pressed word
constexpr uint32_t F_0609AB86 = 0x0609AB86u;     // mode 33: the X step, R3 = the X speed, R0 = 124
constexpr uint32_t F_0609AB92 = 0x0609AB92u;     // mode 33: the vertical step, R3 = +152, R0 = 140
constexpr uint32_t F_0609ABC0 = 0x0609ABC0u;     // mode 34, R4 = the actor
constexpr uint32_t F_0609AC06 = 0x0609AC06u;     // mode 34: the new X in R4 stored at R14 + R0 (R0 = 124)
constexpr uint32_t F_0609AC2C = 0x0609AC2Cu;     // mode 34: the landing, R4 = the request, R2 = 0
constexpr uint32_t F_0609AC66 = 0x0609AC66u;     // mode 34: the end test after the landing effect
constexpr sh2_saves SAVES_0609A2C2{14, SH2_PR};  // modes 27, 31 (a word below) and 34
}  // namespace stg281
namespace stg281 {
constexpr uint32_t F_06099FC8 = 0x06099FC8u;      // mode 26, R4 = the actor
constexpr uint32_t F_06099FD0 = 0x06099FD0u;      // mode 26 past the pushes of R14 and R13 (R0 = 88)
constexpr uint32_t KIND60_DISPLAY = 0x060945C2u;  // s16 GAME.BIN data: the display word of kind 60
constexpr uint32_t KIND61_DISPLAY = 0x060945C6u;  // s16 GAME.BIN data: the display word of kind 61
constexpr sh2_saves SAVES_06099FC8{14, 13, 12, 11, 10, 9, SH2_PR};  // mode 26
}  // namespace stg281
namespace stg281 {
constexpr uint32_t F_0609A322 = 0x0609A322u;  // mode 28, R4 = the actor
constexpr uint32_t F_0609A3A8 = 0x0609A3A8u;  // mode 28: the effects' request past its X (R2 the height)
constexpr uint32_t F_0609A488 = 0x0609A488u;  // mode 28: the first object's fields past its clears
constexpr uint32_t F_06077FFC = 0x06077FFCu;  // GAME.BIN: spawn an effect object from spawn request R4
constexpr uint32_t F_0607D306 = 0x0607D306u;  // GAME.BIN: handler of the strike's objects
constexpr sh2_saves SAVES_0609A322{14, 13, 12, SH2_PR, SH2_MACL};  // mode 28
}  // namespace stg281
namespace stg281 {
constexpr uint32_t F_0609A628 = 0x0609A628u;  // mode 29, R4 = the actor
constexpr uint32_t F_0609A748 = 0x0609A748u;  // mode 29: the riser past its X and floor (R4 = k, R0 = 168)
constexpr uint32_t F_0609A854 = 0x0609A854u;  // mode 29: the falling phase, R2 = 0x3000
constexpr uint32_t F_0609A860 = 0x0609A860u;  // mode 29: the height step, R0 = 140, R1 = +140, R3 = +152
constexpr uint32_t F_0609A8A8 = 0x0609A8A8u;  // mode 29: the landing effect, R4 = the request, R2 = X
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;  // GAME.BIN: handler of the risers
constexpr sh2_saves SAVES_0609A628{14, 13, 12, 11, SH2_PR, SH2_MACL};  // mode 29 (then two words)
}  // namespace stg281
