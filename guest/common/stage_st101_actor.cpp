// ST101.BIN's actor routine, the handler of every actor, which other stages hold at the same addresses
// with their own kind tables: the state dispatch (set-up, running, leaving, removal), the set-up by kind,
// the running frame's upkeep (scales, the third point pair and its effect, the bounds, the hold shake,
// the pad), the kind's per-frame pair from the second kind table, the sub-step loop with its motion cases
// from the third, the sub-step tail, the placement and the endings. One guest routine with many entries:
// one body, entered at a label. The tails that read no kind table are plain bodies under the model's
// names (every holder lists them with SH2_SAME rows); the other entries are each holder's own, run with
// its tables.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold shake
// (1 from there on, the facing mask), and from the budget on R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address.
#include "guest/common/stage_st101_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr int16_t SETUP_NONE = 878, PRE_NONE = 1026;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

using kind_case = stage_kind_case;

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x06098238u,
    E_DISPATCH_EXIT = 0x06098276u,
    E_SETUP_508 = 0x06098524u,
    E_SETUP_SLOT = 0x06098582u,
    E_SETUP_R3 = 0x060985E4u,
    E_LOOP = 0x06098E24u,
    E_DISPATCH = 0x06098E5Eu,
    E_STEP_R2 = 0x06098F5Eu,
    E_STEP_JOIN = 0x06098FA8u,
    E_SLOT_360 = 0x06098FE0u,
    E_SECOND_560 = 0x060990AAu,
    E_R2_624 = 0x060990ECu,
    E_R3_688 = 0x06099126u,
    E_CASE_800 = 0x06099194u,
    E_SECOND_848 = 0x060991CAu,
    E_R3_896 = 0x060991FCu,
    E_R2_960 = 0x06099236u,
    E_SECOND_1008 = 0x0609926Au,
    E_MARK = 0x060993B8u,
    E_DISPLACE = 0x060993F0u,
    E_PLACE = 0x0609944Cu,
    E_PLACE_Y = 0x06099482u,
    E_DRAW_R3 = 0x0609948Eu,
    E_ADVANCE = 0x060994A0u,
    E_REMOVE = 0x060994D0u,
};

}  // namespace

// 06098238: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 06098276: the state dispatch's way out for a state past 3: the epilogue, nothing else.
// 06098524: set-up case 508 from its start: its routine, then the common end.
// 06098582: set-up case 598 from its call's delay slot: R4 = the actor, then the common end (no call).
// 060985E4: set-up case 698's call of the routine in R3, then the common end.
// 06098E24: the sub-step loop head, R5 = the new budget accumulator.
// 06098E5E: the motion table's read for the kind in R0, its case, then the tail.
// 06098F5E: motion case 232's first call, to R2; then its second and the tail.
// 06098FA8: the close of a motion case: the tail from its first step.
// 06098FE0: motion case 360 from its first call's delay slot: R4 = the actor, the second call, the tail.
// 060990AA: motion case 560's second call, then the tail.
// 060990EC: motion case 624's second call, to R2; then the tail.
// 06099126: motion case 688's first call, to R3; then its second and the tail.
// 06099194: motion case 800 from its start.
// 060991CA: motion case 848's second call, then the tail.
// 060991FC: motion case 896's second call, to R3; then the tail.
// 06099236: motion case 960's first call, to R2; then its second and the tail.
// 0609926A: motion case 1008's second call, then the tail.
// 060993B8: the tail's contact mark, then the mirrored frame and the rest of the tail.
// 060993F0: the tail's new-frame displacement, R3 = the hold countdown, then the rest of the tail.
// 0609944C: the placement, R4 = the attribute word, R5 and R6 the position and animation blocks.
// 06099482: the placement's last bound, R0 = the screen Y against R2 = 480.
// 0609948E: the drawing exit past MACL, R3 = the drawer, R4 = the draw record.
// 060994A0: the next task state, then the epilogue.
// 060994D0: state 3: the actor's slot entries cleared, its draw record drawn with frame 0, its records
// freed.
void stage_st101_actor_run(sh2_ctx *c, const stage_kind_tables *t, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch ((entry_point)e) {
    case E_START: break;
    case E_DISPATCH_EXIT: goto exit;
    case E_SETUP_508: d = 508, stage_table_case(t->setup, d, &k), c->r[3] = k.first; goto setup_call;
    case E_SETUP_SLOT: c->r[4] = c->r[14]; goto setup_end;
    case E_SETUP_R3: d = 698; goto setup_call;
    case E_LOOP: goto loop_head;
    case E_DISPATCH: goto dispatch;
    case E_STEP_R2: d = 232, stage_table_case(t->step, d, &k), c->r[3] = c->r[2]; goto step_first_call;
    case E_STEP_JOIN: goto tail;
    case E_SLOT_360: d = 360, stage_table_case(t->step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_SECOND_560: d = 560, stage_table_case(t->step, d, &k); goto step_second;
    case E_R2_624: d = 624, stage_table_case(t->step, d, &k), c->r[3] = c->r[2]; goto step_second_call;
    case E_R3_688: d = 688, stage_table_case(t->step, d, &k); goto step_first_call;
    case E_CASE_800: d = 800, stage_table_case(t->step, d, &k); goto step_first;
    case E_SECOND_848: d = 848, stage_table_case(t->step, d, &k); goto step_second;
    case E_R3_896: d = 896, stage_table_case(t->step, d, &k); goto step_second_call;
    case E_R2_960: d = 960, stage_table_case(t->step, d, &k), c->r[3] = c->r[2]; goto step_first_call;
    case E_SECOND_1008: d = 1008, stage_table_case(t->step, d, &k); goto step_second;
    case E_MARK: goto mark;
    case E_DISPLACE: goto displace;
    case E_PLACE: goto place;
    case E_PLACE_Y: goto place_y;
    case E_DRAW_R3: goto draw_r3;
    case E_ADVANCE: goto advance;
    case E_REMOVE: goto remove;
    }
    push_saves(c, st101::SAVES_06098238);
    c->r[14] = c->r[4];
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1: goto running;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(HELD) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098294u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[0] = rds16(st101::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(t->setup, d, &k)) GJUMP(c, case_at(st101::SETUP_BASE, d));
    c->r[3] = k.first;
setup_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st101::SETUP_BASE, d) + 6);

    // The common end of the set-up: the response word, the attributes (a computer's or a player's).
setup_end:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x060986B4u);
    else
        GCALL(c, game::F_0606F0E8, 0x060986BEu);
    goto advance;

    // State 1: the scales.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986D4u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986ECu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);

    // The third point pair, unless the actors are held: the recovery every 16 counts, or below zero the
    // effect every 24.
    if (rds8(HELD) == 0) {
        c->r[4] = rds16(c->r[14] + act::TICKS);
        c->r[3] = rds16(c->r[14] + act::STUN);
        if ((int32_t)c->r[3] >= 0) {
            c->r[1] = c->r[4];
            c->r[0] = 16;
            GCALL(c, k0::F_0601B7A4, 0x06098710u);
            if (c->r[0] == 0) stage_gauge_regen(c);
        } else {
            c->r[1] = c->r[4];
            c->r[0] = 24;
            GCALL(c, k0::F_0601B7A4, 0x0609877Cu);
            if (c->r[0] == 0) {
                c->r[4] = 41;
                GCALL(c, k0::F_060082B4, 0x06098786u);
                c->r[4] = game::SPAWN_REQUEST;
                stage_gauge_request(c->r[4], c->r[14]);
                GCALL(c, game::F_06077FFC, 0x06098832u);
            }
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098838u);

    // The hold shake, one side per frame.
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
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x060988BAu);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command step.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto budget;
    c->r[0] = rds16(st101::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto budget;
    if (!stage_table_case(t->pre, d, &k)) GJUMP(c, case_at(st101::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st101::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st101::PRE_BASE, d) + 12);
    }

    // The budget: a sub-step while the accumulator is below the threshold (by the speed, or 32 during an
    // event), else the frame's boxes and the placement.
budget:
    c->r[10] = c->r[13];
    c->r[9] = 32;
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] < (int32_t)c->r[2]) {
        c->r[5] += 32;
        goto loop_head;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x06098D1Eu);
    goto flip;

    // One sub-step: the accumulator, the timers, the frame's check flags, the kind's checks and motion.
loop_head:
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098E3Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098E46u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
dispatch:
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[0] = rds16(st101::STEP_CASES + 2 * c->r[0]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(t->step, d, &k)) GJUMP(c, case_at(st101::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
step_first_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st101::STEP_BASE, d) + 6);
    if (k.second == 0) goto tail;
step_second:
    c->r[3] = k.second;
step_second_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st101::STEP_BASE, d) + 12);

    // The tail: the check flags cleared, the frame reloaded, the contact mark, the mirrored frame, the
    // new frame's displacement, then the next sub-step or the end of the frame.
tail:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060993AAu);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0) {
    mark:
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
            wr32(c->r[14] + act::CONTACT, c->r[12]);
    }
    if (rd8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[3] = rds16(c->r[14] + act::PAUSE);
    displace:
        if (c->r[3] == 0) stage_frame_displace(c->r[14]);
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] < (int32_t)c->r[2]) {
        c->r[5] += 32;
        goto loop_head;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x06099440u);
flip:
    c->r[4] = ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The placement: the attribute word, the frame and the colour into the draw record, the screen
    // position, and the drawing inside the screen widened by the margin on every side but the bottom.
place:
    wr16(c->r[14] + act::FLIP, c->r[4]);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099462u);
    w = sh2_wide_x;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(x > -64 - w && x < 384 + w && y > -64 - w)) goto exit;
    c->r[0] = (uint32_t)y;
    c->r[2] = 480;
place_y:
    if ((int32_t)c->r[0] >= (int32_t)c->r[2]) goto exit;
    c->macl = pop(c);
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
draw_r3:
    pop_saves(c, st101::SAVES_0609948E);
    GJUMP(c, c->r[3]);

    // State 2 (and the end of the set-up): the next state.
advance:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the removal.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060994EAu);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st101::SAVES_06098238);
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st101::SAVES_06098238);
    RTS(c);
}

// The tails that read no kind table, entered through every holder's SH2_SAME rows.
// 06098276: the state dispatch's way out for a state past 3: the epilogue, nothing else.
void st101_06098276(sh2_ctx *c) {
    stage_st101_actor_run(c, nullptr, E_DISPATCH_EXIT);
}
// 06098582: set-up case 598 from its call's delay slot: R4 = the actor, then the common end (no call).
void st101_06098582(sh2_ctx *c) {
    stage_st101_actor_run(c, nullptr, E_SETUP_SLOT);
}
// 0609944C: the placement, R4 = the attribute word, R5 and R6 the position and animation blocks.
void st101_0609944C(sh2_ctx *c) {
    stage_st101_actor_run(c, nullptr, E_PLACE);
}
// 06099482: the placement's last bound, R0 = the screen Y against R2 = 480.
void st101_06099482(sh2_ctx *c) {
    stage_st101_actor_run(c, nullptr, E_PLACE_Y);
}
// 0609948E: the drawing exit past MACL, R3 = the drawer, R4 = the draw record.
void st101_0609948E(sh2_ctx *c) {
    stage_st101_actor_run(c, nullptr, E_DRAW_R3);
}
// 060994A0: the next task state, then the epilogue.
void st101_060994A0(sh2_ctx *c) {
    stage_st101_actor_run(c, nullptr, E_ADVANCE);
}
// 060994D0: state 3: the actor's slot entries cleared, its draw record drawn with frame 0, its records
// freed.
void st101_060994D0(sh2_ctx *c) {
    stage_st101_actor_run(c, nullptr, E_REMOVE);
}
// 060994FE: the removal's last pops: R10 to R14, then on to the routine in R2 (PR and R4 kept).
void st101_060994FE(sh2_ctx *c) {
    for (int r = 10; r <= 14; ++r) c->r[r] = pop(c);
    GJUMP(c, c->r[2]);
}
