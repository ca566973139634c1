// The actor routine of the second area, the handler of every actor: the task states (set-up, running,
// one frame of delay, removal), the per-frame upkeep (scale factors, the regenerating gauge and its
// effect, the bounds, the hit shake, the pad), the kind's cases from the three kind tables, the step
// loop and the drawing. One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the shake step
// (1 from there on), and in the step loop R10 = the steps of this frame, R9 = 32, R8 = the scene byte.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EMPTY = st012::F_0609C7DC;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the pre-step and step tables hold 84 kinds
constexpr uint32_t STEP_COMMON = 1316;                 // the step case of kinds 84 and up
constexpr uint32_t SCENE = k0::STORY_EVENT;

// One case of a kind table: its displacement, the routines it calls in order (0: none), and the return
// point of its first call where an entry of the table sits there.
using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,         stage_kinds::SETUP_216, {226, st012::F_0609B614, 0, 0},
    stage_kinds::SETUP_326,         stage_kinds::SETUP_336, stage_kinds::SETUP_588,
    {648, st012::F_06099FD0, 0, 0}, stage_kinds::SETUP_658, stage_kinds::SETUP_668,
    {578, EMPTY, 0, 0x06098524u},
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 598, 608, 618,
                               628, 638, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    {172, game::F_06080808, game::F_060801E8, 0x0609895Au},
    stage_kinds::PRE_220,
    {236, st012::F_0609BEE6, st012::F_0609B9AA, 0},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    stage_kinds::PRE_770,
    {866, st012::F_0609AE78, st012::F_0609A7D0, 0},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 834, 850, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    {232, game::F_06083760, game::F_060837CA, 0x06098F14u},
    {248, st012::F_0609BDBC, st012::F_0609BE88, 0},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    stage_kinds::STEP_800,
    {896, st012::F_0609ADAC, st012::F_0609AE1A, 0},
    stage_kinds::STEP_912,
    stage_kinds::STEP_1316,
    {1040, EMPTY, 0, 0},
    {1050, EMPTY, 0, 0},
    {376, EMPTY, EMPTY, 0x06098FA8u},
    {704, EMPTY, EMPTY, 0x060990ECu},
    {976, EMPTY, EMPTY, 0x060991FCu},
};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360,  392, 560,
                              576, 592, 608, 624, 656, 672, 688, 720, 736,  752, 768,
                              784, 816, 832, 848, 880, 944, 960, 992, 1008, 1024};
// Cases with entries of their own inside them.
constexpr int16_t STEP_640 = 640, STEP_864 = 864, STEP_928 = 928;

// The three tables' cases, the empty routine standing in where the module has none (the motion table's
// empty cases all call it twice).
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP{STEP_CASES, std::size(STEP_CASES), nullptr, 0,
                                STEP_TWICE, std::size(STEP_TWICE), EMPTY};
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The return points of a case's two calls: the first at the case's own entry where it has one.
uint32_t ret_first(uint32_t base, const kind_case &k) {
    return k.ret1 ? k.ret1 : base + (uint32_t)(int32_t)k.d + 6;
}
uint32_t ret_second(uint32_t base, const kind_case &k) {
    return ret_first(base, k) + 6;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981ECu,
    E_DISPATCH = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_SETUP_578 = 0x06098524u,
    E_SETUP_678 = 0x06098582u,
    E_SETUP_TAIL = 0x0609864Eu,
    E_PRE_172 = 0x0609895Au,
    E_TEST = 0x06098DB8u,
    E_LOGIC = 0x06098DF2u,
    E_STEP_CASE = 0x06098E24u,
    E_STEP_232 = 0x06098F14u,
    E_STEP_312 = 0x06098F5Eu,
    E_STEP_376 = 0x06098FA8u,
    E_STEP_576 = 0x06099074u,
    E_STEP_640 = 0x060990AAu,
    E_STEP_704 = 0x060990ECu,
    E_STEP_768 = 0x06099126u,
    E_STEP_864 = 0x06099194u,
    E_STEP_928 = 0x060991CAu,
    E_STEP_976 = 0x060991FCu,
    E_STEP_1040 = 0x06099236u,
    E_HEAD = 0x06099380u,
    E_HEIGHT = 0x060993B8u,
    E_DRAW = 0x060993F0u,
    E_NEXT_STATE = 0x06099454u,
    E_REMOVE = 0x06099484u,
    E_REMOVE_BODY = 0x0609948Eu,
    E_EXIT = 0x060994BEu,
};

}  // namespace

// 060981EC: the actor routine, R4 = the actor: pushes R14 to R8, R14 = R4, and goes on in 0609820C.
// 0609820C: pushes PR and MACL; the state dispatch, the set-up's first part, the upkeep of state 1,
// the kind's pre-step case and the step loop.
// 06098276: the set-up after the sprite record's defaults: fields, resource directory, set-up case.
// 06098524: the end of a set-up case: the set-up join.
// 06098582: the set-up case that calls the empty routine, then the join.
// 0609864E: the set-up's tail: halfword +256 and the stats, then state 1.
// 0609895A: the second call of a pre-step case (the command recognisers), then the step loop.
// 06098DB8: the loop test by the speed byte (R4 = byte +270), then a step.
// 06098DF2: the logic part of a step: speed decay, check flags, the kind's step case, the step join.
// 06098E24: the step case of displacement R0, then the step join.
// 06098F14: a step case's motion call alone, then the step join.
// 06098F5E: the step case that follows (the empty routine twice).
// 06098FA8: the second call of a step case, to the routine in R2, then the step join.
// 06099074: the end of a step case: the step join.
// 060990AA: a step case with R2 loaded: the routine in R2, the empty routine, the step join.
// 060990EC: the second call of a step case (the empty routine), then the step join.
// 06099126: the step case that follows (the empty routine twice).
// 06099194: the end of a step case: the step join.
// 060991CA: a step case with R2 loaded: the routine in R2, then the kind's motion, the step join.
// 060991FC: the second call of a step case (the empty routine), then the step join.
// 06099236: the step case that follows (the empty routine once).
// 06099380: the loop head after a step: mirrored frames, the frame displacement, the step counter.
// 060993B8: the height displacement (R0 = 97), then the rest of the loop head.
// 060993F0: the drawing, R3 = the facing byte: drawn only near the visible area.
// 06099454: the next task state (the end of the set-up; state 2), then the common exit.
// 06099484: state 3, the actor's table entries cleared and its records freed.
// 0609948E: the removal's body.
// 060994BE: the common exit: pops MACL, PR and R8, then 060994C4.
SH2_INNER(st012_actor, 0x060981ECu, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu,
          0x0609895Au, 0x06098DB8u, 0x06098DF2u, 0x06098E24u, 0x06098F14u, 0x06098F5Eu, 0x06098FA8u,
          0x06099074u, 0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099194u, 0x060991CAu, 0x060991FCu,
          0x06099236u, 0x06099380u, 0x060993B8u, 0x060993F0u, 0x06099454u, 0x06099484u, 0x0609948Eu,
          0x060994BEu)
void st012_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    uint32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_DISPATCH: goto dispatch;
    case E_SETUP: goto setup_fields;
    case E_SETUP_578: goto setup_join;
    case E_SETUP_678: d = 678; goto setup_case;
    case E_SETUP_TAIL: goto setup_tail;
    case E_PRE_172:
        d = 172;
        stage_table_case(TABLES.pre, d, &k);
        goto pre_second;
    case E_TEST: goto test_normal;
    case E_LOGIC: goto logic;
    case E_STEP_CASE: goto step_case;
    case E_STEP_232:
        c->r[4] = c->r[14];
        GCALL(c, game::F_060837CA, 0x06098F1Au);
        goto step_join;
    case E_STEP_312: c->r[0] = 312; goto step_case;
    case E_STEP_376:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], 0x06098FAEu);
        goto step_join;
    case E_STEP_576: goto step_join;
    case E_STEP_640: goto step_640;
    case E_STEP_704:
        c->r[4] = c->r[14];
        GCALL(c, EMPTY, 0x060990F2u);
        goto step_join;
    case E_STEP_768: c->r[0] = 768; goto step_case;
    case E_STEP_864: goto step_join;
    case E_STEP_928: goto step_928;
    case E_STEP_976:
        c->r[4] = c->r[14];
        GCALL(c, EMPTY, 0x06099202u);
        goto step_join;
    case E_STEP_1040: c->r[0] = 1040; goto step_case;
    case E_HEAD: goto head;
    case E_HEIGHT: goto height;
    case E_DRAW: goto draw;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVE: goto remove;
    case E_REMOVE_BODY: goto remove_body;
    case E_EXIT: goto exit;
    }
    push_saves(c, st012::SAVES_060981EC);
    c->r[14] = c->r[4];
    goto frame_built;
dispatch:
    push_saves(c, st012::SAVES_060981EC, 7);
frame_built:
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = k0::STORY_PAUSE;
    c->r[11] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto running;
    case 2: goto next_state;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while actors are held.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098276u);
setup_fields:
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + 184, c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[3] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + 56, rd32(c->r[3] + 0));
    wr16(c->r[14] + 24, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[3] + 8));
    if (rd8(c->r[14] + act::KIND) >= SETUP_KINDS) goto setup_join;
    d = (int16_t)rds16(st012::SETUP_CASES + 2 * rd8(c->r[14] + act::KIND));
setup_case:
    if (d == SETUP_NONE) goto setup_join;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, st012::SETUP_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret_first(st012::SETUP_BASE, k));
setup_join:
    c->r[2] = rd32(c->r[14] + act::PARAMS);
setup_tail:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[4] = c->r[14];
    if (rd8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) & 0x80u)
        GCALL(c, game::F_0606F474, 0x06098670u);
    else
        GCALL(c, game::F_0606F0E8, 0x0609867Cu);
next_state:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 1: the upkeep.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x060986B0u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x060986CCu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) {
        c->r[3] = rds8(c->r[14] + act::FACING);
        goto draw;
    }
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + 236);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986F4u);
        if (c->r[0] == 0) {
            c->r[3] =
                rds16(c->r[14] + act::STUN) + (uint32_t)((int32_t)rds16(c->r[14] + act::STUN_MAX) / 64) + 1;
            wr16(c->r[14] + act::STUN, c->r[3]);
            if ((int32_t)rds16(c->r[14] + act::STUN) > (int32_t)rds16(c->r[14] + act::STUN_MAX))
                wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
        }
    } else {
        c->r[1] = rds16(c->r[14] + 236);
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
    if (rd8(SCENE) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098850u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's pre-step case.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) goto pre_join;
    d = (int16_t)rds16(st012::PRE_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == PRE_NONE) goto pre_join;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, st012::PRE_BASE + (uint32_t)(int32_t)d);
    c->r[2] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], ret_first(st012::PRE_BASE, k));
pre_second:
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], ret_second(st012::PRE_BASE, k));
    }
pre_join:
    c->r[10] = 0;
    c->r[9] = 32;
    c->r[8] = SCENE;

    // The step loop: TEST.
test:
    if (rd8(c->r[8]) != 0) {
        c->r[3] = c->r[9];
        goto test_limit;
    }
    c->r[3] = 0;
    c->r[4] = rd8(c->r[14] + 270);
test_normal:
    c->r[3] = (c->r[4] >> 1) + 30;
test_limit:
    c->r[2] = rds16(c->r[14] + 184);
    if ((int32_t)c->r[2] >= (int32_t)c->r[3]) {
        wr16(c->r[14] + 184, c->r[2] - c->r[3]);
        goto finish;
    }
    wr16(c->r[14] + 184, c->r[2] + c->r[9]);
    c->r[10] += 1;
    c->r[4] = c->r[14] + act::ANIM;
    if (rd16(c->r[14] + act::PAUSE) != 0) {
        GCALL(c, game::F_0606D6DE, 0x06098DE0u);
        goto mark;
    }
    GCALL(c, game::F_0606D66E, 0x06098DF2u);
logic:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DFCu);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + 98));
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) {
        c->r[0] = STEP_COMMON;
    } else {
        c->r[0] = rds16(st012::STEP_CASES + 2 * rd8(c->r[14] + act::KIND));
    }
step_case:
    d = (int16_t)c->r[0];
    if (d == STEP_640) {
        c->r[2] = EMPTY;
        goto step_640;
    }
    if (d == STEP_928) {
        c->r[2] = game::F_0608552C;
        goto step_928;
    }
    if (d == STEP_864) {
        c->r[4] = c->r[14];
        GCALL(c, EMPTY, 0x06099190u);
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], st012::F_06099194);
        goto step_join;
    }
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, st012::STEP_BASE + (uint32_t)(int32_t)d);
    c->r[2] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], ret_first(st012::STEP_BASE, k));
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], ret_second(st012::STEP_BASE, k));
    }
    goto step_join;
step_640:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060990AEu);
    c->r[4] = c->r[14];
    GCALL(c, EMPTY, 0x060990B4u);
    goto step_join;
step_928:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060991CEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_06085592, 0x060991D4u);
step_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609935Eu);
mark:
    if ((int32_t)sx16(c->r[10]) > 0 && rd8(c->r[14] + 90) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
head:
    if (rd8(c->r[14] + act::FACING) & 1) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto head_rest;
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rds8(c->r[14] + 96) << 16));
    c->r[0] = 97;
height:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + c->r[0]) << 16));
head_rest:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + 236, (rd16(c->r[14] + 236) + 1) & 0x3FFu);
    goto test;

    // FINISH: the boxes of the frame, then the drawing.
finish:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993EAu);
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[5] = c->r[14];
    c->r[6] = c->r[14];
draw:
    wr16(c->r[14] + 36, ((rd8(c->r[14] + act::FRAME_FLIP) ^ c->r[3]) << 4) & 0xFF0u);
    wr16(c->r[14] + 24, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + 50, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099420u);
    x = rds16(c->r[14] + 28);
    y = rds16(c->r[14] + 30);
    w = (uint32_t)sh2_wide_x;
    if ((int32_t)x > (int32_t)(0u - 64u - w) && (int32_t)x < (int32_t)(384u + w) &&
        (int32_t)y > (int32_t)(0u - 64u - w) && (int32_t)y < 480) {
        c->r[4] = c->r[14] + act::DRAW;
        c->r[3] = k0::F_0600F0A8;
        pop_saves(c, st012::SAVES_060994BE);
        c->r[9] = pop(c);
        c->r[10] = pop(c);
        c->r[11] = pop(c);
        GJUMP(c, st012::F_0609944C);
    }
    goto exit;

    // State 3: removal.
remove:
remove_body:
    c->r[3] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[3], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[3], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[3], c->r[13]);
    wr16(c->r[14] + 24, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060994A8u);
    c->r[4] = c->r[14];
    pop_saves(c, st012::SAVES_060981EC);
    GJUMP(c, k0::F_060093FA);

exit:
    pop_saves(c, st012::SAVES_060994BE);
    pop_saves(c, st012::SAVES_060994C4);
    RTS(c);
}

// 06099190: the routine in R3 for the actor, then 06099194.
SH2_SAME(0x06099190, st012_06099190)
// 0609B614: the set-up of kind 358C (its parameter block and scale), shared with the first area.
SH2_SAME(0x0609B614, st011_0609ACF4)
// 0609B9DC, 0609BA80: the stage character's recognisers end here: pop R14, continue in R3.
SH2_SAME(0x0609B9DC, vs_0609A572)
SH2_SAME(0x0609BA80, vs_0609A572)
// 0609944C: pops R12, R13, R14 and continues in the routine at R3 (PR kept).
SH2_ENTRY void st012_0609944C(sh2_ctx *c) {
    pop_saves(c, st012::SAVES_0609944C);
    GJUMP(c, c->r[3]);
}
// 060994C4: pops R9 to R14, rts.
SH2_ENTRY void st012_060994C4(sh2_ctx *c) {
    pop_saves(c, st012::SAVES_060994C4);
    RTS(c);
}
