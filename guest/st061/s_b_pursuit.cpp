// The pursuit-and-flight control task: each frame it rebuilds the simulated pad words of its actor and
// walks its states: wait for the actor, pursue a random target and engage the nearest opponent
// (16, 17, 19), walk in until an opponent is near and engage it with a marker above the head (18),
// flee when badly hurt (32), and end itself when the actor is gone or has left the screen (48, 49).
//
// One frame serves every entry: R14, R13, then R12 to R8 and PR pushed. Working registers: R13 = the
// record, R14 = the actor, R8 = 0x30, R9 = the nearest-opponent routine, R10 = the actor table, R11 = 1,
// R12 = 0, R4 = the actor's task state, R5 = the re-target timer.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st061::SAVES_0609B6FE;
constexpr uint32_t SCORE = act::SCORE;  // s16 of the player actors, raised by 8 when a fleer leaves

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The whole frame popped, then GAME.BIN's guard reaction for the record by a jump.
void guard_exit(sh2_ctx *c) {
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// The attack choice, then the guard (0609B898 and 0609BADC's exits).
void attack_and_guard(sh2_ctx *c, uint32_t ret) {
    GCALL_ARGS(c, st061::F_0609BC1C, ret, c->r[13]);
    guard_exit(c);
}

// The nearest opponent kept at +16; none ends the frame.
void pursue_nearest(sh2_ctx *c, uint32_t ret, uint32_t attack_ret) {
    GCALL_ARGS(c, c->r[9], ret, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) {
        leave(c);
        return;
    }
    attack_and_guard(c, attack_ret);
}

// The input step R3 toward a kept target, then the nearest opponent.
void pursue_input(sh2_ctx *c, uint32_t ret, uint32_t nearest_ret, uint32_t attack_ret) {
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, c->r[3], ret, c->r[13]);
    pursue_nearest(c, nearest_ret, attack_ret);
}

// The re-target timer: a new random target and 0..0x4FF frames when run out, else one frame less.
void retarget(sh2_ctx *c, uint32_t ret_target, uint32_t ret_random) {
    if ((int32_t)c->r[5] <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, ret_target, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, ret_random);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1u);
    }
}

// State 16 (and 19's pursuit): GAME.BIN's first input step; the exit through the pop chain.
void state16(sh2_ctx *c) {
    retarget(c, 0x0609B81Cu, 0x0609B826u);
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609B83Au, c->r[13]);
    GCALL_ARGS(c, c->r[9], 0x0609B842u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, st061::F_0609BC1C, 0x0609B84Eu, c->r[13]);
    c->r[4] = c->r[13];
    c->r[2] = game::F_0606CBF8;
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    GJUMP(c, st061::F_0609B854);
}

// State 17 from its input step (R3 = the second input step).
void state17_input(sh2_ctx *c) {
    pursue_input(c, 0x0609B888u, 0x0609B892u, 0x0609B89Cu);
}

// Removal: the record ends later, the actor is released, the player actors 1 and 2 gain 8; `tail` the
// entry that adds entry 2's.
void removal_scores(sh2_ctx *c, uint32_t tail) {
    const uint32_t e1 = rd32(k0::STORY_ACTORS + 4);
    if (e1 != 0) wr16(e1 + SCORE, rd16(e1 + SCORE) + 8u);
    const uint32_t e2 = rd32(k0::STORY_ACTORS + 8);
    if (e2 == 0) {
        leave(c);
        return;
    }
    c->r[4] = e2;
    c->r[0] = SCORE;
    GJUMP(c, tail);
}
void removal(sh2_ctx *c, uint32_t tail) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    removal_scores(c, tail);
}

// The marker's fields from its position block's clearing on (R4 = marker + 120, R13 = the marker).
void marker_fields(sh2_ctx *c) {
    GCALL(c, game::F_0606CD5C, 0x0609B9E0u);
    stage_notice_fields(c->r[13], c->r[14], 0x3C);
    stage_notice_end(c->r[13]);
    leave(c);
}
// The marker from the timer's store on: a 212-byte display object of GAME.BIN above the actor.
void marker(sh2_ctx *c) {
    wr16(c->r[13] + ctl::RETARGET, 0x100);
    GNEW_TASK(c, 0xD4, 0xB0, 0x210, game::F_060776F8, 0x0609B9B2u, 0x0609B9BEu);
    if (c->r[0] == 0) {
        leave(c);
        return;
    }
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B9C8u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B9D0u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B9D8u, c->r[13] + 100);
    c->r[4] = c->r[13] + 120;
    marker_fields(c);
}
// Engagement from the state's store on (R0 = 17): pursuit with the target the nearest opponent.
void engaged(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[0]);
    wr8(c->r[14] + act::BOUNDS_OFF, 0);
    GCALL_ARGS(c, c->r[9], 0x0609B99Eu, c->r[14]);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    marker(c);
}
void engage(sh2_ctx *c) {
    {
        const uint32_t a = c->r[14], o = c->r[10];
        wr8(a + act::FACING, (int32_t)rd32(o + act::X) < (int32_t)rd32(a + act::X) ? 1 : 0);
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B978u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B980u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + 285, c->r[12]);
    c->r[0] = 17;
    engaged(c);
}
// The depth test (R3 = the absolute value, R4 = the depth difference).
void approach_depth(sh2_ctx *c) {
    GCALL(c, c->r[3], 0x0609B950u);
    if ((int32_t)c->r[0] > 0x2FFFFF && rd8(c->r[14] + act::ACTION) == 0x40) {
        leave(c);
        return;
    }
    engage(c);
}
// From the X distance test on (R10 = the nearest opponent).
void approach_distance(sh2_ctx *c) {
    GABS(c, rd32(c->r[10] + act::X) - rd32(c->r[14] + act::X), 0x0609B934u);
    if ((int32_t)c->r[0] < 0xA00000) {
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = rd32(c->r[10] + act::DEPTH) - rd32(c->r[14] + act::DEPTH);
        approach_depth(c);
        return;
    }
    if (rd8(c->r[14] + act::ACTION) == 0x40) {
        leave(c);
        return;
    }
    engage(c);
}
// State 18: walking in (R0 = 124, R3 = -128.0).
void approach(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + 0xFF800000u)) {
        removal(c, st061::F_0609B8E8);
        return;
    }
    GCALL_ARGS(c, c->r[9], 0x0609B8D4u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) {
        leave(c);
        return;
    }
    c->r[10] = rd32(c->r[13] + ctl::OPPONENT);
    approach_distance(c);
}

// State 32 from the turn-away distance tests on (R3 = the absolute value, R4 = the depth difference,
// R13 = the nearest opponent).
void flee_turn(sh2_ctx *c) {
    GCALL(c, c->r[3], 0x0609BBBEu);
    if ((int32_t)c->r[0] >= 0x300000) {
        leave(c);
        return;
    }
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609BBCCu);
    if ((int32_t)c->r[0] < 0x800000) {
        const uint32_t a = c->r[14];
        wr8(a + act::FACING, (int32_t)rd32(c->r[13] + act::X) < (int32_t)rd32(a + act::X) ? 0 : 1);
    }
    leave(c);
}
// State 32 from the edge test on.
void flee_edges(sh2_ctx *c) {
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x800000u) ||
        x < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x800000u)) {
        removal(c, st061::F_0609BB5A);
        return;
    }
    GCALL_ARGS(c, c->r[9], 0x0609BB4Au, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) {
        leave(c);
        return;
    }
    c->r[13] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) != 0x41) {
        leave(c);
        return;
    }
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    flee_turn(c);
}
// State 32: the run starts once the actor stands.
void flee(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B790u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609B798u, c->r[14]);
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 0x41);
        wr8(a + act::MOTION, 1);
        wr8(a + act::BOUNDS_OFF, 1);
        wr32(a + act::VX, 0x30000u);
    }
    flee_edges(c);
}

// State 0's tail: standing, state 16.
void state0_tail(sh2_ctx *c) {
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, 1);
    wr16(c->r[13] + ctl::STATE, 16);
    leave(c);
}
// State 1 (T = the actor's task state is 0): walking in, state 18.
void state1(sh2_ctx *c) {
    if (c->t) {
        leave(c);
        return;
    }
    wr16(c->r[13] + ctl::RETARGET, 0);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B7EEu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B7F6u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 0x40);
    wr8(a + act::MOTION, 1);
    wr8(a + 285, 1);
    wr8(a + act::BOUNDS_OFF, 1);
    wr16(c->r[13] + ctl::STATE, 18);
    leave(c);
}
// State 19: the flight below half the vitality, else state 16's pursuit with its own exit.
void state19(sh2_ctx *c) {
    if (c->r[4] == 1) {
        const int32_t max = (int32_t)rds16(c->r[14] + act::POINTS_MAX);
        const int32_t half = (max + (max < 0 ? 1 : 0)) >> 1;
        if ((int32_t)rds16(c->r[14] + act::POINTS) < half) {
            wr16(c->r[13] + ctl::STATE, 32);
            leave(c);
            return;
        }
    }
    retarget(c, 0x0609BAA2u, 0x0609BAACu);
    c->r[3] = game::F_0606C70E;
    pursue_input(c, 0x0609BAC0u, 0x0609BAC8u, 0x0609BAD4u);
}

// The dispatch on the state, the working registers loaded.
void dispatch(sh2_ctx *c) {
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    c->r[12] = 0;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (c->r[4] == 0) break;
        wr16(c->r[13] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B7A2u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609B7AAu, c->r[14]);
        state0_tail(c);
        return;
    case 1:
        c->t = c->r[4] == 0;
        state1(c);
        return;
    case 16: state16(c); return;
    case 17:
        if ((int32_t)c->r[5] > 0) {
            c->r[0] = c->r[5];
            GJUMP(c, st061::F_0609B866);
        }
        retarget(c, 0x0609B7C8u, 0x0609B7D2u);
        c->r[3] = game::F_0606C8B4;
        state17_input(c);
        return;
    case 18:
        c->r[0] = act::X;
        c->r[3] = 0xFF800000u;
        approach(c);
        return;
    case 19: state19(c); return;
    case 32: flee(c); return;
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    leave(c);
}

// The pad words cleared but the held one (R0 = 418), then the dispatch.
void clear_rest(sh2_ctx *c) {
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::CHANGED, 0);
    dispatch(c);
}

// From the pushes of R12 to PR on (R13 = the record).
void body(sh2_ctx *c) {
    push_saves(c, S, 2);
    c->r[8] = 0x30;
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    const uint32_t a = c->r[14];
    if (rd16(c->r[13] + ctl::STATE) < 0x30 && (rd16(a + act::STATE) >= 2 || rd16(a + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        dispatch(c);
        return;
    }
    if (rd8(k0::STORY_EVENT) != 0) {
        leave(c);
        return;
    }
    wr16(a + act::HELD, 0);
    c->r[0] = act::HELD;
    clear_rest(c);
}

}  // namespace

// 0609B6FE: the control task (R4 = its record); 0609B704 past the pushes of R14 and R13 (R13 = it).
SH2_ENTRY void st061_0609B6FE(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[13] = c->r[4];
    body(c);
}
SH2_ENTRY void st061_0609B704(sh2_ctx *c) {
    body(c);
}
SH2_ENTRY void st061_0609B744(sh2_ctx *c) {
    clear_rest(c);
}
SH2_ENTRY void st061_0609B7B2(sh2_ctx *c) {
    state0_tail(c);
}
SH2_ENTRY void st061_0609B7E2(sh2_ctx *c) {
    state1(c);
}
SH2_ENTRY void st061_0609B80E(sh2_ctx *c) {
    state16(c);
}
// 0609B854: pops R10 and R11, then the pops of R12 to R14 and the jump to R2.
SH2_ENTRY void st061_0609B854(sh2_ctx *c) {
    c->r[10] = pop(c);
    c->r[11] = pop(c);
    GJUMP(c, st061::F_0609B858);
}
// 0609B866: state 17 with the timer running (R0 = the timer).
SH2_ENTRY void st061_0609B866(sh2_ctx *c) {
    wr16(c->r[13] + ctl::RETARGET, c->r[0] - 1u);
    c->r[3] = game::F_0606C8B4;
    state17_input(c);
}
SH2_ENTRY void st061_0609B884(sh2_ctx *c) {
    state17_input(c);
}
SH2_ENTRY void st061_0609B898(sh2_ctx *c) {
    attack_and_guard(c, 0x0609B89Cu);
}
SH2_ENTRY void st061_0609BA80(sh2_ctx *c) {
    state19(c);
}
SH2_ENTRY void st061_0609BADC(sh2_ctx *c) {
    guard_exit(c);
}

SH2_ENTRY void st061_0609B8B6(sh2_ctx *c) {
    approach(c);
}
// 0609B8CA: the removal's gains of the player actors 1 and 2.
SH2_ENTRY void st061_0609B8CA(sh2_ctx *c) {
    removal_scores(c, st061::F_0609B8E8);
}
// 0609B8E8: halfword R4 + R0 += 8, then the epilogue.
SH2_ENTRY void st061_0609B8E8(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], rd16(c->r[4] + c->r[0]) + 8u);
    leave(c);
}
SH2_SAME(0x0609BB5A, st061_0609B8E8)
SH2_ENTRY void st061_0609B92A(sh2_ctx *c) {
    approach_distance(c);
}
SH2_ENTRY void st061_0609B94C(sh2_ctx *c) {
    approach_depth(c);
}
SH2_ENTRY void st061_0609B998(sh2_ctx *c) {
    engaged(c);
}
SH2_ENTRY void st061_0609B9A4(sh2_ctx *c) {
    marker(c);
}
SH2_ENTRY void st061_0609B9DC(sh2_ctx *c) {
    marker_fields(c);
}
// The marker's motion fields from +156 on, then the exit (R13 = the marker).
SH2_ENTRY void st061_0609BA12(sh2_ctx *c) {
    const uint32_t m = c->r[13];
    for (uint32_t off = 156; off >= 136; off -= 4) wr32(m + off, 0);
    wr16(m + 164, 0x0100);
    stage_notice_end(m);
    leave(c);
}
SH2_ENTRY void st061_0609B782(sh2_ctx *c) {
    flee(c);
}
SH2_ENTRY void st061_0609BB1C(sh2_ctx *c) {
    flee_edges(c);
}
SH2_ENTRY void st061_0609BBBA(sh2_ctx *c) {
    flee_turn(c);
}
// 0609BBE6: byte R14 + R0 = R12, the facing = R11, then the epilogue.
SH2_ENTRY void st061_0609BBE6(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[12]);
    wr8(c->r[14] + act::FACING, c->r[11]);
    leave(c);
}
SH2_SAME(0x0609B858, st061_0609F392)
