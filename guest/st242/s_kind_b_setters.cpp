// Kind B's action setters: each resets the actor's action fields and (but for two air actions) its
// speeds through GAME.BIN, the carrying ones first keeping the X speed in +212, then stores the action,
// the motion mode, the low-posture flag and the move's fields; some end by taking the facing from the
// held pad, some first spend points and change nothing when the actor has too few (R0 = 1). Frame: R14,
// then PR; R14 = the actor. Most rows are the shared setter rules (guest/common/stage_fighter_setter.h)
// at this stage's addresses.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_setter.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace fset;

constexpr uint32_t N = NONE;
// clang-format off
constexpr setter K23   {0x0609CC1E, PLAIN, 0, 23, 19, 0, 0, N, 0x00080000u, N, N, N, N, true, false, false};
constexpr setter K24   {0x0609CC50, PLAIN, 0, 24, 19, 0, 0, N, 0xFFF80000u, N, N, N, N, true, false, false};
constexpr setter K184  {0x0609CC82, PLAIN, 0, 184, 2, 0, 1, N, N, N, N, N, N, true, false, false};
constexpr setter K57   {0x0609CCB6, PLAIN, 0, 57, 27, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K160  {0x0609CCE2, SPEND, 32, 160, 28, 0, 0, N, N, N, N, N, N, true, false, true};
constexpr setter K161  {0x0609CD50, SPEND, 32, 161, 29, 0, 0, N, N, N, N, N, N, true, false, true};
constexpr setter K162  {0x0609CD94, CARRY, 0, 162, 30, 0, 0, 0, N, N, N, N, N, false, false, true};
constexpr setter K168  {0x0609CE38, CARRY, 0, 168, 32, 0, 0, N, N, N, N, N, N, false, false, true};
constexpr setter K222  {0x0609CE94, SPEND, 16, 222, 35, 0, 0, N, N, N, N, N, 0x00800000u, true, false, false};
constexpr setter K223  {0x0609CED4, SPEND, 16, 223, 36, 0, 0, 0, N, N, N, N, N, true, false, false};
constexpr setter K52   {0x0609CF72, PLAIN, 0, 52, 37, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K56   {0x0609CF9E, PLAIN, 0, 56, 38, 0, 0, N, N, N, N, N, N, true, false, false};
constexpr setter K216A {0x0609CFE4, PLAIN, 0, 216, 39, 0, 0, N, N, 0, N, N, N, true, false, false};
constexpr setter K216B {0x0609D014, PLAIN, 0, 216, 39, 0, 0, N, N, 1, N, N, N, true, false, false};
constexpr setter K216C {0x0609D046, PLAIN, 0, 216, 39, 0, 0, N, N, 2, N, N, N, true, false, false};
constexpr setter K218  {0x0609D078, PLAIN, 0, 218, 40, 0, 0, N, 0x00080000u, N, N, N, N, true, false, false};
constexpr setter K218F {0x0609D0AA, PLAIN, 0, 218, 40, 0, 0, N, 0x00100000u, N, N, N, N, true, false, false};
constexpr setter K220  {0x0609D0DC, SPEND, 64, 220, 41, 0, 0, 0, N, N, N, N, N, false, false, false};
constexpr setter K224  {0x0609D134, PLAIN, 0, 224, 42, 0, 0, N, 0x00020000u, N, 0x000C0000u, N, N, true, false, false};
constexpr setter K224F {0x0609D16C, PLAIN, 0, 224, 42, 0, 0, N, 0x00080000u, N, 0x00080000u, N, N, true, false, false};
// clang-format on

// The air actions 177 and 178 (at, points n): the points spent, the action fields reset, the speeds
// kept; then the action and the motion mode.
void air_action(sh2_ctx *c, uint32_t at, uint32_t n, uint8_t action, uint8_t mode) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, at + 0x0Cu, c->r[14], n);
    c->r[0] &= 0xFFu;
    if (c->r[0] == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, at + 0x18u, c->r[14]);
        wr8(c->r[14] + act::ACTION, action);
        wr8(c->r[14] + act::MOTION, mode);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    tail(c);
}

// Action 163 from past its spending call (R0 = the answer, the frame in place): the action fields reset
// and the speeds cleared, then the point the action moves: 2.0 ahead of X along the facing at the
// floor's height and the actor's depth; the facing from the held pad by a tail jump.
void drop_point(sh2_ctx *c) {
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) return tail(c);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609CDE2u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609CDE8u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 163);
    wr8(a + act::MOTION, 31);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, rd32(a + act::X) + (rd8(a + act::FACING) == 0 ? 0x00200000u : 0xFFE00000u));
    wr32(a + act::VHEIGHT, rd32(a + act::FLOOR));
    wr32(a + act::VDEPTH, rd32(a + act::DEPTH));
    wr32(a + act::CARRY, 0);
    c->r[4] = a;
    pop_saves(c, SAVES);
    GJUMP(c, game::F_0606C66E);
}

}  // namespace

SH2_ENTRY void st242_0609CC1E(sh2_ctx *c) {
    set(c, K23);
}
SH2_ENTRY void st242_0609CC50(sh2_ctx *c) {
    set(c, K24);
}
// 0609CC82: action 184 (the reaction), on the floor.
SH2_ENTRY void st242_0609CC82(sh2_ctx *c) {
    set(c, K184);
}
SH2_ENTRY void st242_0609CCB6(sh2_ctx *c) {
    set(c, K57);
}
// 0609CCE2, 0609CD50: 32 points each, the facing from the held pad.
SH2_ENTRY void st242_0609CCE2(sh2_ctx *c) {
    set(c, K160);
}
SH2_ENTRY void st242_0609CD50(sh2_ctx *c) {
    set(c, K161);
}
// 0609CD94, 0609CE38: the X speed carried in +212, the facing from the held pad.
SH2_ENTRY void st242_0609CD94(sh2_ctx *c) {
    set(c, K162);
}
// 0609CDCA: action 163 for 16 points; 0609CDD6 is its return point past the spending call.
SH2_ENTRY void st242_0609CDCA(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609CDD6u, c->r[14], 16u);
    drop_point(c);
}
SH2_ENTRY void st242_0609CDD6(sh2_ctx *c) {
    drop_point(c);
}
SH2_ENTRY void st242_0609CE38(sh2_ctx *c) {
    set(c, K168);
}
SH2_ENTRY void st242_0609CE94(sh2_ctx *c) {
    set(c, K222);
}
SH2_ENTRY void st242_0609CED4(sh2_ctx *c) {
    set(c, K223);
}
// 0609CF12, 0609CF42: the air actions 177 (16 points) and 178 (4 points) keep the speeds.
SH2_ENTRY void st242_0609CF12(sh2_ctx *c) {
    air_action(c, 0x0609CF12u, 16, 177, 33);
}
SH2_ENTRY void st242_0609CF42(sh2_ctx *c) {
    air_action(c, 0x0609CF42u, 4, 178, 34);
}
SH2_ENTRY void st242_0609CF72(sh2_ctx *c) {
    set(c, K52);
}
SH2_ENTRY void st242_0609CF9E(sh2_ctx *c) {
    set(c, K56);
}
// 0609CFE4, 0609D014, 0609D046: action 216 with its variant 0, 1 or 2 in +148.
SH2_ENTRY void st242_0609CFE4(sh2_ctx *c) {
    set(c, K216A);
}
SH2_ENTRY void st242_0609D014(sh2_ctx *c) {
    set(c, K216B);
}
SH2_ENTRY void st242_0609D046(sh2_ctx *c) {
    set(c, K216C);
}
SH2_ENTRY void st242_0609D078(sh2_ctx *c) {
    set(c, K218);
}
// 0609D088: action 218 at 8.0 past its speeds' clearing (the frame in place): its stores, the return.
SH2_ENTRY void st242_0609D088(sh2_ctx *c) {
    stores(c, K218);
    tail(c);
}
SH2_ENTRY void st242_0609D0AA(sh2_ctx *c) {
    set(c, K218F);
}
// 0609D0DC: action 220 for 64 points.
SH2_ENTRY void st242_0609D0DC(sh2_ctx *c) {
    set(c, K220);
}
SH2_ENTRY void st242_0609D134(sh2_ctx *c) {
    set(c, K224);
}
SH2_ENTRY void st242_0609D16C(sh2_ctx *c) {
    set(c, K224F);
}
