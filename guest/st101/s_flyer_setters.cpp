// The flying fighter kind's action setters and its vanish request (the vanishing effect's request from
// the actor, then its spawn).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

namespace {

// The resets before the stores: A = the carried speed, the action fields and the motion longs; B = the
// action fields and the motion longs; C = the action fields only (the speeds kept).
enum reset { RESET_A, RESET_B, RESET_C };

constexpr uint32_t NONE = 0xFFFFFFFFu;

// A setter: its resets, action and motion mode (posture 0 after them), then the further stores in
// order: the X speed, the height speed, the X and height accelerations (NONE: not written), the
// halfword +180 = 14, the speeds quartered, the height put on the floor, the carried speed cleared, and
// the end (a tail call of the facing service).
struct setter {
    uint32_t entry;
    reset resets;
    uint8_t action, motion;
    uint32_t vx, vh, ax, ah;
    bool timer_14, quarter, on_floor, clear_carry, face;
};
constexpr setter SET_D28E{0x0609D28Eu, RESET_B, 23,    19,    0x40000u, NONE, NONE,
                          NONE,        false,   false, false, true,     false};
constexpr setter SET_D2C0{0x0609D2C0u, RESET_B, 24,    2,     NONE, NONE, NONE,
                          NONE,        false,   false, false, true, false};
constexpr setter SET_D2EC{0x0609D2ECu, RESET_B, 184,   2,    NONE, NONE, NONE,
                          NONE,        false,   false, true, true, false};
constexpr setter SET_D320{0x0609D320u, RESET_A, 161,   25,    0x60000u, NONE, 0xFFFFC000u,
                          NONE,        true,    false, false, false,    true};
constexpr setter SET_D364{0x0609D364u, RESET_B, 176,   26,    0x40000u, 0x40000u, NONE,
                          NONE,        false,   false, false, true,     false};
constexpr setter SET_D39A{0x0609D39Au, RESET_B, 177,   26,    NONE, 0x60000u, NONE,
                          NONE,        false,   false, false, true, false};
constexpr setter SET_D400{0x0609D400u, RESET_C, 178,  5,     NONE,  NONE, NONE,
                          0x400u,      false,   true, false, false, false};
constexpr setter SET_D44A{0x0609D44Au, RESET_A, 216,   27,    0x40000u, 0xFFFB0000u, 0xFFFFC000u,
                          0x4000u,     false,   false, false, false,    false};
constexpr setter SET_D4D6{0x0609D4D6u, RESET_B, 223,   28,    0x40000u, NONE, NONE,
                          NONE,        false,   false, false, true,     false};
constexpr setter SET_D508{0x0609D508u, RESET_B, 224,   28,    0x80000u, NONE, NONE,
                          NONE,        false,   false, false, true,     false};

// The stores from the action on, R14 = the actor, R14 and PR pushed; the divisions are the routine's
// calls too, so this is the setter's tail.
void stores(sh2_ctx *c, const setter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, 0);
    if (k.timer_14) wr16(a + 180, 14);
    if (k.vx != NONE) wr32(a + act::VX, k.vx);
    if (k.vh != NONE) wr32(a + act::VHEIGHT, k.vh);
    if (k.ax != NONE) wr32(a + act::AX, k.ax);
    if (k.on_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (k.quarter) {
        c->r[1] = rd32(c->r[14] + act::VX);
        c->r[0] = 4;
        GCALL(c, k0::F_0601B6A0, k.entry + 0x22u);
        wr32(c->r[14] + act::VX, c->r[0]);
        c->r[1] = rd32(c->r[14] + act::VHEIGHT);
        c->r[0] = 4;
        GCALL(c, k0::F_0601B6A0, k.entry + 0x2Cu);
        wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    }
    if (k.ah != NONE) wr32(c->r[14] + act::AHEIGHT, k.ah);
    if (k.clear_carry) wr32(c->r[14] + act::CARRY, 0);
    c->r[4] = c->r[14];
    pop_saves(c, st101::SAVES_0609D28E);
    if (k.face) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

void set_action(sh2_ctx *c, const setter &k) {
    push_saves(c, st101::SAVES_0609D28E);
    c->r[14] = c->r[4];
    uint32_t ret = k.entry + 0x0Au;
    if (k.resets == RESET_A) {
        GCALL(c, game::F_0606C62E, ret);
        ret += 8;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    if (k.resets != RESET_C) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, ret + 8u);
    }
    stores(c, k);
}

}  // namespace

SH2_ENTRY void st101_0609D28E(sh2_ctx *c) {
    set_action(c, SET_D28E);
}
SH2_ENTRY void st101_0609D2C0(sh2_ctx *c) {
    set_action(c, SET_D2C0);
}
SH2_ENTRY void st101_0609D2EC(sh2_ctx *c) {
    set_action(c, SET_D2EC);
}
// 0609D2FA: action 184's stores after its resets, R14 = the actor, R14 and PR pushed.
SH2_ENTRY void st101_0609D2FA(sh2_ctx *c) {
    stores(c, SET_D2EC);
}
SH2_ENTRY void st101_0609D320(sh2_ctx *c) {
    set_action(c, SET_D320);
}
SH2_ENTRY void st101_0609D364(sh2_ctx *c) {
    set_action(c, SET_D364);
}
SH2_ENTRY void st101_0609D39A(sh2_ctx *c) {
    set_action(c, SET_D39A);
}
SH2_ENTRY void st101_0609D400(sh2_ctx *c) {
    set_action(c, SET_D400);
}
SH2_ENTRY void st101_0609D44A(sh2_ctx *c) {
    set_action(c, SET_D44A);
}
SH2_ENTRY void st101_0609D4D6(sh2_ctx *c) {
    set_action(c, SET_D4D6);
}
SH2_ENTRY void st101_0609D508(sh2_ctx *c) {
    set_action(c, SET_D508);
}

namespace {

// Action 216's accelerations (its tail at 0609D4C8): R0 = 148, R3 = the X acceleration.
void accelerations(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + act::AHEIGHT, 0x3800u);
    pop_saves(c, st101::SAVES_0609D28E);
    RTS(c);
}

}  // namespace

// 0609D490: action 216 at 8.0 (mode 27): the resets, the stores up to the height speed, then its
// accelerations at 0609D4C8.
SH2_ENTRY void st101_0609D490(sh2_ctx *c) {
    push_saves(c, st101::SAVES_0609D28E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609D49Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609D4A2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D4AAu);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x80000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFF80000u);
    c->r[0] = act::AX;
    c->r[3] = 0xFFFFC000u;
    accelerations(c);
}
// 0609D4C8: the accelerations, R0 = 148, R3 = the X acceleration, R14 = the actor, R14 and PR pushed.
SH2_ENTRY void st101_0609D4C8(sh2_ctx *c) {
    accelerations(c);
}

// 0609D574: the vanish request, R4 = the actor: the request from the actor's position, scale, colour and
// facing, then its word +46 (+174 - 1) and the spawn at 0609D5C0.
SH2_ENTRY void st101_0609D574(sh2_ctx *c) {
    const uint32_t a = c->r[4], q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 52, 218);
    wr16(q + 50, rd16(a + 162));
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 44, 0);
    c->r[3] = (uint32_t)(int32_t)rds16(a + act::DEPTH_BIAS) - 1u;
    c->r[0] = 46;
    c->r[5] = q;
    GJUMP(c, st101::F_0609D5C0);
}
