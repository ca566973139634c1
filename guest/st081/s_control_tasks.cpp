// The computer-control tasks of the stage's four fighter kinds. Each is a one-record task whose handler
// runs once per frame: it frees itself once its actor is gone or being removed, stands still while a
// scripted event runs, else clears the actor's pad words and, by its state, starts the actor, picks a
// target, writes simulated input toward it through one of GAME.BIN's input steps and, with an opponent
// near, runs its kind's close-range decision (and, for three of them, the common guard reaction).
//
// Frame of every task: R14, R13, R12 and PR pushed; R14 = the record, R13 = its actor, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t END_STATE = 48;
constexpr uint32_t EDGE_L = game::CAMERA + 408, EDGE_R = game::CAMERA + 412;  // camera screen edges
constexpr uint32_t RUN_REQUEST = 298;                                         // u8 run toward greater X
constexpr uint32_t KIND_C_285 = 285;                                          // u8 kind-C byte
constexpr uint32_t ACTOR1 = k0::STORY_ACTORS + 4, ACTOR2 = k0::STORY_ACTORS + 8;

// The return points of one task's calls (the task's own addresses, ascending through it).
struct task_rets {
    uint32_t reset, speeds, target, random, input, nearest, close;
};
constexpr task_rets RETS_A{0x0609C14Cu, 0x0609C152u, 0x0609C1C6u, 0x0609C1D0u,
                           0x0609C1DAu, 0x0609C24Cu, 0x0609C256u};
constexpr task_rets RETS_C{0x0609E886u, 0x0609E88Cu, 0x0609EBC2u, 0x0609EBCAu,
                           0x0609EBE4u, 0x0609EBF0u, 0x0609EBFEu};
constexpr task_rets RETS_D{0x0609FA14u, 0x0609FA1Au, 0x0609FA90u, 0x0609FA98u,
                           0x0609FAACu, 0x0609FAB8u, 0x0609FAC6u};

void done(sh2_ctx *c) {
    pop_saves(c, st081::SAVES_0609C0C0);
    RTS(c);
}

// The frame's preamble: true when the state dispatch is to run (the pads cleared unless the actor is
// gone, in which case the end state is set); false when a scripted event holds the task still.
bool preamble(sh2_ctx *c) {
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < END_STATE &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, END_STATE);
        return true;
    }
    if (rd8(k0::STORY_EVENT) != 0) return false;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    return true;
}

// The end states: 48 becomes 49, and either frees the task's own record.
#define END_STATES(c)                                                                                        \
    case END_STATE: wr16((c)->r[14] + ctl::STATE, END_STATE + 1); [[fallthrough]];                           \
    case END_STATE + 1:                                                                                      \
        (c)->r[4] = (c)->r[14];                                                                              \
        pop_saves((c), st081::SAVES_0609C0C0);                                                               \
        GJUMP((c), k0::F_060093FA);                                                                          \
        return

// An action start on the actor: the action fields reset, the speeds cleared when `speeds`, then the
// action and the motion mode.
#define ACTION_START(c, rt, sp, action, motion)                                                              \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606C5F0, (rt).reset, (c)->r[13]);                                           \
        if (sp) GCALL_ARGS((c), game::F_0606C612, (rt).speeds, (c)->r[13]);                                  \
        wr8((c)->r[13] + act::ACTION, (action));                                                             \
        wr8((c)->r[13] + act::MOTION, (motion));                                                             \
    } while (0)

// Activation: nothing while the actor's own routine has not started it, else the retarget timer 0.
#define ACTIVATE(c)                                                                                          \
    do {                                                                                                     \
        if (rd16((c)->r[13] + act::STATE) == 0) return done(c);                                              \
        wr16((c)->r[14] + ctl::RETARGET, (c)->r[12]);                                                        \
    } while (0)

// The timed retarget: a random opponent and a new count of 0 to 1,279 frames once the count has run
// out, else one frame off the count; then the input step `input` toward the target if there is one.
#define TIMED_RETARGET(c, rt, inp)                                                                           \
    do {                                                                                                     \
        if ((int32_t)rds16((c)->r[14] + ctl::RETARGET) < 1) {                                                \
            GCALL_ARGS((c), game::F_0606ECF2, (rt).target, (c)->r[13]);                                      \
            wr32((c)->r[14] + ctl::TARGET, (c)->r[0]);                                                       \
            GCALL((c), k0::F_06012336, (rt).random);                                                         \
            wr16((c)->r[14] + ctl::RETARGET, (c)->r[0] & 0x4FFu);                                            \
        } else {                                                                                             \
            wr16((c)->r[14] + ctl::RETARGET, rd16((c)->r[14] + ctl::RETARGET) - 1u);                         \
        }                                                                                                    \
        if (rd32((c)->r[14] + ctl::TARGET) != 0) GCALL_ARGS((c), (inp), (rt).input, (c)->r[14]);             \
    } while (0)

// The points below half their maximum (the maximum halved toward zero).
bool low_points(uint32_t actor) {
    return (int32_t)rds16(actor + act::POINTS) < (int32_t)rds16(actor + act::POINTS_MAX) / 2;
}

// ---- control_task_a: the fighter of kind 20 --------------------------------------------------------

enum task_entry { T_HEAD, T_PUSHED_R14, T_DECIDE };

void task_a(sh2_ctx *c, task_entry e) {
    if (e == T_DECIDE) goto decide18;
    push_saves(c, st081::SAVES_0609C0C0);
    c->r[14] = c->r[4];
    if (!preamble(c)) return done(c);
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        ACTIVATE(c);
        wr16(c->r[14] + ctl::STATE, 18);
        return done(c);
    case 1:
        c->r[1] = 66;
        c->r[2] = 20;
        goto start_up;
    case 2:
        c->r[1] = 66;
        c->r[2] = 16;
        goto start_up;
    case 3:
        c->r[1] = 66;
        c->r[2] = 17;
        goto start_up;
    case 4:
        c->r[1] = 66;
        c->r[2] = 18;
        goto start_up;
    case 5:
        c->r[1] = 11;
        c->r[2] = 19;
        goto start_up;
    case 16: goto state16;
    case 17: goto state17;
    case 18: goto state18;
    case 19: goto state19;
    case 20: goto state20; END_STATES(c);
    default: return done(c);
    }

    // States 1 to 5: once the actor stands (action 16) on the ground, the start-up action R1 in motion
    // mode 2 with both speeds 0, then state R2 (kept on the record before the calls).
start_up:
    ACTIVATE(c);
    if (rd8(c->r[13] + act::ACTION) != 16 ||
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR))
        return done(c);
    wr16(c->r[14] + ctl::STATE, c->r[2]);
    push(c, c->r[1]);
    GCALL_ARGS(c, game::F_0606C5F0, RETS_A.reset, c->r[13]);
    GCALL_ARGS(c, game::F_0606C612, RETS_A.speeds, c->r[13]);
    wr8(c->r[13] + act::ACTION, pop(c));
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    return done(c);

    // State 16: toward the nearest player with the second input step.
state16:
    GCALL_ARGS(c, game::F_0606EBFC, RETS_A.target, c->r[13]);
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, game::F_0606C8B4, RETS_A.input, c->r[14]);
    return done(c);

    // State 17: toward the nearest player with the third input step, then the decision.
state17:
    GCALL_ARGS(c, game::F_0606EBFC, 0x0609C18Au, c->r[13]);
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, game::F_0606CA68, 0x0609C196u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609C1A0u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, st081::F_0609C3D8, 0x0609C1ACu, c->r[14]);
    return done(c);

    // State 18: toward the nearest opponent with the common input step, then the decision; no target
    // falls back to state 17, low points (tested last) to state 5.
state18:
    GCALL_ARGS(c, game::F_0606EA28, 0x0609C20Cu, c->r[13]);
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609C218u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, RETS_A.nearest, c->r[13]);
decide18:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, st081::F_0609C3D8, RETS_A.close, c->r[14]);
    if (rd32(c->r[14] + ctl::TARGET) == 0) wr16(c->r[14] + ctl::STATE, 17);
    if (low_points(c->r[13])) wr16(c->r[14] + ctl::STATE, 5);
    return done(c);

    // State 19: a random opponent every 0 to 255 frames (the count tested after its decrement), the
    // second input step, the decision; no target falls back to state 17.
state19:
    wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609C2A2u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609C2AAu);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0xFFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C8B4, 0x0609C2BAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609C2C4u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, st081::F_0609C3D8, 0x0609C2D0u, c->r[14]);
    if (rd32(c->r[14] + ctl::TARGET) == 0) wr16(c->r[14] + ctl::STATE, 17);
    return done(c);

    // State 20: walk in from the left of the screen, running while more than 256.0 off it.
state20 : {
    int32_t x = (int32_t)rd32(c->r[13] + act::X), edge = (int32_t)rd32(EDGE_L);
    if (x < edge) {
        wr16(c->r[13] + act::HELD, 0x80);
        if ((int32_t)((uint32_t)edge - (uint32_t)x) > 0x01000000) wr8(c->r[13] + RUN_REQUEST, 1);
    }
    return done(c);
}
}

// ---- control_task_b and control_task_d: kinds 11 and 5 -------------------------------------------------

// The common tail: +16 = the nearest opponent (R0); with one, the decision `close`, then the guard
// reaction as the task's tail.
#define DECIDE_GUARD(c, rt, cls)                                                                             \
    do {                                                                                                     \
        wr32((c)->r[14] + ctl::OPPONENT, (c)->r[0]);                                                         \
        if ((c)->r[0] == 0) return done(c);                                                                  \
        GCALL_ARGS((c), (cls), (rt).close, (c)->r[14]);                                                      \
        (c)->r[4] = (c)->r[14];                                                                              \
        pop_saves((c), st081::SAVES_0609C0C0);                                                               \
        GJUMP((c), game::F_0606CBF8);                                                                        \
        return;                                                                                              \
    } while (0)

void task_d(sh2_ctx *c, task_entry e) {
    if (e == T_DECIDE) goto decide;
    push_saves(c, st081::SAVES_0609C0C0);
    c->r[14] = c->r[4];
    if (!preamble(c)) return done(c);
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        ACTIVATE(c);
        ACTION_START(c, RETS_D, false, 16u, 2u);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return done(c);
    case 1:
        ACTIVATE(c);
        ACTION_START(c, RETS_D, true, 12u, 2u);
        wr16(c->r[14] + ctl::STATE, 16);
        return done(c);
    case 16: goto run; END_STATES(c);
    default: return done(c);
    }
run:
    TIMED_RETARGET(c, RETS_D, game::F_0606C70E);
    GCALL_ARGS(c, game::F_0606EA28, RETS_D.nearest, c->r[13]);
decide:
    DECIDE_GUARD(c, RETS_D, st081::F_0609FAFC);
}

// ---- control_task_c: kind 4, which walks in, engages and retreats ---------------------------------------

// Leaving the stage: the end state, the actor marked for removal, and 8 onto the scores of the actors
// in table entries 1 and 2.
void leave_stage(sh2_ctx *c) {
    wr16(c->r[14] + ctl::STATE, END_STATE);
    wr16(c->r[13] + act::STATE, 2);
    for (uint32_t slot = ACTOR1; slot <= ACTOR2; slot += 4) {
        uint32_t a = rd32(slot);
        if (a != 0) wr16(a + act::SCORE, rd16(a + act::SCORE) + 8u);
    }
}

void task_c(sh2_ctx *c, task_entry e) {
    switch (e) {
    case T_HEAD: push(c, c->r[14]); break;
    case T_PUSHED_R14: break;
    case T_DECIDE: goto decide;
    }
    push_saves(c, st081::SAVES_0609C0C0, 1);
    c->r[14] = c->r[4];
    if (!preamble(c)) return done(c);
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        ACTIVATE(c);
        ACTION_START(c, RETS_C, true, 16u, 1u);
        wr16(c->r[14] + ctl::STATE, 16);
        return done(c);
    case 1:
        ACTIVATE(c);
        ACTION_START(c, RETS_C, true, 64u, 1u);
        wr8(c->r[13] + KIND_C_285, 1);
        wr8(c->r[13] + act::BOUNDS_OFF, 1);
        wr16(c->r[14] + ctl::STATE, 18);
        return done(c);
    case 16: c->r[1] = game::F_0606C70E; goto run;
    case 17: c->r[1] = game::F_0606C8B4; goto run;
    case 18: goto approach;
    case 19:
        if (rd16(c->r[13] + act::STATE) == 1 && low_points(c->r[13])) {
            wr16(c->r[14] + ctl::STATE, 32);
            return done(c);
        }
        c->r[1] = game::F_0606C70E;
        goto run;
    case 32: goto retreat; END_STATES(c);
    default: return done(c);
    }

    // States 16, 17 and 19: the timed retarget with the input step R1 (kept on the stack across the
    // calls), the decision and the guard reaction.
run:
    push(c, c->r[1]);
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 1) {
        GCALL_ARGS(c, game::F_0606ECF2, RETS_C.target, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, RETS_C.random);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    }
    c->r[1] = pop(c);
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, c->r[1], RETS_C.input, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, RETS_C.nearest, c->r[13]);
decide:
    DECIDE_GUARD(c, RETS_C, st081::F_0609ED34);

    // State 18: walking in; off the left edge by 128.0 it leaves, else it engages the nearest opponent
    // once within 160.0 in X and 48.0 in depth, or once its action 64 has ended.
approach:
    if ((int32_t)rd32(c->r[13] + act::X) < (int32_t)(rd32(EDGE_L) - 0x00800000u)) {
        leave_stage(c);
        return done(c);
    }
    GCALL_ARGS(c, game::F_0606EA28, 0x0609E8F0u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    GABS(c, rd32(c->r[13] + act::X) - rd32(rd32(c->r[14] + ctl::OPPONENT) + act::X), 0x0609E900u);
    if ((int32_t)c->r[0] < 0x00A00000) {
        GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(rd32(c->r[14] + ctl::OPPONENT) + act::DEPTH), 0x0609E910u);
        if ((int32_t)c->r[0] < 0x00300000) goto engage;
    }
    if (rd8(c->r[13] + act::ACTION) == 64) return done(c);

    // Engaging: facing the opponent, action 3 in motion mode 2, state 17 on the opponent with a 256-frame
    // count, and a display object at the actor (none when no record is free).
engage:
    wr8(c->r[13] + act::FACING,
        (int32_t)rd32(rd32(c->r[14] + ctl::OPPONENT) + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 1u : 0u);
    ACTION_START(c, RETS_C, true, 3u, 2u);
    wr8(c->r[13] + KIND_C_285, c->r[12]);
    wr16(c->r[14] + ctl::STATE, 17);
    wr8(c->r[13] + act::BOUNDS_OFF, c->r[12]);
    wr32(c->r[14] + ctl::TARGET, rd32(c->r[14] + ctl::OPPONENT));
    wr16(c->r[14] + ctl::RETARGET, 256);
    GNEW_TASK(c, 212u, 0xB0u, 0x210u, game::F_060776F8, 0x0609E98Au, 0x0609E996u);
    if (c->r[0] == 0) return done(c);
    push(c, c->r[0]);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609E9A2u, c->r[0]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609E9AAu, rd32(c->r[15]) + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609E9B2u, rd32(c->r[15]) + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609E9BAu, rd32(c->r[15]) + act::POS);
    {
        uint32_t o = pop(c), a = c->r[13];
        wr8(o + act::KIND, 0);
        wr8(o + act::FRAME_BOX, 60);
        wr16(o + act::MODE_TIMER, 16);
        wr16(o + act::COLOUR, 144);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) + 0xFFB80000u);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t f = act::VX; f <= act::MOTION_WORD; f += 4) wr32(o + f, 0);
        wr16(o + act::SCALE, 256);
        wr8(o + act::FACING, 0);
        wr16(o + act::DEPTH_BIAS, 4);
    }
    return done(c);

    // State 32: the retreat: from standing, action 65 in motion mode 1 at speed 3.0; beyond either screen
    // edge by 128.0 it leaves; else it keeps its back to an opponent within 48.0 in depth and 128.0 in X.
retreat:
    if (rd8(c->r[13] + act::ACTION) == 16) {
        ACTION_START(c, RETS_C, true, 65u, 1u);
        wr8(c->r[13] + act::BOUNDS_OFF, 1);
        wr32(c->r[13] + act::VX, 0x00030000u);
    }
    if ((int32_t)rd32(c->r[13] + act::X) > (int32_t)(rd32(EDGE_R) + 0x00800000u) ||
        (int32_t)rd32(c->r[13] + act::X) < (int32_t)(rd32(EDGE_L) - 0x00800000u)) {
        leave_stage(c);
        return done(c);
    }
    GCALL_ARGS(c, game::F_0606EA28, 0x0609EAF6u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0 || rd8(c->r[13] + act::ACTION) != 65) return done(c);
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(rd32(c->r[14] + ctl::OPPONENT) + act::DEPTH), 0x0609EB0Cu);
    if ((int32_t)c->r[0] >= 0x00300000) return done(c);
    GABS(c, rd32(c->r[13] + act::X) - rd32(rd32(c->r[14] + ctl::OPPONENT) + act::X), 0x0609EB1Cu);
    if ((int32_t)c->r[0] >= 0x00800000) return done(c);
    wr8(c->r[13] + act::FACING,
        (int32_t)rd32(rd32(c->r[14] + ctl::OPPONENT) + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0u : 1u);
    return done(c);
}

}  // namespace

// 0609C0C0: control_task_a, R4 = its record.
SH2_ENTRY void st081_0609C0C0(sh2_ctx *c) {
    task_a(c, T_HEAD);
}
// 0609C24C: control_task_a's state 18 past its second nearest-opponent search: R0 = the opponent found
// (frame pushed, R13 = the actor, R14 = the record): the decision, the fall-backs to states 17 and 5.
SH2_ENTRY void st081_0609C24C(sh2_ctx *c) {
    task_a(c, T_DECIDE);
}
// 0609D9C0: control_task_b is held through the module's map (guest/common/stage_held_kind_a_cpu_task.cpp).
// 0609E816: control_task_c, R4 = its record: pushes R14, then the rest as 0609E818.
SH2_ENTRY void st081_0609E816(sh2_ctx *c) {
    task_c(c, T_HEAD);
}
// 0609E818: control_task_c with R14 already pushed: the other saves, R14 = R4, the frame.
SH2_ENTRY void st081_0609E818(sh2_ctx *c) {
    task_c(c, T_PUSHED_R14);
}
// 0609EBF0: control_task_c's running states past the nearest-opponent search: R0 = the opponent found
// (frame pushed, R13 = the actor, R14 = the record): the decision and the guard reaction.
SH2_ENTRY void st081_0609EBF0(sh2_ctx *c) {
    task_c(c, T_DECIDE);
}
// 0609F998: control_task_d, R4 = its record.
SH2_ENTRY void st081_0609F998(sh2_ctx *c) {
    task_d(c, T_HEAD);
}
// 0609FAB8: control_task_d's state 16 past the nearest-opponent search: R0 = the opponent found (frame
// pushed, R13 = the actor, R14 = the record): the decision and the guard reaction.
SH2_ENTRY void st081_0609FAB8(sh2_ctx *c) {
    task_d(c, T_DECIDE);
}
