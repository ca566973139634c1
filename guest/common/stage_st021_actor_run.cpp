// ST021.BIN's actor routine past its shared pieces, run by each stage that holds its code at the same
// addresses with that stage's kind tables (guest/common/stage_st021_actor.h). The pieces it continues in
// are in guest/common/stage_st021_actor.cpp; the kind cases it does not know natively go to the computed
// address of the case in the stage's image.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the freeze
// countdown (1 from there on), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event phase byte's address.
#include "guest/common/stage_st021_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// guest/common/stage_st021_actor.cpp
void st021_06098582(sh2_ctx *c);
void st021_06099018(sh2_ctx *c);
void st021_06099194(sh2_ctx *c);
void st021_060993B8(sh2_ctx *c);
void st021_sub_step_load(sh2_ctx *c);

namespace {

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the reaction and motion tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up
constexpr int16_t SETUP_NONE = 878;                    // the set-up case that is only the common end
constexpr int16_t PRE_NONE = 1026;                     // the reaction case that is only the loop's start
constexpr uint32_t EVENT = k0::STORY_EVENT;

// The register of a reaction case's first call (its second takes the other of R2 and R3).
unsigned pre_first_reg(int16_t d) {
    return d == 188 || d == 220 || d == 252 ? 2 : 3;
}

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

}  // namespace

void stage_st021_actor_run(sh2_ctx *c, const stage_st021_tables &t, stage_st021_entry e) {
    stage_kind_case k{};
    int16_t d = 0;
    switch (e) {
    case STAGE_ST021_SETUP: break;
    case STAGE_ST021_RUNNING: goto running;
    case STAGE_ST021_PRE_R2:
        d = 252, stage_table_case(t.pre, d, &k);
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st021::PRE_BASE, d) + 6);
        goto pre_second;
    case STAGE_ST021_MERGE: goto merge;
    case STAGE_ST021_STEP_312: d = 312, stage_table_case(t.step, d, &k); goto step_first;
    case STAGE_ST021_STEP_720: d = 720, stage_table_case(t.step, d, &k); goto step_first;
    case STAGE_ST021_STEP_784: d = 784, stage_table_case(t.step, d, &k); goto step_first;
    case STAGE_ST021_STEP_944:
        c->r[4] = c->r[14], c->r[2] = t.empty;
        st021_06099194(c);
        return;
    case STAGE_ST021_STEP_1008: d = 1008, stage_table_case(t.step, d, &k); goto step_first;
    case STAGE_ST021_COUNTER: goto counter;
    }

    // The set-up case of the kind byte at R14 + R0, then the common end.
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st021::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(t.setup, d, &k)) GJUMP(c, case_at(st021::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st021::SETUP_BASE, d) + 6);
setup_end:
    st021_06098582(c);
    return;

    // Phase 1 past the horizontal scale: the vertical one, then the upkeep.
running:
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x06098654u);
    c->r[1] = c->r[14] + act::SCALE_Y;
    wr16(c->r[1], c->r[0]);
    c->r[3] = rds8(c->r[4]);
    if (c->r[3] != 0) goto display_exit;

    // The third point pair: recovery every 16 steps, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[2] = k0::F_0601B7A4;
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, c->r[2], 0x06098678u);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[3] = k0::F_0601B7A4;
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, c->r[3], 0x060986E4u);
        if (c->r[0] == 0) {
            c->r[3] = k0::F_060082B4;
            c->r[4] = 41;
            GCALL(c, c->r[3], 0x060986EEu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            c->r[3] = game::F_06077FFC;
            GCALL(c, c->r[3], 0x0609879Au);
        }
    }
    c->r[2] = game::F_0606D044;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060987A0u);

    // The freeze countdown and its shake, one side per frame.
    c->r[0] = act::PAUSE;
    c->r[3] = rds16(c->r[14] + c->r[0]);
    c->r[11] = 1;
    if ((int32_t)c->r[3] <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[3] -= 1;
        wr16(c->r[14] + act::PAUSE, c->r[3]);
        c->r[10] = rds8(c->r[14] + act::KNOCK_TIME);
        c->r[2] = c->r[10] & 0xFFu;
        if (c->r[3] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[2] - (c->r[2] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[2] >> 1));
    }

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[1] = game::F_0606CEA6;
        c->r[4] = c->r[14];
        GCALL(c, c->r[1], 0x06098822u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and move-input check.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st021::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(t.pre, d, &k)) GJUMP(c, case_at(st021::PRE_BASE, d));
    c->r[pre_first_reg(d)] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[pre_first_reg(d)], case_at(st021::PRE_BASE, d) + 6);
pre_second:
    if (k.second != 0) {
        c->r[5 - pre_first_reg(d)] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[5 - pre_first_reg(d)], case_at(st021::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed, or one sub-step a frame during an event.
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
    c->r[5] += 32;
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[3] = rd16(c->r[14] + act::PAUSE);
    c->r[10] += 1;
    if (c->r[3] != 0) {
        st021_sub_step_load(c);
        return;
    }
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DA6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DACu);
    c->r[3] = rds16(c->r[14] + act::INPUT_DELAY);
    if (c->r[3] != 0) goto kind_switch;
    c->r[3] = rds8(c->r[14] + act::FRAME_CHECK);
merge:
    wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | c->r[3]);
kind_switch:
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st021::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(t.step, d, &k)) GJUMP(c, case_at(st021::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st021::STEP_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st021::STEP_BASE, d) + 12);
    }
    st021_06099018(c);
    return;

    // The step counter at R14 + R0, masked with R2; then the next sub-step or the loop's exit.
counter:
    wr16(c->r[14] + c->r[0], (rd16(c->r[14] + c->r[0]) + 1) & c->r[2]);
    goto loop;

    // The frame's boxes, the flip bits, then the display step.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x0609939Cu);
display_exit:
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[4] = ((c->r[3] ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4;
    wr16(c->r[14] + act::FLIP, c->r[4]);
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    st021_060993B8(c);
}
