// The special-action starters of the row-13 kind: the two blinks, the depth blink to the next depth
// line, the charge and its two releases, and the point-paid actions. Each resets the action fields
// (and, but for the releases, the motion longs) and writes the action, the motion mode and the landing
// flag, then one parameter long for some.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

namespace {

struct special {
    uint32_t cost;     // points paid first, 0 = none
    bool keep_motion;  // only the action fields are reset
    uint8_t action, mode;
    uint32_t offset;  // the parameter long's offset, 0 = none
    uint32_t value;
    bool depth_line = false;  // the parameter long is the next depth line
};

// The depth line after (or, with 0x8000 or 0x0020 held, before) the actor's; 0 off the lines.
uint32_t next_line(uint32_t a) {
    const uint32_t d = rd32(a + act::DEPTH);
    const bool back = (rd16(a + act::HELD) & 0x8020u) != 0;
    if (d == 0x00000000u) return back ? 0x00C00000u : 0x00600000u;
    if (d == 0x00600000u) return back ? 0x00000000u : 0x00C00000u;
    if (d == 0x00C00000u) return back ? 0x00600000u : 0x00000000u;
    return 0;
}

void start(sh2_ctx *c, const special &s, uint32_t ret) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    if (s.cost != 0) {
        c->r[4] = c->r[14];
        c->r[5] = s.cost;
        GCALL(c, game::F_0606D428, ret);
        ret += 6;
        if (c->r[0] != 0) goto done;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    if (!s.keep_motion) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, ret + 6);
    }
    wr8(c->r[14] + act::ACTION, s.action);
    wr8(c->r[14] + act::MOTION, s.mode);
    wr8(c->r[14] + act::CROUCH, 0);
    if (s.offset != 0) wr32(c->r[14] + s.offset, s.depth_line ? next_line(c->r[14]) : s.value);
done:
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}

constexpr special BLINK_ON{0, false, 23, 26, act::VX, 0x00600000u};
constexpr special BLINK_BACK{0, false, 24, 26, act::VX, 0xFFA00000u};
constexpr special DEPTH_BLINK{0, false, 50, 27, act::MOTION_WORD, 0, true};
constexpr special CHARGE{0, false, 216, 28, 0, 0};
constexpr special RELEASE_29{0, true, 160, 29, 0, 0};
constexpr special RELEASE_30{0, true, 160, 30, 0, 0};
constexpr special ACTION_168{0, false, 168, 31, 0, 0};
constexpr special PAID_218{16, false, 218, 32, 0, 0};
constexpr special PAID_217_0{32, false, 217, 33, act::AX, 0};
constexpr special PAID_217_1{32, false, 217, 33, act::AX, 1};
constexpr special PAID_217_2{32, false, 217, 33, act::AX, 2};

}  // namespace

// 0609A6EA: blink forward: action 23, mode 26, distance 96.0.
SH2_ENTRY void st042_0609A6EA(sh2_ctx *c) {
    start(c, BLINK_ON, 0x0609A6F4u);
}
// 0609A718: blink backward: action 24, mode 26, distance -96.0.
SH2_ENTRY void st042_0609A718(sh2_ctx *c) {
    start(c, BLINK_BACK, 0x0609A722u);
}
// 0609A746: depth blink: action 50, mode 27, the next depth line (the one before with 0x8000 or
// 0x0020 held; 0 when the actor stands on none).
SH2_ENTRY void st042_0609A746(sh2_ctx *c) {
    start(c, DEPTH_BLINK, 0x0609A750u);
}
// 0609A818: the charge: action 216, mode 28.
SH2_ENTRY void st042_0609A818(sh2_ctx *c) {
    start(c, CHARGE, 0x0609A822u);
}
// 0609A840: a charge's release: action 160, mode 29, the motion longs kept.
SH2_ENTRY void st042_0609A840(sh2_ctx *c) {
    start(c, RELEASE_29, 0x0609A84Au);
}
// 0609A860: restores R14, then the other release.
SH2_ENTRY void st042_0609A860(sh2_ctx *c) {
    pop_saves(c, st042::SAVES_0609A860);
    start(c, RELEASE_30, 0x0609A86Cu);
}
// 0609A862: the other release: action 160, mode 30, the motion longs kept.
SH2_ENTRY void st042_0609A862(sh2_ctx *c) {
    start(c, RELEASE_30, 0x0609A86Cu);
}
// 0609A884: action 168, mode 31.
SH2_ENTRY void st042_0609A884(sh2_ctx *c) {
    start(c, ACTION_168, 0x0609A88Eu);
}
// 0609A8AC: for 16 points: action 218, mode 32.
SH2_ENTRY void st042_0609A8AC(sh2_ctx *c) {
    start(c, PAID_218, 0x0609A8B8u);
}
// 0609A8E2, 0609A91C, 0609A970: for 32 points: action 217, mode 33, variants 0, 1 and 2.
SH2_ENTRY void st042_0609A8E2(sh2_ctx *c) {
    start(c, PAID_217_0, 0x0609A8EEu);
}
SH2_ENTRY void st042_0609A91C(sh2_ctx *c) {
    start(c, PAID_217_1, 0x0609A928u);
}
SH2_ENTRY void st042_0609A970(sh2_ctx *c) {
    start(c, PAID_217_2, 0x0609A97Cu);
}
