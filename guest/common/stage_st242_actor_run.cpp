// ST242.BIN's actor routine at its three kind switches, run by each stage that holds its code at the same
// addresses with that stage's kind tables (guest/common/stage_st242_actor.h): the set-up case and its
// common end, the running frame's upkeep (the third point value and its effect, the bounds, the shake, the
// pad) with the per-frame case, and the motion case of a sub-step. The kind cases a table does not know
// go to the computed address of the case in the stage's image.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the shake (1 from
// there on).
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_st242_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SETUP_KINDS = 85, KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878;               // the set-up case that is only the common end
constexpr int16_t PRE_NONE = 1026;                // the per-frame case that is only the loop's start

// A case's calls: the first returns to start + 6, the second to start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The set-up case of displacement d (the kind's routine, returning to the case's start + 6), then the
// common end with R0 = 208.
void setup_case(sh2_ctx *c, const stage_kind_tables &t, int16_t d) {
    stage_kind_case k{};
    if (d != SETUP_NONE) {
        if (!stage_table_case(t.setup, d, &k)) GJUMP(c, case_at(st242::SETUP_BASE, d));
        c->r[3] = k.first;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st242::SETUP_BASE, d) + 6);
    }
    c->r[0] = act::PARAMS;
    st242_060985E4(c);
}

// The per-frame case of displacement d (its calls with R4 = the actor, the first through R3, the second
// through R2), then the sub-step loop.
void pre_case(sh2_ctx *c, const stage_kind_tables &t, int16_t d) {
    stage_kind_case k{};
    if (d != PRE_NONE) {
        if (!stage_table_case(t.pre, d, &k)) GJUMP(c, case_at(st242::PRE_BASE, d));
        c->r[3] = k.first;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st242::PRE_BASE, d) + 6);
        if (k.second != 0) {
            c->r[2] = k.second;
            c->r[4] = c->r[14];
            GCALL(c, c->r[2], case_at(st242::PRE_BASE, d) + 12);
        }
    }
    stage_st242_sub_steps(c);
}

// The motion case of displacement d (its calls with R4 = the actor), then the sub-step's rest with
// R0 = 273.
void motion_case(sh2_ctx *c, const stage_kind_tables &t, int16_t d) {
    stage_kind_case k{};
    if (!stage_table_case(t.step, d, &k)) GJUMP(c, case_at(st242::STEP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st242::STEP_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st242::STEP_BASE, d) + 12);
    }
    st242_06098F14(c);
}

// Motion case d past its first call: its second call (the routine the case loads into R2) returning to
// the case's start + 12, then the sub-step's rest.
void motion_last_call(sh2_ctx *c, const stage_kind_tables &t, int16_t d) {
    stage_kind_case k{};
    if (!stage_table_case(t.step, d, &k) || k.second == 0) GJUMP(c, case_at(st242::STEP_BASE, d) + 6);
    c->r[2] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st242::STEP_BASE, d) + 12);
    st242_06098F14(c);
}

// 0609820C: the set-up past the state-0 stores (R0 = 170, R3 = 8, R4 = the resource directory): the
// field defaults, the kind's pattern, animation and box tables from its directory entry, then the set-up
// case of the kind and the common end.
void setup(sh2_ctx *c, const stage_kind_tables &t) {
    wr16(c->r[14] + c->r[0] + 2, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, c->r[3]);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[4] += 16 * c->r[0];
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 0));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    if (c->r[0] >= SETUP_KINDS) {
        c->r[0] = act::PARAMS;
        st242_060985E4(c);
        return;
    }
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st242::SETUP_CASES + c->r[1]);
    setup_case(c, t, (int16_t)c->r[0]);
}

// 0609864E: the running frame past the scale products, R4 = the sub-step counter, R0 = 250: the third
// point value's recovery or effect, the bounds, the shake, the pad, the per-frame case of the kind, then
// the sub-step loop.
void running(sh2_ctx *c, const stage_kind_tables &t) {
    c->r[3] = rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x0609865Cu);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986C8u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986D2u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x0609877Eu);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098784u);

    // The shake while the hit freeze counts down, one side per frame.
    c->r[11] = 1;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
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

    // The pad, outside scenes and for actors that have one.
    c->r[8] = k0::STORY_EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098806u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's per-frame case.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= KINDS) {
        stage_st242_sub_steps(c);
        return;
    }
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st242::PRE_CASES + c->r[1]);
    pre_case(c, t, (int16_t)c->r[0]);
}

}  // namespace

void stage_st242_actor_run(sh2_ctx *c, const stage_kind_tables &t, stage_st242_entry e) {
    switch (e) {
    case STAGE_ST242_SETUP: setup(c, t); return;
    case STAGE_ST242_SETUP_688: setup_case(c, t, 688); return;
    case STAGE_ST242_RUNNING: running(c, t); return;
    case STAGE_ST242_PRE_188: pre_case(c, t, 188); return;
    case STAGE_ST242_STEP:
        c->r[0] = rds16(st242::STEP_CASES + c->r[1]);
        motion_case(c, t, (int16_t)c->r[0]);
        return;
    case STAGE_ST242_STEP_688_SLOT:  // the delay slot: R4 = the actor, then the second call
        c->r[4] = c->r[14];
        motion_last_call(c, t, 688);
        return;
    case STAGE_ST242_STEP_864: motion_last_call(c, t, 864); return;
    case STAGE_ST242_STEP_976: motion_case(c, t, 976); return;
    case STAGE_ST242_STEP_976_SLOT:
        c->r[4] = c->r[14];
        motion_last_call(c, t, 976);
        return;
    }
}
