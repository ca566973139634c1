// The stage's flying kind (parameter block 0x0609368C): its set-up, check runner (the flight start and
// the attack), motion step, reaction step (its own table of GAME.BIN's knock-backs), the attack starter
// and the free flight of motion mode 26.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/s_control.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C9FE, tvs_0609FE9A)
SH2_SAME(0x0609CAB8, m_0krnl_06016810)
SH2_SAME(0x0609CABC, m_0krnl_06016810)
SH2_SAME(0x0609CAC0, m_0krnl_06016810)
SH2_SAME(0x0609CAE0, st031_0609CAE0)

namespace {

constexpr uint32_t STEP = 0x4000u;        // 0.25 per frame
constexpr int32_t LIMIT = 0x40000;        // 4.0
constexpr int32_t DEPTH_MAX = 0x4000000;  // 1024.0

// One axis of the free flight's push: toward smaller values while `minus` is held and the speed is above
// -4.0, then toward larger ones while `plus` is held and it is below 4.0. True when it changed.
void push_axis(uint32_t a, uint32_t v_off, uint32_t minus, uint32_t plus, bool facing) {
    if ((rd16(a + act::HELD) & minus) && (int32_t)rd32(a + v_off) > -LIMIT) {
        wr32(a + v_off, rd32(a + v_off) - STEP);
        if (facing) wr8(a + act::FACING, 1);
    }
    if ((rd16(a + act::HELD) & plus) && (int32_t)rd32(a + v_off) < LIMIT) {
        wr32(a + v_off, rd32(a + v_off) + STEP);
        if (facing) wr8(a + act::FACING, 0);
    }
}
// The decay of one axis toward 0 while neither of its bits is held, a speed below 1.0 cut to 0.
void decay_axis(uint32_t a, uint32_t v_off, uint32_t bits) {
    if (rd16(a + act::HELD) & bits) return;
    uint32_t v = rd32(a + v_off);
    v = (int32_t)v > 0 ? v - STEP : v + STEP;
    if ((v & 0xFFFF0000u) == 0) v = 0;
    wr32(a + v_off, v);
}

enum flight_from : uint32_t {
    // 0609CC78: motion mode 26 of the flying kind, the free flight of actor R4: the held pad pushes the
    // speeds of the three axes by 0.25 up to 4.0, a released axis decays to 0, the position follows (the
    // depth held within 1024.0, the height at most the floor), and a sound every 128 frames.
    F_TOP = 0x0609CC78u,
    F_PAST_X0 = 0x0609CCB0u,
    F_DEPTH_DOWN = 0x0609CDD6u,
};

}  // namespace

// The free flight. Inside: R14 = the actor; from F_PAST_X0, T = (held 0x0080 is clear).
SH2_INNER(st031_flight, 0x0609CC78u, 0x0609CCB0u, 0x0609CDD6u)
void st031_flight(sh2_ctx *c, uint32_t from) {
    const sh2_saves &S = st031::SAVES_0609CC78;
    uint32_t a, z, y;
    if (from == F_PAST_X0) goto past_x0;
    if (from == F_DEPTH_DOWN) goto depth_down;
    push_saves(c, S);
    c->r[14] = c->r[4];
    a = c->r[14];
    if ((rd16(a + act::HELD) & 0x0040u) && (int32_t)rd32(a + act::VX) > -LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) - STEP);
        wr8(a + act::FACING, 1);
    }
    c->t = (rd16(a + act::HELD) & 0x0080u) == 0;
past_x0:
    a = c->r[14];
    if (!c->t && (int32_t)rd32(a + act::VX) < LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + STEP);
        wr8(a + act::FACING, 0);
    }
    push_axis(a, act::VHEIGHT, 0x0010u, 0x0020u, false);
    push_axis(a, act::VDEPTH, 0x8000u, 0x0800u, false);
    decay_axis(a, act::VX, 0x00C0u);
    decay_axis(a, act::VHEIGHT, 0x0030u);
    if ((rd16(a + act::HELD) & 0x8800u) == 0) {
        if ((int32_t)rd32(a + act::VDEPTH) > 0) goto depth_down;
        uint32_t v = rd32(a + act::VDEPTH) + STEP;
        if ((v & 0xFFFF0000u) == 0) v = 0;
        wr32(a + act::VDEPTH, v);
    }
    goto position;
depth_down : {
    a = c->r[14];
    uint32_t v = rd32(a + act::VDEPTH) - STEP;
    if ((v & 0xFFFF0000u) == 0) v = 0;
    wr32(a + act::VDEPTH, v);
}
position:
    a = c->r[14];
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    z = rd32(a + act::DEPTH);
    if ((int32_t)z < -DEPTH_MAX) wr32(a + act::DEPTH, (uint32_t)-DEPTH_MAX);
    if ((int32_t)z > DEPTH_MAX) wr32(a + act::DEPTH, (uint32_t)DEPTH_MAX);
    y = rd32(a + act::HEIGHT);
    if ((int32_t)y >= (int32_t)rd32(a + act::FLOOR)) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::MODE_TIMER), 128u, 0x0609CE58u);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609CE66u, 47u);
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
    pop_saves(c, S);
    RTS(c);
}

// 0609C9F4: the set-up of the flying kind for actor R4: its parameter block, then scale 1.0 through the
// halfword store that follows (R0 = the scale's offset, R2 = the scale).
SH2_ENTRY void st031_0609C9F4(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_FLYER);
    c->r[0] = act::SCALE;
    c->r[2] = 0x100;
    tvs_0609FE9A(c);
}

// 0609CA02: the check runner of actor R4: nothing while a reaction is pending, else the flight start
// (bit 0) and the attack check (bit 1).
SH2_ENTRY void st031_0609CA02(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, st031::F_0609CA80, 0x0609CA16u);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
            c->r[4] = c->r[14];
            GCALL(c, st031::F_0609CA9A, 0x0609CA34u);
        }
    }
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// 0609CA46: the motion step of actor R4: mode 26 is the free flight, the others GAME.BIN's; then the
// checks again once when the re-run flag is exactly 1 (and the flag cleared).
SH2_ENTRY void st031_0609CA46(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::MOTION) == 26) {
        GCALL(c, st031::F_0609CC78, 0x0609CA56u);
    } else {
        GCALL(c, game::F_0606943C, 0x0609CA60u);
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609CA02, 0x0609CA6Eu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// 0609CA80: the flight start of actor R4: unless it flies already or an event holds the input, standing
// in mode 26 with the X and height speeds, the height acceleration and the flight's counter cleared.
SH2_ENTRY void st031_0609CA80(sh2_ctx *c) {
    if (rd8(c->r[4] + act::MOTION) == 26 || rd8(k0::STORY_EVENT) != 0) {
        RTS(c);
        return;
    }
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609CA8Eu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 16);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0);
    wr32(a + act::VHEIGHT, 0);
    wr32(a + act::AHEIGHT, 0);
    wr16(a + act::MODE_TIMER, 0);
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// 0609CA9A: the attack check of actor R4: a newly pressed 0x0004 starts the attack (R0 = 1), else R0 = 0.
SH2_ENTRY void st031_0609CA9A(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609C4EE);
    if (rd16(c->r[4] + act::PRESSED) & 0x0004u) {
        GCALL(c, st031::F_0609CC0C, 0x0609CAAAu);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st031::SAVES_0609C4EE);
    RTS(c);
}

// 0609CC0C: the attack of actor R4: action 160 in mode 2, the X and height speeds cleared, then the
// facing from the held pad by a tail jump.
SH2_ENTRY void st031_0609CC0C(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609CC16u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 160);
    wr8(a + act::MOTION, 2);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0);
    wr32(a + act::VHEIGHT, 0);
    c->r[4] = a;
    pop_saves(c, st031::SAVES_0609B9D2);
    GJUMP(c, game::F_0606C66E);
}

// 0609CE88: the flying kind's control record handler (R4): the end test of its actor, the pad words
// cleared outside events, then by state: 0 waits for the actor and takes it over (standing, mode 2,
// still), 16 chases an opponent picked at random (re-picked when its timer runs out): the held bits
// toward it on the three axes (its height raised by half its kind's height), replaced by the attack
// button after a success roll within 64.0, 64.0 and 16.0; 48 and 49 free the record.
SH2_ENTRY void st031_0609CE88(sh2_ctx *c) {
    const sh2_saves &S = st031::SAVES_0609BF1A;
    uint32_t a, t, held;
    int32_t aim;
    if (!control_head(c, 0x0609CEFCu)) return;
    if (!control_repick(c, 16, 0x0609CF3Au, 0x0609CF42u)) return;
    if (rd32(c->r[14] + 16) == 0) goto leave;
    c->r[15] -= 12;  // the three distances
    GABS(c, rd32(c->r[13] + act::X) - rd32(rd32(c->r[14] + 16) + act::X), 0x0609CF6Cu);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[13] + act::HEIGHT) - rd32(rd32(c->r[14] + 16) + act::HEIGHT), 0x0609CF7Eu);
    wr32(c->r[15] + 4, c->r[0]);
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(rd32(c->r[14] + 16) + act::DEPTH), 0x0609CF90u);
    wr32(c->r[15] + 8, c->r[0]);
    a = c->r[13], t = rd32(c->r[14] + 16);
    aim = (int32_t)rd32(t + act::HEIGHT) - (int32_t)rd32(rd32(t + act::PARAMS) + 28) / 2;
    held = rd16(a + act::HELD) | ((int32_t)rd32(a + act::X) < (int32_t)rd32(t + act::X) ? 0x0080u : 0x0040u);
    wr16(a + act::HELD, held);
    held = rd16(a + act::HELD) | ((int32_t)rd32(a + act::HEIGHT) < aim ? 0x0020u : 0x0010u);
    wr16(a + act::HELD, held);
    held = rd16(a + act::HELD) |
           ((int32_t)rd32(a + act::DEPTH) < (int32_t)rd32(t + act::DEPTH) ? 0x0800u : 0x8000u);
    wr16(a + act::HELD, held);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EF58, 0x0609D03Au);
    if ((c->r[0] & 0xFFu) != 0 && lt(rd32(c->r[15]), 0x00400000u) && lt(rd32(c->r[15] + 4), 0x00400000u) &&
        lt(rd32(c->r[15] + 8), 0x00100000u)) {
        wr16(c->r[13] + act::HELD, 0);
        wr16(c->r[13] + act::PRESSED, 0x0004u);
    }
    c->r[15] += 12;
leave:
    pop_saves(c, S);
    RTS(c);
}
