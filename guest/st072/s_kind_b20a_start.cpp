// Kind B20A: its set-up and the starters of its ten own actions. Each starter resets the action fields
// through GAME.BIN, then writes the action, the motion mode, the stance byte and the action's speeds.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B1FC, st011_0609ACF4)  // the set-up: parameters 0609358C, scale 1.0

namespace {

struct starter {
    uint32_t ret = 0;    // return point of the first reset
    bool carry = false;  // the X speed carried into +212 first (then the facing from the pad at the end)
    uint8_t action = 0, motion = 0, stance = 0;
    int carry_zero = 0;       // +212 = 0: 1 after the resets, 2 before them, 0 not written
    uint32_t vx = 0, vh = 0;  // +136, +140 (written when non-zero, or vh_zero)
    bool vh_zero = false;     // +140 = 0 written
    uint32_t ax = 0, ah = 0;  // +148, +152 (written when non-zero)
    bool floor = false;       // +128 = +120
};

// R14 = the actor (pushed with PR). The resets return to ret, ret + 6 (and ret + 12 after the carry).
void start(sh2_ctx *c, const starter &s) {
    push_saves(c, st072::SAVES_0609B20A);
    c->r[14] = c->r[4];
    uint32_t ret = s.ret;
    if (s.carry_zero == 2) wr32(c->r[14] + act::CARRY, 0);
    if (s.carry) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, ret);
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 6);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, s.action);
    wr8(a + act::MOTION, s.motion);
    wr8(a + act::CROUCH, s.stance);
    if (s.floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (s.vx != 0) wr32(a + act::VX, s.vx);
    if (s.vh != 0 || s.vh_zero) wr32(a + act::VHEIGHT, s.vh);
    if (s.ax != 0) wr32(a + act::AX, s.ax);
    if (s.ah != 0) wr32(a + act::AHEIGHT, s.ah);
    if (s.carry_zero == 1) wr32(a + act::CARRY, 0);
    c->r[4] = a;
    pop_saves(c, st072::SAVES_0609B20A);
    if (s.carry) {
        GJUMP(c, game::F_0606C66E);
        return;
    }
    RTS(c);
}

}  // namespace

// 0609B20A: action 23, motion mode 19, 4.0 forward (slots 2 and 3).
SH2_ENTRY void st072_0609B20A(sh2_ctx *c) {
    start(c,
          {.ret = 0x0609B214u, .action = 23, .motion = 19, .carry_zero = 1, .vx = 0x40000u, .vh_zero = true});
}
// 0609B240: action 24, motion mode 21, 4.0 back and 3.0 up, falling back at 0.25 (slot 4); +212 kept.
SH2_ENTRY void st072_0609B240(sh2_ctx *c) {
    start(c, {.ret = 0x0609B24Au,
              .action = 24,
              .motion = 21,
              .vx = 0xFFFC0000u,
              .vh = 0xFFFD0000u,
              .ah = 0x4000u});
}
// 0609B27A: action 32, motion mode 26 at 2.5 (the idle choice).
SH2_ENTRY void st072_0609B27A(sh2_ctx *c) {
    start(c, {.ret = 0x0609B284u, .action = 32, .motion = 26, .carry_zero = 1, .vx = 0x28000u});
}
// 0609B2AC: action 11, motion mode 2 (the idle choice).
SH2_ENTRY void st072_0609B2AC(sh2_ctx *c) {
    start(c, {.ret = 0x0609B2B6u, .action = 11, .motion = 2, .carry_zero = 1});
}
// 0609B2D8: action 64, motion mode 2 (the idle choice).
SH2_ENTRY void st072_0609B2D8(sh2_ctx *c) {
    start(c, {.ret = 0x0609B2E2u, .action = 64, .motion = 2, .carry_zero = 1});
}
// 0609B304: action 184, motion mode 2, the actor put on its floor (reaction 184).
SH2_ENTRY void st072_0609B304(sh2_ctx *c) {
    start(c, {.ret = 0x0609B30Eu, .action = 184, .motion = 2, .carry_zero = 1, .floor = true});
}
// 0609B364: action 168, motion mode 27 at 3.5, the stance byte 1; the facing from the pad.
SH2_ENTRY void st072_0609B364(sh2_ctx *c) {
    start(c, {.ret = 0x0609B36Eu, .carry = true, .action = 168, .motion = 27, .stance = 1, .vx = 0x38000u});
}
// 0609B39C: action 171, motion mode 27 at 3.0, the stance byte 1; the facing from the pad.
SH2_ENTRY void st072_0609B39C(sh2_ctx *c) {
    start(c, {.ret = 0x0609B3A6u, .carry = true, .action = 171, .motion = 27, .stance = 1, .vx = 0x30000u});
}
// 0609B3D4: action 169, motion mode 28 at 4.0 slowing by 0.25; the facing from the pad.
SH2_ENTRY void st072_0609B3D4(sh2_ctx *c) {
    start(
        c,
        {.ret = 0x0609B3DEu, .carry = true, .action = 169, .motion = 28, .vx = 0x40000u, .ax = 0xFFFFC000u});
}
// 0609B412: action 216, motion mode 29 at 8.0, +212 cleared before the resets (slots 8 and 9).
SH2_ENTRY void st072_0609B412(sh2_ctx *c) {
    start(c, {.ret = 0x0609B424u, .action = 216, .motion = 29, .carry_zero = 2, .vx = 0x80000u});
}
