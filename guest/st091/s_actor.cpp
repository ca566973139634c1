// The stage's actor routine, the handler of every actor: the task state dispatch, the set-up by kind, the
// running frame's upkeep (scale factors, the points and their warning marker, the bounds, the hold word's
// shake, the pad), the kind's cases from the three kind tables, the sub-step loop, the drawing and the
// removal. One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold-word step
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps of this frame, R9 = 32,
// R8 = the event mode byte's address.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099190 is the end of a motion case like 06098FA8; 060994AA pops the routine's frame and returns.
SH2_SAME(0x06099190, st091_06098FA8)
SH2_SAME(0x060994AA, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st091::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878, PRE_NONE = 1026;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t FREEZE = k0::STORY_PAUSE;
constexpr uint32_t STEP_TAIL = 0x0609933Eu;  // the common tail of the motion cases

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st091::F_0609B9B0, 0},
    {296, st091::F_0609A2B0, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    {356, st091::F_0609D658, 0}, {376, st091::F_0609CB78, 0}, stage_kinds::SETUP_588,
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,      {688, st091::F_060A05BC, 0},
    {728, st091::F_0609E254, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 306, 316, 346, 366, 386,
                               396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608, 618,
                               628, 638, 648, 678, 698, 708, 718, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st091::F_0609C282, st091::F_0609BD46},
    {336, st091::F_0609B478, st091::F_0609AE34},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {552, st091::F_0609DDCE, st091::F_0609D96E},
    {584, st091::F_0609D36C, 0},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {930, st091::F_060A1452, st091::F_060A0DC4},
    {994, st091::F_0609FF88, st091::F_0609F7AA},
};
const int16_t PRE_ONCE[] = {268, 278, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 352, 368, 536, 568, 594, 610, 626, 642, 658, 674,
                             690, 706, 722, 738, 754, 786, 802, 818, 834, 850, 866, 914, 946, 962, 978};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st091::F_0609C158, st091::F_0609C224},
    {360, st091::F_0609B3B4, st091::F_0609B40E},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {576, st091::F_0609DCD8, st091::F_0609DD60},
    {608, st091::F_0609D29E, st091::F_0609D310},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {960, st091::F_060A1368, st091::F_060A13DC},
    {1024, st091::F_0609FE4C, st091::F_0609FEC8},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 376, 392, 560,
                              592, 624, 640, 656, 672, 688, 704, 720, 736, 752, 768,
                              784, 816, 832, 848, 864, 880, 896, 944, 976, 992, 1008};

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

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981D8u,
    E_DISPATCH = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_JOIN = 0x06098524u,
    E_SETUP_698 = 0x06098582u,
    E_SETUP_COMPUTER = 0x0609864Eu,
    E_PRE_188 = 0x0609895Au,
    E_LOOP_EXIT = 0x06098DB8u,
    E_MERGE = 0x06098DF2u,
    E_STEP_248 = 0x06098F14u,
    E_STEP_328 = 0x06098F5Eu,
    E_STEP_JOIN = 0x06098FA8u,
    E_STEP_608 = 0x06099074u,
    E_STEP_656 = 0x060990AAu,
    E_STEP_720 = 0x060990ECu,
    E_STEP_784 = 0x06099126u,
    E_STEP_896 = 0x06099194u,
    E_STEP_944 = 0x060991CAu,
    E_STEP_992 = 0x060991FCu,
    E_MIRROR_DX = 0x06099380u,
    E_HEAD = 0x060993B8u,
    E_FRAME_END = 0x060993F0u,
    E_NEXT_STATE = 0x06099440u,
    E_REMOVE = 0x06099470u,
    E_REMOVE_TABLES = 0x06099482u,
    E_REMOVE_DRAW = 0x0609948Eu,
};

}  // namespace

// 060981D8: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the dispatch's last test, R0 = the state: 3 is the removal, anything else returns.
// 06098276: the kind's directory entry and set-up case, R0 = 186 (the type byte's offset), R4 = the
// resource directory.
// 06098524: the end of the set-up: the parameter word, the attributes, state 1.
// 06098582: set-up case 698 (the interpreted routine), then the end of the set-up.
// 0609864E: the attributes of a computer's slot from its parameter block, then state 1.
// 0609895A: the delay slot of per-frame case 188's second call (R4 = the actor): the sub-step loop.
// 06098DB8: the loop's exit, R5 = the remainder carried to the next frame; then the frame end.
// 06098DF2: a sub-step's merge of R3 into the flags at R0 (273), then the motion case.
// 06098F14: motion case 248's second call, to R2.
// 06098F5E: motion case 328's first call, to R2, then its second (the interpreted routine).
// 06098FA8: the end of motion case 392: the common tail.
// 06099074: motion case 608 from its start: the rider kind's check routine, then its motion routine.
// 060990AA: motion case 656's second call, with its load (the interpreted routine).
// 060990EC: motion case 720's second call, to R2.
// 06099126: motion case 784's first call, to R3, then its second (the interpreted routine).
// 06099194: motion case 896 from its start (the interpreted routine twice).
// 060991CA: motion case 944's second call, with its load (the interpreted routine).
// 060991FC: motion case 992's second call, to R3.
// 06099380: the mirrored X step, R3 = the frame's byte +96, R0 = 96: negated and stored; then the
// displacement and the end of the sub-step.
// 060993B8: the loop head, R0 = 236, R2 = 1023: the clock counted, then the next sub-step or the exit.
// 060993F0: the frame end, R5 = the position block, R6 = the animation block: drawn only near the
// visible area.
// 06099440: the next task state, then the return.
// 06099470: state 3: the actor's table entries cleared and its records freed.
// 06099482: the removal, R3 = the actor's actor-table entry, R0 = the sub-task table, R4 = 4 x slot.
// 0609948E: the removal's drawing, R3 = the drawer, R4 = the actor; then the records freed.
SH2_INNER(st091_actor, 0x060981D8u, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu,
          0x0609895Au, 0x06098DB8u, 0x06098DF2u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099380u,
          0x060993B8u, 0x060993F0u, 0x06099440u, 0x06099470u, 0x06099482u, 0x0609948Eu)
void st091_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_DISPATCH: goto dispatch_last;
    case E_SETUP: goto setup_fields;
    case E_SETUP_JOIN: goto setup_join;
    case E_SETUP_698: d = 698; goto setup_block;
    case E_SETUP_COMPUTER: goto setup_computer;
    case E_PRE_188: goto pre_188;
    case E_LOOP_EXIT: goto loop_exit;
    case E_MERGE: goto merge;
    case E_STEP_248: d = 248, stage_table_case(TABLES.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_328: d = 328, stage_table_case(TABLES.step, d, &k), k.first = c->r[2]; goto step_first_call;
    case E_STEP_JOIN: goto step_join;
    case E_STEP_608: d = 608; goto step_block;
    case E_STEP_656: d = 656, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_720: d = 720, stage_table_case(TABLES.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_784: d = 784, stage_table_case(TABLES.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_STEP_896: d = 896; goto step_block;
    case E_STEP_944: d = 944, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_992: d = 992, stage_table_case(TABLES.step, d, &k), k.second = c->r[3]; goto step_second_call;
    case E_MIRROR_DX: goto mirror_dx;
    case E_HEAD: goto head;
    case E_FRAME_END: goto frame_end;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVE: goto remove;
    case E_REMOVE_TABLES: goto remove_tables;
    case E_REMOVE_DRAW: goto remove_draw;
    }
    push_saves(c, st091::SAVES_060981D8);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    if (c->r[0] == 0) goto setup;
    if (c->r[0] == 1) goto live;
    if (c->r[0] == 2) goto next_state;
dispatch_last:
    if (c->r[0] == 3) goto remove;
    goto exit;

    // State 0: the set-up, tried again next frame while the actors are frozen.
setup:
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609825Cu);
    stage_actor_defaults(c);
    c->r[0] = act::KIND;
    c->r[4] = game::RES_DIR;
setup_fields:
    c->r[3] = c->r[4] + 16 * rd8(c->r[14] + c->r[0]);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3] + 0));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[3] + 8));
    if (rd8(c->r[14] + act::KIND) >= SETUP_KINDS) goto setup_join;
    d = (int16_t)rds16(st091::SETUP_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == SETUP_NONE) goto setup_join;
setup_block:
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, st091::SETUP_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret_first(st091::SETUP_BASE, d));

    // The end of the set-up: the parameter word, the attributes (a computer's or a player's), state 1.
setup_join:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) >= 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606F0E8, 0x06098662u);
        goto next_state;
    }
setup_computer:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606F474, 0x06098656u);
next_state:
    c->r[0] = rd16(c->r[14] + act::STATE) + 1;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 1: the upkeep.
live:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986A0u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986BCu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(FREEZE) != 0) {
        c->r[4] = (rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) << 4;
        wr16(c->r[14] + act::FLIP, c->r[4]);
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        goto frame_end;
    }
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986E4u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098720u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x0609872Cu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987D0u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987DAu);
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
        GCALL(c, game::F_0606CEA6, 0x06098840u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) goto loop_setup;
    d = (int16_t)rds16(st091::PRE_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == PRE_NONE) goto loop_setup;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, st091::PRE_BASE + (uint32_t)(int32_t)d);
    c->r[2] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], ret_first(st091::PRE_BASE, d));
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], ret_second(st091::PRE_BASE, d));
    }
    goto loop_setup;
pre_188:
    c->r[4] = c->r[14];

    // The sub-step loop: the limit by the speed, or one sub-step a frame during an event. The first
    // sub-step of a frame starts at the limit; the later ones at the head, which counts the clock.
loop_setup:
    c->r[10] = c->r[13];
    c->r[9] = 32;
    goto limit;
head:
    wr16(c->r[14] + c->r[0], (rd16(c->r[14] + c->r[0]) + 1) & c->r[2]);
limit:
    if (rd8(c->r[8]) != 0)
        c->r[3] = c->r[9];
    else
        c->r[3] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[2] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[2] >= (int32_t)c->r[3]) {
        c->r[5] = c->r[2] - c->r[3];
        goto loop_exit;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DE4u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DECu);
    if (rd16(c->r[14] + act::INPUT_DELAY) != 0) goto kind;
    c->r[0] = act::CHECKS;
    c->r[3] = rd8(c->r[14] + act::FRAME_CHECK);
merge:
    wr8(c->r[14] + c->r[0], rd8(c->r[14] + c->r[0]) | c->r[3]);
kind:
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS)
        d = STEP_COMMON;
    else
        d = (int16_t)rds16(st091::STEP_CASES + 2 * rd8(c->r[14] + act::KIND));
step_block:
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, st091::STEP_BASE + (uint32_t)(int32_t)d);
step_first_call:
    c->r[4] = c->r[14];
    GCALL(c, k.first, ret_first(st091::STEP_BASE, d));
step_second:
    if (k.second == 0) goto step_join;
step_second_call:
    c->r[4] = c->r[14];
    GCALL(c, k.second, ret_second(st091::STEP_BASE, d));
step_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099346u);
    if (rd8(c->r[14] + act::FRAME_HIT) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if ((rd8(c->r[14] + act::FACING) & c->r[11]) == 0) goto displace;
    wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
    c->r[0] = act::FRAME_DX;
    c->r[3] = rd8(c->r[14] + c->r[0]);
mirror_dx:
    wr8(c->r[14] + c->r[0], 0u - c->r[3]);
displace:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    c->r[0] = act::TICKS;
    c->r[2] = 1023;
    goto head;

    // The loop's exit: the carried remainder, the frame's boxes, the flip word.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x06098DC6u);
    wr16(c->r[14] + act::FLIP, (rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) << 4);
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;

    // The frame end: the sprite frame and draw word, the placement (R5, R6 the blocks), drawn only inside
    // the screen widened by the margin on every side but the bottom.
frame_end:
    c->r[4] = c->r[14];
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x06099404u);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    w = sh2_wide_x;
    if (x > -64 - w && x < 384 + w && y > -64 - w && y < 480) {
        c->r[4] = c->r[14] + act::DRAW;
        pop_saves(c, st091::SAVES_060981D8);
        GJUMP(c, k0::F_0600F0A8);
    }
    goto exit;

    // State 3: the removal: the slot's display-task, actor and sub-task entries cleared, the sprite drawn
    // with frame 0, the records freed.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    c->r[3] = k0::STORY_ACTORS + c->r[4];
    c->r[0] = k0::STORY_SUBTASKS;
remove_tables:
    wr32(c->r[3], c->r[13]);
    wr32(c->r[0] + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14];
remove_draw:
    c->r[4] += act::DRAW;
    GCALL(c, c->r[3], 0x06099492u);
    c->r[4] = c->r[14];
    pop_saves(c, st091::SAVES_060981D8);
    GJUMP(c, k0::F_060093FA);

exit:
    pop_saves(c, st091::SAVES_060981D8);
    RTS(c);
}
