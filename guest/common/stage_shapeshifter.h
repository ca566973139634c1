// ST281.BIN's shapeshifter kind, whose motion modes 26 to 29, 31, 33 and 34 ST291.BIN (0x4B8 higher) and
// ST242.BIN (0x764C higher; mode 29 it has in a form of its own) hold at their shifts
// (guest/common/stage_held_shapeshifter_modes.cpp, stage_held_shapeshifter_leap.cpp): the entries of the
// bodies, the starter they reach and their frame.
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
constexpr uint32_t F_06099FCA = 0x06099FCAu;      // mode 26 past the push of R14
constexpr uint32_t F_06099FD0 = 0x06099FD0u;      // mode 26 past the pushes of R14 and R13 (R0 = 88)
constexpr uint32_t F_06099FFA = 0x06099FFAu;      // mode 26: the ramp back (R3 = its starter)
constexpr uint32_t F_0609A050 = 0x0609A050u;      // mode 26: the linked part's release slot (R13 = it)
constexpr uint32_t F_0609A080 = 0x0609A080u;      // mode 26: the end's last fields (R0 = 263)
constexpr uint32_t F_0609A0E0 = 0x0609A0E0u;      // mode 26: the frame test (R4 = the frame)
constexpr uint32_t F_0609A110 = 0x0609A110u;      // mode 26: pair A's height on (R0 = 168)
constexpr uint32_t F_0609A14A = 0x0609A14Au;      // mode 26: pair A's kind (R0 = 0..5)
constexpr uint32_t F_0609A1A0 = 0x0609A1A0u;      // mode 26: pair B's last depth on (R0 = 4, R2)
constexpr uint32_t F_0609A1B0 = 0x0609A1B0u;      // mode 26: pair B's kind (R0 = 0..5)
constexpr uint32_t F_0609A1BE = 0x0609A1BEu;      // mode 26: pair B's second emit's slot
constexpr uint32_t F_0609A1E4 = 0x0609A1E4u;      // mode 26: the ramp up (R2, R6 = R13 = 0xFF)
constexpr uint32_t F_0609A1F0 = 0x0609A1F0u;      // mode 26: the ramp up's start (R3, R5 = 120, R7)
constexpr uint32_t F_0609A254 = 0x0609A254u;      // mode 26: the glow object's test (R13)
constexpr uint32_t F_0609A256 = 0x0609A256u;      // mode 26: its branch (T = none)
constexpr uint32_t F_0609A27C = 0x0609A27Cu;      // mode 26: its height on
constexpr uint32_t F_0609A282 = 0x0609A282u;      // mode 26: its height on (the store)
constexpr uint32_t F_0609A2AE = 0x0609A2AEu;      // mode 26: its last word
constexpr uint32_t KIND60_DISPLAY = 0x060945C2u;  // s16 GAME.BIN data: the display word of kind 60
constexpr uint32_t KIND61_DISPLAY = 0x060945C6u;  // s16 GAME.BIN data: the display word of kind 61
constexpr sh2_saves SAVES_06099FC8{14, 13, 12, 11, 10, 9, SH2_PR};  // mode 26
}  // namespace stg281
namespace stg281 {
constexpr uint32_t F_0609A322 = 0x0609A322u;  // mode 28, R4 = the actor
constexpr uint32_t F_0609A328 = 0x0609A328u;  // mode 28 past the push of R14 (R0 = 88)
constexpr uint32_t F_0609A39A = 0x0609A39Au;  // mode 28: the first effect's X (R1, R3, R0 = 164, R5 = 0)
constexpr uint32_t F_0609A3A2 = 0x0609A3A2u;  // mode 28: its height (R1 = the scale, R3 = 0x5800)
constexpr uint32_t F_0609A3A8 = 0x0609A3A8u;  // mode 28: the effects' request past its X (R2 the height)
constexpr uint32_t F_0609A3D2 = 0x0609A3D2u;  // mode 28: its size (R0 = 42, R2)
constexpr uint32_t F_0609A3E4 = 0x0609A3E4u;  // mode 28: its facing (R0 = 187)
constexpr uint32_t F_0609A416 = 0x0609A416u;  // mode 28: the timer test (R0 = 84)
constexpr uint32_t F_0609A428 = 0x0609A428u;  // mode 28: the frame test (T = frame 3)
constexpr uint32_t F_0609A458 = 0x0609A458u;  // mode 28: child A's third block on (R13 = R4)
constexpr uint32_t F_0609A488 = 0x0609A488u;  // mode 28: the first object's fields past its clears
constexpr uint32_t F_0609A4B8 = 0x0609A4B8u;  // mode 28: child A's +174 (R0 = 174, R3)
constexpr uint32_t F_0609A522 = 0x0609A522u;  // mode 28: child A's +261 on (R3 = the stats routine, R5)
constexpr uint32_t F_0609A54C = 0x0609A54Cu;  // mode 28: child B's second block on (R13)
constexpr uint32_t F_0609A578 = 0x0609A578u;  // mode 28: child B's place (R0 = 166, R3 = the facing)
constexpr uint32_t F_0609A5BC = 0x0609A5BCu;  // mode 28: child B's last fields (R4, R5)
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
