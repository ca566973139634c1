// Kind A's action setters: each resets the actor's action fields and speeds through GAME.BIN (the
// carrying ones first keep the X speed in +212), then stores the action, the motion mode, the
// low-posture flag and the move's first speeds; one ends by taking the facing from the held pad, two
// first spend points and change nothing when the actor has too few. Frame: R14, then PR; R14 = the
// actor. The rows are the shared setter rules (guest/common/stage_fighter_setter.h) at this stage's
// addresses; the action 225 setter ends in ST183.BIN's setter end, which this stage holds too.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_setter.h"
#include "guest/common/stage_st183.h"
#include "runtime/sh2_unit.h"

// 0609A860: the action 225 setter past its motion mode (R0 = 263, R3 = 0): +272, the leap's speeds.
SH2_SAME(0x0609A860, st183_0609C3CC)

namespace {

using namespace fset;

constexpr uint32_t N = NONE;
// clang-format off
constexpr setter K64  {0x0609A556, PLAIN, 0, 64, 26, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K23  {0x0609A582, PLAIN, 0, 23, 19, 0, 0, N, 0x00050000u, N, N, N, N, true, false, false};
constexpr setter K24  {0x0609A5B4, PLAIN, 0, 24, 21, 0, 0, N, 0xFFFB0000u, N, 0xFFFD0000u, 0x00004000u, N, false, false, false};
constexpr setter K184 {0x0609A5EE, PLAIN, 0, 184, 2, 0, 1, N, N, N, N, N, N, true, false, false};
constexpr setter K161 {0x0609A622, CARRY, 0, 161, 21, 0, 0, N, 0x00028000u, N, 0xFFFE0000u, 0x00001400u, N, false, true, true};
constexpr setter K216 {0x0609A6A4, CARRY, 0, 216, 27, 0, 0, 0, 0x00050000u, 0xFFFFC000u, 0xFFFA0000u, 0x00004000u, N, false, false, false};
constexpr setter K217 {0x0609A6EE, CARRY, 0, 217, 27, 0, 0, 0, 0x00080000u, 0xFFFFC000u, 0xFFF60000u, 0x00003800u, N, false, false, false};
constexpr setter K218 {0x0609A738, PLAIN, 0, 218, 28, 0, 0, N, 0x00080000u, N, N, N, 10, true, false, false};
constexpr setter K219 {0x0609A770, PLAIN, 0, 219, 28, 0, 0, N, 0x00080000u, N, N, N, 18, true, false, false};
constexpr setter K220 {0x0609A7A8, PLAIN, 0, 220, 2, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K221 {0x0609A804, PLAIN, 0, 221, 30, 0, 0, 0, 0x00080000u, N, N, N, N, true, false, false};
constexpr setter K225 {0x0609A83A, CLEAR_CARRY, 0, 225, 31, 0, 0, N, 0x00010000u, N, 0xFFFA0000u, 0x00004000u, N, false, false, false, 3, act::MOTION, 0};
constexpr setter K222 {0x0609A87C, SPEND, 32, 222, 32, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K223 {0x0609A8B6, SPEND, 64, 223, 33, 0, 0, N, N, N, N, N, 0x00900000u, true, false, false};
// clang-format on

}  // namespace

// 0609A556: action 64 in motion mode 26, the transformation (the scene's command 9).
SH2_ENTRY void st242_0609A556(sh2_ctx *c) {
    set(c, K64);
}
SH2_ENTRY void st242_0609A582(sh2_ctx *c) {
    set(c, K23);
}
SH2_ENTRY void st242_0609A5B4(sh2_ctx *c) {
    set(c, K24);
}
// 0609A5EE: action 184, on the floor.
SH2_ENTRY void st242_0609A5EE(sh2_ctx *c) {
    set(c, K184);
}
// 0609A622: action 161, ending in the facing from the held pad.
SH2_ENTRY void st242_0609A622(sh2_ctx *c) {
    set(c, K161);
}
SH2_ENTRY void st242_0609A6A4(sh2_ctx *c) {
    set(c, K216);
}
SH2_ENTRY void st242_0609A6EE(sh2_ctx *c) {
    set(c, K217);
}
// 0609A738, 0609A770: the steered dash; +156 is the last animation frame the pad steers.
SH2_ENTRY void st242_0609A738(sh2_ctx *c) {
    set(c, K218);
}
SH2_ENTRY void st242_0609A770(sh2_ctx *c) {
    set(c, K219);
}
SH2_ENTRY void st242_0609A7A8(sh2_ctx *c) {
    set(c, K220);
}
SH2_ENTRY void st242_0609A804(sh2_ctx *c) {
    set(c, K221);
}
// 0609A83A: action 225, +212 cleared before the reset; it goes on through 0609A860.
SH2_ENTRY void st242_0609A83A(sh2_ctx *c) {
    set(c, K225);
}
// 0609A87C, 0609A8B6: 32 and 64 points spent first; too few: nothing changes.
SH2_ENTRY void st242_0609A87C(sh2_ctx *c) {
    set(c, K222);
}
SH2_ENTRY void st242_0609A8B6(sh2_ctx *c) {
    set(c, K223);
}
