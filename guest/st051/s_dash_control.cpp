// The dash-charge kind's computer control: the sub-task that clears its actor's pad words each frame
// and, by its state, sets the actor up, lets it rest until an opponent comes near (waking it with an
// alert marker above it), fights (GAME.BIN's input steps toward a target, the attack decision, the
// guard reaction), flees below half its points and ends the actor once it has left the screen.
//
// One frame serves every entry: R14 to R8 and PR pushed. Working registers: R13 = the control record,
// R14 = the actor, R8 = 48, R9 = the nearest-opponent service, R10 = the actor table (the nearest
// opponent in the wake-up test), R11 = 1, R12 = 0, R4 = the actor's task state, R5 = the timer.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B704, vs_0609BFE2)     // PR and R8 to R14 popped, return
SH2_SAME(0x0609B7B2, vs_0609BFE2)     // the same
SH2_SAME(0x0609B80E, st051_0609B80E)  // R8 to R14 popped, the guard reaction by a jump
SH2_SAME(0x0609B858, st051_0609B858)  // a player actor's score raised by 8, the frame popped
SH2_SAME(0x0609B898, vs_0609BFE2)     // PR and R8 to R14 popped, return
SH2_SAME(0x0609BB5A, st051_0609BB5A)  // the facing = R11, the frame popped

namespace {

const sh2_saves &S = st051::SAVES_0609B66E;
constexpr uint32_t RESTING = 285;  // u8 of the actor: 1 while it rests
constexpr uint32_t LEFT_EDGE = game::CAMERA + cam::EDGE_L;
constexpr uint32_t RIGHT_EDGE = game::CAMERA + cam::EDGE_R;

enum ctl_from : uint32_t {
    // 0609B66E: the control routine, R4 = its control record.
    C_TOP = 0x0609B66Eu,
    C_EVENT = 0x0609B6A8u,       // 0609B6A8: R1 = the scene byte
    C_TIMER_A = 0x0609B782u,     // 0609B782: state 16 with the timer running
    C_TARGET_B = 0x0609B7E2u,    // 0609B7E2: state 17's new target in R0, R3 = the random routine
    C_SECOND = 0x0609B854u,      // 0609B854: the second player actor's score
    C_NEAR_X = 0x0609B8B6u,      // 0609B8B6: the depth test (R10 = the opponent, R0 = 132, R3 = its depth)
    C_NOT_NEAR = 0x0609B8CAu,    // 0609B8CA: R0 = the action byte
    C_FACE_RIGHT = 0x0609B8E8u,  // 0609B8E8: R0 = 187
    C_AWAKE = 0x0609B8FEu,       // 0609B8FE: action 3 set, R2 = 2
    C_ALLOC = 0x0609B91Au,       // 0609B91A: R0 = 256, R3 = the record count routine, R4 = 212
    C_MARKER = 0x0609B92Au,      // 0609B92A: R0 = the marker or 0
    C_BLOCKS = 0x0609B94Cu,      // 0609B94C: R4 = R13 = the marker
    C_SCALE = 0x0609B998u,       // 0609B998: R0 = 136, R2 = 256
    C_LAST = 0x0609B9A4u,        // 0609B9A4: R0 = 174, R2 = 4
    C_TIMER_19 = 0x0609BA12u,    // 0609BA12: T = the timer is positive
    C_FLEE_RUN = 0x0609BA80u,    // 0609BA80: R3 = the run speed
    C_FLEE_TURN = 0x0609BB1Cu,   // 0609BB1C: T = the action is 65
};

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_INNER(st051_control, 0x0609B66Eu, 0x0609B6A8u, 0x0609B782u, 0x0609B7E2u, 0x0609B854u, 0x0609B8B6u,
          0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B92Au, 0x0609B94Cu, 0x0609B998u,
          0x0609B9A4u, 0x0609BA12u, 0x0609BA80u, 0x0609BB1Cu)
void st051_control(sh2_ctx *c, uint32_t e) {
    bool fight_b = false;
    switch (e) {
    case C_TOP: break;
    case C_EVENT: goto event;
    case C_TIMER_A: goto timer_a;
    case C_TARGET_B: fight_b = true; goto target_b;
    case C_SECOND: goto second;
    case C_NEAR_X: goto near_x;
    case C_NOT_NEAR: goto not_near;
    case C_FACE_RIGHT: goto face_right;
    case C_AWAKE: goto awake;
    case C_ALLOC: goto alloc;
    case C_MARKER: goto marker;
    case C_BLOCKS: goto blocks;
    case C_SCALE: goto scale;
    case C_LAST: goto last;
    case C_TIMER_19: goto timer_19;
    case C_FLEE_RUN: goto flee_run;
    case C_FLEE_TURN: goto flee_turn;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = 48;
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        goto by_state;
    }
    c->r[1] = (uint32_t)rds8(k0::STORY_EVENT);
event:
    if (c->r[1] != 0) return leave(c);
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
by_state:
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)rds16(c->r[13] + ctl::RETARGET);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (c->r[4] == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B6DEu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609B6E4u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 1);
        wr16(c->r[13] + ctl::STATE, 16);
        return leave(c);
    case 1:
        if (c->r[4] == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B71Au, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609B720u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 64);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + RESTING, c->r[11]);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr16(c->r[13] + ctl::STATE, 18);
        return leave(c);
    case 16:
        if ((int32_t)c->r[5] > 0) goto timer_a;
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609B75Eu, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609B766u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
        goto input;
    case 17:
        fight_b = true;
        if ((int32_t)c->r[5] > 0) {
            wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1u);
            goto input;
        }
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609B7DEu, c->r[14]);
        c->r[3] = k0::F_06012336;
        goto target_b;
    case 18: goto rest;
    case 19:
        if (c->r[4] == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            return leave(c);
        }
        c->t = (int32_t)c->r[5] > 0;
        goto timer_19;
    case 32: goto flee;
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: return leave(c);
    }

timer_a:
    wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    goto input;
target_b:
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    GCALL(c, c->r[3], 0x0609B7E6u);
    wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    goto input;
timer_19:
    if (c->t) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609BA20u, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609BA28u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
input:
    // The movement input toward the target, the nearest opponent, the attack decision and the guard.
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        if (fight_b)
            GCALL(c, game::F_0606C8B4, 0x0609B7F2u);
        else
            GCALL(c, game::F_0606C70E, 0x0609B78Eu);
    }
    GCALL_ARGS(c, c->r[9], fight_b ? 0x0609B7FAu : 0x0609B796u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st051::F_0609BB8C, fight_b ? 0x0609B806u : 0x0609B7A2u, c->r[13]);
    if (fight_b) {
        c->pr = pop(c);
        st051_0609B80E(c);
        return;
    }
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);

rest:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(LEFT_EDGE) - 0x00800000u)) goto end_actor;
    GCALL_ARGS(c, c->r[9], 0x0609B8A4u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x0609B8B0u);
    if ((int32_t)c->r[0] < 0x00A00000) {
        c->r[0] = act::DEPTH;
        c->r[3] = rd32(c->r[10] + act::DEPTH);
        goto near_x;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::ACTION);
    goto not_near;
near_x:
    GABS(c, rd32(c->r[14] + c->r[0]) - c->r[3], 0x0609B8BEu);
    if ((int32_t)c->r[0] <= 0x002FFFFF) goto wake;
    c->r[0] = (uint32_t)rds8(c->r[14] + act::ACTION);
not_near:
    if (c->r[0] == 64) return leave(c);
wake:
    if ((int32_t)rd32(c->r[10] + act::X) < (int32_t)rd32(c->r[14] + act::X)) {
        wr8(c->r[14] + act::FACING, c->r[11]);
    } else {
        c->r[0] = act::FACING;
    face_right:
        wr8(c->r[14] + c->r[0], c->r[12]);
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B8F0u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B8F8u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    c->r[2] = 2;
awake:
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + RESTING, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
    GCALL_ARGS(c, c->r[9], 0x0609B912u, c->r[14]);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    c->r[0] = 256;
    c->r[3] = k0::F_060094F4;
    c->r[4] = 212;
alloc:
    wr16(c->r[13] + ctl::RETARGET, c->r[0]);
    GCALL(c, c->r[3], 0x0609B91Eu);
    GCALL_ARGS(c, k0::F_06009478, 0x0609B92Au, 0xB0u, 0x210u, c->r[0], game::F_060776F8);
marker:
    if (c->r[0] == 0) return leave(c);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
blocks:
    GCALL(c, game::F_0606CCFC, 0x0609B950u);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B958u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B960u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B968u, c->r[13] + 120);
    {
        const uint32_t m = c->r[13], a = c->r[14];
        wr8(m + obj::KIND, c->r[12]);
        wr8(m + 91, 60);
        wr16(m + 180, 16);
        wr16(m + obj::COLOUR, 144);
        wr32(m + obj::X, rd32(a + act::X));
        wr32(m + obj::HEIGHT, rd32(a + act::HEIGHT) + 0xFFB80000u);
        wr32(m + obj::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t off = 156; off > 136; off -= 4) wr32(m + off, c->r[12]);
    }
    c->r[0] = 136;
    c->r[2] = 256;
scale:
    wr32(c->r[13] + c->r[0], c->r[12]);
    wr16(c->r[13] + obj::SCALE, c->r[2]);
    wr8(c->r[13] + obj::FACING, c->r[12]);
    c->r[0] = obj::DEPTH_BIAS;
    c->r[2] = 4;
last:
    wr16(c->r[13] + c->r[0], c->r[2]);
    return leave(c);

flee:
    if (rd8(c->r[14] + act::ACTION) != 16) goto flee_edges;
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BA6Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BA76u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 65);
    c->r[3] = 0x00030000u;
flee_run:
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
    wr32(c->r[14] + act::VX, c->r[3]);
flee_edges : {
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(RIGHT_EDGE) + 0x00800000u) || x < (int32_t)(rd32(LEFT_EDGE) - 0x00800000u))
        goto end_actor;
}
    GCALL_ARGS(c, c->r[9], 0x0609BB0Eu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->t = rd8(c->r[14] + act::ACTION) == 65;
flee_turn:
    c->r[13] = rd32(c->r[13] + ctl::OPPONENT);
    if (!c->t) return leave(c);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609BB30u);
    if ((int32_t)c->r[0] >= 0x00300000) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609BB40u);
    if ((int32_t)c->r[0] >= 0x00800000) return leave(c);
    if ((int32_t)rd32(c->r[13] + act::X) >= (int32_t)rd32(c->r[14] + act::X)) {
        c->r[0] = act::FACING;
        st051_0609BB5A(c);
        return;
    }
    wr8(c->r[14] + act::FACING, c->r[12]);
    return leave(c);

end_actor:
    // The actor ends: the record is freed on a later call; the player actors 1 and 2 gain 8.
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    c->r[4] = rd32(c->r[10] + 4);
    if (c->r[4] != 0) wr16(c->r[4] + act::SCORE, rd16(c->r[4] + act::SCORE) + 8u);
second:
    c->r[4] = rd32(c->r[10] + 8);
    if (c->r[4] == 0) return leave(c);
    c->r[0] = act::SCORE;
    st051_0609B858(c);
}
