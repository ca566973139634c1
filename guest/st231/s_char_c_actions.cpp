// Character C's action starters (the moves 23 and 24, the rise 220, the descent 221, the flight 52, the
// crouch 49, the sweep 217, the shots 222 and 223, the swoops 224) and its motion modes 26 (the rise) and
// 32 (the swoop). Each starter pushes R14 and PR, resets the action fields and the speeds, writes its
// fields and returns; several end in a shared tail that stores R4 or R3 at R14 + R0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_0606C8B4(sh2_ctx *c);
void vs_0609B4B8(sh2_ctx *c);

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};

// The start of a starter at `at`: R14 and PR pushed, +212 cleared first where `clear_first`, the reset
// and the speeds cleared. False when a callee ended elsewhere.
bool start(sh2_ctx *c, uint32_t at, bool clear_first) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (clear_first) wr32(c->r[14] + act::CARRY, 0);
    const uint32_t k = clear_first ? 6 : 0;
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, at + 0x0Au + k);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, at + 0x12u + k);
    return true;
}
// The action, the motion mode and the low-posture flag.
void set(uint32_t a, uint32_t action, uint32_t mode, uint32_t low) {
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, mode);
    wr8(a + act::CROUCH, low);
}
// The common end: +212 = R4 = 0 through the shared tail (R0 = 212).
void end_carry(sh2_ctx *c) {
    c->r[0] = act::CARRY;
    c->r[4] = 0;
    vs_0609B4B8(c);
}
void leave(sh2_ctx *c) {
    pop_saves(c, FRAME);
    RTS(c);
}

enum entry : uint32_t {
    E_221 = 0x0609B46Au,
    E_221_SET = 0x0609B480u,
    E_221_SPEED = 0x0609B48Eu,
    E_24 = 0x0609B4C8u,
    E_24_LAST = 0x0609B4F2u,
    E_223 = 0x0609B5F6u,
    E_223_RESET = 0x0609B604u,
    E_224A = 0x0609B62Cu,
    E_224A_RESET = 0x0609B63Au,
    E_224B = 0x0609B674u,
    E_224B_LAST = 0x0609B6A8u,
    E_RISE = 0x0609B6ECu,
    E_RISE_END = 0x0609B704u,
};

}  // namespace

// 0609B406: action 23 of actor R4: mode 19 at 8.0.
SH2_ENTRY void st231_0609B406(sh2_ctx *c) {
    if (!start(c, 0x0609B406u, false)) return;
    set(c->r[14], 23, 19, 0);
    wr32(c->r[14] + act::VX, 0x80000);
    end_carry(c);
}
// 0609B438: the rise 220 of actor R4: mode 26 at 8.0 up.
SH2_ENTRY void st231_0609B438(sh2_ctx *c) {
    if (!start(c, 0x0609B438u, false)) return;
    set(c->r[14], 220, 26, 0);
    wr32(c->r[14] + act::VHEIGHT, 0xFFF80000u);
    end_carry(c);
}
// 0609B46A: the descent 221 of actor R4: mode 27 at 8.0 down.
// 0609B480: from the action's store, R0 = 86, R2 = the mode, R3 = the action.
// 0609B48E: from the height speed's store, R3 = the speed, R4 = 0.
SH2_INNER(st231_descent, 0x0609B46Au, 0x0609B480u, 0x0609B48Eu)
void st231_descent(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_221_SET: goto set_fields;
    case E_221_SPEED: goto speed;
    default: break;
    }
    if (!start(c, 0x0609B46Au, false)) return;
    c->r[0] = act::ACTION;
    c->r[2] = 27;
    c->r[3] = 221;
set_fields:
    set(c->r[14], c->r[3], c->r[2], 0);
    c->r[3] = 0x80000;
    c->r[4] = 0;
speed:
    wr32(c->r[14] + act::VHEIGHT, c->r[3]);
    c->r[0] = act::CARRY;
    vs_0609B4B8(c);
}
// 0609B49C: the flight 52 of actor R4: mode 28.
SH2_ENTRY void st231_0609B49C(sh2_ctx *c) {
    if (!start(c, 0x0609B49Cu, false)) return;
    set(c->r[14], 52, 28, 0);
    end_carry(c);
}
// 0609B4C8: the back step 24 of actor R4: mode 21, 4.0 back, 3.0 up, gravity 0.1875; the carried speed
// kept.
// 0609B4F2: the last two stores, R0 = 136, R3 = the height speed.
SH2_INNER(st231_back_step_24, 0x0609B4C8u, 0x0609B4F2u)
void st231_back_step_24(sh2_ctx *c, uint32_t e) {
    if (e == E_24_LAST) goto last;
    if (!start(c, 0x0609B4C8u, false)) return;
    set(c->r[14], 24, 21, 0);
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], 0xFFFC0000u);
    c->r[3] = 0xFFFD0000u;
last:
    wr32(c->r[14] + act::VHEIGHT, c->r[3]);
    wr32(c->r[14] + act::AHEIGHT, 0x3000);
    leave(c);
}
// 0609B502: the crouch 49 of actor R4: mode 1, low, 1.5 forward through the shared tail; the carried
// speed kept.
SH2_ENTRY void st231_0609B502(sh2_ctx *c) {
    if (!start(c, 0x0609B502u, false)) return;
    set(c->r[14], 49, 1, 1);
    c->r[0] = act::VX;
    c->r[3] = 0x18000;
    vs_0606C8B4(c);
}
// 0609B590: the sweep 217 of actor R4: mode 30, the angle accumulator cleared.
SH2_ENTRY void st231_0609B590(sh2_ctx *c) {
    if (!start(c, 0x0609B590u, false)) return;
    wr8(c->r[14] + act::ACTION, 217);
    wr8(c->r[14] + act::MOTION, 30);
    wr16(c->r[14] + act::MODE_TIMER, 0);
    wr8(c->r[14] + act::CROUCH, 0);
    end_carry(c);
}
// 0609B5C0: the shot 222 of actor R4: +212 cleared first, mode 31, 2.5 (the shot's speed).
SH2_ENTRY void st231_0609B5C0(sh2_ctx *c) {
    if (!start(c, 0x0609B5C0u, true)) return;
    set(c->r[14], 222, 31, 0);
    wr32(c->r[14] + act::VX, 0x28000);
    leave(c);
}
// 0609B5F6: the shot 223 of actor R4: +212 cleared first, mode 31, 4.5.
// 0609B604: at the reset's call, R3 = its address (R14 and PR pushed).
SH2_INNER(st231_shot_223, 0x0609B5F6u, 0x0609B604u)
void st231_shot_223(sh2_ctx *c, uint32_t e) {
    if (e != E_223_RESET) {
        push_saves(c, FRAME);
        c->r[14] = c->r[4];
        wr32(c->r[14] + act::CARRY, 0);
        c->r[3] = game::F_0606C5F0;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B608u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B610u);
    set(c->r[14], 223, 31, 0);
    wr32(c->r[14] + act::VX, 0x48000);
    leave(c);
}
// 0609B62C: the swoop 224 of actor R4 (from the computer's motion modes): +212 cleared first, mode 32,
// 2.0 forward and 6.0 down, slowing forward 0.125, turned up by -0.25.
// 0609B63A: at the reset's call, R3 = its address (R14 and PR pushed).
SH2_INNER(st231_swoop_a, 0x0609B62Cu, 0x0609B63Au)
void st231_swoop_a(sh2_ctx *c, uint32_t e) {
    if (e != E_224A_RESET) {
        push_saves(c, FRAME);
        c->r[14] = c->r[4];
        wr32(c->r[14] + act::CARRY, 0);
        c->r[3] = game::F_0606C5F0;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B63Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B646u);
    set(c->r[14], 224, 32, 0);
    wr32(c->r[14] + act::AX, 0x2000);
    wr32(c->r[14] + act::AHEIGHT, 0xFFFFC000u);
    wr32(c->r[14] + act::VX, 0x20000);
    wr32(c->r[14] + act::VHEIGHT, 0x60000);
    leave(c);
}
// 0609B674: the other swoop 224 of actor R4: +212 cleared first, mode 32, 4.0 forward and down, slowing
// forward 0.125, turned up by -0.125.
// 0609B6A8: the last three stores, R0 = 148, R3 = the height acceleration, R4 = the speed.
SH2_INNER(st231_swoop_b, 0x0609B674u, 0x0609B6A8u)
void st231_swoop_b(sh2_ctx *c, uint32_t e) {
    if (e == E_224B_LAST) goto last;
    if (!start(c, 0x0609B674u, true)) return;
    set(c->r[14], 224, 32, 0);
    c->r[0] = act::AX;
    wr32(c->r[14] + c->r[0], 0x2000);
    c->r[3] = 0xFFFFE000u;
    c->r[4] = 0x40000;
last:
    wr32(c->r[14] + act::AHEIGHT, c->r[3]);
    wr32(c->r[14] + act::VX, c->r[4]);
    wr32(c->r[14] + act::VHEIGHT, c->r[4]);
    leave(c);
}

// 0609B6EC: motion mode 26 of actor R4, the rise: the height by the speed from frame 2 on; at the
// animation's end the flight 52.
// 0609B704: the animation-end test.
SH2_INNER(st231_rise, 0x0609B6ECu, 0x0609B704u)
void st231_rise(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    if (e != E_RISE_END && rd8(a + act::FRAME) > 1)
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, st231::F_0609B49C);
    RTS(c);
}

// 0609BCD4: motion mode 32 of actor R4, the swoop: X by the speed under its acceleration, the height by
// the height speed under its own; on or below the floor the landing, else climbing faster than 4.0 the
// flight 52.
SH2_ENTRY void st231_0609BCD4(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    if (rds8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606ACC0);
    if ((int32_t)rd32(a + act::VHEIGHT) < (int32_t)0xFFFC0000u) GJUMP(c, st231::F_0609B49C);
    RTS(c);
}
