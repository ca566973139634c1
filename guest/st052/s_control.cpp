// The computer control's main routine: a state machine on the control record that starts the actor
// (engaging at once or watching first), engages its opponents (a random target steered toward, the
// nearest one attacked and guarded against), retreats once its vitality is below half and ends the
// task once the actor has gone.
//
// Registers from the dispatch on: R13 = the control record, R14 = the actor, R12 = 0, R11 = 1, R9 = 48,
// R8 = GAME.BIN's motion clear, R10 = its nearest-opponent search, R5 = the decision timer, R4 = the
// actor's state.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/kind_records.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FAR = 0x01000000u;  // 256.0 beyond a screen edge: the actor is gone

void after_a(sh2_ctx *c);
void after_a_leave(sh2_ctx *c);
void after_b(sh2_ctx *c);

// The engagement step's input step and return points (its two E1 calls, E2, E3, E4), and for the
// simple routines the return point of the guard reaction's call and what follows it.
struct engage_user {
    uint32_t input;
    uint32_t ret[5];
    uint32_t guard_ret = 0;              // 0: the guard reaction ends the routine by a jump
    void (*after)(sh2_ctx *) = nullptr;  // the simple routine's step after the engagement
};
constexpr engage_user STATE16{game::F_0606C70E,
                              {0x0609C19Cu, 0x0609C1A2u, 0x0609C1B4u, 0x0609C1B8u, 0x0609C1C8u}};
constexpr engage_user STATE17{game::F_0606C8B4,
                              {0x0609C1EEu, 0x0609C1F4u, 0x0609C206u, 0x0609C20Au, 0x0609C21Au}};
constexpr engage_user STATE19{game::F_0606C70E,
                              {0x0609C3E4u, 0x0609C3EAu, 0x0609C3FCu, 0x0609C400u, 0x0609C410u}};
constexpr engage_user SIMPLE_A{game::F_0606C70E,
                               {0x0609B642u, 0x0609B648u, 0x0609B65Au, 0x0609B660u, 0x0609B66Eu},
                               0x0609B674u,
                               after_a};
constexpr engage_user SIMPLE_B{game::F_0606C70E,
                               {0x0609B756u, 0x0609B75Cu, 0x0609B76Eu, 0x0609B774u, 0x0609B782u},
                               0x0609B788u,
                               after_b};

void engage(sh2_ctx *c, const engage_user &u, bool draw = false);

enum entry_point : uint32_t {
    E_START = 0x0609C082u,
    E_WATCH = 0x0609C24Cu,
    E_STATE19 = 0x0609C3CCu,  // 0609C3CC: state 19 past its vitality test, on T
    E_RETREAT = 0x0609C430u,
};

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

void leave(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_0609C082);
    RTS(c);
}

// The engagement step: a random target now and then, the input step toward it, the nearest opponent
// attacked and guarded against.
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
    if (c->r[0] == 0) {
        if (u.after) return u.after(c);
        leave(c);
        return;
    }
    GCALL_ARGS(c, st052::F_0609C528, u.ret[4], c->r[13]);
    c->r[4] = c->r[13];
    if (u.after) {
        GCALL(c, game::F_0606CBF8, u.guard_ret);
        return u.after(c);
    }
    pop_saves(c, st052::SAVES_0609C082);
    GJUMP(c, game::F_0606CBF8);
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

// The actor gone: state 48 and the actor's state 2 (the actor routine removes it).
void gone(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, 48);
    wr16(c->r[14] + act::STATE, 2);
    leave(c);
}

// |a - b| through the kernel's absolute value, returning to ret.
#define ABS_DIFF(c, a, b, ret)                                                                               \
    do {                                                                                                     \
        (c)->r[4] = (a) - (b);                                                                               \
        GCALL((c), k0::F_0601BBBC, (ret));                                                                   \
    } while (0)

void watch(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - FAR)) {
        gone(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606EA28, 0x0609C264u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) {
        leave(c);
        return;
    }
    c->r[10] = c->r[0];
    ABS_DIFF(c, rd32(c->r[14] + act::X), rd32(c->r[10] + act::X), 0x0609C280u);
    if ((int32_t)c->r[0] < 0x00A00000) {
        ABS_DIFF(c, rd32(c->r[14] + act::DEPTH), rd32(c->r[10] + act::DEPTH), 0x0609C294u);
        if ((int32_t)c->r[0] < 0x00300000) goto alert;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) {
        leave(c);
        return;
    }
alert:
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1 : 0);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C2C4u, c->r[14]);
    GCALL_ARGS(c, c->r[8], 0x0609C2C8u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + 285, 0);
    wr16(c->r[13] + ctl::STATE, 17);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x0609C2E2u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609C2EEu, 0xB0u, 0x210u, c->r[0], game::F_060776F8);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609C2FEu, c->r[12]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C306u, c->r[12] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C30Eu, c->r[12] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C316u, c->r[12] + 120);
    st052_notice_fields(c->r[12], c->r[14]);
    c->r[12] = 0;
    leave(c);
}

void retreat(sh2_ctx *c, bool start) {
    if (start) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C436u, c->r[14]);
        GCALL_ARGS(c, c->r[8], 0x0609C43Au, c->r[14]);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + 280, 1);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + FAR) ||
        x < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - FAR)) {
        gone(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606EA28, 0x0609C4A8u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) {
        leave(c);
        return;
    }
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) == 65) {
        ABS_DIFF(c, rd32(c->r[14] + act::DEPTH), rd32(c->r[10] + act::DEPTH), 0x0609C4CAu);
        if ((int32_t)c->r[0] < 0x00300000) {
            ABS_DIFF(c, rd32(c->r[14] + act::X), rd32(c->r[10] + act::X), 0x0609C4DEu);
            if ((int32_t)c->r[0] < 0x00800000)
                wr8(c->r[14] + act::FACING,
                    (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 0 : 1);
        }
    }
    leave(c);
}

#undef ABS_DIFF

}  // namespace

// 0609C082: the computer control's main routine, R4 = the control record.
// 0609C24C: the watch (state 18).
// 0609C3CC: state 19 past its vitality test: the retreat unless T, else the engagement.
// 0609C430: the retreat's start (state 32 in action 16).
SH2_INNER(st052_control, 0x0609C082u, 0x0609C24Cu, 0x0609C3CCu, 0x0609C430u)
void st052_control(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_WATCH: watch(c); return;
    case E_STATE19:
        if (!c->t) {
            wr16(c->r[13] + ctl::STATE, 32);
            leave(c);
            return;
        }
        engage(c, STATE19);
        return;
    case E_RETREAT: retreat(c, true); return;
    }
    push_saves(c, st052::SAVES_0609C082);
    c->r[13] = c->r[4];
    c->r[9] = 48;
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    c->r[12] = 0;
    if (c->r[0] < 48 && (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + 0) == 0)) {
        wr16(c->r[13] + ctl::STATE, 48);
    } else {
        if (rds8(k0::STORY_EVENT) != 0) {
            leave(c);
            return;
        }
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 0);
        wr16(c->r[14] + 422, 0);
    }
    c->r[8] = game::F_0606C612;
    c->r[10] = game::F_0606EA28;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = rds16(c->r[13] + ctl::RETARGET);
    c->r[11] = 1;
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
    case 1: {
        if (c->r[4] == 0) break;
        const bool watch_first = rd16(c->r[13] + ctl::STATE) == 1;
        wr16(c->r[13] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, watch_first ? 0x0609C172u : 0x0609C14Eu, c->r[14]);
        GCALL_ARGS(c, c->r[8], rd16(c->r[13] + ctl::STATE) == 1 ? 0x0609C176u : 0x0609C152u, c->r[14]);
        if (rd16(c->r[13] + ctl::STATE) == 1) {
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + 285, 1);
            wr8(c->r[14] + 280, 1);
            wr16(c->r[13] + ctl::STATE, 18);
        } else {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, 1);
            wr16(c->r[13] + ctl::STATE, 16);
        }
        break;
    }
    case 16: engage(c, STATE16); return;
    case 17: engage(c, STATE17); return;
    case 18: watch(c); return;
    case 19:
        if (c->r[4] == 1) {
            const int32_t m = (int32_t)rds16(c->r[14] + act::POINTS_MAX);
            c->t =
                (int32_t)rds16(c->r[14] + act::POINTS) >= (int32_t)shar((uint32_t)(m + (m < 0 ? 1 : 0)), 1);
            if (!c->t) {
                wr16(c->r[13] + ctl::STATE, 32);
                break;
            }
        }
        engage(c, STATE19);
        return;
    case 32: retreat(c, rd8(c->r[14] + act::ACTION) == 16); return;
    case 48:
    case 49:
        wr16(c->r[13] + ctl::STATE, 49);
        c->r[4] = c->r[13];
        pop_saves(c, st052::SAVES_0609C082);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    leave(c);
}

namespace {

// Routine A from its first push (pushed = 0) or from its push of PR (pushed = 3).
void routine_a(sh2_ctx *c, int pushed) {
    if (pushed == 0) {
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

}  // namespace

// 0609B5B8: the simple control routine A, R4 = the control record: engages; action 114 ends it.
SH2_ENTRY void st052_0609B5B8(sh2_ctx *c) {
    routine_a(c, 0);
}
// 0609B5C0: routine A from its push of PR, R13 = the control record.
SH2_ENTRY void st052_0609B5C0(sh2_ctx *c) {
    routine_a(c, 3);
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
