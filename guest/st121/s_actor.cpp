// The stage's actor routine, the handler of every actor: the task state dispatch, the set-up by kind, the
// running frame's upkeep (scale factors, the gauge and its warning effect, the bounds, the hold word's
// shake, the pad), the kind's cases from the three kind tables, the sub-step loop, the drawing and the
// removal. One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold-word step
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps of this frame, R9 = 32,
// R8 = the event mode byte's address, R4 = the step, R2 = the step sign-extended, R0 = 184 at the head.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099126 is the same delay-slot end of a motion case as 06098F5E; 060994B2 pops the routine's frame
// and returns.
SH2_SAME(0x06099126, st121_06098F5E)
SH2_SAME(0x060994B2, vs_0606A50A)
// 06099900: a kind's set-up hook, the first stage's: parameter block 06093BCC, a scale of 1.5.
SH2_SAME(0x06099900, st013_0609C14C)

namespace {

constexpr uint32_t EMPTY = st121::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878, PRE_NONE = 1026;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t FREEZE = k0::STORY_PAUSE;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216, {226, st121::F_0609B60C, 0},
    {316, st121::F_0609DE18, 0}, stage_kinds::SETUP_326, stage_kinds::SETUP_336,
    {558, st121::F_06099900, 0}, stage_kinds::SETUP_588, {648, st121::F_0609C7D4, 0},
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 568, 578, 598, 608,
                               618, 628, 638, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st121::F_0609BEDE, st121::F_0609B9A2},
    {368, st121::F_0609F97E, st121::F_0609F4C0},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {722, st121::F_0609AE4A, st121::F_0609A990},
    stage_kinds::PRE_770,
    {866, st121::F_0609D67C, st121::F_0609CFD4},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 536, 552, 568, 594, 610, 626, 642, 658,
                             674, 690, 706, 738, 754, 786, 802, 818, 834, 850, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st121::F_0609BDB4, st121::F_0609BE80},
    {392, st121::F_0609F86C, st121::F_0609F8C4},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {752, st121::F_0609AD70, st121::F_0609ADE8},
    stage_kinds::STEP_800,
    {896, st121::F_0609D5B0, st121::F_0609D61E},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376,  560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  768, 784,
                              816, 832, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The return points of a case's two calls (a load, the call and its delay slot each).
uint32_t ret_first(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d + 6;
}
uint32_t ret_second(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d + 12;
}

// The sub-step loop's step: 32 during an event, else half the speed byte plus 30; R4 = the step, R2 the
// same sign-extended, R0 = 184.
void loop_step(sh2_ctx *c) {
    if (rd8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[2] = (uint32_t)(int32_t)(int16_t)c->r[4];
    c->r[0] = act::SUBSTEP;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981E0u,
    E_DISPATCH = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_598 = 0x06098524u,
    E_SETUP_688 = 0x06098582u,
    E_ATTRIBUTES = 0x0609864Eu,
    E_PRE_188 = 0x0609895Au,
    E_HEAD = 0x06098DB8u,
    E_MERGE = 0x06098DF2u,
    E_STEP_248 = 0x06098F14u,
    E_STEP_322 = 0x06098F5Eu,
    E_STEP_396 = 0x06098FA8u,
    E_STEP_600 = 0x06099074u,
    E_STEP_654 = 0x060990AAu,
    E_STEP_720 = 0x060990ECu,
    E_STEP_884 = 0x06099190u,
    E_STEP_888 = 0x06099194u,
    E_STEP_942 = 0x060991CAu,
    E_STEP_992 = 0x060991FCu,
    E_STEP_1050 = 0x06099236u,
    E_MIRROR = 0x06099380u,
    E_SUBSTEP_END = 0x060993B8u,
    E_DRAW = 0x060993F0u,
    E_NEXT_STATE = 0x06099448u,
    E_STORE_STATE = 0x0609944Cu,
    E_REMOVE = 0x06099478u,
    E_REMOVE_TABLES = 0x06099482u,
    E_REMOVE_DRAW = 0x0609948Eu,
};

}  // namespace

// 060981E0: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the dispatch of the other states, R0 = the state: 2 the next state, 3 the removal, anything
// else returns.
// 06098276: the kind's frame defaults, directory entry and set-up case, R0 = 92, R3 = 8, R4 = the
// resource directory.
// 06098524: set-up case 598 from the end of case 588 (the interpreted routine), then the end of the
// set-up.
// 06098582: set-up case 688's call, to R3, then the end of the set-up.
// 0609864E: the attributes by the slot's party byte, R0 = its table, R3 = the slot; then state 1.
// 0609895A: per-frame case 188's first call, to R2, then its second (the interpreted routine) and the
// sub-step loop.
// 06098DB8: the loop head, R0 = 184, R4 = the step, R2 = the step sign-extended: the next sub-step or
// the loop's exit.
// 06098DF2: a sub-step's kind step, T = no input delay: the frame's checks merged, then the motion case.
// 06098F14, 060990EC, 060991FC, 06099236: motion cases 248, 720, 992 and 1050 from their starts.
// 06098F5E: the delay slot of motion case 312's second call, then the case's end.
// 06098FA8: the delay slot of motion case 392's first call, then its second call.
// 06099074, 06099194: motion cases 592 and 880's second call, to R2.
// 06099190: the delay slot of motion case 880's first call, then its second (the interpreted routine).
// 060990AA, 060991CA: the slot after the end of the case before 656 and 944, then that case.
// 06099380: the mirrored frame, R0 = 80, R2 = the frame's X offset: the offset and the X displacement
// negated; then the displacement and the end of the sub-step.
// 060993B8: the end of a sub-step: the reaction cleared, the clock counted, the step again, the head.
// 060993F0: the draw exit, R4 = the flip bits, R5 = the position block, R6 = the animation block: drawn
// only near the visible area.
// 06099448: the next task state, then the return; 0609944C: R0 stored as the state, then the return.
// 06099478: state 3: the actor's table entries cleared and its records freed.
// 06099482: the removal's table entries, R4 = the slot, R3 = the actor table, R0 = the panel table.
// 0609948E: the removal's last drawing (pattern 0, from R13 = 0) and the free of the records.
SH2_INNER(st121_actor, 0x060981E0u, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu,
          0x0609895Au, 0x06098DB8u, 0x06098DF2u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099236u,
          0x06099380u, 0x060993B8u, 0x060993F0u, 0x06099448u, 0x0609944Cu, 0x06099478u, 0x06099482u,
          0x0609948Eu)
void st121_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_DISPATCH: goto dispatch_other;
    case E_SETUP: goto setup_frame;
    case E_SETUP_598: d = 598; goto setup_block;
    case E_SETUP_688: d = 688, k.first = c->r[3]; goto setup_call;
    case E_ATTRIBUTES: goto attributes;
    case E_PRE_188: d = 188, stage_table_case(TABLES.pre, d, &k), k.first = c->r[2]; goto pre_first_call;
    case E_HEAD: goto head;
    case E_MERGE: goto merge;
    case E_STEP_248: d = 248; goto step_block;
    case E_STEP_322: c->r[4] = c->r[14]; goto step_join;
    case E_STEP_396: d = 392, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_600: d = 592, stage_table_case(TABLES.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_654: d = 656; goto step_block;
    case E_STEP_720: d = 720; goto step_block;
    case E_STEP_884: d = 880, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_888: d = 880, stage_table_case(TABLES.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_942: d = 944; goto step_block;
    case E_STEP_992: d = 992; goto step_block;
    case E_STEP_1050: d = 1050; goto step_block;
    case E_MIRROR: goto mirror;
    case E_SUBSTEP_END: goto substep_end;
    case E_DRAW: goto draw;
    case E_NEXT_STATE: goto next_state;
    case E_STORE_STATE: goto store_state;
    case E_REMOVE: goto remove;
    case E_REMOVE_TABLES: goto remove_tables;
    case E_REMOVE_DRAW: goto remove_draw;
    }
    push_saves(c, st121::SAVES_060981E0);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    if (c->r[0] == 0) goto setup;
    if (c->r[0] == 1) goto live;
dispatch_other:
    if (c->r[0] == 2) goto next_state;
    if (c->r[0] == 3) goto remove;
    goto exit;

    // State 0: the set-up, tried again next frame while the actors are frozen.
setup:
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609825Cu);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    c->r[0] = act::FRAME_LEN;
    c->r[3] = 8;
    c->r[4] = game::RES_DIR;
setup_frame:
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[3] = c->r[4] + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3] + 0));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[3] + 8));
    if (rd8(c->r[14] + act::KIND) >= SETUP_KINDS) goto setup_join;
    d = (int16_t)rds16(st121::SETUP_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == SETUP_NONE) goto setup_join;
setup_block:
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, st121::SETUP_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
setup_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret_first(st121::SETUP_BASE, d));

    // The end of the set-up: the response word, the attributes (from the parameter block for a slot
    // whose party byte has bit 7, else from the character record), state 1.
setup_join:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[0] = k0::STORY_PARTY;
attributes:
    c->r[4] = c->r[14];
    if (rd8(c->r[0] + (c->r[3] & 0xFFu)) & 0x80u) {
        GCALL(c, game::F_0606F474, 0x06098656u);
    } else {
        GCALL(c, game::F_0606F0E8, 0x06098662u);
    }
next_state:
    c->r[0] = rd16(c->r[14] + act::STATE) + 1;
store_state:
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 1: the upkeep.
live:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986A8u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986C4u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(FREEZE) != 0) {
        c->r[4] = (rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu;
        c->r[0] = act::FRAME_FLIP;
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        goto draw;
    }
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986ECu);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098728u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x06098734u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987D8u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987E2u);
    c->r[11] = 1;
    if ((int32_t)rds16(c->r[14] + act::PAUSE) <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[2] = rds16(c->r[14] + act::PAUSE) - 1;
        wr16(c->r[14] + act::PAUSE, c->r[2]);
        c->r[3] = rd8(c->r[14] + act::KNOCK_TIME);
        if (c->r[2] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[3] - (c->r[3] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[3] >> 1));
    }
    c->r[8] = EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098848u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) goto loop_setup;
    d = (int16_t)rds16(st121::PRE_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == PRE_NONE) goto loop_setup;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, st121::PRE_BASE + (uint32_t)(int32_t)d);
    c->r[2] = k.first;
pre_first_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], ret_first(st121::PRE_BASE, d));
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], ret_second(st121::PRE_BASE, d));
    }

    // The sub-step loop: the step by the speed, or one sub-step a frame during an event.
loop_setup:
    c->r[10] = c->r[13];
    c->r[9] = 32;
    loop_step(c);
head:
    c->r[3] = rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[3] >= (int32_t)c->r[2]) {
        wr16(c->r[14] + c->r[0], c->r[3] - c->r[4]);
        goto loop_exit;
    }
    wr16(c->r[14] + c->r[0], c->r[3] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DE4u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DECu);
    c->t = rd16(c->r[14] + act::INPUT_DELAY) == 0;
merge:
    if (c->t) wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS)
        d = STEP_COMMON;
    else
        d = (int16_t)rds16(st121::STEP_CASES + 2 * rd8(c->r[14] + act::KIND));
step_block:
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, st121::STEP_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret_first(st121::STEP_BASE, d));
step_second:
    if (k.second == 0) goto step_join;
step_second_call:
    c->r[2] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], ret_second(st121::STEP_BASE, d));
step_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099350u);
    if (rd8(c->r[14] + act::FRAME_HIT) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if ((rds8(c->r[14] + act::FACING) & c->r[11]) == 0) goto displace;
    c->r[0] = act::FRAME_X;
    c->r[2] = rds16(c->r[14] + c->r[0]);
mirror:
    wr16(c->r[14] + c->r[0], 0u - c->r[2]);
    wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
displace:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
substep_end:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    loop_step(c);
    goto head;

    // The loop's exit: the frame's boxes, the flip bits.
loop_exit:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x06098DC6u);
    c->r[4] = (rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The draw exit: the flip word, the sprite frame and draw word, the placement (R5, R6 the blocks),
    // drawn only inside the screen widened by the margin on every side but the bottom.
draw:
    wr16(c->r[14] + act::FLIP, c->r[4] << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x06099404u);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    w = sh2_wide_x;
    if (x > -64 - w && x < 384 + w && y > -64 - w && y < 480) {
        c->r[4] = c->r[14] + act::DRAW;
        pop_saves(c, st121::SAVES_060981E0);
        GJUMP(c, k0::F_0600F0A8);
    }
    goto exit;

    // State 3: the removal: the slot's panel, actor and sub-task entries cleared, the sprite drawn with
    // pattern 0, the records freed.
remove:
    c->r[4] = rd8(c->r[14] + act::SLOT);
    c->r[3] = k0::STORY_ACTORS;
    c->r[0] = k0::STORY_PANEL_TABLE;
remove_tables:
    c->r[4] <<= 2;
    wr32(c->r[0] + c->r[4], c->r[13]);
    wr32(c->r[3] + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
remove_draw:
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099492u);
    c->r[4] = c->r[14];
    pop_saves(c, st121::SAVES_060981E0);
    GJUMP(c, k0::F_060093FA);

exit:
    pop_saves(c, st121::SAVES_060981E0);
    RTS(c);
}
