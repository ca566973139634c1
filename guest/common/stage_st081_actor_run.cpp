// ST081.BIN's actor routine between its shared pieces (guest/common/stage_st081_actor.cpp): the set-up by
// kind and the running frame's upkeep (scales, the gauge pair and its effect, the bounds, the shake, the
// pad, the kind's reaction pair), run by each stage that holds the routine with its own set-up and
// reaction tables. Registers: R14 = the actor, R13 = 0, R12 = -1, R11 = 0x100 until the shake (1 from
// there on), R8 = the event-mode byte's address from the pad on.
#include "guest/common/records.h"
#include "guest/common/stage_st081_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SETUP_KINDS = 85, PRE_KINDS = 84;
constexpr int16_t SETUP_NONE = 878;  // the set-up case that is the join itself
constexpr int16_t PRE_NONE = 1026;   // the reaction case that is the sub-step loop itself

// The reaction cases that load their first routine into R2 (the others R3; the second goes through the
// other register).
const int16_t PRE_R2_FIRST[] = {188, 220, 252, 304, 336, 368, 400, 552, 584, 594, 626,  658,
                                690, 722, 754, 786, 818, 850, 882, 914, 946, 978, 1010, 1020};

uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

unsigned pre_first_reg(int16_t d) {
    for (int16_t r2 : PRE_R2_FIRST)
        if (r2 == d) return 2;
    return 3;
}

}  // namespace

void stage_st081_frame_run(sh2_ctx *c, const stage_st081_frame &t, stage_st081_frame_entry e) {
    stage_kind_case k{};
    int16_t d = 0;
    unsigned r1 = 3;
    switch (e) {
    case STAGE_ST081_SETUP: break;
    case STAGE_ST081_SETUP_638:
        c->r[3] = t.empty;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st081::SETUP_BASE, 638) + 6);
        goto setup_join;
    case STAGE_ST081_SETUP_728:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st081::SETUP_BASE, 728) + 6);
        goto setup_join;
    case STAGE_ST081_RUNNING: goto running;
    }

    // The type switch, from the directory entry's animation table in R2.
    wr32(c->r[14] + act::ANIM, c->r[2]);
    c->r[3] = 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + c->r[3] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_join;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st081::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_join;
    if (!stage_table_case(t.setup, d, &k)) GJUMP(c, case_at(st081::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st081::SETUP_BASE, d) + 6);

    // The join: the parameter word and the attributes (a computer's or a player's), then state 1.
setup_join:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, t.ret_cpu);
    else
        GCALL(c, game::F_0606F0E8, t.ret_player);
    GJUMP(c, st081::F_06099420);

    // State 1: the scales (MACL = +170 x +164, R3 = the divider), then the upkeep unless frozen.
running:
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x06098654u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, t.ret_scale_y);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(k0::STORY_PAUSE) != 0) {
        c->r[0] = act::FACING;
        c->r[6] = c->r[14];
        GJUMP(c, st081::F_060993B8);
    }

    // The gauge pair: the refill every 16 ticks, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, t.ret_regen);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, t.ret_drain);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, t.ret_sound);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, t.ret_spawn);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, t.ret_bounds);

    // The shake, one side per frame.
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

    // The pad, outside events and for actors that have one.
    c->r[8] = k0::STORY_EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, t.ret_pad);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= PRE_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st081::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(t.pre, d, &k)) GJUMP(c, case_at(st081::PRE_BASE, d));
    r1 = pre_first_reg(d);
    c->r[r1] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st081::PRE_BASE, d) + 6);
    if (k.second != 0) {
        r1 = 5 - pre_first_reg(d);
        c->r[r1] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[r1], case_at(st081::PRE_BASE, d) + 12);
    }

    // The frame's second half from 06098C76.
loop_start:
    stage_st081_sub_steps(c);
}
