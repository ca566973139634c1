// The computer-control task of fighter A (fighter B and kinds C and D run ST021.BIN's stage kind A's and
// fighter kinds A and B's controls, held: guest/common/stage_held_kind_a_cpu_task.cpp,
// stage_held_st021_fighter_a_control.cpp and stage_held_st021_fighter_b_control.cpp). It is a one-record
// task whose handler runs once per frame: it frees itself once its actor is gone or being removed, stands
// still while a scripted event runs, else clears the actor's pad words and, by its state, starts the
// actor, picks a target, writes simulated input toward it through one of GAME.BIN's input steps and,
// with an opponent near, runs the close-range decision.
//
// Frame of every task: R14, R13, R12 and PR pushed; R14 = the record, R13 = its actor, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t END_STATE = 48;
constexpr uint32_t EDGE_L = game::CAMERA + 408;  // the camera's left screen edge
constexpr uint32_t RUN_REQUEST = 298;            // u8 run toward greater X

// The return points of one task's calls (the task's own addresses, ascending through it).
struct task_rets {
    uint32_t reset, speeds, target, random, input, nearest, close;
};
constexpr task_rets RETS_A{0x0609C14Cu, 0x0609C152u, 0x0609C1C6u, 0x0609C1D0u,
                           0x0609C1DAu, 0x0609C24Cu, 0x0609C256u};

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

// Activation: nothing while the actor's own routine has not started it, else the retarget timer 0.
#define ACTIVATE(c)                                                                                          \
    do {                                                                                                     \
        if (rd16((c)->r[13] + act::STATE) == 0) return done(c);                                              \
        wr16((c)->r[14] + ctl::RETARGET, (c)->r[12]);                                                        \
    } while (0)

// The points below half their maximum (the maximum halved toward zero).
bool low_points(uint32_t actor) {
    return (int32_t)rds16(actor + act::POINTS) < (int32_t)rds16(actor + act::POINTS_MAX) / 2;
}

// ---- control_task_a: the fighter of kind 20 --------------------------------------------------------

enum task_entry : uint32_t {
    // 0609C0C0: control_task_a, R4 = its record.
    T_HEAD = 0x0609C0C0u,
    // 0609C24C: control_task_a's state 18 past its second nearest-opponent search: R0 = the opponent found
    // (frame pushed, R13 = the actor, R14 = the record): the decision, the fall-backs to states 17 and 5.
    T_DECIDE = 0x0609C24Cu,
};

}  // namespace

SH2_INNER(st081_task_a, 0x0609C0C0u, 0x0609C24Cu)
void st081_task_a(sh2_ctx *c, uint32_t e) {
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

#undef END_STATES
#undef ACTIVATE
