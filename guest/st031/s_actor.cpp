// The stage's actor routine, the handler of every actor: the task states (set-up, running, leaving,
// removal), the set-up by kind, the running frame's upkeep (scale factors, the third point pair and its
// effect, the bounds, the hold timer's shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop, the boxes, the drawing and the removal. One guest routine with many entries: one body,
// entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold timer's
// step (1 from there on), and in the sub-step loop R10 = the sub-steps begun in this frame, R9 = 32,
// R8 = the event-mode byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EMPTY = st031::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the pre-step and sub-step tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;                  // the sub-step case of kinds 84 and up
constexpr uint32_t PAUSE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,       {196, st031::F_0609B9C4, 0}, {206, st031::F_0609C260, 0},
    stage_kinds::SETUP_216,       {246, st031::F_0609C9F4, 0}, {256, st031::F_0609D080, 0},
    stage_kinds::SETUP_326,       stage_kinds::SETUP_336,      {568, st031::F_0609959C, 0},
    stage_kinds::SETUP_588,       stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
    {746, EMPTY, 0, 0x0609858Au},
};
const int16_t SETUP_EMPTY[] = {226, 236, 266, 276, 286, 296, 306, 316, 346, 356, 366, 376, 386,
                               396, 406, 508, 518, 528, 538, 548, 558, 578, 598, 608, 618, 628,
                               638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NO_CALL = 652, SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    {188, st031::F_0609BE36, st031::F_0609BA6A},
    {204, st031::F_0609C52A, st031::F_0609C2F6},
    stage_kinds::PRE_220,
    {268, st031::F_0609CAE0, 0},
    {278, st031::F_0609D1B8, 0},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {738, st031::F_0609B08E, st031::F_0609AD00},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {584, 1010, 1020};
const int16_t PRE_TWICE[] = {236, 252, 288, 304, 320, 336, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NO_CALL = 246, PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    {200, st031::F_0609BA06, st031::F_0609BA48},
    {216, st031::F_0609C26E, st031::F_0609C2BC},
    stage_kinds::STEP_232,
    {280, st031::F_0609CA02, st031::F_0609CA46},
    {296, st031::F_0609D09E, st031::F_0609D0E2},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {768, st031::F_0609AF90, st031::F_0609B004},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {248, 264, 312, 328, 344, 360, 376, 392, 560,  576, 592, 608,
                              624, 640, 656, 672, 688, 704, 720, 736, 752,  784, 816, 832,
                              848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981A8u,
    E_SETUP = 0x0609820Cu,
    E_SETUP_DIR = 0x06098276u,
    E_SETUP_NONE = 0x06098524u,
    E_SETUP_746 = 0x06098582u,
    E_RUNNING = 0x0609864Eu,
    E_PRE_NONE = 0x0609895Au,
    E_MERGE = 0x06098DB8u,
    E_STEP_296 = 0x06098F14u,
    E_STEP_376 = 0x06098F5Eu,
    E_STEP_560 = 0x06099018u,
    E_STEP_656 = 0x06099074u,
    E_STEP_704 = 0x060990AAu,
    E_STEP_768 = 0x060990ECu,
    E_STEP_832 = 0x06099126u,
    E_STEP_928 = 0x06099190u,
    E_STEP_944 = 0x06099194u,
    E_STEP_992 = 0x060991CAu,
    E_STEP_1040 = 0x060991FCu,
    E_STEP_END = 0x06099336u,
    E_LOOP = 0x06099380u,
    E_PLACE = 0x060993B8u,
    E_DRAW = 0x060993F0u,
    E_ADVANCE = 0x06099410u,
    E_REMOVE = 0x06099440u,
    E_REMOVE_2 = 0x0609944Cu,
    E_EXIT = 0x0609947Au,
};

}  // namespace

// 060981A8: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the set-up: the sprite object's defaults, the field defaults, the kind's directory entry,
// the kind's set-up case, then the parameter word, the attributes and state 1.
// 06098276: the set-up from the frame box store (R0 = its offset, R4 + R3 = the directory entry).
// 06098524: a set-up case without a call: R4 = the actor, then the common end.
// 06098582: a set-up case calling the interpreted kind routine, then the common end.
// 0609864E: the vertical scale (R3 x scale / 256), then the running frame's upkeep and the pre-step.
// 0609895A: a pre-step case without a call: R4 = the actor, then the sub-step loop.
// 06098DB8: a sub-step: the frame's check flags merged while the input delay R3 is 0, the kind's
// sub-step case, the sub-step end.
// 06098F14: a sub-step case's second call, to R3; then the sub-step end.
// 06098F5E: a sub-step case's call of R3, then of the interpreted routine.
// 06099018: a sub-step case's second call, of the interpreted routine.
// 06099074: a sub-step case calling the interpreted routine twice.
// 060990AA: a sub-step case's second call, of the interpreted routine.
// 060990EC: a sub-step case's second call, to R3 (kind E's motion step).
// 06099126: a sub-step case's call of R2, then of the interpreted routine.
// 06099190: a sub-step case past its calls: the sub-step end.
// 06099194: a sub-step case calling the interpreted routine twice.
// 060991CA: a sub-step case's second call, of the interpreted routine.
// 060991FC: one call of the interpreted routine, then the sub-step end.
// 06099336: the end of a sub-step: the contact word -1 when T, the mirrored frame, the displacement.
// 06099380: the head of the sub-step loop: the reaction cleared, the tick counter, the budget test.
// 060993B8: the sprite's placement, R4 = the flip bits, R5 = the position block, R6 = the animation
// block: drawn only near the visible area.
// 060993F0: the last screen test on R0 = the screen Y, then the drawing with the frame popped.
// 06099410: the next task state, then the common return.
// 06099440: state 3: the actor's slot entries cleared, its sprite drawn with pattern 0, its records freed.
// 0609944C: the removal from the slot tables' clearing, R0 = the panel table, R3 = the actor table,
// R4 = 4 x slot.
// 0609947A: the common return: pops MACL, PR, R8 and R9, then 06099482.
SH2_INNER(st031_actor, 0x060981A8u, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu,
          0x0609895Au, 0x06098DB8u, 0x06098F14u, 0x06098F5Eu, 0x06099018u, 0x06099074u, 0x060990AAu,
          0x060990ECu, 0x06099126u, 0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099336u,
          0x06099380u, 0x060993B8u, 0x060993F0u, 0x06099410u, 0x06099440u, 0x0609944Cu, 0x0609947Au)
void st031_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    bool t = false;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup;
    case E_SETUP_DIR: goto setup_dir;
    case E_SETUP_NONE: goto setup_none;
    case E_SETUP_746: d = 746, stage_table_case(TABLES.setup, d, &k); goto setup_call;
    case E_RUNNING: goto running;
    case E_PRE_NONE: goto pre_none;
    case E_MERGE: goto merge;
    case E_STEP_296: d = 296, k = {d, 0, c->r[3]}; goto step_second;
    case E_STEP_376: d = 376, k = {d, c->r[3], EMPTY}; goto step_first_r3;
    case E_STEP_560: d = 560, k = {d, 0, EMPTY}; goto step_second;
    case E_STEP_656: d = 656, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_704: d = 704, k = {d, 0, EMPTY}; goto step_second;
    case E_STEP_768: d = 768, k = {d, 0, c->r[3]}; goto step_second;
    case E_STEP_832:
        d = 832, k = {d, EMPTY, EMPTY};
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st031::STEP_BASE, d) + 6);
        goto step_second;
    case E_STEP_928: goto step_end;
    case E_STEP_944: d = 944, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_992: d = 992, k = {d, 0, EMPTY}; goto step_second;
    case E_STEP_1040: d = 1050, k = {d, 0, EMPTY}; goto step_second;
    case E_STEP_END: t = c->t; goto substep_end;
    case E_LOOP: goto loop_head;
    case E_PLACE: goto place;
    case E_DRAW: goto draw;
    case E_ADVANCE: goto advance;
    case E_REMOVE: goto remove;
    case E_REMOVE_2: goto remove_2;
    case E_EXIT: goto exit;
    }
    push_saves(c, st031::SAVES_060981A8);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = PAUSE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the pause byte is set.
    if (rds8(c->r[4]) != 0) goto exit;
setup:
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098214u);
    stage_actor_defaults(c);
    c->r[3] = 16 * rd8(c->r[14] + act::KIND);
    c->r[4] = game::RES_DIR;
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + c->r[3]));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + c->r[3] + 4));
    c->r[0] = act::BOXES;
setup_dir:
    wr32(c->r[14] + c->r[0], rd32(c->r[4] + c->r[3] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st031::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (d == SETUP_NO_CALL) goto setup_none;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st031::SETUP_BASE, d));
setup_call:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], k.ret1 != 0 ? k.ret1 : case_at(st031::SETUP_BASE, d) + 6);
    goto setup_end;
setup_none:
    c->r[4] = c->r[14];
setup_end:
    c->r[0] = act::PARAMS;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x06098624u);
    else
        GCALL(c, game::F_0606F0E8, 0x0609862Eu);
    goto advance;

    // State 1: the scale products, then the upkeep.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098644u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->r[3] = rds16(c->r[14] + act::STRETCH_Y);
running:
    c->macl = (uint32_t)((int32_t)sx16(c->r[3]) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 0x100;
    GCALL(c, k0::F_0601B6A0, 0x0609865Cu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(PAUSE) != 0) goto hand_over;

    // The third point pair: recovery every 16 steps, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098680u);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986ECu);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986F6u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987A2u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987A8u);

    // The hold timer and its shake, one side per frame.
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
        GCALL(c, game::F_0606CEA6, 0x0609882Au);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's pre-step pair.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st031::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (d == PRE_NO_CALL) goto pre_none;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st031::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st031::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st031::PRE_BASE, d) + 12);
    }
    goto loop_start;
pre_none:
    c->r[4] = c->r[14];

    // The sub-step loop: the budget by the speed stat, or one sub-step a frame during an event.
loop_start:
    c->r[8] = EVENT;
    c->r[10] = c->r[13];
    c->r[9] = 32;
    goto loop_test;
loop_head:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
loop_test:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto loop_exit;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) {
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, game::F_0606D6DE, 0x0609931Au);
        goto substep_tail;
    }
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DAEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DB4u);
    c->r[3] = rds16(c->r[14] + act::INPUT_DELAY);
merge:
    if (c->r[3] == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st031::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st031::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
step_first_r3:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st031::STEP_BASE, d) + 6);
    if (k.second == 0) goto step_end;
    if (d == 296 || d == 768) c->r[3] = k.second;
step_second:
    if (d == 296 || d == 768) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st031::STEP_BASE, d) + 12);
    } else {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st031::STEP_BASE, d) + 12);
    }
step_end:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609931Au);
substep_tail:
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        t = rd16(c->r[14] + act::PAUSE) == 0;
    substep_end:
        if (t) wr32(c->r[14] + act::CONTACT, c->r[12]);
    }
    if (rds8(c->r[14] + act::FACING) & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        stage_frame_displace(c->r[14]);
    }
    goto loop_head;

    // The frame's boxes, the flip bits, then the sprite's placement and the drawing.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[2]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993A4u);
hand_over:
    c->r[4] = (rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
place:
    wr16(c->r[14] + act::FLIP, c->r[4] << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x060993D8u);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    w = sh2_wide_x;
    if (!(x > -64 - w && x < 384 + w && y > -64 - w)) goto exit;
    c->r[0] = (uint32_t)y;
draw:
    if ((int32_t)c->r[0] >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st031::SAVES_060981A8);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
advance:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the removal.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    c->r[3] = k0::STORY_ACTORS;
    c->r[0] = k0::STORY_PANEL_TABLE;
remove_2:
    wr32(c->r[0] + c->r[4], c->r[13]);
    wr32(c->r[3] + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099462u);
    c->r[4] = c->r[14];
    pop_saves(c, st031::SAVES_060981A8);
    GJUMP(c, k0::F_060093FA);

exit:
    pop_saves(c, st031::SAVES_0609947A);
    pop_saves(c, st031::SAVES_06099482);
    RTS(c);
}

SH2_SAME(0x06099482, tvs_0609C618)
