// The transforming kind's action starters: each resets the actor's action fields and speeds through
// GAME.BIN (the carrying ones first keep the X speed in +212), then stores the action, the motion mode,
// the low-posture flag and the move's first speeds; one ends by taking the facing from the held pad, two
// first spend points and change nothing when the actor has too few. Frame: R14, then PR; R14 = the
// actor. The rows are the shared setter rules (guest/common/stage_fighter_setter.h) at this stage's
// addresses, and the kind's dash (motion mode 30) the afterimage trail written once for the stages that
// hold it.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_setter.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace fset;

constexpr uint32_t N = NONE;
// clang-format off
constexpr setter K64  {0x06099F0A, PLAIN, 0, 64, 26, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K23  {0x06099F36, PLAIN, 0, 23, 19, 0, 0, N, 0x00050000u, N, N, N, N, true, false, false};
constexpr setter K24  {0x06099F68, PLAIN, 0, 24, 21, 0, 0, N, 0xFFFB0000u, N, 0xFFFD0000u, 0x00004000u, N, false, false, false};
constexpr setter K184 {0x06099FA2, PLAIN, 0, 184, 2, 0, 1, N, N, N, N, N, N, true, false, false};
constexpr setter K161 {0x06099FD6, CARRY, 0, 161, 21, 0, 0, N, 0x00028000u, N, 0xFFFE0000u, 0x00001400u, N, false, true, true};
constexpr setter K216 {0x0609A058, CARRY, 0, 216, 27, 0, 0, 0, 0x00050000u, 0xFFFFC000u, 0xFFFA0000u, 0x00004000u, N, false, false, false};
constexpr setter K217 {0x0609A0A2, CARRY, 0, 217, 27, 0, 0, 0, 0x00080000u, 0xFFFFC000u, 0xFFF60000u, 0x00003800u, N, false, false, false};
constexpr setter K218 {0x0609A0EC, PLAIN, 0, 218, 28, 0, 0, N, 0x00080000u, N, N, N, 10, true, false, false};
constexpr setter K219 {0x0609A124, PLAIN, 0, 219, 28, 0, 0, N, 0x00080000u, N, N, N, 18, true, false, false};
constexpr setter K220 {0x0609A15C, PLAIN, 0, 220, 2, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K221 {0x0609A1B8, PLAIN, 0, 221, 30, 0, 0, 0, 0x00080000u, N, N, N, N, true, false, false};
constexpr setter K225 {0x0609A1EE, CLEAR_CARRY, 0, 225, 31, 0, 0, N, 0x00010000u, N, 0xFFFA0000u, 0x00004000u, N, false, false, false};
constexpr setter K222 {0x0609A230, SPEND, 32, 222, 32, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K223 {0x0609A26A, SPEND, 64, 223, 33, 0, 0, N, N, N, N, N, 0x00900000u, true, false, false};
// clang-format on

}  // namespace

// 06099F0A: action 64 in motion mode 26 (no caller in the code).
SH2_ENTRY void st212_06099F0A(sh2_ctx *c) {
    set(c, K64);
}
SH2_ENTRY void st212_06099F36(sh2_ctx *c) {
    set(c, K23);
}
// 06099F68: action 24; +212 keeps its value.
SH2_ENTRY void st212_06099F68(sh2_ctx *c) {
    set(c, K24);
}
// 06099FA2: action 184, on the floor.
SH2_ENTRY void st212_06099FA2(sh2_ctx *c) {
    set(c, K184);
}
// 06099FD6: action 161, ending in the facing from the held pad.
SH2_ENTRY void st212_06099FD6(sh2_ctx *c) {
    set(c, K161);
}
SH2_ENTRY void st212_0609A058(sh2_ctx *c) {
    set(c, K216);
}
SH2_ENTRY void st212_0609A0A2(sh2_ctx *c) {
    set(c, K217);
}
SH2_ENTRY void st212_0609A0EC(sh2_ctx *c) {
    set(c, K218);
}
SH2_ENTRY void st212_0609A124(sh2_ctx *c) {
    set(c, K219);
}
SH2_ENTRY void st212_0609A15C(sh2_ctx *c) {
    set(c, K220);
}
SH2_ENTRY void st212_0609A1B8(sh2_ctx *c) {
    set(c, K221);
}
// 0609A1EE: +212 cleared before the reset.
SH2_ENTRY void st212_0609A1EE(sh2_ctx *c) {
    set(c, K225);
}
// 0609A230, 0609A26A: 32 and 64 points spent first; too few: nothing changes.
SH2_ENTRY void st212_0609A230(sh2_ctx *c) {
    set(c, K222);
}
SH2_ENTRY void st212_0609A26A(sh2_ctx *c) {
    set(c, K223);
}

void stage_fighter_trail(sh2_ctx *c, uint32_t at, bool last_fields);
void stage_fighter_trail_step(sh2_ctx *c);

// 0609A7B4: motion mode 30, the dash with an afterimage every third frame (the rules written once for
// the stages that hold them, guest/common/stage_fighter_trail.cpp).
SH2_ENTRY void st212_0609A7B4(sh2_ctx *c) {
    stage_fighter_trail(c, 0x0609A7B4u, false);
}
// 0609A860: the dash from its counter's store (R0 = 180, R3 = the new counter): the move, the return.
SH2_ENTRY void st212_0609A860(sh2_ctx *c) {
    stage_fighter_trail_step(c);
}
