// ST043.BIN's actor routine past its shared pieces, run by each stage that holds its code at the same
// addresses with that stage's kind tables (guest/common/stage_st043_actor.h). The pieces it continues in
// (the set-up's end, the drawing, the next state, the release) are in guest/common/stage_st043.cpp; the
// kind cases it does not know natively go to the computed address of the case in the stage's image.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hit shake
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address.
#include "guest/common/stage_st043_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// guest/common/stage_st043.cpp
void stage_st043_setup_end(sh2_ctx *c);
void st043_060993F0(sh2_ctx *c);
void st043_0609945C(sh2_ctx *c);
void st043_0609948C(sh2_ctx *c);

namespace {

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr int16_t SETUP_NONE = 878;    // the set-up case that is only the common end
constexpr int16_t PRE_NONE = 1026;     // the reaction case that is only the loop's start
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

}  // namespace

void stage_st043_actor_run(sh2_ctx *c, const stage_st043_tables &t, stage_st043_entry e) {
    stage_kind_case k{};
    int16_t d = 0;
    switch (e) {
    case STAGE_ST043_START: break;
    case STAGE_ST043_STATES: goto states;
    case STAGE_ST043_SETUP: goto setup;
    case STAGE_ST043_SETUP_578: d = 578, c->r[3] = t.empty; goto setup_call;
    case STAGE_ST043_LOOP_STAT: goto loop_stat;
    case STAGE_ST043_ACTION: goto action;
    case STAGE_ST043_DISPATCH: goto dispatch;
    case STAGE_ST043_ARM_END: goto arm_end;
    case STAGE_ST043_ARM_296: d = 296, stage_table_case(t.step, d, &k); goto step_second;
    case STAGE_ST043_ARM_376: d = 376, stage_table_case(t.step, d, &k); goto step_first;
    case STAGE_ST043_ARM_576: c->r[4] = c->r[14], d = 576, stage_table_case(t.step, d, &k); goto step_second;
    case STAGE_ST043_ARM_R4: c->r[4] = c->r[14]; goto arm_end;
    case STAGE_ST043_ARM_752: d = 752, stage_table_case(t.step, d, &k); goto step_second;
    case STAGE_ST043_ARM_864: d = 864, stage_table_case(t.step, d, &k); goto step_first;
    case STAGE_ST043_ARM_864_R4:
        c->r[4] = c->r[14], d = 864, stage_table_case(t.step, d, &k);
        goto step_second;
    case STAGE_ST043_ARM_1024: d = 1024, stage_table_case(t.step, d, &k); goto step_second;
    case STAGE_ST043_CONTACT: goto contact;
    case STAGE_ST043_MOVE: goto move;
    }
    push_saves(c, st043::SAVES_060981F4);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
states:
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: goto state_step;
    case 3: goto release;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098264u);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    c->r[4] = game::RES_DIR;
setup:
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[4] += 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[0] = rds16(st043::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(t.setup, d, &k)) GJUMP(c, case_at(st043::SETUP_BASE, d));
    c->r[3] = k.first;
setup_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st043::SETUP_BASE, d) + 6);
setup_end:
    stage_st043_setup_end(c);
    return;

    // State 1: the two scales, then the upkeep unless the world is held.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098690u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986A8u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(HELD) != 0) goto draw;

    // The gauge: recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986CCu);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098738u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x06098742u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987EEu);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987F4u);

    // The hit shake, one side per frame.
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    c->r[11] = 1;
    if ((int32_t)c->r[3] <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[3] -= 1;
        wr16(c->r[14] + act::PAUSE, c->r[3]);
        c->r[2] = rd8(c->r[14] + act::KNOCK_TIME);
        if (c->r[3] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[2] - (c->r[2] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[2] >> 1));
    }

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098876u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command step.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto budget;
    c->r[0] = rds16(st043::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto budget;
    if (!stage_table_case(t.pre, d, &k)) GJUMP(c, case_at(st043::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st043::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st043::PRE_BASE, d) + 12);
    }

    // The sub-step budget: the threshold by the speed, or one sub-step a frame during an event.
budget:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0) {
        c->r[4] = c->r[9];
        goto compare;
    }
loop_stat:
    c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
compare:
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)sx16(c->r[4])) goto boxes;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;

    // One sub-step: the timers, the frame's check flags, the kind's checks and motion.
action:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DFAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098E00u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON, stage_table_case(t.step, d, &k);
        goto step_first;
    }
dispatch:
    c->r[0] = rds16(st043::STEP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (!stage_table_case(t.step, d, &k)) GJUMP(c, case_at(st043::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st043::STEP_BASE, d) + 6);
    if (k.second == 0) goto arm_end;
step_second:
    c->r[3] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st043::STEP_BASE, d) + 12);

    // The frame step: the frame's load, the contact mark, the mirrored frame, the frame's movement.
arm_end:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099366u);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[2] = rds16(c->r[14] + act::PAUSE);
    contact:
        if (c->r[2] == 0) wr32(c->r[14] + act::CONTACT, c->r[12]);
    }
    if (rds8(c->r[14] + act::FACING) & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto counters;
    c->r[0] = act::X;
    c->r[2] = rds8(c->r[14] + act::FRAME_DX) << 16;
move:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[2]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
counters:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, then the flip bits, the draw record, the placement and the visibility test.
boxes:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993F0u);
draw:
    st043_060993F0(c);
    return;

    // State 2 (and the end of the set-up): the next state.
state_step:
    st043_0609945C(c);
    return;

    // State 3: the release.
release:
    st043_0609948C(c);
    return;

exit:
    pop_saves(c, st043::SAVES_060981F4);
    RTS(c);
}
