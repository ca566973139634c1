// The stage's stationary kind (parameter block 0x060936CC, scale 1.5): its set-up (with the home
// position), check runner (the turn and the two buttons), motion step, reaction step (back home while not
// beaten) and its computer control: the actor appears small and without boxes, wakes when an opponent
// comes near, grows to its full scale and then attacks after success rolls.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/s_control.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609D1AC, m_0krnl_06016810)
SH2_SAME(0x0609D1B0, m_0krnl_06016810)
SH2_SAME(0x0609D1B4, m_0krnl_06016810)
SH2_SAME(0x0609D1E8, tvs_06093B0C)

namespace {

constexpr uint32_t HOME_X = 216;       // s32 the X the set-up found
constexpr uint32_t HOME_HEIGHT = 224;  // s32 the height the set-up found

// The set-up past its parameter block: R0 = the block's offset, R2 = the scale.
void setup_rest(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + act::SCALE, c->r[2]);
    wr32(a + HOME_X, rd32(a + act::X));
    wr32(a + HOME_HEIGHT, rd32(a + act::HEIGHT));
    RTS(c);
}

// The control handler's state 49 or another state (T = state 49): the record freed, or nothing.
void odd_state(sh2_ctx *c) {
    const sh2_saves &S = st031::SAVES_0609BF1A;
    if (c->t) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    }
    pop_saves(c, S);
    RTS(c);
}

// State 2: the actor grows by 9 a frame; at 1.5 its boxes are switched on and the fight begins.
void growth(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr16(a + act::SCALE, rd16(a + act::SCALE) + 9);
    if ((int32_t)rds16(a + act::SCALE) >= 384) {
        wr8(a + act::BOX_MASK, 255);
        wr16(c->r[13] + tsk::STATE, 16);
    }
    pop_saves(c, st031::SAVES_0609BF1A);
    RTS(c);
}

}  // namespace

// 0609D080: the set-up of the stationary kind for actor R4: its parameter block, scale 1.5, and the
// current position kept as its home.
SH2_ENTRY void st031_0609D080(sh2_ctx *c) {
    c->r[0] = act::PARAMS;
    wr32(c->r[4] + c->r[0], game::PARAMS_STATIONARY);
    c->r[2] = 0x180;
    setup_rest(c);
}
SH2_ENTRY void st031_0609D088(sh2_ctx *c) {
    setup_rest(c);
}

// 0609D09E: the check runner of actor R4: nothing while a reaction is pending, else the turn check
// (bit 0) and the button check (bit 1).
SH2_ENTRY void st031_0609D09E(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, st031::F_0609D104, 0x0609D0B2u);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
            c->r[4] = c->r[14];
            GCALL(c, st031::F_0609D152, 0x0609D0D0u);
        }
    }
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// 0609D0E2: the motion step of actor R4: GAME.BIN's motion modes, then the checks again once when the
// re-run flag is exactly 1 (and the flag cleared).
SH2_ENTRY void st031_0609D0E2(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606943C, 0x0609D0ECu);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609D09E, 0x0609D0F8u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// 0609D104: the turn check of actor R4 (outside action 17 and the low stance, a held direction against
// the facing turns it), the same code as other stages' copies, held in guest/common.
SH2_SAME(0x0609D104, st031_0609D104)

// 0609D152: the button check of actor R4: 0x0001 is action 162, 0x0004 action 160 (R0 = 1); else R0 = 0.
SH2_ENTRY void st031_0609D152(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609C4EE);
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
    if (pressed & 0x0005u) {
        GCALL(c, (pressed & 0x0001u) ? game::F_0606AF70 : game::F_0606AF0C, 0x0609D16Cu);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st031::SAVES_0609C4EE);
    RTS(c);
}

// 0609D1B8: the reaction step of actor R4: the stun words at 9999, back home while not beaten, then
// GAME.BIN's reactions through the jump to R3.
SH2_ENTRY void st031_0609D1B8(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    if ((int32_t)rds16(a + act::POINTS) >= 0) {
        wr32(a + act::X, rd32(a + HOME_X));
        wr32(a + act::HEIGHT, rd32(a + HOME_HEIGHT));
    }
    c->r[3] = game::F_06069540;
    GJUMP(c, st031::F_0609D1E8);
}

// 0609D1EC: the stationary kind's control record handler (R4): the end test of its actor, the pad words
// cleared outside events, then by state: 0 small (0.375) and boxless once the actor runs; 1 waits for
// an opponent within 128.0 in X and 48.0 in depth (an actor far left of the screen is removed); 2 grows;
// 16 hands the nearest opponent to the attack decision; 48 and 49 free the record.
SH2_ENTRY void st031_0609D1EC(sh2_ctx *c) {
    const sh2_saves &S = st031::SAVES_0609BF1A;
    uint32_t state;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + 8);
    c->r[12] = 0;
    if (!control_live(c->r[13], c->r[14], c->r[12])) goto leave;
    state = rd16(c->r[13] + tsk::STATE);
    switch (state) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) goto leave;
        wr16(c->r[13] + 24, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609D268u);
        wr8(c->r[14] + act::BOX_MASK, 0);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 1);
        wr16(c->r[14] + act::SCALE, 96);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + tsk::STATE, 1);
        goto leave;
    case 1: {
        const int32_t edge = (int32_t)rd32(game::CAMERA + cam::EDGE_L) - 0x00800000;
        if ((int32_t)rd32(c->r[14] + act::X) < edge) {
            wr16(c->r[13] + tsk::STATE, 48);
            wr16(c->r[14] + act::STATE, 2);
            goto leave;
        }
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606EA28, 0x0609D2B2u);
        wr32(c->r[13] + 16, c->r[0]);
        if (c->r[0] == 0) goto leave;
        c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[0] + act::X);
        GCALL(c, k0::F_0601BBBC, 0x0609D2C4u);
        if (!lt(c->r[0], 0x00800000u)) goto leave;
        c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + 16) + act::DEPTH);
        GCALL(c, k0::F_0601BBBC, 0x0609D2D8u);
        if (lt(c->r[0], 0x00300000u)) wr16(c->r[13] + tsk::STATE, 2);
        goto leave;
    }
    case 2: growth(c); return;
    case 16:
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606EA28, 0x0609D322u);
        wr32(c->r[13] + 16, c->r[0]);
        if (c->r[0] == 0) goto leave;
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, st031::F_0609D34E);
    case 48:
        wr16(c->r[13] + tsk::STATE, 49);
        c->t = true;
        break;
    default: c->t = state == 49; break;
    }
    odd_state(c);
    return;
leave:
    pop_saves(c, S);
    RTS(c);
}
SH2_ENTRY void st031_0609D24C(sh2_ctx *c) {
    odd_state(c);
}
SH2_ENTRY void st031_0609D2FA(sh2_ctx *c) {
    growth(c);
}

// 0609D34E: the stationary kind's attack decision for control record R4 (actor A = +8, opponent T =
// +16), after a success roll and within 16.0 in depth: both on their floors 0x0001 below 64.0 and 0x0004
// below 128.0; A on its floor below an airborne T 0x0001 within 48.0 and 96.0; a press then faces T.
SH2_ENTRY void st031_0609D34E(sh2_ctx *c) {
    const sh2_saves &S = st031::SAVES_0609D34E;
    uint32_t a, t, dx, pressed;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + 16);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609D360u);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[11], 0x0609D370u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[11], 0x0609D37Eu);
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[11], 0x0609D38Cu);
    if ((int32_t)c->r[0] > 0x00100000) goto leave;
    a = c->r[14], t = c->r[13], dx = c->r[12];
    if (on_floor(a) && on_floor(t)) {
        if (lt(dx, 0x00400000u))
            pressed = 0x0001u;
        else if (lt(dx, 0x00800000u))
            pressed = 0x0004u;
        else
            goto leave;
    } else if (on_floor(a) && in_air(t) && lt(dx, 0x00300000u) && lt(rd32(c->r[15]), 0x00600000u)) {
        pressed = 0x0001u;
    } else {
        goto leave;
    }
    wr16(a + act::HELD, 0);
    wr16(a + act::PRESSED, pressed);
    c->r[4] = a;
    c->r[5] = t;
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, game::F_0606EEFE);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
