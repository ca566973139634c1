// The computer control with wait, alarm and flight states: a task that starts its actor fighting or
// waiting, raises the alarm (action 3 and an effect object above the head) once an opponent comes near
// or the waiting actor is disturbed, lets a weakened fighter flee off the screen, and each fighting frame
// steers, runs the close-range rules and GAME.BIN's guard reaction; and those close-range rules.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CTL_ACTOR = 8, CTL_TARGET = 12, CTL_NEAREST = 16, CTL_TIMER = 24;  // of the block
constexpr uint32_t WAITING = 285, UNBOUND = 280;  // of the actor: the wait flag, leave the stage bounds
const sh2_saves &S = st103::SAVES_060A8372;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
// Step E: the control ends (state 48) and so does the actor (its task state 2).
void end_control(sh2_ctx *c) {
    wr16(c->r[13] + tsk::STATE, 48);
    wr16(c->r[14] + act::STATE, 2);
    leave(c);
}
int32_t edge(uint32_t field) {
    return (int32_t)rd32(game::CAMERA + field);
}

// The fighting states: R13 = the block, R14 = the actor; the steering routine and the return points.
struct fight_calls {
    uint32_t steer, pick, draw, steered, nearest, rules;
};
void fight(sh2_ctx *c, const fight_calls &k) {
    if ((int32_t)rds16(c->r[13] + CTL_TIMER) > 0) {
        wr16(c->r[13] + CTL_TIMER, rd16(c->r[13] + CTL_TIMER) - 1);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, k.pick);
        wr32(c->r[13] + CTL_TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, k.draw);
        wr16(c->r[13] + CTL_TIMER, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + CTL_TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, k.steer, k.steered);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], k.nearest);
    wr32(c->r[13] + CTL_NEAREST, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[4] = c->r[13];
    GCALL(c, st103::F_060A8818, k.rules);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// The start states: R13 = the block, R14 = the actor.
void start(sh2_ctx *c, uint32_t r1, uint32_t r2, uint8_t action, bool wait) {
    if (rd16(c->r[14] + act::STATE) == 0) return leave(c);
    wr16(c->r[13] + CTL_TIMER, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, r1);
    c->r[4] = c->r[14];
    GCALL(c, c->r[8], r2);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, 1);
    if (wait) {
        wr8(c->r[14] + WAITING, 1);
        wr8(c->r[14] + UNBOUND, 1);
    }
    wr16(c->r[13] + tsk::STATE, wait ? 18 : 16);
    leave(c);
}

void wait_alarm(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(edge(cam::EDGE_L) + 0xFF000000u)) return end_control(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], 0x060A8554u);
    wr32(c->r[13] + CTL_NEAREST, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[10] = c->r[0];
    // Each distance is compared as it is measured: the depth only when the X distance is near.
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A8570u);
    bool near = false;
    if ((int32_t)c->r[0] < 0xA00000) {
        c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
        GCALL(c, k0::F_0601BBBC, 0x060A8584u);
        near = (int32_t)c->r[0] < 0x300000;
    }
    if (!near && rd8(c->r[14] + act::ACTION) == 64) return leave(c);
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A85B4u);
    c->r[4] = c->r[14];
    GCALL(c, c->r[8], 0x060A85B8u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WAITING, 0);
    wr16(c->r[13] + tsk::STATE, 17);
    GCALL_ARGS(c, k0::F_060094F4, 0x060A85D2u, 212u);
    GCALL_ARGS(c, k0::F_06009478, 0x060A85DEu, 0xB0u, 0x210u, c->r[0], game::F_060776F8);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A85EEu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A85F6u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A85FEu, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A8606u, c->r[13] + 120);
    const uint32_t a = c->r[14], o = c->r[13];
    wr8(o + act::KIND, 0);
    wr8(o + 91, 60);
    wr16(o + 180, 16);
    wr16(o + act::COLOUR, 0x90);
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) + 0xFFB80000u);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f = act::MOTION_WORD; f >= act::VX; f -= 4) wr32(o + f, 0);
    wr16(o + act::SCALE, 0x100);
    wr8(o + act::FACING, 0);
    wr16(o + act::DEPTH_BIAS, 4);
    leave(c);
}

void flight(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x060A8726u);
        c->r[4] = c->r[14];
        GCALL(c, c->r[8], 0x060A872Au);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + UNBOUND, 1);
        wr32(c->r[14] + act::VX, 0x30000u);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(edge(cam::EDGE_R) + 0x1000000u) || x < (int32_t)(edge(cam::EDGE_L) + 0xFF000000u))
        return end_control(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], 0x060A8798u);
    wr32(c->r[13] + CTL_NEAREST, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[13] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) != 65) return leave(c);
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A87BAu);
    if ((int32_t)c->r[0] >= 0x300000) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A87CEu);
    if ((int32_t)c->r[0] < 0x800000)
        wr8(c->r[14] + act::FACING,
            (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X) ? 0 : 1);
    leave(c);
}

// The close-range rules' exits: the locals and the frame popped; the opponent faced first.
void rules_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st103::SAVES_060A8818);
    RTS(c);
}
void rules_pad(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x060A8AD8u);
    rules_leave(c);
}

// The close-range rules from the depth's measure on: R4 = the actor's depth, R3 = the opponent's,
// R12 = dx, R10 = dy, R11 = the absolute value.
void rules(sh2_ctx *c) {
    c->r[4] -= c->r[3];
    GCALL(c, c->r[11], 0x060A8862u);
    if ((int32_t)c->r[0] > 0x100000) return rules_leave(c);
    const uint32_t toward =
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, toward);
    wr32(c->r[15] + 0, toward | 0x20u);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    const bool a_floor = ah == (int32_t)rd32(a + act::FLOOR), o_floor = oh == (int32_t)rd32(o + act::FLOOR);
    const bool a_air = ah < (int32_t)rd32(a + act::FLOOR), o_air = oh < (int32_t)rd32(o + act::FLOOR);
    const uint32_t dt = toward | 0x20u;
    if (a_floor && o_floor) {
        if (dx > 0x800000 && c->r[12] < 0xA00000u) {
            GCALL(c, k0::F_06012336, 0x060A88E6u);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
                return rules_leave(c);
            }
        }
        GCALL(c, k0::F_06012336, 0x060A890Cu);
        const bool odd = (c->r[0] & 1u) != 0;
        if (dx < 0x200000) return odd ? rules_pad(c, 0, 0x01) : rules_pad(c, 0x20, 0x01);
        if (dx < 0x300000) return odd ? rules_pad(c, 0, 0x04) : rules_pad(c, dt, 0x01);
        if (dx < 0x400000) return odd ? rules_pad(c, toward, 0x01) : rules_pad(c, 0x20, 0x04);
        if (dx < 0x500000) return odd ? rules_pad(c, toward, 0x04) : rules_pad(c, dt, 0x04);
    }
    c->r[4] = 0x600000;
    if (a_floor && o_air) {
        if (dx < 0x200000 && dy < 0x600000) return rules_pad(c, dt, 0x01);
        if (dx < 0x400000 && dy < 0x800000) return rules_pad(c, 0, 0x04);
        if (dx < 0x600000 && dy > 0x600000) return rules_pad(c, 0x20, 0x04);
    }
    if (ah < oh) {
        if (dx < 0x300000 && dy < 0x500000) return rules_pad(c, 0x20, 0x01);
        if (dx < 0x600000 && dy < 0x600000) return rules_pad(c, 0x20, 0x04);
    }
    if (a_air && o_air && ah > oh) {
        if (dx < 0x300000 && dy < 0x500000) return rules_pad(c, 0, 0x01);
        if (dx < 0x600000 && dy < 0x600000) return rules_pad(c, 0, 0x04);
    }
    rules_leave(c);
}

}  // namespace

// 060A8372: the control task's frame, R4 = its block.
SH2_ENTRY void st103_060A8372(sh2_ctx *c) {
    push_saves(c, S);
    c->r[9] = 48;
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + CTL_ACTOR);
    c->r[12] = 0;
    bool ending = false;
    if ((int32_t)rds16(c->r[13] + tsk::STATE) < 48 &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + tsk::STATE, 48);
        ending = true;
    }
    if (!ending) {
        if (rds8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    c->r[8] = game::F_0606C612;
    c->r[10] = game::F_0606EA28;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = rds16(c->r[13] + CTL_TIMER);
    c->r[11] = 1;
    switch (rd16(c->r[13] + tsk::STATE)) {
    case 0: return start(c, 0x060A843Eu, 0x060A8442u, 16, false);
    case 1: return start(c, 0x060A8462u, 0x060A8466u, 64, true);
    case 16:
        return fight(c, {game::F_0606C70E, 0x060A848Cu, 0x060A8492u, 0x060A84A4u, 0x060A84A8u, 0x060A84B8u});
    case 17:
        return fight(c, {game::F_0606C8B4, 0x060A84DEu, 0x060A84E4u, 0x060A84F6u, 0x060A84FAu, 0x060A850Au});
    case 18: return wait_alarm(c);
    case 19:
        if (rd16(c->r[14] + act::STATE) == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + tsk::STATE, 32);
            return leave(c);
        }
        return fight(c, {game::F_0606C70E, 0x060A86D4u, 0x060A86DAu, 0x060A86ECu, 0x060A86F0u, 0x060A8700u});
    case 32: return flight(c);
    case 48: wr16(c->r[13] + tsk::STATE, rd16(c->r[13] + tsk::STATE) + 1); [[fallthrough]];
    case 49:
        c->pr = pop(c);
        c->r[4] = c->r[13];
        GJUMP(c, st103::F_060A87F4);
    default: return leave(c);
    }
}

// 060A8818: the close-range rules, R4 = the control block: the success roll, dx and dy, then on.
SH2_ENTRY void st103_060A8818(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A8818);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + CTL_ACTOR);
    c->r[13] = rd32(c->r[4] + CTL_NEAREST);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060A8834u);
    if ((c->r[0] & 0xFFu) == 0) return rules_leave(c);
    c->r[11] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[11], 0x060A884Au);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[11], 0x060A8856u);
    c->r[10] = c->r[0];
    c->r[3] = rd32(c->r[13] + act::DEPTH);
    c->r[4] = rd32(c->r[14] + act::DEPTH);
    rules(c);
}
// 060A885E: the depth's measure from R4 - R3, then the rules (R12 = dx, R10 = dy, R11 = the absolute
// value, the frame and its two locals pushed).
SH2_ENTRY void st103_060A885E(sh2_ctx *c) {
    rules(c);
}

// 060A87F4: the control task's end (entered by a jump, PR restored, R4 = the block): R8 to R14 popped,
// then the block freed by a jump.
SH2_ENTRY void st103_060A87F4(sh2_ctx *c) {
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    GJUMP(c, k0::F_060093FA);
}
