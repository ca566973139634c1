// The stage's scene director (06099430, the frame hook): the stage states (the set-up, the wait for the
// field to clear, the wait for the slot-7 actor's sub-task), then the three scenes' blocks in the order 3,
// 2, 1, each its command list through the actor command step and its step handler, then the return.
//
// Frame: R14 to R8 and PR pushed, then two words: +0 local 0, +4 local 1 (command-step results of this
// frame). Registers: R14 = the scene record, R13 = 0, R9 = 2, R8 = the scene byte's address; during the
// stage states R11 = the table reset and R12 = the framing routine, during the scenes R10 = the spawn
// request, R11 = 255 and R12 = the spawn routine.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCAL0 = 0, LOCAL1 = 4, NO_KEEP = 0xFF;
constexpr uint32_t STAGE_STATE = 10, STEP = 11, CMD = 12, TIMER = 52, TARGET_X = 56, CENTRE = 68,
                   HALF_TARGET = 76, WORD = 80;  // scene record
constexpr uint32_t SCENE = k0::STORY_EVENT;
constexpr uint32_t ACTOR7 = k0::STORY_ACTORS + 4 * 7, SUBTASK7 = k0::STORY_SUBTASKS + 4 * 7;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t FLAG_808 = 0x0601D808u, FLAG_80F = 0x0601D80Fu;  // kernel u8 flags set at the end
constexpr uint32_t C1 = game::FIXED_SLOTS, C2 = C1 + 4;
constexpr uint32_t P_DX = 0x01800000u;  // the spawns' X: 384.0 past the window target

// A command-list call: the slot (or the variable holding it), the role (255: R11), the local its result
// is kept in, the return point.
struct list_call {
    uint32_t slot, var, role, keep, ret;
};
constexpr list_call SCENE3[] = {
    {0, 0, 0, NO_KEEP, 0x06099512u},       {0, C1, 1, NO_KEEP, 0x0609951Au},
    {0, C2, 2, NO_KEEP, 0x06099522u},      {0, C1 + 8, 3, NO_KEEP, 0x0609952Au},
    {0, C1 + 12, 4, NO_KEEP, 0x06099532u}, {0, C1 + 16, 5, NO_KEEP, 0x0609953Au},
    {7, 0, 255, NO_KEEP, 0x06099542u},     {10, 0, 255, LOCAL0, 0x0609954Au},
    {11, 0, 255, NO_KEEP, 0x06099552u},    {12, 0, 255, NO_KEEP, 0x0609956Eu},
};
enum { SCENE3_LAST = 9 };

// The scene-3 step table and its handlers' displacements (steps 0 to 9).
constexpr uint32_t SCENE3_STEPS = 0x060995ACu, SCENE3_BASE = 0x06099586u;
constexpr int16_t SCENE3_CASES[] = {58, 190, 386, 450, 510, 558, 628, 684, 732, 788};

// A spawn: kind, slot, depth, the return point.
struct spawn {
    uint32_t kind, slot, z, ret;
};

// The music fade-out and fade-in levels: the timer >> 4 on both channels.
uint32_t level(uint32_t t) {
    return shar(t, 4);
}
// The message queue's head as its low 16 bits.
uint32_t head16(uint32_t r0) {
    return r0 & 0xFFFFu;
}

enum entry_point : uint32_t {
    E_HEAD = 0x06099430u,
    E_DISPATCH = 0x0609944Cu,
    E_STATE1_WAITED = 0x06099482u,
    E_STATE1_COUNT = 0x0609948Eu,
    E_STATE2 = 0x060994C4u,
    E_STATE2_SET = 0x060994FEu,
    E_SCENE3_LAST = 0x0609956Cu,
    E_S3_STEP1 = 0x06099670u,
    E_S3_STEP3 = 0x06099770u,
    E_S3_STEP5 = 0x060997F2u,
    E_S3_STEP8 = 0x06099866u,
    E_S2_STEP1 = 0x06099A48u,
    E_S2_STEP4 = 0x06099AF0u,
    E_S1_LIST = 0x06099BCAu,
};

}  // namespace

// 06099430: R4 = the scene record: the frame, the stage states' registers, then 0609944C.
// 0609944C: R13 = 0 and the stage state's step.
// 06099482: state 1 past its scene wait: R0 = the wait's answer.
// 0609948E: the delay slot of state 1's count of slots 7 to 31: R4 = 7, then the test of R0.
// 060994C4: state 2.
// 060994FE: state 3 set, then the scenes.
// 0609956C: the delay slot of scene 3's last list call: R4 = 12, then its step dispatch.
// 06099670: scene 3 step 1 past its fade-in, R3 = the window's target, R2 = its centre.
// 06099770: scene 3 step 3 past its words, R0 = 2.
// 060997F2: scene 3 step 5 past slot 0's command, R0 = 14, R4 = the command bytes.
// 06099866: scene 3 step 8 past its timer read, R2 = the timer less one.
// 06099A48: scene 2 step 1 past the slot-10 spawn.
// 06099AF0: scene 2 step 4 past its test.
// 06099BCA: scene 1's list past party actor C1's call.
SH2_INNER(st111_director, 0x06099430u, 0x0609944Cu, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x060994FEu,
          0x0609956Cu, 0x06099670u, 0x06099770u, 0x060997F2u, 0x06099866u, 0x06099A48u, 0x06099AF0u,
          0x06099BCAu)
void st111_director(sh2_ctx *c, uint32_t e) {
    unsigned n = 0;
    int16_t d = 0;
    uint32_t last = 0;
    switch (e) {
    case E_HEAD: break;
    case E_DISPATCH: goto dispatch;
    case E_STATE1_WAITED: goto state1_waited;
    case E_STATE1_COUNT: c->r[4] = 7; goto state1_count;
    case E_STATE2: goto state2;
    case E_STATE2_SET: goto state2_set;
    case E_SCENE3_LAST: c->r[4] = 12; goto scene3_steps;
    case E_S3_STEP1: goto s3_step1_test;
    case E_S3_STEP3: goto s3_step3_cmds;
    case E_S3_STEP5: goto s3_step5_cmds;
    case E_S3_STEP8: goto s3_step8_store;
    case E_S2_STEP1: n = 3; goto s2_step1_spawns;
    case E_S2_STEP4: goto s2_step4_cues;
    case E_S1_LIST: n = 1; goto s1_keep;
    }
    push_saves(c, st111::SAVES_06099430);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[9] = 2;
    c->r[8] = SCENE;
    c->r[11] = game::F_060621BC;
    c->r[12] = game::F_0606261A;
dispatch:
    c->r[13] = 0;
    switch (rd8(c->r[14] + STAGE_STATE)) {
    case 0: goto state0;
    case 1: goto state1;
    case 2: goto state2;
    default: goto scenes;
    }

    // State 0: scene 1, the window at once on centre 768.0 with no width.
state0:
    wr8(c->r[8], 1);
    c->r[4] = c->r[14];
    GCALL(c, c->r[11], 0x06099464u);
    c->r[4] = c->r[14];
    GCALL(c, c->r[12], 0x0609946Au);
    wr32(c->r[14] + TARGET_X, 0x03000000u);
    wr32(c->r[14] + HALF_TARGET, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060626F0, 0x06099478u);
    wr8(c->r[14] + STAGE_STATE, 1);
    goto scenes;

    // State 1: no scene and slots 7 to 31 empty: scene 2 with the timer at 112.
state1:
    GCALL(c, game::F_06062568, 0x06099482u);
state1_waited:
    if (c->r[0] != 0) goto scenes;
    c->r[5] = 31;
    c->r[4] = 7;
    GCALL(c, game::F_0606352A, 0x06099490u);
state1_count:
    if (c->r[0] != 0) goto scenes;
    wr8(c->r[8], c->r[9]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[11], 0x0609949Cu);
    c->r[4] = c->r[14];
    GCALL(c, c->r[12], 0x060994A4u);
    wr32(c->r[14] + TIMER, 112);
    wr8(c->r[14] + STAGE_STATE, c->r[9]);
    goto scenes;

    // State 2: the slot-7 sub-task's phase 3 at once, or phase 2 and up for the timer: scene 3.
state2:
    GCALL(c, game::F_06062568, 0x060994CCu);
    if (c->r[0] != 0) goto scenes;
    if (rd16(rd32(SUBTASK7) + tsk::STATE) < 2) goto scenes;
    wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
    if (rd16(rd32(SUBTASK7) + tsk::STATE) != 3 && rd32(c->r[14] + TIMER) != 0) goto scenes;
    wr8(c->r[8], 3);
    c->r[4] = c->r[14];
    GCALL(c, c->r[11], 0x060994ECu);
    c->r[4] = c->r[14];
    GCALL(c, c->r[12], 0x060994F4u);
    wr32(c->r[14] + TIMER, 112);
state2_set:
    wr8(c->r[14] + STAGE_STATE, 3);

    // The scenes, 3 then 2 then 1, each by the scene byte read again.
scenes:
    c->r[10] = game::SPAWN;
    c->r[11] = 255;
    c->r[12] = game::F_060620F6;
    if (rd8(c->r[8]) != 3) goto scene2;
    for (n = 0; n < SCENE3_LAST; ++n) {
        const list_call &l = SCENE3[n];
        c->r[4] = l.var ? rd32(l.var) : l.slot;
        c->r[5] = c->r[14];
        c->r[6] = l.role;
        GCALL(c, st111::F_06099D08, l.ret);
        if (l.keep != NO_KEEP) wr32(c->r[15] + l.keep, c->r[0]);
    }
    c->r[4] = SCENE3[SCENE3_LAST].slot;
    c->r[5] = c->r[14];
    c->r[6] = c->r[11];
    GCALL(c, st111::F_06099D08, SCENE3[SCENE3_LAST].ret);

    // Scene 3's step by the image's table: the cases the table names here run natively.
scene3_steps:
    if ((uint32_t)rds8(c->r[14] + STEP) >= 10) goto scene2;
    d = (int16_t)rds16(SCENE3_STEPS + 2 * rd8(c->r[14] + STEP));
    for (n = 0; n < 10; ++n)
        if (SCENE3_CASES[n] == d) break;
    switch (n) {
    case 0: goto s3_step0;
    case 1: goto s3_step1;
    case 2: goto s3_step2;
    case 3: goto s3_step3;
    case 4: goto s3_step4;
    case 5: goto s3_step5;
    case 6: goto s3_step6;
    case 7: goto s3_step7;
    case 8: goto s3_step8;
    case 9: goto s3_step9;
    default: GJUMP(c, SCENE3_BASE + (uint32_t)(int32_t)d);
    }

    // Step 0: the fade-out, the party settled, track 10 started muted; with the slot-7 actor in action 9
    // or 101 the camera opened and the window sent past it.
s3_step0:
    if ((int32_t)rd32(c->r[14] + TIMER) > 0) {
        c->r[4] = c->r[5] = level(rd32(c->r[14] + TIMER));
        GCALL(c, k0::F_060086D4, 0x060995D0u);
        wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
        if (rd32(c->r[14] + TIMER) != 0) goto scene2;
        GCALL(c, k0::F_060089BA, 0x060995DEu);
    }
    GCALL(c, game::F_060624B0, 0x060995E6u);
    if (c->r[0] != 0) goto scene2;
    GCALL_ARGS(c, k0::F_060087F4, 0x060995F4u, 10u, 15u, 0x898u);
    if (rd8(rd32(ACTOR7) + act::ACTION) != 9 && rd8(rd32(ACTOR7) + act::ACTION) != 101) goto scene2;
    wr32(LIMIT_L, 0x00010000u);
    wr32(LIMIT_R, 0x70000000u);
    wr32(c->r[14] + TARGET_X, rd32(rd32(ACTOR7) + act::X) + 0x00800000u);
    wr32(c->r[14] + HALF_TARGET, c->r[13]);
    wr32(c->r[14] + TIMER, c->r[13]);
    wr8(c->r[14] + STEP, 1);
    goto scene2;

    // Step 1: the fade-in, then the window at its target: three kind-15 actors, the party to its marks.
s3_step1:
    if ((int32_t)rd32(c->r[14] + TIMER) <= 111) {
        wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) + 1);
        c->r[4] = c->r[5] = level(rd32(c->r[14] + TIMER));
        GCALL(c, k0::F_060086D4, 0x06099660u);
        goto scene2;
    }
    c->r[3] = rd32(c->r[14] + TARGET_X);
    c->r[2] = rd32(c->r[14] + CENTRE);
s3_step1_test:
    if (c->r[2] != c->r[3]) goto scene2;
    wr8(c->r[10] + 1, 0);
    wr8(c->r[10] + 6, 30);
    wr16(c->r[10] + 8, 0);
    {
        static constexpr spawn S[] = {
            {15, 10, 0, 0x06099690u}, {15, 11, 0x600000u, 0x060996A0u}, {15, 12, 0xC00000u, 0x060996B0u}};
        for (n = 0; n < 3; ++n) {
            GCALL_ARGS(c, c->r[12], S[n].ret, S[n].kind, S[n].slot, rd32(c->r[14] + TARGET_X) + P_DX, S[n].z);
        }
    }
    for (uint32_t s : {2u, 1u, 0u}) wr32(c->r[14] + WORD + 4 * s, rd32(EDGE_L));
    for (uint32_t s : {2u, 1u, 0u}) wr8(c->r[14] + CMD + s, 13);
    wr8(c->r[14] + STEP, 2);
    goto scene2;

    // Step 2: the party settled: phase 2 sends the three actors in (step 3), any other to their marks
    // (step 6).
s3_step2:
    GCALL(c, game::F_060624B0, 0x06099710u);
    if (c->r[0] != 0) goto scene2;
    if (rd16(rd32(SUBTASK7) + tsk::STATE) == 2) {
        for (uint32_t s : {12u, 11u, 10u}) wr8(c->r[14] + CMD + s, 11);
        wr32(c->r[14] + TIMER, 32);
        wr8(c->r[14] + STEP, 3);
    } else {
        for (uint32_t s : {12u, 11u, 10u}) wr8(c->r[14] + CMD + s, 13);
        wr8(c->r[14] + STEP, 6);
    }
    goto scene2;

    // Step 3: slot 10 done, then the countdown: the party turned to the right edge, message 17.
s3_step3:
    if (rd32(c->r[15] + LOCAL0) != 1) goto scene2;
    wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
    if (rd32(c->r[14] + TIMER) != 0) goto scene2;
    for (uint32_t s : {2u, 1u, 0u}) wr32(c->r[14] + WORD + 4 * s, rd32(EDGE_R));
    c->r[0] = c->r[9];
s3_step3_cmds:
    for (uint32_t s : {2u, 1u, 0u}) wr8(c->r[14] + CMD + s, c->r[0]);
    c->r[4] = 17;
    GCALL(c, game::F_06064B84, 0x0609977Cu);
    wr8(c->r[14] + STEP, 4);
    goto scene2;

    // Step 4: the queue empty: the three actors leave.
s3_step4:
    GCALL(c, game::F_06064C34, 0x0609978Cu);
    if (head16(c->r[0]) != 0) goto scene2;
    wr32(c->r[14] + WORD + 4 * 10, 24);
    wr32(c->r[14] + WORD + 4 * 11, 0);
    wr32(c->r[14] + WORD + 4 * 12, 8);
    for (uint32_t s : {12u, 11u, 10u}) wr8(c->r[14] + CMD + s, 15);
    wr8(c->r[14] + STEP, 5);
    goto scene2;

    // Step 5: slot 10 gone: the party sent on.
s3_step5:
    if ((int32_t)rd32(c->r[15] + LOCAL0) >= 0) goto scene2;
    for (uint32_t s : {2u, 1u, 0u}) wr32(c->r[14] + WORD + 4 * s, 0);
    wr32(c->r[14] + WORD + 4 * rd32(C1), 16);
    wr32(c->r[14] + WORD + 4 * rd32(C2), 24);
    wr8(c->r[14] + CMD + 0, 15);
    c->r[0] = 14;
    c->r[4] = c->r[14] + CMD;
s3_step5_cmds:
    wr8(c->r[4] + 2, c->r[0]);
    wr8(c->r[4] + 1, c->r[0]);
    wr8(c->r[14] + STEP, 9);
    goto scene2;

    // Step 6: slot 10 done: the party's input slot marked, the three actors to action 88.
s3_step6:
    if (rd32(c->r[15] + LOCAL0) != 1) goto scene2;
    for (uint32_t s : {2u, 1u, 0u}) wr8(c->r[14] + CMD + s, 4);
    wr32(c->r[14] + WORD + 4 * 10, 16);
    wr32(c->r[14] + WORD + 4 * 11, 8);
    wr32(c->r[14] + WORD + 4 * 12, 24);
    for (uint32_t s : {12u, 11u, 10u}) wr8(c->r[14] + CMD + s, 8);
    wr32(c->r[14] + TIMER, 144);
    wr8(c->r[14] + STEP, 7);
    goto scene2;

    // Step 7: the countdown: slot 0 away and removed, slots 1 and 2 away and stopped.
s3_step7:
    wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
    if (rd32(c->r[14] + TIMER) != 0) goto scene2;
    wr32(c->r[14] + WORD + 0, 8);
    wr32(c->r[14] + WORD + 8, 0);
    wr32(c->r[14] + WORD + 4, 0);
    wr8(c->r[14] + CMD + 0, 15);
    for (uint32_t s : {2u, 1u}) wr8(c->r[14] + CMD + s, 17);
    wr32(c->r[14] + TIMER, 96);
    wr8(c->r[14] + STEP, 8);
    goto scene2;

    // Step 8: the countdown: the three actors turned to the left edge, the slot-7 actor's action 107,
    // message 18.
s3_step8:
    c->r[2] = rd32(c->r[14] + TIMER) - 1;
s3_step8_store:
    wr32(c->r[14] + TIMER, c->r[2]);
    if (c->r[2] != 0) goto scene2;
    for (uint32_t s : {12u, 11u, 10u}) wr32(c->r[14] + WORD + 4 * s, rd32(EDGE_L));
    for (uint32_t s : {12u, 11u, 10u}) wr8(c->r[14] + CMD + s, 2);
    wr32(c->r[14] + WORD + 4 * 7, 0);
    wr8(c->r[14] + CMD + 7, 16);
    c->r[4] = 18;
    GCALL(c, game::F_06064B84, 0x06099894u);
    wr8(c->r[14] + STEP, 9);
    goto scene2;

    // Step 9: the queue empty: the kernel's flags and the result byte.
s3_step9:
    GCALL(c, game::F_06064C34, 0x060998A2u);
    if (head16(c->r[0]) != 0) goto scene2;
    if (rd8(k0::DIFFICULTY) != 0) wr8(FLAG_808, 1);
    wr8(FLAG_80F, 1);
    wr8(k0::STORY_END, 0xFF);
    wr8(c->r[14] + STEP, 10);
    goto scene2;

    // Scene 2: its list (slot 7's result in local 1, slot 8's in local 0), then its step.
scene2:
    if (rd8(c->r[8]) != 2) goto scene1;
    {
        static constexpr list_call L[] = {
            {0, 0, 0, NO_KEEP, 0x060998C0u},       {0, C1, 1, NO_KEEP, 0x060998C8u},
            {0, C2, 2, NO_KEEP, 0x060998D0u},      {0, C1 + 8, 3, NO_KEEP, 0x060998D8u},
            {0, C1 + 12, 4, NO_KEEP, 0x060998E0u}, {0, C1 + 16, 5, NO_KEEP, 0x060998E8u},
            {7, 0, 255, LOCAL1, 0x060998F0u},      {8, 0, 255, LOCAL0, 0x060998F8u},
            {9, 0, 255, NO_KEEP, 0x06099900u},     {10, 0, 255, NO_KEEP, 0x06099908u},
            {11, 0, 255, NO_KEEP, 0x06099910u},    {12, 0, 255, NO_KEEP, 0x06099918u},
        };
        for (n = 0; n < 12; ++n) {
            c->r[4] = L[n].var ? rd32(L[n].var) : L[n].slot;
            c->r[5] = c->r[14];
            c->r[6] = L[n].role;
            GCALL(c, st111::F_06099D08, L[n].ret);
            if (L[n].keep != NO_KEEP) wr32(c->r[15] + L[n].keep, c->r[0]);
        }
    }
    switch (rd8(c->r[14] + STEP)) {
    case 0: goto s2_step0;
    case 1: goto s2_step1;
    case 2: goto s2_step2;
    case 3: goto s2_step3;
    case 4: goto s2_step4;
    case 5: goto s2_step5;
    default: goto scene1;
    }

    // Step 0: the fade-out, then the party settled: the window's width 0, message 1.
s2_step0:
    if ((int32_t)rd32(c->r[14] + TIMER) > 0) {
        c->r[4] = c->r[5] = level(rd32(c->r[14] + TIMER));
        GCALL(c, k0::F_060086D4, 0x06099930u);
        wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
        if (rd32(c->r[14] + TIMER) != 0) goto scene1;
        GCALL(c, k0::F_060089BA, 0x0609993Eu);
    }
    GCALL(c, game::F_060624B0, 0x06099946u);
    if (c->r[0] != 0) goto scene1;
    wr32(c->r[14] + HALF_TARGET, c->r[13]);
    c->r[4] = 1;
    GCALL(c, game::F_06064B84, 0x06099954u);
    wr8(c->r[14] + STEP, 1);
    goto scene1;

    // Step 1: the queue empty: the slot-7 actor (kind 54) and five kind-15 actors past the window, the
    // party walked to its marks, the others jumped in, track 3.
s2_step1:
    GCALL(c, game::F_06064C34, 0x06099964u);
    if (head16(c->r[0]) != 0) goto scene1;
    wr8(c->r[10] + 1, 0);
    wr8(c->r[10] + 6, 45);
    wr16(c->r[10] + 8, 49);
    n = 0;
s2_step1_spawns : {
    static constexpr spawn S[] = {
        {54, 7, 0, 0x06099A10u},  {15, 8, 0x600000u, 0x06099A20u},  {15, 9, 0xC00000u, 0x06099A30u},
        {15, 10, 0, 0x06099A48u}, {15, 11, 0x600000u, 0x06099A58u}, {15, 12, 0xC00000u, 0x06099A68u},
    };
    for (; n < 6; ++n) {
        if (n == 1) wr16(c->r[10] + 8, 0);
        if (e == E_S2_STEP1 && n == 3) continue;  // entered past this spawn's call
        GCALL_ARGS(c, c->r[12], S[n].ret, S[n].kind, S[n].slot, rd32(c->r[14] + TARGET_X) + P_DX, S[n].z);
    }
}
    for (uint32_t s : {2u, 1u, 0u}) wr8(c->r[14] + CMD + s, 10);
    for (uint32_t s : {12u, 11u, 10u, 9u, 8u, 7u}) wr8(c->r[14] + CMD + s, 11);
    GCALL_ARGS(c, k0::F_06008714, 0x06099A80u, 3u, 15u);
    wr32(c->r[14] + TIMER, 8);
    wr8(c->r[14] + STEP, 2);
    goto scene1;

    // Step 2: on settled frames the timer counts down, then slot 7 done: the party's lines.
s2_step2:
    GCALL(c, game::F_060624B0, 0x06099A98u);
    if (c->r[0] != 0) goto scene1;
    if (rd32(c->r[14] + TIMER) != 0) {
        wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
        goto scene1;
    }
    if (rd32(c->r[15] + LOCAL1) != 1) goto scene1;
    for (uint32_t s : {2u, 1u}) wr8(c->r[14] + CMD + s, 12);
    wr8(c->r[14] + STEP, 3);
    goto scene1;

    // Step 3: message 10 at the head: the slot-7 actor turned to the right edge.
s2_step3:
    GCALL(c, game::F_06064C34, 0x06099AB8u);
    if ((int32_t)(int16_t)(c->r[0] & 0xFFFFu) != 10) goto scene1;
    wr32(c->r[14] + WORD + 4 * 7, rd32(EDGE_R));
    wr8(c->r[14] + CMD + 7, c->r[9]);
    wr8(c->r[14] + STEP, 3 + 1);
    goto scene1;

    // Step 4: message 10 no longer at the head: the slot-7 actor turned to the left edge, the five
    // actors sent away one after another.
s2_step4:
    GCALL(c, game::F_06064C34, 0x06099AE0u);
    if ((int32_t)(int16_t)(c->r[0] & 0xFFFFu) == 10) goto scene1;
s2_step4_cues:
    wr32(c->r[14] + WORD + 4 * 7, rd32(EDGE_L));
    wr8(c->r[14] + CMD + 7, c->r[9]);
    {
        static constexpr uint32_t WORDS[] = {32, 16, 8, 24, 0};  // slots 8 to 12
        for (n = 0; n < 5; ++n) wr32(c->r[14] + WORD + 4 * (8 + n), WORDS[n]);
    }
    for (uint32_t s : {12u, 11u, 10u, 9u, 8u}) wr8(c->r[14] + CMD + s, 15);
    wr8(c->r[14] + STEP, 5);
    goto scene1;

    // Step 5: the queue empty and slot 8 gone, then the slot-7 actor standing: it is handed its display
    // and the scene ends with the timer at 512.
s2_step5:
    GCALL(c, game::F_06064C34, 0x06099B0Au);
    if (head16(c->r[0]) != 0) goto scene1;
    if ((int32_t)rd32(c->r[15] + LOCAL0) >= 0) goto scene1;
    if (rd8(rd32(ACTOR7) + act::ACTION) != 16) goto scene1;
    c->r[4] = c->r[14];
    GCALL(c, game::F_060625CC, 0x06099B24u);
    wr8(rd32(ACTOR7) + 279, 0);
    wr8(rd32(ACTOR7) + 260, 1);
    c->r[4] = rd32(ACTOR7);
    GCALL(c, game::F_06061B94, 0x06099B38u);
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
    wr8(c->r[8], 0);
    wr32(c->r[14] + TIMER, 512);
    wr8(c->r[14] + STEP, 6);
    goto scene1;

    // Scene 1: its list (slot 10's result tested by step 3), then its step.
scene1:
    if (rd8(c->r[8]) != 1) goto exit;
    {
        static constexpr list_call L[] = {
            {0, 0, 0, NO_KEEP, 0x06099BC0u},       {0, C1, 1, NO_KEEP, 0x06099BCAu},
            {0, C2, 2, NO_KEEP, 0x06099BD4u},      {0, C1 + 8, 3, NO_KEEP, 0x06099BDCu},
            {0, C1 + 12, 4, NO_KEEP, 0x06099BE4u}, {0, C1 + 16, 5, NO_KEEP, 0x06099BECu},
            {8, 0, 255, NO_KEEP, 0x06099BF4u},     {9, 0, 255, NO_KEEP, 0x06099BFCu},
            {10, 0, 255, NO_KEEP, 0x06099C04u},
        };
        for (n = 0; n < 9; ++n) {
            c->r[4] = L[n].var ? rd32(L[n].var) : L[n].slot;
            c->r[5] = c->r[14];
            c->r[6] = L[n].role;
            GCALL(c, st111::F_06099D08, L[n].ret);
        s1_keep:;
        }
    }
    last = c->r[0];
    switch (rd8(c->r[14] + STEP)) {
    case 0: goto s1_step0;
    case 1: goto s1_step1;
    case 2: goto s1_step2;
    case 3: goto s1_step3;
    default: goto exit;
    }

    // Step 0: two kind-15 actors with their display tasks and a third, all at (0, 0); the party and
    // the three placed.
s1_step0:
    wr8(c->r[10] + 1, 0);
    wr8(c->r[10] + 6, 30);
    wr16(c->r[10] + 8, 8);
    GCALL_ARGS(c, c->r[12], 0x06099C30u, 15u, 8u, 0u, 0u);
    c->r[4] = c->r[0];
    GCALL(c, game::F_06061B94, 0x06099C38u);
    GCALL_ARGS(c, c->r[12], 0x06099C46u, 15u, 9u, 0u, 0u);
    c->r[4] = c->r[0];
    GCALL(c, game::F_06061B94, 0x06099C4Eu);
    wr16(c->r[10] + 8, 0);
    GCALL_ARGS(c, c->r[12], 0x06099C5Eu, 15u, 10u, 0u, 0u);
    for (uint32_t s : {2u, 1u, 0u, 10u, 9u, 8u}) wr8(c->r[14] + CMD + s, 5);
    wr8(c->r[14] + STEP, 1);
    goto exit;

    // Step 1: the display effect's first ramp run out: the party jumps to its marks.
s1_step1:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto exit;
    for (uint32_t s : {2u, 1u, 0u}) wr8(c->r[14] + CMD + s, 6);
    wr8(c->r[14] + STEP, 2);
    goto exit;

    // Step 2: the party settled: the three displays and hand-overs.
s1_step2:
    GCALL(c, game::F_060624B0, 0x06099CA0u);
    if (c->r[0] != 0) goto exit;
    wr32(c->r[14] + WORD + 4 * 8, 16);
    wr32(c->r[14] + WORD + 4 * 9, 24);
    wr32(c->r[14] + WORD + 4 * 10, 0);
    for (uint32_t s : {10u, 9u, 8u}) wr8(c->r[14] + CMD + s, 7);
    wr8(c->r[14] + STEP, 3);
    goto exit;

    // Step 3: slot 10 gone: the listed actors marked, the scene over.
s1_step3:
    if ((int32_t)last >= 0) goto exit;
    c->r[4] = c->r[14];
    GCALL(c, game::F_060625CC, 0x06099CC0u);
    wr8(c->r[8], 0);
    wr8(c->r[14] + STEP, 4);

exit:
    c->r[15] += 8;
    pop_saves(c, st111::SAVES_06099430);
    RTS(c);
}
