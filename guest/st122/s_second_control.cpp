// The stage's second control task: one computer-controlled actor driven through its pad words. States
// 0 and 1 set the actor up (16: steering, 18: ambush); 16, 17 and 19 steer toward a target drawn on a
// timer, then the attack choice and the guard reaction; 18 waits until an opponent comes close (then a
// marker above the actor and state 17); 19 leaves (state 32) below half the points; 32 walks off until
// past a screen edge; 48 and 49 free the task. The end test frees it too once the actor has gone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/marker.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060A6796: R10 to R14 popped (PR, R8 and R9 popped already), then the routine at R3.
SH2_SAME(0x060A6796, vs_060927E8)

namespace {

constexpr uint32_t FOLLOW_OFF = 280, CPU_FLAG = 285, THIRD_PAD = 422;

enum second_entry : uint32_t {
    E_HEAD = 0x060A630Eu,
    E_SAVES = 0x060A6312u,
    E_PR = 0x060A6320u,
    E_SCRIPTED = 0x060A6344u,
    E_PADS = 0x060A6352u,
    E_STATES_16 = 0x060A6376u,
    E_STATES_19 = 0x060A6384u,
    E_STATE_1_END = 0x060A6414u,
    E_NEAREST_16 = 0x060A6446u,
    E_RETARGET_17 = 0x060A6478u,
    E_GUARD = 0x060A64AAu,
    E_AMBUSH = 0x060A64DCu,
    E_TRIGGER_TEST = 0x060A650Eu,
    E_TRIGGER = 0x060A6550u,
    E_MARKER = 0x060A658Cu,
    E_MARKER_POSITION = 0x060A65B8u,
    E_STEER_19 = 0x060A6662u,
    E_LEAVE_CLEAR = 0x060A66C0u,
    E_LEAVE_ACTION = 0x060A66C8u,
    E_END = 0x060A66F8u,
    E_FACE_AWAY = 0x060A675Cu,
};

void leave(sh2_ctx *c) {
    pop_saves(c, st122::SAVES_060A630E);
    RTS(c);
}

}  // namespace

// 060A630E: the handler of the control task R4 (pushes R14 and R13).
// 060A6312: R13 = the task, the rest of the registers pushed but PR, R9 = 48.
// 060A6320: PR pushed, the registers set, the end test and the dispatch.
// 060A6344: the scripted-control test.
// 060A6352: the pad words cleared (R0 = 418), the dispatch.
// 060A6376 and 060A6384: the dispatch from state 16 and from state 19 on (R0 = the state).
// 060A6414: the end of state 1's set-up (to state 18).
// 060A6446: state 16's nearest opponent found (R0 = R1 = it or 0).
// 060A6478: state 17's new target (R0 = it or 0).
// 060A64AA: PR popped: the rest, then the guard reaction as the tail jump.
// 060A64DC: state 18 (R0 = 124, R3 = -256.0): the left edge test.
// 060A650E: state 18's trigger test (R0 = the X distance, R2 = 160.0, R10 = the opponent).
// 060A6550: state 18's trigger (R10 = the opponent).
// 060A658C: the marker's set-up (R4 = R13 = the marker).
// 060A65B8: the marker's fields, the return.
// 060A6662: the steering of states 16 and 19 (T = the timer above 0).
// 060A66C0: state 32's start after the action reset: the motion cleared, action 65.
// 060A66C8: state 32's start from the action (R3 = 65).
// 060A66F8: the end (R0 = 48).
// 060A675C: the actor faces away from the opponent R13.
SH2_INNER(st122_second_control, 0x060A630Eu, 0x060A6312u, 0x060A6320u, 0x060A6344u, 0x060A6352u, 0x060A6376u,
          0x060A6384u, 0x060A6414u, 0x060A6446u, 0x060A6478u, 0x060A64AAu, 0x060A64DCu, 0x060A650Eu,
          0x060A6550u, 0x060A658Cu, 0x060A65B8u, 0x060A6662u, 0x060A66C0u, 0x060A66C8u, 0x060A66F8u,
          0x060A675Cu)
void st122_second_control(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_SAVES: goto saves;
    case E_PR: goto pr;
    case E_SCRIPTED: goto scripted;
    case E_PADS: goto pads;
    case E_STATES_16: goto states_16;
    case E_STATES_19: goto states_19;
    case E_STATE_1_END: goto state_1_end;
    case E_NEAREST_16: goto nearest_found;
    case E_RETARGET_17: goto retarget_17;
    case E_GUARD: goto guard;
    case E_AMBUSH: goto ambush;
    case E_TRIGGER_TEST: goto trigger_test;
    case E_TRIGGER: goto trigger;
    case E_MARKER: goto marker;
    case E_MARKER_POSITION: goto marker_position;
    case E_STEER_19: goto steer;
    case E_LEAVE_CLEAR: goto leave_clear;
    case E_LEAVE_ACTION: goto leave_action;
    case E_END: goto end;
    case E_FACE_AWAY: goto face_away;
    default: break;
    }
    push_saves(c, st122::SAVES_060A630E);
    c->r[13] = c->r[4];
    c->r[9] = 48;
    goto registers;
saves:
    c->r[13] = c->r[4];
    push_saves(c, st122::SAVES_060A630E, 2);
    c->r[9] = 48;
    goto registers;
pr:
    push_saves(c, st122::SAVES_060A630E, 7);
registers:
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[8] = game::F_0606C612, c->r[10] = game::F_0606EA28, c->r[11] = 1;
    // The end test: the actor gone (its task state 2 or more, or its record free) ends the task at once.
    if (rd16(c->r[13] + ctl::STATE) < 48 &&
        (rd16(c->r[14] + tsk::STATE) >= 2 || rd16(c->r[14] + tsk::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[9]);
        goto dispatch;
    }
scripted:
    if (rd8(k0::STORY_EVENT) != 0) return leave(c);
    c->r[0] = act::HELD;
pads:
    wr16(c->r[14] + c->r[0], c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + THIRD_PAD, c->r[12]);
dispatch:
    c->r[4] = rd16(c->r[14] + tsk::STATE);
    c->r[5] = rds16(c->r[13] + ctl::RETARGET);
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    if (c->r[0] == 0) {
        if (c->r[4] == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x060A63B0u);
        c->r[4] = c->r[14];
        GCALL(c, c->r[8], 0x060A63B6u);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr16(c->r[13] + ctl::STATE, 16);
        return leave(c);
    }
    if (c->r[0] == 1) {
        if (c->r[4] == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x060A63FCu);
        c->r[4] = c->r[14];
        GCALL(c, c->r[8], 0x060A6402u);
    state_1_end:
        // Entered here the stores before the state may have run already: each is made with its value.

        wr8(c->r[14] + act::ACTION, 64);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr8(c->r[14] + CPU_FLAG, c->r[11]);
        wr8(c->r[14] + FOLLOW_OFF, c->r[11]);
        wr16(c->r[13] + ctl::STATE, 18);
        return leave(c);
    }
    if (c->r[0] < 16) return leave(c);
states_16:
    if (c->r[0] == 16) goto state_16;
    if (c->r[0] == 17) goto state_17;
    if (c->r[0] == 18) goto state_18;
states_19:
    if (c->r[0] == 19) goto state_19;
    if (c->r[0] == 32) goto state_32;
    if (c->r[0] == 48) {
        wr16(c->r[13] + ctl::STATE, 49);
        goto free_task;
    }
    if (c->r[0] == 49) goto free_task;
    return leave(c);

state_19:
    if (c->r[4] == 1 &&
        (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
        wr16(c->r[13] + ctl::STATE, 32);
        return leave(c);
    }
state_16:
    c->t = (int32_t)c->r[5] > 0;
steer:
    if (c->t) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x060A6676u);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A667Eu);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C70E, 0x060A6692u);
    }
    goto close_step;

state_17:
    if ((int32_t)c->r[5] > 0) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x060A6478u);
    retarget_17:
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A6480u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C8B4, 0x060A6496u);
    }
close_step:
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], 0x060A6446u);
    c->r[1] = c->r[0];
nearest_found:
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[4] = c->r[13];
    GCALL(c, st122::F_060A67B4, 0x060A64A6u);
    c->pr = pop(c);
guard:
    c->r[4] = c->r[13];
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    GJUMP(c, game::F_0606CBF8);

state_18:
    c->r[0] = act::X;
    c->r[3] = 0xFF000000u;
ambush:
    if ((int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + c->r[3])) {
        c->r[0] = c->r[9];
        goto end;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], 0x060A64F2u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A6508u);
    c->r[2] = 0x00A00000u;
trigger_test:
    if ((int32_t)c->r[0] < (int32_t)c->r[2]) {
        c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
        GCALL(c, k0::F_0601BBBC, 0x060A651Eu);
        if ((int32_t)c->r[0] < 0x00300000) goto trigger;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) return leave(c);
trigger:
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[10] + act::X) < (int32_t)rd32(c->r[14] + act::X) ? c->r[11] : c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A6560u);
    c->r[4] = c->r[14];
    GCALL(c, c->r[8], 0x060A6566u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + CPU_FLAG, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x060A6578u);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0, c->r[5] = 0x210;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x060A6586u);
    if (c->r[0] == 0) return leave(c);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
marker:
    GCALL(c, game::F_0606CCFC, 0x060A6592u);
    c->r[4] = c->r[13] + 76;
    GCALL(c, game::F_0606CD04, 0x060A659Au);
    c->r[4] = c->r[13] + 100;
    GCALL(c, game::F_0606CD3A, 0x060A65A2u);
    c->r[4] = c->r[13] + 120;
    GCALL(c, game::F_0606CD5C, 0x060A65AAu);
marker_position:
    // Entered here the marker's first fields hold these values already: every field is stored.
    st122_marker_fields(c->r[13], c->r[14], c->r[12]);
    return leave(c);

state_32:
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x060A66C0u);
    leave_clear:
        c->r[4] = c->r[14];
        GCALL(c, c->r[8], 0x060A66C6u);
        c->r[3] = 65;
    leave_action:
        wr8(c->r[14] + act::ACTION, c->r[3]);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr8(c->r[14] + FOLLOW_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    {
        const int32_t x = (int32_t)rd32(c->r[14] + act::X);
        if (x > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x01000000u) ||
            x < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x01000000u)) {
            c->r[0] = c->r[9];
            goto end;
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], 0x060A6720u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[13] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) != 65) return leave(c);
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A673Eu);
    if ((int32_t)c->r[0] >= 0x00300000) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A674Eu);
    if ((int32_t)c->r[0] >= 0x00800000) return leave(c);
face_away:
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[13] + act::X) < (int32_t)rd32(c->r[14] + act::X) ? c->r[12] : c->r[11]);
    return leave(c);

end:
    wr16(c->r[13] + ctl::STATE, c->r[0]);
    wr16(c->r[14] + tsk::STATE, 2);
    return leave(c);

free_task:
    c->r[3] = k0::F_060093FA;
    c->r[4] = c->r[13];
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    vs_060927E8(c);
}
