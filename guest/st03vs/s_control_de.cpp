// Computer control tasks D and E: each frame the controlled actor's pad words cleared, GAME.BIN's chase
// step toward a randomly chosen opponent, then the task's close-range decision on the nearest opponent
// (task E ends in GAME.BIN's guard reaction); the start into a standing action (task E also into action
// 12) and the end once the actor is gone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609AD60, vs_0609A4E8)

namespace {

// ---- The task: R14 = the record, R13 = the actor, R12 = 0 (task D) under the task's frame.

struct task_points {
    const sh2_saves &saves;
    bool action_12;                   // state 1 starts action 12 (task E)
    uint32_t ret_reset, ret_clear;    // the start's calls
    uint32_t ret_pick, ret_draw;      // the chase target's pick and its timer's draw
    uint32_t ret_chase, ret_nearest;  // the chase step and the nearest opponent
    uint32_t decide, ret_decide;      // the decision and its return point (0: a tail call)
};

void task_leave(sh2_ctx *c, const task_points &P) {
    pop_saves(c, P.saves);
    RTS(c);
}

void control_task(sh2_ctx *c, const task_points &P) {
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    const uint32_t r = c->r[14], a = c->r[13];
    const uint32_t s = rd16(r + ctl::STATE);
    if (s < 48 && (rd16(a + tsk::STATE) >= 2 || rd16(a + tsk::RUN) == 0)) {
        wr16(r + ctl::STATE, 48);
    } else {
        if (rds8(k0::STORY_EVENT) != 0) return task_leave(c, P);
        wr16(a + act::HELD, 0);
        wr16(a + act::PRESSED, 0);
        wr16(a + act::CHANGED, 0);
    }
    switch (rd16(r + ctl::STATE)) {
    case 0:
    case 1: {
        const bool in_12 = rd16(r + ctl::STATE) == 1;
        if (in_12 && !P.action_12) return task_leave(c, P);
        if (rds16(a + tsk::STATE) == 0) return task_leave(c, P);
        wr16(r + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, P.ret_reset, c->r[13]);
        if (in_12) {
            GCALL_ARGS(c, game::F_0606C612, P.ret_clear, c->r[13]);
            wr8(c->r[13] + act::ACTION, 12);
            wr8(c->r[13] + act::MOTION, 2);
        } else {
            wr8(c->r[13] + act::ACTION, 16);
            wr8(c->r[13] + act::MOTION, 2);
            wr32(c->r[13] + act::VX, 0);
            wr32(c->r[13] + act::VHEIGHT, 0);
        }
        wr16(c->r[14] + ctl::STATE, 16);
        return task_leave(c, P);
    }
    case 16: break;
    case 48: wr16(r + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, P.saves);
        GJUMP(c, k0::F_060093FA);
    default: return task_leave(c, P);
    }

    // The control step: the chase target picked again when its timer has run out, the chase, then the
    // decision on the nearest opponent.
    if ((int32_t)rds16(r + ctl::RETARGET) > 0) {
        wr16(r + ctl::RETARGET, rd16(r + ctl::RETARGET) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, P.ret_pick, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, P.ret_draw);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, P.ret_chase, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, P.ret_nearest, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return task_leave(c, P);
    c->r[4] = c->r[14];
    if (P.ret_decide == 0) {
        pop_saves(c, P.saves);
        GJUMP(c, P.decide);
    }
    GCALL(c, P.decide, P.ret_decide);
    c->r[4] = c->r[14];
    pop_saves(c, P.saves);
    GJUMP(c, game::F_0606CBF8);
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The three distances of R14 and R13: R12 = dx, R11 = dy, R0 = dz.
#define CTL_DISTANCES(c, ret_x, ret_y, ret_z)                                                                \
    do {                                                                                                     \
        GABS((c), rd32((c)->r[14] + act::X) - rd32((c)->r[13] + act::X), (ret_x));                           \
        (c)->r[12] = (c)->r[0];                                                                              \
        GABS((c), rd32((c)->r[14] + act::HEIGHT) - rd32((c)->r[13] + act::HEIGHT), (ret_y));                 \
        (c)->r[11] = (c)->r[0];                                                                              \
        GABS((c), rd32((c)->r[14] + act::DEPTH) - rd32((c)->r[13] + act::DEPTH), (ret_z));                   \
    } while (0)

constexpr uint32_t TOWARD_JUMP_X = 0x90, TOWARD_JUMP_NX = 0x50;  // the jump toward the opponent

// ---- Decision E: R14 = A, R13 = B, R12 = dx, R11 = dy, R10 = the turn step, [SP] = toward,
// [SP + 4] = toward with the stance bit.

const sh2_saves &ES = st03vs::SAVES_0609AAAC;

void e_leave(sh2_ctx *c) {
    c->r[15] += 8;
    static constexpr sh2_saves LOWER{12, 11, 10, 9, 8, SH2_PR};
    pop_saves(c, LOWER);
    vs_0609A4E8(c);
}

void e_choose(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609AD58u, c->r[14], c->r[13]);
    e_leave(c);
}

// A on its floor beyond the ground tables: B airborne, then A higher up, then both airborne.
void e_grounded(sh2_ctx *c) {
    const uint32_t a = c->r[14], b = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[11];
    if (airborne(b)) {
        if (dx < 0x200000 && dy < 0x600000) return e_choose(c, rd32(c->r[15] + 4), 1);
        if (dx < 0x400000 && dy < 0x800000) return e_choose(c, 0, 4);
        if (dx < 0x600000 && dy > 0x600000) return e_choose(c, 0x20, 4);
    }
    uint32_t held = 0, pressed = 0;
    if (!stage_close_heights(a, b, c->r[12], c->r[11], &held, &pressed)) return e_leave(c);
    e_choose(c, held, pressed);
}

// The ground table of an even draw.
void e_even(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12];
    if (dx < 0x200000) return e_choose(c, 0x20, 1);
    if (dx < 0x300000) return e_choose(c, rd32(c->r[15] + 4), 1);
    if (dx < 0x400000) return e_choose(c, 0x20, 4);
    if (dx < 0x500000) return e_choose(c, rd32(c->r[15] + 4), 4);
    e_grounded(c);
}

// ---- Decision D: R14 = me, R13 = opp, R12 = dx, R11 = dy, R10 = the turn step, [SP] = toward.

const sh2_saves &DS = st03vs::SAVES_0609B31E;

void d_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, DS);
    RTS(c);
}

void d_choose(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609B4DEu, c->r[14], c->r[13]);
    d_leave(c);
}

// In-air case 3: both in the air with opp higher up.
void d_both_air(sh2_ctx *c) {
    const uint32_t me = c->r[14], opp = c->r[13];
    if (airborne(me) && airborne(opp) && (int32_t)rd32(opp + act::HEIGHT) < (int32_t)rd32(me + act::HEIGHT) &&
        (int32_t)c->r[12] < 0x600000 && (int32_t)c->r[11] < 0x400000)
        return d_choose(c, 0, 4);
    d_leave(c);
}

// In-air case 2 with R4 = opp's height: me higher up than opp; then case 3.
void d_above(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)c->r[4] && (int32_t)c->r[12] < 0x500000 &&
        (int32_t)c->r[11] < 0x500000)
        return d_choose(c, 0, 1);
    d_both_air(c);
}

// In-air case 1: me on its floor below opp in the air; then cases 2 and 3.
void d_air(sh2_ctx *c) {
    const uint32_t me = c->r[14], opp = c->r[13];
    if (grounded(me) && airborne(opp) && (int32_t)c->r[12] < 0x400000 && (int32_t)c->r[11] < 0x300000) {
        c->r[0] = act::HELD;
        return d_choose(c, 0, 4);
    }
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(opp + act::HEIGHT);
    d_above(c);
}

}  // namespace

// 0609A948: control task E, R4 = its record: the start (standing, or action 12 from state 1), the
// control step with the decision and GAME.BIN's guard reaction, the end.
SH2_ENTRY void st03vs_0609A948(sh2_ctx *c) {
    static const task_points P{st03vs::SAVES_0609A948,
                               true,
                               0x0609A9D6u,
                               0x0609A9EEu,
                               0x0609AA42u,
                               0x0609AA50u,
                               0x0609AA66u,
                               0x0609AA70u,
                               st03vs::F_0609AAAC,
                               0x0609AA80u};
    push_saves(c, st03vs::SAVES_0609A948);
    control_task(c, P);
}

// 0609AAAC: decision E, R4 = the control record: on a passed success roll and a depth within 16.0, the
// pad words of the controlled actor A from the distances to its nearest opponent B, then the turn step.
SH2_ENTRY void st03vs_0609AAAC(sh2_ctx *c) {
    push_saves(c, ES);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609AAC0u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return e_leave(c);
    CTL_DISTANCES(c, 0x0609AACEu, 0x0609AADCu, 0x0609AAEAu);
    if ((int32_t)c->r[0] > 0x100000) return e_leave(c);
    const uint32_t a = c->r[14], b = c->r[13];
    const bool right = (int32_t)rd32(a + act::X) < (int32_t)rd32(b + act::X);
    wr32(c->r[15], right ? 0x80u : 0x40u);
    wr32(c->r[15] + 4, (right ? 0x80u : 0x40u) | 0x20u);
    c->r[10] = game::F_0606EEFE;
    if (grounded(a) && grounded(b)) {
        const int32_t dx = (int32_t)c->r[12];
        if (dx > 0x800000 && dx < 0xA00000) {
            GRANDOM(c, 0x0609AB2Au);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(c->r[14] + act::HELD, right ? TOWARD_JUMP_X : TOWARD_JUMP_NX);
                return e_leave(c);
            }
        }
        GRANDOM(c, 0x0609AB44u);
        if ((c->r[0] & 1u) == 0) return e_even(c);
        const int32_t x = (int32_t)c->r[12];
        if (x < 0x200000) return e_choose(c, 0, 1);
        if (x < 0x300000) return e_choose(c, 0, 4);
        if (x < 0x400000) return e_choose(c, rd32(c->r[15]), 1);
        if (x < 0x500000) return e_choose(c, rd32(c->r[15]), 4);
        return e_grounded(c);
    }
    if (grounded(a)) return e_grounded(c);
    uint32_t held = 0, pressed = 0;
    if (!stage_close_heights(a, b, c->r[12], c->r[11], &held, &pressed)) return e_leave(c);
    e_choose(c, held, pressed);
}
// 0609AC00: decision E's ground table of an even draw (R14 = A, R13 = B, R12 = dx, R11 = dy, R10 = the
// turn step, the toward words at SP).
SH2_ENTRY void st03vs_0609AC00(sh2_ctx *c) {
    e_even(c);
}
// 0609AC66: decision E's rules for A on its floor beyond the ground tables (registers as 0609AC00).
SH2_ENTRY void st03vs_0609AC66(sh2_ctx *c) {
    e_grounded(c);
}
// 0609AD0C: decision E's rules for both airborne with B higher up (registers as 0609AC00).
// Both airborne with B higher up than A.
SH2_ENTRY void st03vs_0609AD0C(sh2_ctx *c) {
    const uint32_t a = c->r[14], b = c->r[13];
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(b + act::HEIGHT)) return e_leave(c);
    uint32_t held = 0, pressed = 0;
    if (!stage_close_heights(a, b, c->r[12], c->r[11], &held, &pressed)) return e_leave(c);
    e_choose(c, held, pressed);
}

// 0609B214: control task D, R4 = its record: the start (standing), the control step ending in the
// decision, the end.
SH2_ENTRY void st03vs_0609B214(sh2_ctx *c) {
    static const task_points P{
        st03vs::SAVES_0609B214, false, 0x0609B29Au, 0, 0x0609B2DAu, 0x0609B2E8u, 0x0609B2FEu, 0x0609B308u,
        st03vs::F_0609B31E,     0};
    push_saves(c, st03vs::SAVES_0609B214);
    control_task(c, P);
}

// 0609B31E: decision D, R4 = the control record: on a passed skill roll and a depth within 16.0, the
// pad words of the controlled actor from distance bands to its nearest opponent, then the turn step.
SH2_ENTRY void st03vs_0609B31E(sh2_ctx *c) {
    push_saves(c, DS);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B330u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return d_leave(c);
    CTL_DISTANCES(c, 0x0609B33Eu, 0x0609B34Cu, 0x0609B35Au);
    if ((int32_t)c->r[0] > 0x100000) return d_leave(c);
    const uint32_t me = c->r[14], opp = c->r[13];
    const bool right = (int32_t)rd32(me + act::X) < (int32_t)rd32(opp + act::X);
    wr32(c->r[15], right ? 0x80u : 0x40u);
    c->r[10] = game::F_0606EEFE;
    if (grounded(me) && grounded(opp)) {
        const int32_t dx = (int32_t)c->r[12];
        if (dx > 0x600000) {
            if (dx >= 0x800000) return d_air(c);
            GRANDOM(c, 0x0609B3A4u);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(c->r[14] + act::HELD, right ? TOWARD_JUMP_X : TOWARD_JUMP_NX);
                return d_leave(c);
            }
        }
        const int32_t x = (int32_t)c->r[12];
        if (x < 0x200000) return d_choose(c, 0, 1);
        if (x < 0x300000) return d_choose(c, 0, 4);
        if (x < 0x500000) return d_choose(c, rd32(c->r[15]), 1);
        if (x < 0x600000) return d_choose(c, rd32(c->r[15]), 4);
    }
    d_air(c);
}
// 0609B480: decision D's in-air case 1 choice, R0 = the held word's offset: nothing held, 0x04 pressed,
// the turn step (R14 = me, R13 = opp, R10 = the turn step).
SH2_ENTRY void st03vs_0609B480(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], 0);
    wr16(c->r[14] + act::PRESSED, 4);
    GCALL_ARGS(c, c->r[10], 0x0609B4DEu, c->r[14], c->r[13]);
    d_leave(c);
}
// 0609B48E: decision D's in-air cases 2 and 3, R4 = opp's height (R12 = dx, R11 = dy).
SH2_ENTRY void st03vs_0609B48E(sh2_ctx *c) {
    d_above(c);
}
// 0609B4C0: decision D's in-air case 3, both in the air (registers as 0609B48E).
SH2_ENTRY void st03vs_0609B4C0(sh2_ctx *c) {
    d_both_air(c);
}

#undef CTL_DISTANCES
