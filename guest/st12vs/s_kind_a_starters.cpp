// Fighter kind A's action starters: each resets the action fields (and mostly the speeds), sets the
// kind's action, motion mode and upright posture and its own extra field; three spend points first and
// start nothing when the actor cannot pay.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The extra field a starter stores after its action.
enum extra : uint8_t { NONE, SPEED, RANGE, DEPTH_LINE };

struct starter {
    uint32_t entry;
    uint32_t cost;  // points spent first (0: none)
    bool speeds;    // the speeds reset too
    uint8_t action, mode;
    extra what;
    uint32_t value;
};

constexpr uint32_t LINE_1 = 0x00600000u, LINE_2 = 0x00C00000u;  // the depth lines past 0

// The next depth line of the actor R14 from its depth: upward with 0x8020 held, else downward; none
// from a depth off the lines.
void depth_line(sh2_ctx *c) {
    const bool up = (rd16(c->r[14] + act::HELD) & 0x8020u) != 0;
    switch (rd32(c->r[14] + act::DEPTH)) {
    case LINE_2: wr32(c->r[14] + act::MOTION_WORD, up ? LINE_1 : 0u); break;
    case LINE_1: wr32(c->r[14] + act::MOTION_WORD, up ? 0u : LINE_2); break;
    case 0: wr32(c->r[14] + act::MOTION_WORD, up ? LINE_2 : LINE_1); break;
    default: break;
    }
}

// The starter k from its start, R4 = the actor; `stores` enters at its stores (R14 = the actor, R3 =
// the action, the frame built).
void start(sh2_ctx *c, const starter &k, bool stores) {
    uint32_t ret = k.entry + 0x0Au;
    if (stores) goto store;
    push_saves(c, st12vs::SAVES_0609C852);
    c->r[14] = c->r[4];
    if (k.cost != 0) {
        c->r[5] = k.cost;
        GCALL(c, game::F_0606D428, ret);
        ret += 0x0Cu;
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    if (k.speeds) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, ret + 0x08u);
    }
    c->r[3] = k.action;
store:
    wr8(c->r[14] + act::ACTION, c->r[3]);
    wr8(c->r[14] + act::MOTION, k.mode);
    wr8(c->r[14] + act::CROUCH, 0);
    switch (k.what) {
    case SPEED: wr32(c->r[14] + act::VX, k.value); break;
    case RANGE: wr32(c->r[14] + 148, k.value); break;
    case DEPTH_LINE: depth_line(c); break;
    case NONE: break;
    }
leave:
    pop_saves(c, st12vs::SAVES_0609C852);
    RTS(c);
}

// clang-format off
constexpr starter DASH_ON{0x0609C852u, 0, true, 23, 26, SPEED, 0x00600000u};
constexpr starter DASH_BACK{0x0609C880u, 0, true, 24, 26, SPEED, 0xFFA00000u};
constexpr starter LINE{0x0609C8AEu, 0, true, 50, 27, DEPTH_LINE, 0};
constexpr starter CHARGE{0x0609C980u, 0, true, 216, 28, NONE, 0};
constexpr starter RELEASE_29{0x0609C9A8u, 0, false, 160, 29, NONE, 0};
constexpr starter RELEASE_30{0x0609C9CAu, 0, false, 160, 30, NONE, 0};
constexpr starter SHOT{0x0609C9ECu, 0, true, 168, 31, NONE, 0};
constexpr starter RAPID{0x0609CA14u, 16, true, 218, 32, NONE, 0};
constexpr starter PLACED_0{0x0609CA4Au, 32, true, 217, 33, RANGE, 0};
constexpr starter PLACED_1{0x0609CA84u, 32, true, 217, 33, RANGE, 1};
constexpr starter PLACED_2{0x0609CAD8u, 32, true, 217, 33, RANGE, 2};
// clang-format on

}  // namespace

// 0609C852 and 0609C880: the dash on and back (actions 23 and 24, mode 26, X speed +96.0 and -96.0,
// the facing applied by the mode).
SH2_ENTRY void st12vs_0609C852(sh2_ctx *c) {
    start(c, DASH_ON, false);
}
SH2_ENTRY void st12vs_0609C880(sh2_ctx *c) {
    start(c, DASH_BACK, false);
}
// 0609C8AE: the change of depth line (action 50, mode 27, the target depth +156 by the held word).
SH2_ENTRY void st12vs_0609C8AE(sh2_ctx *c) {
    start(c, LINE, false);
}
// 0609C980: the charge (action 216, mode 28).
SH2_ENTRY void st12vs_0609C980(sh2_ctx *c) {
    start(c, CHARGE, false);
}
// 0609C9A8 and 0609C9CA: the charge's releases (action 160, modes 29 and 30), the speeds kept.
SH2_ENTRY void st12vs_0609C9A8(sh2_ctx *c) {
    start(c, RELEASE_29, false);
}
SH2_ENTRY void st12vs_0609C9CA(sh2_ctx *c) {
    start(c, RELEASE_30, false);
}
// 0609C9EC: the single shot (action 168, mode 31); 0609C9FE its stores with the action in R3.
SH2_ENTRY void st12vs_0609C9EC(sh2_ctx *c) {
    start(c, SHOT, false);
}
SH2_ENTRY void st12vs_0609C9FE(sh2_ctx *c) {
    start(c, SHOT, true);
}
// 0609CA14: the rapid shots for 16 points (action 218, mode 32).
SH2_ENTRY void st12vs_0609CA14(sh2_ctx *c) {
    start(c, RAPID, false);
}
// 0609CA4A, 0609CA84 and 0609CAD8: the placed object for 32 points (action 217, mode 33, range 0, 1, 2).
SH2_ENTRY void st12vs_0609CA4A(sh2_ctx *c) {
    start(c, PLACED_0, false);
}
SH2_ENTRY void st12vs_0609CA84(sh2_ctx *c) {
    start(c, PLACED_1, false);
}
SH2_ENTRY void st12vs_0609CAD8(sh2_ctx *c) {
    start(c, PLACED_2, false);
}
