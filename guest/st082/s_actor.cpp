// The stage's actor routine, the handler of every actor: the task state dispatch, the set-up by kind, the
// live frame's upkeep (scale factors, the regenerating gauge and its effect, the bounds, the stop timer's
// shake, the pad), the kind's cases from the three kind tables, the sub-step loop, the drawing and the
// removal. One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the stop-timer
// step (1 from there on), and in the sub-step loop R10 = the sub-steps of this frame, R9 = 32, R8 = the
// event mode byte's address.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EMPTY = st082::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the reaction and motion tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t FREEZE = k0::STORY_PAUSE;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {296, st082::F_0609D488, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336,      {366, st082::F_060A3F00, 0},
    {406, st082::F_0609EB88, 0}, stage_kinds::SETUP_588,      stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,      {738, st082::F_060A363C, 0}, {748, st082::F_060A364A, 0},
    {758, st082::F_060A3C46, 0}, {872, st082::F_060A3990, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346,
                               356, 376, 386, 396, 508, 518, 528, 538, 548, 558, 568, 578,
                               598, 608, 618, 628, 638, 648, 678, 688, 698, 708, 718, 728};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st082::F_0609E650, st082::F_0609E00C},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {568, st082::F_060A4758, st082::F_060A4248},
    {626, st082::F_060A2B52, st082::F_060A23D2},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {1010, st082::F_060A398C, 0},
    {1020, st082::F_060A3EA0, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552,
                             594, 610, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st082::F_0609E58C, st082::F_0609E5E6},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {592, st082::F_060A4640, st082::F_060A46F0},
    {656, st082::F_060A294C, st082::F_060A29AE},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {1040, st082::F_060A3974, 0},
    {1050, st082::F_060A3C7C, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560,
                              576, 608, 624, 640, 672, 688, 704, 720, 736, 752, 768,  784,
                              816, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), nullptr, 0,
                                   STEP_TWICE, std::size(STEP_TWICE), EMPTY};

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
    E_START = 0x060981E8u,
    E_DISPATCH = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_PRE_172 = 0x0609895Au,
    E_TEST = 0x06098DB8u,
    E_DECAYED = 0x06098DF2u,
    E_STEP_232 = 0x06098F14u,
    E_STEP_312 = 0x06098F5Eu,
    E_STEP_376 = 0x06098FA8u,
    E_STEP_592 = 0x06099074u,
    E_STEP_640 = 0x060990AAu,
    E_STEP_704 = 0x060990ECu,
    E_STEP_768 = 0x06099126u,
    E_STEP_864 = 0x06099190u,
    E_STEP_880 = 0x06099194u,
    E_STEP_928 = 0x060991CAu,
    E_STEP_976 = 0x060991FCu,
    E_STEP_1040 = 0x06099236u,
    E_TAIL = 0x06099380u,
    E_HEIGHT = 0x060993B8u,
    E_SETUP_588 = 0x06098524u,
    E_SETUP_SLOT = 0x06098582u,
    E_SETUP_TAIL = 0x0609864Eu,
    E_DRAW = 0x060993F0u,
    E_NEXT_STATE = 0x06099450u,
    E_REMOVE = 0x06099480u,
    E_EXIT = 0x060994BAu,
};

}  // namespace

// 060981E8: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the state dispatch, R0 = the state, R4 = the freeze byte's address.
// 06098276: the set-up by kind, R0 = 184 (the sub-step counter's offset), R3 = 8, R4 = the resource
// directory.
// 06098524: set-up case 588 (GAME.BIN's kind set-up), then the end of the set-up.
// 06098582: the end of the set-up: the parameter word, the attributes, state 1.
// 0609864E: the end of the set-up, R0 = 256, R2 = the parameter word +60; then state 1.
// 0609895A: the delay slot of reaction case 172's second call (R4 = the actor): the sub-step loop.
// 06098DB8: the threshold from the speed byte in R4, then the sub-step loop.
// 06098DF2: a sub-step past the speed decay: the check bits and the motion case.
// 06098F14: motion case 232's second call, to R3. The same code as ST013.BIN's at this address, but the
// loop it runs on into calls this stage's motion cases: this module's own.
// 06098F5E: motion case 312's first call, to R3, then its second (the interpreted routine).
// 06098FA8: the end of motion case 376 (own for the same reason as 06098F14).
// 06099074: motion case 592 from its start: the check routine, then the motion routine of its kind.
// 060990AA: motion case 640's second call, with its load (the interpreted routine).
// 060990EC: motion case 704's second call, to R3 (own for the same reason as 06098F14).
// 06099126: motion case 768's first call, to R2, then its second (the interpreted routine).
// 06099190: the end of motion case 864 (own for the same reason as 06098F14).
// 06099194: motion case 880 from its start (the interpreted routine twice).
// 060991CA: motion case 928's second call, with its load (own for the same reason as 06098F14).
// 060991FC: motion case 976's second call, to R2 (own for the same reason as 06098F14).
// 06099236: motion case 1040's one call, to R3 (own for the same reason as 06098F14).
// 06099380: the sub-step tail, R3 = the facing byte sign-extended: mirrored frames, the displacement,
// the counters, then the next test.
// 060993B8: the displacement added at R0 (128, the height), R3 = the signed pixels; then the rest of
// the tail.
// 060993F0: the placement and drawing, R0 = 93, R3 = the facing: drawn only near the visible area.
// 06099450: the next task state, then the common exit.
// 06099480: state 3: the actor's table entries cleared and its records freed.
// 060994BA: the common exit: pops MACL, PR, R8 to R10, then R11 to R14, and returns.
SH2_INNER(st082_actor, 0x060981E8u, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu,
          0x0609895Au, 0x06098DB8u, 0x06098DF2u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu,
          0x06099236u, 0x06099380u, 0x060993B8u, 0x060993F0u, 0x06099450u, 0x06099480u, 0x060994BAu)
void st082_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t g = 0, x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_DISPATCH: goto dispatch;
    case E_SETUP: goto setup_fields;
    case E_PRE_172: goto pre_join;
    case E_TEST: goto test_speed;
    case E_DECAYED: goto decayed;
    case E_STEP_232: d = 232, stage_table_case(TABLES.step, d, &k), k.second = c->r[3]; goto step_second_call;
    case E_STEP_312: d = 312, stage_table_case(TABLES.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_STEP_376: goto step_join;
    case E_STEP_592: d = 592; goto step_block;
    case E_STEP_640: d = 640, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_704: d = 704, stage_table_case(TABLES.step, d, &k), k.second = c->r[3]; goto step_second_call;
    case E_STEP_768: d = 768, stage_table_case(TABLES.step, d, &k), k.first = c->r[2]; goto step_first_call;
    case E_STEP_864: goto step_join;
    case E_STEP_880: d = 880; goto step_block;
    case E_STEP_928: d = 928, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_976: d = 976, stage_table_case(TABLES.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_1040: d = 1040, stage_table_case(TABLES.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_TAIL: goto tail;
    case E_HEIGHT: goto height;
    case E_SETUP_588: d = 588; goto setup_block;
    case E_SETUP_SLOT: goto setup_join;
    case E_SETUP_TAIL: goto setup_tail;
    case E_DRAW: goto draw;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVE: goto remove;
    case E_EXIT: goto exit;
    }
    push_saves(c, st082::SAVES_060981E8);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
dispatch:
    switch (c->r[0] & 0xFFFFu) {
    case 0: break;
    case 1: goto live;
    case 2: goto next_state;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are frozen.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609825Cu);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    c->r[0] = act::SUBSTEP;
    c->r[3] = 8;
    c->r[4] = game::RES_DIR;
setup_fields:
    wr16(c->r[14] + c->r[0], c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, c->r[3]);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[3] = c->r[4] + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3] + 0));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[3] + 8));
    if (rd8(c->r[14] + act::KIND) >= SETUP_KINDS) goto setup_join;
    d = (int16_t)rds16(st082::SETUP_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == SETUP_NONE) goto setup_join;
setup_block:
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, st082::SETUP_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret_first(st082::SETUP_BASE, d));

    // The end of the set-up: the parameter word, the attributes (a computer's or a player's), state 1.
setup_join:
    c->r[2] = rd32(rd32(c->r[14] + act::PARAMS) + 60);
    c->r[0] = act::RESPONSE;
setup_tail:
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0)
        GCALL(c, game::F_0606F474, 0x06098670u);
    else
        GCALL(c, game::F_0606F0E8, 0x0609867Cu);
next_state:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 1: the upkeep.
live:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986B0u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986CCu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(FREEZE) != 0) {
        c->r[0] = act::FRAME_FLIP;
        c->r[3] = rds8(c->r[14] + act::FACING);
        c->r[5] = c->r[14];
        c->r[6] = c->r[14] + act::ANIM;
        goto draw;
    }
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986F4u);
        if (c->r[0] == 0) {
            g = (int32_t)rds16(c->r[14] + act::STUN) + (int32_t)rds16(c->r[14] + act::STUN_MAX) / 64 + 1;
            if (g > (int32_t)rds16(c->r[14] + act::STUN_MAX)) g = (int32_t)rds16(c->r[14] + act::STUN_MAX);
            wr16(c->r[14] + act::STUN, (uint32_t)g);
        }
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098730u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x0609873Cu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987E0u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987EAu);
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
        GCALL(c, game::F_0606CEA6, 0x06098850u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) goto pre_join;
    d = (int16_t)rds16(st082::PRE_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == PRE_NONE) goto pre_join;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, st082::PRE_BASE + (uint32_t)(int32_t)d);
    c->r[2] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], ret_first(st082::PRE_BASE, d));
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], ret_second(st082::PRE_BASE, d));
    }
pre_join:
    c->r[9] = 32;
    c->r[10] = 0;

    // The sub-step loop: the threshold by the speed, or one sub-step a frame during an event.
test:
    if (rd8(c->r[8]) != 0) {
        c->r[3] = c->r[9];
        goto test_limit;
    }
    c->r[4] = rd8(c->r[14] + 270);
test_speed:
    c->r[3] = (c->r[4] >> 1) + 30;
test_limit:
    c->r[2] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[2] >= (int32_t)c->r[3]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[2] - c->r[3]);
        goto finish;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + c->r[9]);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DECu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DF4u);
decayed:
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS)
        d = STEP_COMMON;
    else
        d = (int16_t)rds16(st082::STEP_CASES + 2 * rd8(c->r[14] + act::KIND));
step_block:
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, st082::STEP_BASE + (uint32_t)(int32_t)d);
step_first_call:
    c->r[4] = c->r[14];
    GCALL(c, k.first, ret_first(st082::STEP_BASE, d));
step_second:
    if (k.second == 0) goto step_join;
step_second_call:
    c->r[4] = c->r[14];
    GCALL(c, k.second, ret_second(st082::STEP_BASE, d));
step_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609935Eu);
    if ((int32_t)sx16(c->r[10]) > 0 && rd8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    c->r[3] = rds8(c->r[14] + act::FACING);
tail:
    if (c->r[3] & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto tail_rest;
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rds8(c->r[14] + act::FRAME_DX) << 16));
    c->r[0] = act::HEIGHT;
    c->r[3] = rds8(c->r[14] + act::FRAME_DY);
height:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + (c->r[3] << 16));
tail_rest:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto test;

    // The boxes of the frame, then the drawing.
finish:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993EAu);
    c->r[0] = act::FRAME_FLIP;
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[5] = c->r[14];
    c->r[6] = c->r[14] + act::ANIM;
draw:
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + c->r[0]) ^ c->r[3]) << 4) & 0xFF0u);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099420u);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    w = sh2_wide_x;
    if (x > -64 - w && x < 384 + w && y > -64 && y < 480) {
        pop_saves(c, st082::SAVES_060993F0);
        c->r[3] = k0::F_0600F0A8;
        c->r[4] = c->r[14] + act::DRAW;
        GJUMP(c, st082::F_0609944C);
    }
    goto exit;

    // State 3: the removal: the slot's panel, actor and sub-task entries cleared, the sprite drawn with
    // pattern 0, the records freed.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060994A8u);
    c->r[4] = c->r[14];
    pop_saves(c, st082::SAVES_060981E8);
    GJUMP(c, k0::F_060093FA);

exit:
    pop_saves(c, st082::SAVES_060994BA);
    pop_saves(c, st082::SAVES_060994C4);
    RTS(c);
}

// 0609944C: pops R14 and continues in the routine at R3 (PR kept).
SH2_ENTRY void st082_0609944C(sh2_ctx *c) {
    pop_saves(c, st082::SAVES_0609944C);
    GJUMP(c, c->r[3]);
}
