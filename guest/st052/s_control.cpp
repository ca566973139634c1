// The simple computer-control routines A and B: each engages its actor's opponents (a random target
// steered toward, the nearest one attacked and guarded against); A ends the steering once the actor is in
// action 114, B holds the vitality at a sixteenth of the maximum or above. The main routine and the
// attack decision are held bodies (guest/common/stage_held_st052_control.cpp).
//
// Registers: R13 = the control record, R14 = the actor, R5 = the decision timer.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

void after_a(sh2_ctx *c);
void after_a_leave(sh2_ctx *c);
void after_b(sh2_ctx *c);

// The engagement step's input step and return points (its two E1 calls, E2, E3, E4), the return point
// of the guard reaction's call and the routine's step after the engagement.
struct engage_user {
    uint32_t input;
    uint32_t ret[5];
    uint32_t guard_ret;
    void (*after)(sh2_ctx *);
};
constexpr engage_user SIMPLE_A{game::F_0606C70E,
                               {0x0609B642u, 0x0609B648u, 0x0609B65Au, 0x0609B660u, 0x0609B66Eu},
                               0x0609B674u,
                               after_a};
constexpr engage_user SIMPLE_B{game::F_0606C70E,
                               {0x0609B756u, 0x0609B75Cu, 0x0609B76Eu, 0x0609B774u, 0x0609B782u},
                               0x0609B788u,
                               after_b};

void engage(sh2_ctx *c, const engage_user &u, bool draw = false);

// Routine A from step 4 on, R0 = the scene mode byte.
void simple_a(sh2_ctx *c) {
    if (c->r[0] != 0) return after_a_leave(c);
    c->r[12] = 0;
    wr16(c->r[14] + 422, 0);
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::HELD, 0);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) return after_a_leave(c);
        wr16(c->r[13] + ctl::STATE, 1);
        break;
    case 1: break;
    default: return after_a_leave(c);
    }
    c->r[5] = rds16(c->r[13] + ctl::RETARGET);
    engage(c, SIMPLE_A);
}

// Routine B from the engagement on.
void simple_b(sh2_ctx *c) {
    c->r[5] = rds16(c->r[13] + ctl::RETARGET);
    engage(c, SIMPLE_B);
}

// The engagement step: a random target now and then, the input step toward it, the nearest opponent
// attacked and guarded against; then the routine's own step.
void engage(sh2_ctx *c, const engage_user &u, bool draw) {
    if (draw || (int32_t)c->r[5] <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, u.ret[0], c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, u.ret[1]);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, u.input, u.ret[2], c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, u.ret[3], c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return u.after(c);
    GCALL_ARGS(c, st052::F_0609C528, u.ret[4], c->r[13]);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CBF8, u.guard_ret);
    u.after(c);
}

// Routine A's exit: pops PR, R12, R13 and R14.
void after_a_leave(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_0609B5B8);
    RTS(c);
}

// Routine A past the engagement: action 114 makes the actor neutral and ends the steering.
void after_a(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 114) {
        wr16(c->r[14] + act::POINTS, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B688u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 101);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + 116, 0);
        wr8(c->r[14] + 262, 255);
        wr8(c->r[14] + act::SAVED_SIDE, 255);
        wr16(c->r[13] + ctl::STATE, 2);
    }
    pop_saves(c, st052::SAVES_0609B5B8);
    RTS(c);
}

// Routine B past the engagement: the vitality held at a sixteenth of the maximum or above.
void after_b(sh2_ctx *c) {
    const int32_t m = (int32_t)rds16(c->r[14] + act::POINTS_MAX);
    const int32_t f = (int32_t)shar((uint32_t)(m + (m < 0 ? 15 : 0)), 4);
    if ((int32_t)rds16(c->r[14] + act::POINTS) <= f) wr16(c->r[14] + act::POINTS, (uint32_t)f);
    pop_saves(c, st052::SAVES_0609B6B2);
    RTS(c);
}

}  // namespace

// 0609B5B8: the simple control routine A, R4 = the control record: engages; action 114 ends it.
// 0609B5C0: routine A from its push of PR, R13 = the control record.
SH2_INNER(st052_routine_a, 0x0609B5B8u, 0x0609B5C0u)
void st052_routine_a(sh2_ctx *c, uint32_t entry) {
    if (entry != 0x0609B5C0u) {
        push(c, c->r[14]);
        push(c, c->r[13]);
        push(c, c->r[12]);
        c->r[13] = c->r[4];
    }
    push_saves(c, st052::SAVES_0609B5B8, 3);
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[14] + 0) == 0 || rd16(c->r[14] + act::STATE) >= 2) {
        c->r[4] = c->r[13];
        pop_saves(c, st052::SAVES_0609B5B8);
        GJUMP(c, k0::F_060093FA);
    }
    if (rds8(k0::STORY_PAUSE) != 0) return after_a_leave(c);
    c->r[0] = rds8(k0::STORY_EVENT);
    simple_a(c);
}

// 0609B604: routine A from its test of R0 = the scene mode byte.
SH2_ENTRY void st052_0609B604(sh2_ctx *c) {
    simple_a(c);
}
// 0609B63A: routine A's engagement from its random target on.
SH2_ENTRY void st052_0609B63A(sh2_ctx *c) {
    engage(c, SIMPLE_A, true);
}
// 0609B6A8: pops PR, R12, R13 and R14 and returns.
SH2_ENTRY void st052_0609B6A8(sh2_ctx *c) {
    after_a_leave(c);
}
// 0609B6B2: the simple control routine B, R4 = the control record: engages, and holds the vitality at
// a sixteenth of the maximum or above.
SH2_ENTRY void st052_0609B6B2(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609B6B2);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[14] + 0) == 0 || rd16(c->r[14] + act::STATE) >= 2) {
        c->r[4] = c->r[13];
        pop_saves(c, st052::SAVES_0609B6B2);
        GJUMP(c, k0::F_060093FA);
    }
    if (rds8(k0::STORY_PAUSE) != 0 || rds8(k0::STORY_EVENT) != 0) {
        pop_saves(c, st052::SAVES_0609B6B2);
        RTS(c);
    }
    c->r[2] = 0;
    wr16(c->r[14] + 422, 0);
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::HELD, 0);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + ctl::STATE, 1);
        return simple_b(c);
    case 1: return simple_b(c);
    default: break;
    }
    pop_saves(c, st052::SAVES_0609B6B2);
    RTS(c);
}
// 0609B744: routine B's engagement.
SH2_ENTRY void st052_0609B744(sh2_ctx *c) {
    simple_b(c);
}
// 0609B782: routine B past the attack decision: the guard reaction, then the vitality floor.
SH2_ENTRY void st052_0609B782(sh2_ctx *c) {
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CBF8, 0x0609B788u);
    after_b(c);
}
