// ST081.BIN's actor routine, the pieces other stages hold at the same addresses: the state dispatch and
// the set-up's field defaults, the frame's second half (the sub-step loop, the motion cases whose calls
// do not depend on the kind table, the frame load, the mirrored frame and its displacement, the boxes,
// the placement and the draw), the next state, the removal and the common exit; and the motion step,
// which each stage runs with its own motion table. Each piece runs inside the routine's frame (R14 = the
// actor, R13 = 0, R12 = -1; R11 = 1 from the shake on, the facing mask) and reaches the stage's own
// pieces (the set-up by kind, the running frame, the motion step) through their slots.
#include "guest/common/stage_st081_actor.h"

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP_KINDS = 84;    // the motion table holds 84 kinds
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

enum frame_point : uint32_t {
    E_START = 0x060981B8u,
    E_PRE_ARG = 0x0609895Au,    // the delay slot of reaction case 220's second call
    E_SUB_STEPS = 0x06098C76u,  // the sub-step loop from its start
    E_R2_280 = 0x06098F14u,     // motion case 280's second call, to R2
    E_SECOND_544 = 0x06099018u,
    E_R2_752 = 0x060990ECu,  // motion case 752's second call, to R2
    E_MOTION_JOIN = 0x06099190u,
    E_CASE_928 = 0x06099194u,
    E_R3_1024 = 0x060991FCu,  // motion case 1024's second call, to R3
    E_JOIN = 0x0609931Eu,     // the motion join
    E_FLAGGED = 0x06099336u,
    E_STEP_X = 0x06099380u,
    E_PLACE = 0x060993B8u,
    E_VISIBLE = 0x060993F0u,
    E_ADVANCE = 0x06099420u,
    E_REMOVE = 0x06099450u,
    E_EXIT = 0x0609948Au,
};

// The start of motion case d; its calls return to start + 6 and start + 12.
uint32_t step_at(int16_t d) {
    return st081::STEP_BASE + (uint32_t)(int32_t)d;
}

// A motion case loads its first routine into R3 when bit 4 of its offset is set, else into R2; the
// common case and the two single-call cases use R3.
unsigned step_first_reg(int16_t d) {
    if (d == STEP_COMMON || d == 1040 || d == 1050) return 3;
    return (d & 16) ? 3 : 2;
}

// The pieces of the routine, entered at e.
void frame_body(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    unsigned r = 2;
    int32_t w = 0;
    bool t = false;
    switch (e) {
    case E_START: break;
    case E_PRE_ARG: c->r[4] = c->r[14]; goto loop_start;
    case E_SUB_STEPS: goto loop_start;
    case E_R2_280: d = 280; goto step_second_r;
    case E_SECOND_544:
        c->r[3] = game::F_0608A170;
        d = 544;
        goto step_second_r;
    case E_R2_752: d = 752; goto step_second_r;
    case E_MOTION_JOIN: goto join;
    case E_CASE_928:
        c->r[2] = game::F_0608552C;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], step_at(928) + 6);
        c->r[3] = game::F_06085592;
        d = 928;
        goto step_second_r;
    case E_R3_1024: d = 1024; goto step_second_r;
    case E_JOIN: goto join;
    case E_FLAGGED: t = c->t; goto flagged;
    case E_STEP_X: goto step_x;
    case E_PLACE: goto place;
    case E_VISIBLE: t = c->t; goto visible;
    case E_ADVANCE: goto advance;
    case E_REMOVE: goto remove;
    case E_EXIT: goto exit;
    }
    push_saves(c, st081::SAVES_060981B8);
    c->r[14] = c->r[4];
    c->r[11] = 0x100;
    c->r[12] = 0xFFFFFFFFu;
    c->r[13] = 0;
    c->r[4] = k0::STORY_PAUSE;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1:
        c->r[3] = rds16(c->r[14] + act::STRETCH_X);
        c->r[2] = rds16(c->r[14] + act::SCALE);
        c->macl = (uint32_t)((int32_t)c->r[3] * (int32_t)c->r[2]);
        c->r[3] = k0::F_0601B6A0;
        GJUMP(c, st081::F_0609864E);
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are frozen; then the stage's set-up
    // by kind from the directory entry's animation table in R2.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098224u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR;
    c->r[3] = 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + c->r[3]));
    wr16(c->r[14] + act::PATTERN, 0);
    c->r[2] = rd32(c->r[4] + c->r[3] + 4);
    GJUMP(c, st081::F_06098276);

    // The sub-step loop: the budget by the speed, or 32 during an event.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto loop_exit;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    GJUMP(c, st081::F_06098DB8);

    // A motion case's second call through a register.
step_second_r:
    r = 5 - step_first_reg(d);
    c->r[4] = c->r[14];
    GCALL(c, c->r[r], step_at(d) + 12);
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);

    // The frame load, the flagged frame's contact word, the mirrored frame and its displacement.
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609932Au);
    t = rds8(c->r[14] + act::FRAME_HIT) == 0;
flagged:
    if (!t && rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rd8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        c->r[0] = act::X;
        c->r[2] = (rds8(c->r[14] + act::FRAME_DX) << 16) + rd32(c->r[14] + act::X);
    step_x:
        wr32(c->r[14] + c->r[0], c->r[2]);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, then the placement.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993B4u);
    c->r[0] = act::FACING;
    c->r[6] = c->r[14];

    // The placement (R0 = the facing's offset, R6 = the actor): the flip bits, the pattern, the colour
    // word, the screen position; drawn only inside the widened window.
place:
    wr16(c->r[6] + act::FLIP, ((rd8(c->r[6] + c->r[0]) ^ rd8(c->r[6] + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060993DCu);
    w = sh2_wide_x;
    c->r[4] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCREEN_X);
    c->r[3] = (uint32_t)(-64 - w);
    t = (int32_t)c->r[4] > (int32_t)c->r[3];
visible:
    if (!t) goto exit;
    w = sh2_wide_x;
    if (!((int32_t)c->r[4] < 384 + w)) goto exit;
    c->r[2] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!((int32_t)c->r[2] > (int32_t)c->r[3])) goto exit;
    if (!((int32_t)c->r[2] < 480)) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st081::SAVES_060981B8);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
advance:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the slot's actor and sub-task entries cleared, the sprite drawn with pattern 0, the
    // records freed: the last three words popped as 06099482 does, then the jump to R2.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x0609946Cu);
    pop_saves(c, st081::SAVES_06099450);
    c->r[2] = k0::F_060093FA;
    c->r[4] = c->r[14];
    pop_saves(c, st081::SAVES_06099482);
    GJUMP(c, c->r[2]);

    // The common exit: MACL and PR, then R8 to R14 (0609948E).
exit:
    pop_saves(c, st081::SAVES_0609948A);
    pop_saves(c, st081::SAVES_0609948E);
    RTS(c);
}

}  // namespace

// 060981B8: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the state word: the set-up (its field defaults, then the stage's set-up
// by kind with R4 = the directory, R2 = the entry's animation table), the running frame (MACL = +170 x
// +164, R3 = the divider), the next state, the removal, or the return.
void st081_060981B8(sh2_ctx *c) {
    frame_body(c, E_START);
}
// 0609895A: the delay slot of reaction case 220's second call: R4 = the actor, then the sub-step loop.
void st081_0609895A(sh2_ctx *c) {
    frame_body(c, E_PRE_ARG);
}
// 06098F14: motion case 280's second call, to R2; then the motion join.
void st081_06098F14(sh2_ctx *c) {
    frame_body(c, E_R2_280);
}
// 06099018: motion case 544's second call, then the motion join.
void st081_06099018(sh2_ctx *c) {
    frame_body(c, E_SECOND_544);
}
// 060990EC: motion case 752's second call, to R2; then the motion join.
void st081_060990EC(sh2_ctx *c) {
    frame_body(c, E_R2_752);
}
// 06099190: past motion case 912's calls: the motion join.
void st081_06099190(sh2_ctx *c) {
    frame_body(c, E_MOTION_JOIN);
}
// 06099194: motion case 928 from its start.
void st081_06099194(sh2_ctx *c) {
    frame_body(c, E_CASE_928);
}
// 060991FC: motion case 1024's second call, to R3; then the motion join.
void st081_060991FC(sh2_ctx *c) {
    frame_body(c, E_R3_1024);
}
// 06099336: after the frame load, T = 1 when the frame flag +90 is 0: the contact word, the mirrored
// frame, the displacement, the end of the sub-step.
void st081_06099336(sh2_ctx *c) {
    frame_body(c, E_FLAGGED);
}
// 06099380: the displacement's X store (R2 at R14 + R0), the height, then the end of the sub-step.
void st081_06099380(sh2_ctx *c) {
    frame_body(c, E_STEP_X);
}
// 060993B8: the placement, R0 = 187, R6 = the actor: drawn only inside the widened window.
void st081_060993B8(sh2_ctx *c) {
    frame_body(c, E_PLACE);
}
// 060993F0: the window test from T (X above R3 = -64 - width), R4 = X: the other bounds, the drawing.
void st081_060993F0(sh2_ctx *c) {
    frame_body(c, E_VISIBLE);
}
// 06099420: the next state, then the common exit.
void st081_06099420(sh2_ctx *c) {
    frame_body(c, E_ADVANCE);
}
// 06099450: state 3: the slot's entries cleared, the sprite drawn with pattern 0, the records freed.
void st081_06099450(sh2_ctx *c) {
    frame_body(c, E_REMOVE);
}
// 0609948A: the common exit: pops MACL and PR, then R8 to R14, and returns.
void st081_0609948A(sh2_ctx *c) {
    frame_body(c, E_EXIT);
}

void stage_st081_sub_steps(sh2_ctx *c) {
    frame_body(c, E_SUB_STEPS);
}

void stage_st081_motion_join(sh2_ctx *c) {
    frame_body(c, E_JOIN);
}

// 06098DB8: the motion step, R14 = the actor: the timers, the frame's check flags, the kind's motion
// case from the stage's table (its control step, then its motion step), then the motion join. The other
// entries are the calls inside the cases that the empty routine can hand back to.
void stage_st081_motion_run(sh2_ctx *c, const stage_st081_tables &tables, stage_st081_entry e) {
    stage_kind_case k{};
    int16_t d = 0;
    unsigned r = 2;
    switch (e) {
    case STAGE_ST081_MOTION: break;
    case STAGE_ST081_STEP_360: d = 360, stage_table_case(tables.step, d, &k); goto first_r;
    case STAGE_ST081_STEP_640: d = 640, stage_table_case(tables.step, d, &k); goto first;
    case STAGE_ST081_STEP_688: d = 688, stage_table_case(tables.step, d, &k); goto second;
    case STAGE_ST081_STEP_816: d = 816, stage_table_case(tables.step, d, &k); goto first_r;
    case STAGE_ST081_STEP_976: d = 976, stage_table_case(tables.step, d, &k); goto second;
    }
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DBEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DC4u);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st081::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(tables.step, d, &k)) {
        GJUMP(c, step_at(d));
    }
first:
    r = step_first_reg(d);
    c->r[r] = k.first;
first_r:
    r = step_first_reg(d);
    c->r[4] = c->r[14];
    GCALL(c, c->r[r], step_at(d) + 6);
    if (k.second == 0) {
        stage_st081_motion_join(c);
        return;
    }
second:
    r = 5 - step_first_reg(d);
    c->r[r] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[r], step_at(d) + 12);
    stage_st081_motion_join(c);
}
