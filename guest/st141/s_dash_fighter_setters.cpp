// The dash fighter's own action setters, called by its attack check: the dash (action 23), the leap
// back (action 24) and action 168 in its own motion mode 26, which ends with the facing from the held
// direction. Each resets the action fields and the speeds through GAME.BIN (action 168 carries the
// speed first), then writes its action, motion mode, stance flag and speeds.
#include "guest/common/stage_setter.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter DASH{0x0609D7D6u, false, false, 23, 19, 0, 0x00050000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter LEAP_BACK{0x0609D808u, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
                                 S_VX | S_VH | S_AH, false};
constexpr stage_setter A168{0x0609D842u, true, false, 168, 26, 1, 0, 0, 0, 0, 0, true};
// clang-format on

}  // namespace

// 0609D7D6: action 23, R4 = the actor: mode 19 at 5.0, no carried speed.
SH2_ENTRY void st141_0609D7D6(sh2_ctx *c) {
    stage_set(c, DASH, false);
}
// 0609D808: action 24, R4 = the actor: mode 21 at -4.0, rising at 3.0, falling back at 0.25 a frame.
SH2_ENTRY void st141_0609D808(sh2_ctx *c) {
    stage_set(c, LEAP_BACK, false);
}
// 0609D842: action 168, R4 = the actor: the carried speed, mode 26, stance 1, the facing from the pad.
SH2_ENTRY void st141_0609D842(sh2_ctx *c) {
    stage_set(c, A168, false);
}
