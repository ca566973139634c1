// ST071.BIN's actor control tasks, written once against ST071.BIN's addresses for the stages that hold
// them at a shift (ST101.BIN's computer fighter control tasks, 0x1514 lower): five members of one routine
// that steers an actor by its pad words and walk requests (waiting until it appears, then fighting under
// GAME.BIN's control step, crossing the screen and leaving it, running off, or fleeing from the nearest
// opponent once hurt) and frees itself once the actor has gone. They differ in their return points,
// where they are entered and the credit a flight off the screen gives the actor that hurt the runner.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

void vs_06099AD2(sh2_ctx *c);  // R12, R13 and R14 popped, then the routine at R3 (leaf.cpp)
// The task's exit and state 1's side choice (stage_st071.cpp).
void st071_060A1796(sh2_ctx *c);
void st071_060A180A(sh2_ctx *c);

namespace {

constexpr uint32_t REQ_PLUS_X = 298, REQ_MINUS_X = 302;
constexpr uint32_t MARGIN = 0x800000u;  // 128.0 beyond a screen edge

// One member's return points and its flight credit.
struct task {
    uint32_t s0_c5, s0_c6, s1_c5, s1_c6;
    uint32_t s16_pick, s16_rnd, s16_step, s16_near, s16_dx, s16_dz, s16_roll, s16_press;
    uint32_t s34_near, s34_dx1, s34_dz1, s34_dx0, s34_dz0;
    uint32_t credit;
    bool frees_through_tail;  // the first member pops part of its frame through 060A1AD4
};

constexpr task T230{0x060A17AEu, 0x060A17B4u, 0x060A1804u, 0x060A180Au, 0x060A1840u, 0x060A1846u, 0x060A1858u,
                    0x060A185Eu, 0x060A1876u, 0x060A188Au, 0x060A189Au, 0x060A18AAu, 0x060A19E8u, 0x060A1A0Au,
                    0x060A1A1Cu, 0x060A1A58u, 0x060A1A6Au, 1,           true};
constexpr task T231{0x060A1ECEu, 0x060A1ED4u, 0x060A1F24u, 0x060A1F2Au, 0x060A1F60u, 0x060A1F66u, 0x060A1F78u,
                    0x060A1F7Eu, 0x060A1F96u, 0x060A1FAAu, 0x060A1FBAu, 0x060A1FCAu, 0x060A2108u, 0x060A212Au,
                    0x060A213Cu, 0x060A2178u, 0x060A218Au, 2,           false};
constexpr task T1{0x060A0092u, 0x060A0098u, 0x060A00E8u, 0x060A00EEu, 0x060A0124u, 0x060A012Au, 0x060A013Cu,
                  0x060A0142u, 0x060A015Au, 0x060A016Eu, 0x060A017Eu, 0x060A018Eu, 0x060A02CCu, 0x060A02EEu,
                  0x060A0300u, 0x060A033Cu, 0x060A034Eu, 4,           false};
constexpr task T2{0x060A08BAu, 0x060A08C0u, 0x060A0910u, 0x060A0916u, 0x060A094Cu, 0x060A0952u, 0x060A0964u,
                  0x060A096Au, 0x060A0982u, 0x060A0996u, 0x060A09A6u, 0x060A09B6u, 0x060A0AF4u, 0x060A0B16u,
                  0x060A0B28u, 0x060A0B64u, 0x060A0B76u, 8,           false};
constexpr task T3{0x060A0FDAu, 0x060A0FE0u, 0x060A1030u, 0x060A1036u, 0x060A106Cu, 0x060A1072u, 0x060A1084u,
                  0x060A108Au, 0x060A10A2u, 0x060A10B6u, 0x060A10C6u, 0x060A10D6u, 0x060A1214u, 0x060A1236u,
                  0x060A1248u, 0x060A1284u, 0x060A1296u, 6,           false};

enum task_entry {
    E_START,
    E_PUSH_REST,
    E_GONE_REST,
    E_PAUSE,
    E_DISPATCH,
    E_ST1_ACTIVE,
    E_STORE_STATE,
    E_ST16_TIMER,
    E_RETARGET,
    E_ST16_STEP,
    E_ST16_OPP,
    E_ATTACK,
    E_ATTACK_SUB,
    E_PRESS,
    E_PRESS_BOTH,
    E_ST17,
    E_RIGHT_TEST,
    E_ST17_PAD,
    E_CREDIT2_STORE,
    E_HURT,
    E_HURT_YES,
    E_LEFT_CREDIT,
    E_ST32,
    E_ST34_SEARCHED,
    E_ST34_FOUND,
    E_SIDE0,
    E_SIDE1_DEPTH,
    E_SIDE0_AFTER_X,
    E_RUN,
    E_FLEE,
    E_ST48,
    E_PAUSE_T,
    E_STATE0,
    E_SIDE1_X,
    E_SIDE1_DX_TEST,
    E_SIDE_STORE,
    E_SLOT2_CREDIT,
    E_STATE0_TEST,
    E_STATE0_GO,
    E_ST1_GO,
    E_ST18_PAD,
    E_SIDE1_SLOT,
    E_ROLL
};

// The routine: R13 = the record, R14 = the actor, R8 = 0, R10 = 48; before the dispatch also R6 = 34,
// R9 = the absolute value, R11 = the camera, R4 = the actor table, R5 = -128.0, R12 = 1. A local
// longword holds the nearest opponent in state 34.
void control_task(sh2_ctx *c, const sh2_reloc *m, const task &t, task_entry e) {
    const sh2_saves &S = st071::SAVES_0609F598;
    uint32_t a;
    switch (e) {
    case E_START: break;
    case E_PUSH_REST: goto push_rest;
    case E_GONE_REST: goto gone_rest;
    case E_PAUSE: goto pause;
    case E_DISPATCH: goto dispatch;
    case E_ST1_ACTIVE: goto st1_active;
    case E_STORE_STATE: goto store_state;
    case E_ST16_TIMER: goto st16_timer;
    case E_RETARGET: goto retarget;
    case E_ST16_STEP: goto st16_step;
    case E_ST16_OPP: goto st16_opp;
    case E_ATTACK: goto attack;
    case E_ATTACK_SUB: goto attack_sub;
    case E_PRESS: goto press;
    case E_PRESS_BOTH: goto press_both;
    case E_ST17: goto st17;
    case E_RIGHT_TEST: goto right_test;
    case E_ST17_PAD: goto st17_pad;
    case E_CREDIT2_STORE: goto credit2_store;
    case E_HURT: goto hurt;
    case E_HURT_YES: goto hurt_yes;
    case E_LEFT_CREDIT: goto left_credit;
    case E_ST32: goto st32;
    case E_ST34_SEARCHED: goto st34_searched;
    case E_ST34_FOUND: goto st34_found;
    case E_SIDE0: goto side0;
    case E_SIDE1_DEPTH: goto side1_depth;
    case E_SIDE0_AFTER_X: goto side0_after_x;
    case E_RUN: goto run;
    case E_FLEE: goto flee;
    case E_ST48: goto st48;
    case E_PAUSE_T: goto pause_t;
    case E_STATE0: goto state0;
    case E_SIDE1_X: goto side1_x;
    case E_SIDE1_DX_TEST: goto side1_dx_test;
    case E_SIDE_STORE: goto side_store;
    case E_SLOT2_CREDIT:
        c->r[4] = rd32(c->r[4] + 8);
        c->r[0] = act::SCORE;
        c->r[3] = rd16(c->r[4] + c->r[0]);
        goto credit2_store;
    case E_STATE0_TEST: goto state0_test;
    case E_STATE0_GO: goto state0_go;
    case E_ST1_GO: goto st1_go;
    case E_ST18_PAD: goto st18_pad;
    case E_SIDE1_SLOT:
        c->r[4] += c->r[2];
        c->r[3] = 0x500000;
        goto side1_dx_test;
    case E_ROLL: goto roll;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[13] = c->r[4];
    push(c, c->r[12]);
    push(c, c->r[11]);
push_rest:
    push_saves(c, S, 4);
    c->r[10] = 48;
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = 0;
    if (rd16(c->r[13] + ctl::STATE) >= 48) goto pause_r3;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[3] = 2;
gone_rest:
    if ((int32_t)c->r[0] >= (int32_t)c->r[3] || rd16(c->r[14] + act::RUN) == 0) {
        wr16(c->r[13] + ctl::STATE, c->r[10]);
        goto setup;
    }
pause_r3:
    c->r[3] = k0::STORY_EVENT;
pause:
    c->t = rd8(c->r[3]) == 0;
pause_t:
    if (!c->t) goto leave;
    wr16(c->r[14] + act::HELD, c->r[8]);
    wr16(c->r[14] + act::PRESSED, c->r[8]);
    wr16(c->r[14] + act::CHANGED, c->r[8]);
setup:
    c->r[6] = 34;
    c->r[9] = k0::F_0601BBBC;
    c->r[11] = game::CAMERA;
    c->r[4] = k0::STORY_ACTORS;
    c->r[5] = 0xFF800000u;
    c->r[12] = 1;
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    if (c->r[0] == 0) {
    state0:
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + act::STATE);
    state0_test:
        if (c->r[0] == 0) goto leave;
    state0_go:
        wr16(c->r[13] + ctl::RETARGET, c->r[8]);
        c->r[3] = game::F_0606C5F0;
        GCALL_ARGS(c, c->r[3], img(m, t.s0_c5), c->r[14]);
        c->r[2] = game::F_0606C612;
        GCALL_ARGS(c, c->r[2], img(m, t.s0_c6), c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, c->r[12]);
        c->r[0] = 16;
        goto store_state;
    }
    if (c->r[0] == 1) {
        if (rd16(c->r[14] + act::STATE) == 0) goto leave;
    st1_go:
        c->r[0] = c->r[8];
    st1_active:
        wr16(c->r[13] + ctl::RETARGET, c->r[0]);
        GCALL_ARGS(c, game::F_0606C5F0, img(m, t.s1_c5), c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, img(m, t.s1_c6), c->r[14]);
        st071_060A180A(c);
        return;
    }
    c->t = c->r[0] == 16;
dispatch:
    switch (c->r[0]) {
    case 16: c->r[0] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET); goto st16_timer;
    case 17:
        wr16(c->r[14] + act::HELD, 0x0080);
        c->r[2] = rd32(c->r[11] + cam::EDGE_R);
        c->r[3] = MARGIN;
        goto st17;
    case 18: {
        c->r[2] = 0x40;
    st18_pad:
        wr16(c->r[14] + act::HELD, c->r[2]);
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(c->r[11] + cam::EDGE_L) + c->r[5]))
            goto walk_exit;
        c->r[0] = act::POINTS_MAX;
        c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::POINTS);
        goto hurt;
    }
    case 32:
        c->r[0] = REQ_PLUS_X;
        c->r[3] = MARGIN;
        goto st32;
    case 33:
        wr8(c->r[14] + REQ_MINUS_X, c->r[12]);
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(c->r[11] + cam::EDGE_L) + c->r[5]))
            goto run_exit;
        goto leave;
    case 34:
        c->r[3] = game::F_0606EA28;
        GCALL_ARGS(c, c->r[3], img(m, t.s34_near), c->r[14]);
        goto st34_searched;
    case 48: goto st48;
    case 49: goto free_record;
    default: goto leave;
    }
store_state:
    wr16(c->r[13] + ctl::STATE, c->r[0]);
    goto leave;
st16_timer:
    if ((int32_t)c->r[0] >= 1) {
        wr16(c->r[13] + ctl::RETARGET, c->r[0] - 1u);
        goto st16_target;
    }
    c->r[2] = game::F_0606ECF2;
retarget:
    GCALL_ARGS(c, c->r[2], img(m, t.s16_pick), c->r[14]);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    c->r[3] = k0::F_06012336;
    GCALL(c, c->r[3], img(m, t.s16_rnd));
    c->r[2] = 0x4FF;
    wr16(c->r[13] + ctl::RETARGET, c->r[0] & c->r[2]);
st16_target:
    c->t = rd32(c->r[13] + ctl::TARGET) == 0;
st16_step:
    if (!c->t) {
        c->r[3] = game::F_0606C70E;
        GCALL_ARGS(c, c->r[3], img(m, t.s16_step), c->r[13]);
    }
    c->r[2] = game::F_0606EA28;
    GCALL_ARGS(c, c->r[2], img(m, t.s16_near), c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
st16_opp:
    c->r[0] = act::X;
    c->r[13] = rd32(c->r[13] + ctl::OPPONENT);
attack:
    c->r[4] = rd32(c->r[14] + c->r[0]);
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[4] -= c->r[3];
    GCALL(c, c->r[9], img(m, t.s16_dx));
    goto dx_test;
attack_sub:
    c->r[4] -= c->r[3];
dx_test:
    if ((int32_t)c->r[0] >= 0x400000) goto leave;
    GCALL_ARGS(c, c->r[9], img(m, t.s16_dz), rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] >= 0x100000) goto leave;
roll:
    c->r[1] = game::F_0606EF58;
    GCALL_ARGS(c, c->r[1], img(m, t.s16_roll), c->r[14]);
    if ((uint32_t)(int32_t)(int8_t)c->r[0] != 1) goto leave;
press:
    c->r[2] = k0::F_06012336;
    GCALL(c, c->r[2], img(m, t.s16_press));
    wr16(c->r[14] + act::PRESSED, (c->r[0] & 1u) ? c->r[12] : 4u);
    goto leave;
press_both:
    wr16(c->r[14] + c->r[0], c->r[12]);
    c->r[0] = act::PRESSED;
    c->r[2] = 4;
    wr16(c->r[14] + c->r[0], c->r[2]);
    goto leave;
st17_pad:
    wr16(c->r[14] + c->r[0], c->r[1]);
    c->r[2] = rd32(c->r[11] + cam::EDGE_R);
st17:
    c->r[2] += c->r[3];
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[14] + act::X);
right_test:
    if ((int32_t)c->r[1] > (int32_t)c->r[2]) goto walk_exit;
    c->r[0] = act::POINTS_MAX;
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::POINTS);
hurt:
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[1] >= (int32_t)c->r[3]) goto leave;
hurt_yes:
    wr16(c->r[13] + ctl::STATE, c->r[6]);
    goto leave;
walk_exit:
    wr16(c->r[13] + ctl::STATE, c->r[10]);
    wr16(c->r[14] + act::STATE, 2);
    c->r[5] = rd32(c->r[4] + 4);
    c->r[0] = act::SCORE;
    if (c->r[5] != 0) {
    left_credit:
        wr16(c->r[5] + c->r[0], rd16(c->r[5] + c->r[0]) + 1u);
    }
    a = rd32(c->r[4] + 8);
    if (a == 0) goto leave;
    c->r[3] = rd16(a + act::SCORE);
    c->r[4] = a;
credit2_store:
    c->r[3] += 1;
    wr16(c->r[0] + c->r[4], c->r[3]);
    goto leave;
st32:
    wr8(c->r[14] + c->r[0], c->r[12]);
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(c->r[11] + cam::EDGE_R) + c->r[3])) goto run_exit;
    goto leave;
run_exit:
    wr16(c->r[13] + ctl::STATE, c->r[10]);
    wr16(c->r[14] + act::STATE, 2);
    goto leave;
st34_searched:
    c->r[4] = c->r[14];
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto run;
st34_found:
    wr32(c->r[15], c->r[0]);
    if (rd16(c->r[13] + ctl::RETARGET) != 0) {
        c->r[4] = rd32(c->r[14] + act::X) - rd32(rd32(c->r[15]) + act::X);
    side1_x:
        GCALL_ARGS(c, c->r[9], img(m, t.s34_dx1), c->r[4] - 0x500000u);
        c->r[3] = 0x500000;
    side1_dx_test:
        if ((int32_t)c->r[0] >= (int32_t)c->r[3]) goto run;
        GCALL_ARGS(c, c->r[9], img(m, t.s34_dz1),
                   rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[15]) + act::DEPTH));
        c->r[3] = 0x100000;
    side0:
        if ((int32_t)c->r[0] < (int32_t)c->r[3]) wr16(c->r[13] + ctl::RETARGET, c->r[8]);
        goto run;
    }
    GCALL_ARGS(c, c->r[9], img(m, t.s34_dx0),
               rd32(c->r[14] + act::X) - rd32(rd32(c->r[15]) + act::X) + 0x500000u);
    c->t = (int32_t)c->r[0] >= 0x500000;
side0_after_x:
    if (c->t) goto run;
    c->r[0] = act::DEPTH;
    c->r[1] = rd32(c->r[15]);
side1_depth:
    GCALL_ARGS(c, c->r[9], img(m, t.s34_dz0), rd32(c->r[14] + c->r[0]) - rd32(c->r[1] + c->r[0]));
    if ((int32_t)c->r[0] < 0x100000) wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    goto run;
side_store:
    wr16(c->r[13] + ctl::RETARGET, c->r[0]);
run:
    wr8(c->r[14] + (rd16(c->r[13] + ctl::RETARGET) == 0 ? REQ_PLUS_X : REQ_MINUS_X), c->r[12]);
    {
        const int32_t x = (int32_t)rd32(c->r[14] + act::X);
        if (!(x > (int32_t)(rd32(c->r[11] + cam::EDGE_R) + MARGIN) ||
              x < (int32_t)(rd32(c->r[11] + cam::EDGE_L) - MARGIN)))
            goto leave;
    }
flee:
    wr16(c->r[13] + ctl::STATE, 48);
    wr16(c->r[14] + act::STATE, 2);
    a = rd32(c->r[14] + act::HITTER);
    if (a != 0) wr16(a + act::SCORE, rd16(a + act::SCORE) + t.credit);
    goto leave;
st48:
    wr16(c->r[13] + ctl::STATE, rd16(c->r[13] + ctl::STATE) + 1u);
free_record:
    c->r[3] = k0::F_060093FA;
    c->r[4] = c->r[13];
    c->r[15] += 4;
    if (t.frees_through_tail) {
        constexpr sh2_saves LOWER{11, 10, 9, 8, SH2_PR};
        pop_saves(c, LOWER);
        return vs_06099AD2(c);
    }
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
leave:
    st071_060A1796(c);
}

}  // namespace

// 0609FFD6 (canonical): walker 1's control task; 060A0266 enters at the crossing exit's slot-2 credit,
// untested (R4 = the actor table).
SH2_BODY(stg_0609FFD6, st071::F_0609FFD6, st071::F_060A0266)
void stg_0609FFD6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_060A0266) return control_task(c, m, T1, E_SLOT2_CREDIT);
    control_task(c, m, T1, E_START);
}

// 060A07FE: walker 2's control task; 060A083C enters at the event-byte decision (T = 1 when the byte is
// 0), 060A08A6 at state 0 (R0 = 0), 060A08A8 at its test of the actor's state (R0, sign-extended),
// 060A0906 at state 1 past its test, 060A0B10 at state 34's window test toward -X (R4 = the actor's X
// minus the opponent's), 060A0B6E at its depth test (R0 = 132, R1 = the opponent).
SH2_BODY(stg_060A07FE, st071::F_060A07FE, st071::F_060A083C, st071::F_060A08A6, st071::F_060A08A8,
         st071::F_060A0906, st071::F_060A0B10, st071::F_060A0B6E)
void stg_060A07FE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_060A083C) return control_task(c, m, T2, E_PAUSE_T);
    if (entry == st071::F_060A08A6) return control_task(c, m, T2, E_STATE0);
    if (entry == st071::F_060A08A8) return control_task(c, m, T2, E_STATE0_TEST);
    if (entry == st071::F_060A0906) return control_task(c, m, T2, E_ST1_GO);
    if (entry == st071::F_060A0B10) return control_task(c, m, T2, E_SIDE1_X);
    if (entry == st071::F_060A0B6E) return control_task(c, m, T2, E_SIDE1_DEPTH);
    control_task(c, m, T2, E_START);
}

// 060A0F1E: walker 3's control task with its entries at the state store, the two presses and the walk's
// pad word; 060A117C at state 18's pad store (R2 = 0x40), 060A11AE at the crossing exit's slot-2 credit,
// untested (R4 = the actor table).
SH2_BODY(stg_060A0F1E, st071::F_060A0F1E, st071::F_060A1056, st071::F_060A10DE, st071::F_060A10EE,
         st071::F_060A117C, st071::F_060A11AE)
void stg_060A0F1E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_060A117C) return control_task(c, m, T3, E_ST18_PAD);
    if (entry == st071::F_060A11AE) return control_task(c, m, T3, E_SLOT2_CREDIT);
    if (entry == st071::F_060A1056) return control_task(c, m, T3, E_STORE_STATE);
    if (entry == st071::F_060A10DE) return control_task(c, m, T3, E_PRESS_BOTH);
    if (entry == st071::F_060A10EE) return control_task(c, m, T3, E_ST17_PAD);
    control_task(c, m, T3, E_START);
}

// 060A16F2: the actor control task, with the entries inside it that the stage's table names; 060A1A08 is
// the delay slot of state 34's distance call toward -X (R2 = -80.0, R4 = the actor's X minus the
// opponent's, R0 = the distance already taken): R4 += R2, then the test of R0.
SH2_BODY(stg_060A16F2, st071::F_060A16F2, st071::F_060A16FC, st071::F_060A172C, st071::F_060A175C,
         st071::F_060A17FC, st071::F_060A1830, st071::F_060A183C, st071::F_060A186E, st071::F_060A1874,
         st071::F_060A18A2, st071::F_060A18C8, st071::F_060A18CE, st071::F_060A18FA, st071::F_060A193E,
         st071::F_060A1948, st071::F_060A1974, st071::F_060A19AA, st071::F_060A19E6, st071::F_060A19EE,
         st071::F_060A1A08, st071::F_060A1A1E, st071::F_060A1A62, st071::F_060A1A74, st071::F_060A1AA4)
void stg_060A16F2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_060A16FC) return control_task(c, m, T230, E_PUSH_REST);
    if (entry == st071::F_060A172C) return control_task(c, m, T230, E_PAUSE);
    if (entry == st071::F_060A175C) return control_task(c, m, T230, E_DISPATCH);
    if (entry == st071::F_060A17FC) return control_task(c, m, T230, E_ST1_ACTIVE);
    if (entry == st071::F_060A1830) return control_task(c, m, T230, E_ST16_TIMER);
    if (entry == st071::F_060A183C) return control_task(c, m, T230, E_RETARGET);
    if (entry == st071::F_060A186E) return control_task(c, m, T230, E_ATTACK);
    if (entry == st071::F_060A1874) return control_task(c, m, T230, E_ATTACK_SUB);
    if (entry == st071::F_060A18A2) return control_task(c, m, T230, E_PRESS);
    if (entry == st071::F_060A18C8) return control_task(c, m, T230, E_ST17);
    if (entry == st071::F_060A18CE) return control_task(c, m, T230, E_RIGHT_TEST);
    if (entry == st071::F_060A18FA) return control_task(c, m, T230, E_CREDIT2_STORE);
    if (entry == st071::F_060A193E) return control_task(c, m, T230, E_HURT);
    if (entry == st071::F_060A1948) return control_task(c, m, T230, E_HURT_YES);
    if (entry == st071::F_060A1974) return control_task(c, m, T230, E_LEFT_CREDIT);
    if (entry == st071::F_060A19AA) return control_task(c, m, T230, E_ST32);
    if (entry == st071::F_060A19E6) return control_task(c, m, T230, E_ST34_SEARCHED);
    if (entry == st071::F_060A19EE) return control_task(c, m, T230, E_ST34_FOUND);
    if (entry == st071::F_060A1A08) return control_task(c, m, T230, E_SIDE1_SLOT);
    if (entry == st071::F_060A1A1E) return control_task(c, m, T230, E_SIDE0);
    if (entry == st071::F_060A1A62) return control_task(c, m, T230, E_SIDE1_DEPTH);
    if (entry == st071::F_060A1A74) return control_task(c, m, T230, E_RUN);
    if (entry == st071::F_060A1AA4) return control_task(c, m, T230, E_FLEE);
    control_task(c, m, T230, E_START);
}

// 060A1E12: the second actor control task; 060A1EC4 enters at state 0 past its test, 060A1FB2 at state
// 16's success roll, 060A1FC2 at its press, 060A212C at state 34's window decision (R0 = the distance,
// R3 = 80.0), 060A2192 at the store of the chosen side (R0).
SH2_BODY(stg_060A1E12, st071::F_060A1E12, st071::F_060A1E3A, st071::F_060A1E7A, st071::F_060A1EC4,
         st071::F_060A1F70, st071::F_060A1F88, st071::F_060A1FB2, st071::F_060A1FC2, st071::F_060A212C,
         st071::F_060A217C, st071::F_060A2192, st071::F_060A21DE)
void stg_060A1E12(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_060A1EC4) return control_task(c, m, T231, E_STATE0_GO);
    if (entry == st071::F_060A1FB2) return control_task(c, m, T231, E_ROLL);
    if (entry == st071::F_060A1FC2) return control_task(c, m, T231, E_PRESS);
    if (entry == st071::F_060A1E3A) return control_task(c, m, T231, E_GONE_REST);
    if (entry == st071::F_060A1E7A) return control_task(c, m, T231, E_DISPATCH);
    if (entry == st071::F_060A1F70) return control_task(c, m, T231, E_ST16_STEP);
    if (entry == st071::F_060A1F88) return control_task(c, m, T231, E_ST16_OPP);
    if (entry == st071::F_060A212C) return control_task(c, m, T231, E_SIDE1_DX_TEST);
    if (entry == st071::F_060A217C) return control_task(c, m, T231, E_SIDE0_AFTER_X);
    if (entry == st071::F_060A2192) return control_task(c, m, T231, E_SIDE_STORE);
    if (entry == st071::F_060A21DE) return control_task(c, m, T231, E_ST48);
    control_task(c, m, T231, E_START);
}
