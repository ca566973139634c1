// Entries of the kind of 0609FAB8's shared bodies added after the engine's label list: kept apart so
// that a new one rebuilds only the body that has it.
#pragma once
#include <stdint.h>

namespace eng {
constexpr uint32_t F_0609FB04 =
    0x0609FB04u;  // kind 9FAB8 take-off starter: the second reset's call through R2 (R14 the actor)
constexpr uint32_t F_0609FDCA = 0x0609FDCAu;  // kind 9FAB8 take-off: the flight starter on T
constexpr uint32_t F_0609FE56 =
    0x0609FE56u;  // kind 9FAB8 single shot: the cosine call (R3 its address, R14 the angle)
constexpr uint32_t F_060A01A2 =
    0x060A01A2u;  // kind 9FAB8 shot stream: past the x speed's store, the y speed divided by R4
constexpr uint32_t F_060A02CC =
    0x060A02CCu;  // kind 9FAB8 ground shot: the +186 store (R0 = 186, R2 = 1, R3 = 10)
constexpr uint32_t F_060A060C = 0x060A060Cu;  // kind 9FAB8 flight: the depth floor's store of R4 at +R0
constexpr uint32_t F_060A0920 = 0x060A0920u;  // kind 9FAB8 ground control: the tail from the low walk on
constexpr uint32_t F_060A0D44 =
    0x060A0D44u;  // kind 9FAB8 control task: the state store of R0, the hold test on
constexpr uint32_t F_060A1018 =
    0x060A1018u;  // kind 9FAB8 close-range choice: the pressed word from R11, the turn
constexpr uint32_t F_060A1076 =
    0x060A1076u;  // kind 9FAB8 close-range choice: the 256.0 test of the even draw
constexpr uint32_t F_060A111C =
    0x060A111Cu;  // kind 9FAB8 close-range choice: the 96.0 height test, opponent above
constexpr uint32_t F_060A1186 =
    0x060A1186u;  // kind 9FAB8 close-range choice: own height at +R0, both in the air
}  // namespace eng
