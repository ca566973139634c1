// The stage's actor routine, the handler of every actor: the task-state dispatch (set-up, running, the
// next state, removal), the set-up by kind, the running frame's upkeep (scaled sizes, the point gauge
// and its effect, the bounds, the hit-stop shake, the pad), the kind's control case, the step loop with
// each kind's reaction and motion steps and the end-of-step tail, and the frame's end (boxes, placement,
// the draw when on screen). One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = -1, R11 = 256 until the hit-stop part (1 from
// there on, the facing mask), and in the step loop R10 = the steps begun in this frame, R9 = 32, R8 = the
// event-mode byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609944C: the frame popped and a jump to the kernel's drawer with R4 + 16 (the draw returns to the
// routine's caller); 060994C4: R11 to R14 popped and a jump to R2; 060994CE: the frame popped, return.
SH2_SAME(0x0609944C, st021_060993F0)
SH2_SAME(0x060994C4, vs_06082E24)
SH2_SAME(0x060994CE, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st281::EMPTY;
constexpr uint32_t SETUP_KINDS = 85, KINDS = 84;  // the per-frame and step tables hold 84 kinds
constexpr uint32_t FREEZE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr int16_t SETUP_NONE = 878;  // the set-up case without a call
constexpr int16_t PRE_NONE = 1026;   // the per-frame case without a call

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216,      {286, st281::F_060A0828, 0},
    stage_kinds::SETUP_326, stage_kinds::SETUP_336,      {568, st281::F_0609E400, 0},
    stage_kinds::SETUP_588, {608, st281::F_0609D1A0, 0}, {648, st281::F_0609BB5C, 0},
    stage_kinds::SETUP_658, stage_kinds::SETUP_668,      {678, st281::F_06099BFC, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 296, 306, 316, 346, 356,
                               366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 578, 598,
                               618, 628, 638, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {320, st281::F_060A16E0, st281::F_060A1078},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {738, st281::F_0609FEF2, st281::F_0609FB64},
    stage_kinds::PRE_770,
    {802, st281::F_0609DF3C, st281::F_0609D9CA},
    {866, st281::F_0609CA04, st281::F_0609C35C},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {914, st281::F_0609B4B8, st281::F_0609AC7E},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 336, 352, 368, 536, 552, 568, 594, 610, 626, 642,
                             658, 674, 690, 706, 722, 754, 786, 818, 834, 850, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {344, st281::F_060A15AC, st281::F_060A1610},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {768, st281::F_0609FDF4, st281::F_0609FE68},
    stage_kinds::STEP_800,
    {832, st281::F_0609DE72, st281::F_0609DEDE},
    {896, st281::F_0609C938, st281::F_0609C9A6},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {944, st281::F_0609B38E, st281::F_0609B404},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 360,  376, 392, 560,
                              576, 592, 608, 624, 640, 656, 672, 688, 704,  720, 736, 752,
                              784, 816, 848, 864, 880, 960, 976, 992, 1008, 1024};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The removal's first pops (the rest at 060994C4).
constexpr sh2_saves LOWER_SAVES{10, 9, 8, SH2_PR, SH2_MACL};

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981FCu,
    E_STATES = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_568 = 0x06098524u,
    E_SETUP_658 = 0x06098582u,
    E_SETUP_R3 = 0x060985E4u,
    E_HEAD = 0x06098DF2u,
    E_DISPATCH = 0x06098E24u,
    E_STEP_216 = 0x06098F14u,
    E_STEP_296 = 0x06098F5Eu,
    E_STEP_360 = 0x06098FA8u,
    E_JOIN = 0x06099074u,
    E_STEP_624 = 0x060990AAu,
    E_STEP_688 = 0x060990ECu,
    E_STEP_752 = 0x06099126u,
    E_STEP_848 = 0x06099190u,
    E_STEP_912 = 0x060991CAu,
    E_STEP_960 = 0x060991FCu,
    E_STEP_1024 = 0x06099236u,
    E_MARK = 0x06099380u,
    E_MOVE = 0x060993B8u,
    E_END = 0x060993F0u,
    E_ADVANCE = 0x06099464u,
    E_REMOVE = 0x06099494u,
};

}  // namespace

// 060981FC: the actor routine, R4 = the actor: pushes R14 to R11, R14 = the actor, R12 = -1, R4 = the
// freeze byte's address, pushes R10.
// 0609820C: pushes R9, R8, PR and MACL and dispatches on the task state.
// 06098276: the set-up from the slot copy on (R0 = 196, R4 = the resource directory): the defaults, the
// kind's data from the directory, the kind's set-up case, the join, the next state.
// 06098524: set-up case 568 from its start; 06098582: case 658's delay slot (R4 = the actor), the join;
// 060985E4: a set-up case's call of the routine in R3, the join.
// 06098DF2: the step head (T = no hit-stop); 06098E24: the step table's read for the kind R0 (R1 = 84).
// 06098F14, 060990EC, 060991FC: a step case's first delay slot (R4 = the actor), its second call.
// 06098F5E, 06099126, 06099236: the slot before a step case, both its calls.
// 06098FA8, 06099190: a step case's second call, to R3 or R2; 060990AA, 060991CA: a step case's first
// call, to R3, then its second; 06099074: past a step case's calls, the end-of-step tail.
// 06099380: the animation-event mark (R3 = the frame counter), then the rest of the tail.
// 060993B8: the frame's displacement, then the counters and the next step or the frame's end.
// 060993F0: the frame's end (R3 = the box routine, R6 and R7 its blocks).
// 06099464: the next task state and the return; 06099494: the removal.
SH2_INNER(st281_actor, 0x060981FCu, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x060985E4u,
          0x06098DF2u, 0x06098E24u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u, 0x06099074u, 0x060990AAu,
          0x060990ECu, 0x06099126u, 0x06099190u, 0x060991CAu, 0x060991FCu, 0x06099236u, 0x06099380u,
          0x060993B8u, 0x060993F0u, 0x06099464u, 0x06099494u)
void st281_actor(sh2_ctx *c, uint32_t e) {
    stage_kind_case k{};
    int16_t d = 0;
    uint32_t s = 0, place_ret = 0;
    switch (e) {
    case E_START: break;
    case E_STATES: goto states;
    case E_SETUP: goto setup;
    case E_SETUP_568: d = 568, stage_table_case(TABLES.setup, d, &k), c->r[3] = k.first; goto setup_call;
    case E_SETUP_658: c->r[4] = c->r[14]; goto join;
    case E_SETUP_R3: d = 758; goto setup_call;
    case E_HEAD: goto head;
    case E_DISPATCH: goto dispatch;
    case E_STEP_216: c->r[4] = c->r[14], d = 216, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_296: d = 296, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_360: d = 360; goto step_second_r3;
    case E_JOIN: goto step_join;
    case E_STEP_624: d = 624, stage_table_case(TABLES.step, d, &k); goto step_first_r3;
    case E_STEP_688: c->r[4] = c->r[14], d = 688, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_752: d = 752, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_848: goto step_848;
    case E_STEP_912: d = 912, stage_table_case(TABLES.step, d, &k); goto step_first_r3;
    case E_STEP_960: c->r[4] = c->r[14], d = 960, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_1024: d = 1024, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_MARK: goto mark;
    case E_MOVE: goto move;
    case E_END: goto frame_end;
    case E_ADVANCE: goto advance;
    case E_REMOVE: goto remove;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    push(c, c->r[11]);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    push(c, c->r[10]);
states:
    push(c, c->r[9]);
    push(c, c->r[8]);
    push(c, c->pr);
    push(c, c->macl);
    c->r[11] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto scale;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are frozen.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098260u);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    c->r[4] = game::RES_DIR;
    c->r[0] = act::STATUS_OBJ;
    wr32(c->r[14] + c->r[0], c->r[13]);
setup:
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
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
    if (c->r[0] >= SETUP_KINDS) goto join;
    c->r[0] = rds16(st281::SETUP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto join;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st281::SETUP_BASE, d));
    c->r[3] = k.first;
setup_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st281::SETUP_BASE, d) + 6);
join:
    // The response word from the parameter block, the status (derived for a slot whose flag byte has
    // bit 7 set, else the player's), the next state.
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] >= 0)
        GCALL(c, game::F_0606F0E8, 0x06098676u);
    else
        GCALL(c, game::F_0606F474, 0x06098680u);
    goto advance;

    // State 1: the scaled sizes, then the upkeep unless the actors are frozen.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986A0u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986B4u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(FREEZE) != 0) {
        place_ret = 0x060986DEu;
        goto place;
    }

    // The point gauge: recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098716u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098746u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x06098750u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987B4u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987BEu);

    // The hit-stop shake, one side per frame.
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
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x0609881Cu);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's control case: its pending-reaction step and its command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= KINDS) goto budget;
    c->r[0] = rds16(st281::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto budget;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st281::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st281::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st281::PRE_BASE, d) + 12);
    }

    // The step budget: a step while the accumulator is below the cost (32 during an event, else by the
    // speed stat), the frame's end once it is not.
budget:
    c->r[10] = 0;
    c->r[9] = 32;
loop:
    c->r[4] = rd8(c->r[8]) != 0 ? c->r[9] : (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)sx16(c->r[4])) {
        wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
        c->r[3] = game::F_0606D782;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[7] = c->r[14] + act::BOXES;
        goto frame_end;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->t = rd16(c->r[14] + act::PAUSE) == 0;

    // One step: the timers, the frame's check bits, the kind's reaction and motion steps.
head:
    c->r[10] += 1;
    if (!c->t) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098E02u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098E0Au);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = KINDS;
dispatch:
    if (c->r[0] >= c->r[1]) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, 0x06098E30u);
        goto step_join;
    }
    c->r[0] = rds16(st281::STEP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st281::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
step_first_r3:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st281::STEP_BASE, d) + 6);
    if (k.second == 0) goto step_join;
step_second:
    c->r[3] = k.second;
step_second_r3:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st281::STEP_BASE, d) + 12);
    goto step_join;

    // Step case 848's second call, through R2.
step_848:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x06099194u);

    // The end-of-step tail: the check flags cleared, the frame's load, the animation-event mark, the
    // mirrored frame, the frame's displacement, the counters.
step_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099376u);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0) {
        c->r[3] = rds16(c->r[14] + act::FRAME_TIMER);
    mark:
        if (c->r[3] == 0 && rd16(c->r[14] + act::PAUSE) == 0) wr32(c->r[14] + act::CONTACT, c->r[12]);
    }
    if (rd8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto counters;
move:
    stage_frame_displace(c->r[14]);
counters:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's end: the boxes, then the sprite fields, the placement and the screen test.
frame_end:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    GCALL(c, c->r[3], 0x060993F8u);
    place_ret = 0x06099422u;
place:
    wr16(c->r[14] + act::FLIP, ((rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, place_ret);
    {
        const int32_t w = sh2_wide_x;
        const int32_t x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
        const int32_t y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
        if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) goto exit;
    }
    c->r[4] = c->r[14];
    st021_060993F0(c);
    return;

    // State 2 (and the end of the set-up): the next state.
advance:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the actor's three slot entries cleared, drawn once with pattern 0, its record freed.
remove:
    s = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + s, c->r[13]);
    wr32(k0::STORY_ACTORS + s, c->r[13]);
    wr32(k0::STORY_SUBTASKS + s, c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060994B6u);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, LOWER_SAVES);
    vs_06082E24(c);
    return;

exit:
    vs_0606A50A(c);
}

// 06099194: past step case 848's calls, the end-of-step tail (the code of 06099074).
SH2_SAME(0x06099194, st281_06099074)
