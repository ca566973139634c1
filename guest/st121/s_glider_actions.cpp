// The glider's action setters: each pushes R14 and PR, keeps the actor in R14, resets the action fields
// and the speeds through GAME.BIN (the carried X speed kept first for the leaps), then writes the action,
// the motion mode, the stance, the speeds and the carried speed in that order. The 64-point special
// spends its points first and changes nothing when they are refused.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NONE = 0xEEEEEEEEu;  // a field the setter does not write

struct setter {
    uint32_t at;
    bool carry;  // the carried X speed kept first
    uint8_t action, mode;
    bool on_floor;  // +128 = the floor, after the stance
    uint32_t vx, vh, ax, ah;
    bool clear_carry;  // +212 = 0, last
};

constexpr setter RUN{0x0609C7E2u, false, 23, 19, false, 0x00040000u, NONE, NONE, NONE, true};
constexpr setter BACK{0x0609C814u, false, 24, 19, false, 0xFFFE0000u, NONE, NONE, NONE, true};
constexpr setter SET_DOWN{0x0609C846u, false, 184, 2, true, NONE, NONE, NONE, NONE, true};
constexpr setter LOW_LEAP{0x0609C87Au, true,        216,         26,      false,
                          0x00050000u, 0xFFFB0000u, 0xFFFFC000u, 0x4000u, false};
constexpr setter HIGH_LEAP{0x0609C8C0u, true,        217,         26,      false,
                           0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x3800u, false};
constexpr setter SHORT_GLIDE{0x0609C944u, false, 218, 27, false, 0x00040000u, NONE, NONE, NONE, true};
constexpr setter LONG_GLIDE{0x0609C976u, false, 219, 28, false, 0x00040000u, NONE, NONE, NONE, true};
constexpr setter POSE_220{0x0609C9A8u, false, 220, 2, false, NONE, NONE, NONE, NONE, true};

// A return point of the k-th call after a setter's start.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 6 + 4 * k;
}

// The setter from its start; only as the last statement of an entry.
void set(sh2_ctx *c, const setter &k) {
    const uint32_t n = k.carry ? 1 : 0;
    push_saves(c, st121::SAVES_0609C7E2);
    c->r[14] = c->r[4];
    if (k.carry) GCALL_ARGS(c, game::F_0606C62E, at(k.at, 0), c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, at(k.at, n), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, at(k.at, n + 1), c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    wr8(a + act::CROUCH, 0);
    if (k.on_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (k.vx != NONE) wr32(a + act::VX, k.vx);
    if (k.vh != NONE) wr32(a + act::VHEIGHT, k.vh);
    if (k.ax != NONE) wr32(a + act::AX, k.ax);
    if (k.ah != NONE) wr32(a + act::AHEIGHT, k.ah);
    if (k.clear_carry) wr32(a + act::CARRY, 0);
    pop_saves(c, st121::SAVES_0609C7E2);
    RTS(c);
}

}  // namespace

// 0609C7D4: the glider's parameter block and a scale of 1.0.
SH2_SAME(0x0609C7D4, st012_06099FD0)

// 0609C7E2: action 23, the run at 4.0 (motion mode 19).
SH2_ENTRY void st121_0609C7E2(sh2_ctx *c) {
    set(c, RUN);
}
// 0609C814: action 24, the step back at -2.0 (motion mode 19).
SH2_ENTRY void st121_0609C814(sh2_ctx *c) {
    set(c, BACK);
}
// 0609C846: reaction 184 (motion mode 2), on the floor at once.
SH2_ENTRY void st121_0609C846(sh2_ctx *c) {
    set(c, SET_DOWN);
}
// 0609C87A: action 216, the low leap (motion mode 26), the X speed carried.
SH2_ENTRY void st121_0609C87A(sh2_ctx *c) {
    set(c, LOW_LEAP);
}
// 0609C8C0: action 217, the high leap (motion mode 26), the X speed carried.
SH2_ENTRY void st121_0609C8C0(sh2_ctx *c) {
    set(c, HIGH_LEAP);
}
// 0609C944: action 218, the short glide (motion mode 27).
SH2_ENTRY void st121_0609C944(sh2_ctx *c) {
    set(c, SHORT_GLIDE);
}
// 0609C976: action 219, the long glide (motion mode 28).
SH2_ENTRY void st121_0609C976(sh2_ctx *c) {
    set(c, LONG_GLIDE);
}
// 0609C9A8: action 220 (motion mode 2).
SH2_ENTRY void st121_0609C9A8(sh2_ctx *c) {
    set(c, POSE_220);
}

// 0609C9D4: action 221, the special (motion mode 29) for 64 points.
// 0609C9FE: its end (R0 = 263, R2 = the mode, R3 = the stance, R14 = the actor): the two bytes at R14 + R0
// and R14 + R0 + 9 (R0 left at 272), then PR and R14 popped.
SH2_INNER(st121_glider_special, 0x0609C9D4u, 0x0609C9FEu)
void st121_glider_special(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609C9FEu) goto end;
    push_saves(c, st121::SAVES_0609C7E2);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, at(0x0609C9D4u, 0), c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) goto out;
    GCALL_ARGS(c, game::F_0606C5F0, at(0x0609C9D4u, 1), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, at(0x0609C9D4u, 2), c->r[14]);
    wr8(c->r[14] + act::ACTION, 221);
    c->r[0] = act::MOTION, c->r[2] = 29, c->r[3] = 0;
end:
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[3]);
out:
    pop_saves(c, st121::SAVES_0609C7E2);
    RTS(c);
}
