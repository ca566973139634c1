// The second stage character's action setters, R4 = the actor: the carried speed taken where the setter
// keeps it, the action fields reset (and the motion cleared), then the action, the motion mode, the
// cleared byte +272 and the setter's speeds and fields; action 161 ends in the facing from the held
// direction, action 178 keeps its velocities divided by 4, and the three appearance setters hand the
// effect spawner a request from the actor's place before moving it beside the camera. R14 and PR
// pushed; R14 = the actor. The return points of the calls are chosen inside each setter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves S = st211::SAVES_0609AC0E;
constexpr uint32_t CAMERA_X = game::CAMERA + cam::X;
constexpr uint32_t NONE = 0xFFFFFFFFu;

// One setter: its address, whether it carries the speed first and clears the motion, the action and
// mode, then its fields in the order stored (NONE ends the list) and whether it clears the carried speed.
struct field {
    uint32_t off, value;
};
struct setter {
    uint32_t at;
    bool carry, clear;
    uint8_t action, mode;
    field fields[4];
    bool clear_carry;
};

constexpr setter SETTERS[] = {
    {0x060996CEu, false, true, 23, 19, {{act::VX, 0x00040000u}, {NONE, 0}}, true},
    {0x06099700u, false, true, 24, 2, {{NONE, 0}}, true},
    {0x060997A4u,
     false,
     true,
     176,
     26,
     {{act::VX, 0x00040000u}, {act::VHEIGHT, 0x00040000u}, {NONE, 0}},
     true},
    {0x0609988Au,
     true,
     true,
     216,
     27,
     {{act::VX, 0x00040000u}, {act::VHEIGHT, 0xFFFB0000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x4000u}},
     false},
    {0x060998D0u,
     true,
     true,
     216,
     27,
     {{act::VX, 0x00080000u}, {act::VHEIGHT, 0xFFF80000u}, {act::AX, 0xFFFFC000u}, {act::AHEIGHT, 0x3800u}},
     false},
    {0x06099916u, false, true, 223, 28, {{act::VX, 0x00040000u}, {NONE, 0}}, true},
};

// The resets, returning at the setter's own points: the carried speed, the reset, the clear; false
// when a callee ended elsewhere.
bool resets(sh2_ctx *c, uint32_t at, bool carry, bool clear) {
    if (carry) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, game::F_0606C62E, at + 0x0Au);
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, at + 0x10u);
    if (clear) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, game::F_0606C612, at + 0x16u);
    }
    return true;
}

void action_fields(sh2_ctx *c, uint8_t action, uint8_t mode) {
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
}

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

void set_action(sh2_ctx *c, const setter &s) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (!resets(c, s.at, s.carry, s.clear)) return;
    action_fields(c, s.action, s.mode);
    for (const field &x : s.fields) {
        if (x.off == NONE) break;
        wr32(c->r[14] + x.off, x.value);
    }
    if (s.clear_carry) wr32(c->r[14] + act::CARRY, 0);
    done(c);
}

}  // namespace

SH2_ENTRY void st211_060996CE(sh2_ctx *c) {
    set_action(c, SETTERS[0]);
}
SH2_ENTRY void st211_06099700(sh2_ctx *c) {
    set_action(c, SETTERS[1]);
}
SH2_ENTRY void st211_060997A4(sh2_ctx *c) {
    set_action(c, SETTERS[2]);
}
SH2_ENTRY void st211_0609988A(sh2_ctx *c) {
    set_action(c, SETTERS[3]);
}
SH2_ENTRY void st211_060998D0(sh2_ctx *c) {
    set_action(c, SETTERS[4]);
}
SH2_ENTRY void st211_06099916(sh2_ctx *c) {
    set_action(c, SETTERS[5]);
}

// 0609972C: the landing (action 184, mode 2) on the floor.
SH2_ENTRY void st211_0609972C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (!resets(c, 0x0609972Cu, false, true)) return;
    action_fields(c, 184, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[14] + act::CARRY, 0);
    done(c);
}

// 06099760: action 161 (mode 25): +180 = 14, X speed 6.0 braked by 0.25, then the facing from the held
// direction. 06099770: from the clear on (R14 = the actor, the frame pushed).
SH2_INNER(st211_char_b_strike, 0x06099760u, 0x06099770u)
void st211_char_b_strike(sh2_ctx *c, uint32_t e) {
    if (e != 0x06099770u) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606C62E, 0x0609976Au, c->r[14]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099770u, c->r[14]);
    }
    GCALL_ARGS(c, game::F_0606C612, 0x06099776u, c->r[14]);
    action_fields(c, 161, 25);
    wr16(c->r[14] + act::MODE_TIMER, 14);
    wr32(c->r[14] + act::VX, 0x00060000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// 060997DA: the high jump (action 177, mode 26, height speed 6.0). 060997F2: past the action, R2 = the
// mode (R14 = the actor, the frame pushed).
SH2_INNER(st211_char_b_leap, 0x060997DAu, 0x060997F2u)
void st211_char_b_leap(sh2_ctx *c, uint32_t e) {
    if (e != 0x060997F2u) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        if (!resets(c, 0x060997DAu, false, true)) return;
        wr8(c->r[14] + act::ACTION, 177);
        c->r[2] = 26;
    }
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VHEIGHT, 0x00060000u);
    wr32(c->r[14] + act::CARRY, 0);
    done(c);
}

// 06099840: the air drop (action 178, mode 5): the reset only, both velocities divided by 4 (signed),
// the fall acceleration 0x400. 06099866: the first division's divisor load (R0 = R4) with the call
// passed over: R0 stored as the X speed, then the height speed divided by R4.
SH2_INNER(st211_char_b_drop, 0x06099840u, 0x06099866u)
void st211_char_b_drop(sh2_ctx *c, uint32_t e) {
    if (e == 0x06099866u) {
        c->r[0] = c->r[4];
    } else {
        push_saves(c, S);
        c->r[14] = c->r[4];
        if (!resets(c, 0x06099840u, false, false)) return;
        action_fields(c, 178, 5);
        c->r[4] = 4;
        c->r[1] = rd32(c->r[14] + act::VX);
        c->r[0] = c->r[4];
        GCALL(c, k0::F_0601B6A0, 0x06099868u);
    }
    wr32(c->r[14] + act::VX, c->r[0]);
    c->r[1] = rd32(c->r[14] + act::VHEIGHT);
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, 0x06099874u);
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    wr32(c->r[14] + act::AHEIGHT, 0x400);
    done(c);
}

// 06099948: the long rush (action 224, mode 28, X speed 8.0) through its shared end. 0609996C: the end:
// R3 stored as the X speed and R4 as the carried speed, PR and R14 popped.
SH2_INNER(st211_char_b_rush, 0x06099948u, 0x0609996Cu)
void st211_char_b_rush(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609996Cu) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        if (!resets(c, 0x06099948u, false, true)) return;
        action_fields(c, 224, 28);
        c->r[3] = 0x00080000u;
        c->r[4] = 0;
    }
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    done(c);
}

// 060999B4: the appearance effect's spawn request from actor R4 (no frame), then the effect spawner
// through R3 with R4 = the request (it returns to the caller).
SH2_ENTRY void st211_060999B4(sh2_ctx *c) {
    const uint32_t a = c->r[4], q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(q + o, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 52, 218);
    wr16(q + 50, rd16(a + act::BASE_COLOUR));
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 44, 0);
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
    c->r[4] = q;
    c->r[3] = st211::F_0609AAFE;
    GJUMP(c, c->r[3]);
}

namespace {

// The appearance (action 219, mode 2): the request from where the actor stands, then the actor at the
// camera's X plus `dx`.
void appear(sh2_ctx *c, uint32_t at, uint32_t dx) {
    if (!resets(c, at, false, true)) return;
    action_fields(c, 219, 2);
    wr32(c->r[14] + act::CARRY, 0);
    GCALL_ARGS(c, st211::F_060999B4, at + 0x2Au, c->r[14]);
    wr32(c->r[14] + act::X, rd32(CAMERA_X) + dx);
    done(c);
}

}  // namespace

SH2_ENTRY void st211_06099A08(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    appear(c, 0x06099A08u, 0xFF400000u);
}

// 06099A44: at the camera's X. 06099A48: past its two pushes.
SH2_INNER(st211_char_b_appear, 0x06099A44u, 0x06099A48u)
void st211_char_b_appear(sh2_ctx *c, uint32_t e) {
    if (e != 0x06099A48u) push_saves(c, S);
    c->r[14] = c->r[4];
    appear(c, 0x06099A44u, 0);
}

SH2_ENTRY void st211_06099A7C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    appear(c, 0x06099A7Cu, 0x00C00000u);
}
