// Kind B's action setters: each resets the actor's action fields and speeds through GAME.BIN (the
// carrying ones first keep the X speed in +212), then stores the action, the motion mode, the
// low-posture flag and the move's first speeds; one ends by taking the facing from the held pad, two
// first spend points and change nothing when the actor has too few. Frame: R14, then PR; R14 = the
// actor. The rows are the shared setter rules (guest/common/stage_fighter_setter.h) at this stage's
// addresses; the kind's set-up, the setters' shared tail and its steered flight are other modules' code,
// and its dash (motion mode 30) the afterimage trail written once for the stages that hold it.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_setter.h"
#include "guest/common/stage_st183.h"
#include "runtime/sh2_unit.h"

// 0609F410: the kind's set-up: parameter block 0609408C, scale 1.0.
SH2_SAME(0x0609F410, st171_0609F410)
// 0609F5FC: the setters' shared end: R14 popped, return.
SH2_SAME(0x0609F5FC, vs_06092A9C)
// 0609FBEC: motion mode 28, the steered flight.
SH2_SAME(0x0609FBEC, st171_0609FBEC)

namespace {

using namespace fset;

constexpr uint32_t N = NONE;
// clang-format off
constexpr setter K64  {0x0609F41E, PLAIN, 0, 64, 26, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K23  {0x0609F44A, PLAIN, 0, 23, 19, 0, 0, N, 0x00050000u, N, N, N, N, true, false, false};
constexpr setter K24  {0x0609F47C, PLAIN, 0, 24, 21, 0, 0, N, 0xFFFB0000u, N, 0xFFFD0000u, 0x00004000u, N, false, false, false};
constexpr setter K184 {0x0609F4B6, PLAIN, 0, 184, 2, 0, 1, N, N, N, N, N, N, true, false, false};
constexpr setter K161 {0x0609F4EA, CARRY, 0, 161, 21, 0, 0, N, 0x00028000u, N, 0xFFFE0000u, 0x00001400u, N, false, true, true};
constexpr setter K216 {0x0609F56C, CARRY, 0, 216, 27, 0, 0, 0, 0x00050000u, 0xFFFFC000u, 0xFFFA0000u, 0x00004000u, N, false, false, false};
constexpr setter K217 {0x0609F5B6, CARRY, 0, 217, 27, 0, 0, 0, 0x00080000u, 0xFFFFC000u, 0xFFF60000u, 0x00003800u, N, false, false, false};
constexpr setter K218 {0x0609F600, PLAIN, 0, 218, 28, 0, 0, N, 0x00080000u, N, N, N, 10, true, false, false};
constexpr setter K219 {0x0609F638, PLAIN, 0, 219, 28, 0, 0, N, 0x00080000u, N, N, N, 18, true, false, false};
constexpr setter K220 {0x0609F670, PLAIN, 0, 220, 2, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K221 {0x0609F6CC, PLAIN, 0, 221, 30, 0, 0, 0, 0x00080000u, N, N, N, N, true, false, false};
constexpr setter K225 {0x0609F702, CLEAR_CARRY, 0, 225, 31, 0, 0, N, 0x00010000u, N, 0xFFFA0000u, 0x00004000u, N, false, false, false};
constexpr setter K222 {0x0609F744, SPEND, 32, 222, 32, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K223 {0x0609F77E, SPEND, 64, 223, 33, 0, 0, N, N, N, N, N, 0x00900000u, true, false, false};
// clang-format on

}  // namespace

// 0609F41E: action 64 in motion mode 26 (no caller in the code).
SH2_ENTRY void st171_0609F41E(sh2_ctx *c) {
    set(c, K64);
}
SH2_ENTRY void st171_0609F44A(sh2_ctx *c) {
    set(c, K23);
}
SH2_ENTRY void st171_0609F47C(sh2_ctx *c) {
    set(c, K24);
}
// 0609F4B6: action 184, on the floor.
SH2_ENTRY void st171_0609F4B6(sh2_ctx *c) {
    set(c, K184);
}
// 0609F4EA: action 161, ending in the facing from the held pad.
SH2_ENTRY void st171_0609F4EA(sh2_ctx *c) {
    set(c, K161);
}
SH2_ENTRY void st171_0609F56C(sh2_ctx *c) {
    set(c, K216);
}
SH2_ENTRY void st171_0609F5B6(sh2_ctx *c) {
    set(c, K217);
}
SH2_ENTRY void st171_0609F600(sh2_ctx *c) {
    set(c, K218);
}
SH2_ENTRY void st171_0609F638(sh2_ctx *c) {
    set(c, K219);
}
// 0609F65A: action 219's second half, past its low-posture store: +136 = R3 (8.0), the flight's last
// frame 18, no carried speed.
SH2_ENTRY void st171_0609F65A(sh2_ctx *c) {
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::MOTION_WORD, 18);
    wr32(c->r[14] + act::CARRY, 0);
    tail(c);
}
SH2_ENTRY void st171_0609F670(sh2_ctx *c) {
    set(c, K220);
}
SH2_ENTRY void st171_0609F6CC(sh2_ctx *c) {
    set(c, K221);
}
SH2_ENTRY void st171_0609F702(sh2_ctx *c) {
    set(c, K225);
}
// 0609F744, 0609F77E: 32 and 64 points spent first; too few: nothing changes.
SH2_ENTRY void st171_0609F744(sh2_ctx *c) {
    set(c, K222);
}
SH2_ENTRY void st171_0609F77E(sh2_ctx *c) {
    set(c, K223);
}

void stage_fighter_trail(sh2_ctx *c, uint32_t at, bool last_fields);

// 0609FCC8: motion mode 30, the dash with an afterimage every third frame (the rules written once for
// the stages that hold them, guest/common/stage_fighter_trail.cpp).
SH2_ENTRY void st171_0609FCC8(sh2_ctx *c) {
    stage_fighter_trail(c, 0x0609FCC8u, false);
}

// 0609FAE6: motion mode 27, the leap with its landing dust (ST183.BIN's arc from animation frame 5 on).
SH2_SAME(0x0609FAE6, st183_0609C78A)
// 0609FAF8: the leap past its frame test (T = the frame is past 4): the flight step, the landing, the
// end test.
SH2_ENTRY void st171_0609FAF8(sh2_ctx *c) {
    stage_st183_arc_from(c, 5, ARC_TESTED);
}
// 0609FB2A: the rising step's move for facing 0 (R0 = the X speed's offset, R6 = X), then the same.
SH2_ENTRY void st171_0609FB2A(sh2_ctx *c) {
    stage_st183_arc_from(c, 5, ARC_X_FACING0);
}
