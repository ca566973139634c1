// The stage's actor routine, the handler of every actor: the task states (set-up, running, advance,
// removal), the set-up by kind, the running frame's upkeep (scale factors, the third point pair and its
// effect, the bounds, the hold timer's shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop, the boxes, the drawing and the removal. One guest routine with many entries: one body,
// entered at a label; the pieces other stages hold (the set-up's end, the next state, the common exit)
// are plain bodies in guest/common/stage_st03vs.cpp.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold timer's
// step (1 from there on), and from the pad on R8 = the event-mode byte's address; in the sub-step loop
// R10 = the sub-steps begun in this frame, R9 = 32.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st021_060A008C(sh2_ctx *c);
void st021_060A0DE4(sh2_ctx *c);
void tvs_0609C618(sh2_ctx *c);
void vs_0608562A(sh2_ctx *c);
// The set-up's end, the next state and the common exit (guest/common/stage_st03vs.cpp).
void st03vs_06098582(sh2_ctx *c);
void st03vs_0609941C(sh2_ctx *c);
void st03vs_06099486(sh2_ctx *c);

// Two kinds' set-ups: their parameter blocks and scales.
SH2_SAME(0x0609A01C, st021_060A008C)
SH2_SAME(0x0609D2E4, st021_060A0DE4)

// 06099482: pops R14 and jumps to R2; 0609948E: pops R10 to R14 and returns.
SH2_SAME(0x06099482, vs_0608562A)
SH2_SAME(0x0609948E, tvs_0609C618)

namespace {

constexpr uint32_t EMPTY = st03vs::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the input and motion tables hold 84 kinds
constexpr int16_t SETUP_TAIL = 878;                    // the set-up case that is the common tail
constexpr int16_t PRE_NONE = 1026;                     // the input case that is the join
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up
constexpr uint32_t PAUSE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    {186, game::F_0607EEA4, 0}, {196, st03vs::F_0609B508, 0}, {206, st03vs::F_0609AD74, 0},
    {216, game::F_06080FA0, 0}, {236, st03vs::F_0609A01C, 0}, {276, st03vs::F_0609D2E4, 0},
    {326, game::F_06085E10, 0}, {336, game::F_060898B8, 0},   {578, st03vs::F_0609BDA4, 0},
    {588, game::F_0608A8E4, 0}, {658, game::F_0608D824, 0},   {668, game::F_0608403C, 0},
};
const int16_t SETUP_EMPTY[] = {226, 246, 256, 266, 286, 296, 306, 316, 346, 356, 366, 376, 386,
                               396, 406, 508, 518, 528, 538, 548, 558, 568, 598, 608, 618, 628,
                               638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    {172, game::F_06080808, game::F_060801E8},     {188, st03vs::F_0609B97A, st03vs::F_0609B5AE},
    {204, st03vs::F_0609B03E, st03vs::F_0609AE0A}, {220, game::F_06083898, game::F_06082E24},
    {252, st03vs::F_0609A8EC, st03vs::F_0609A364}, {304, st03vs::F_0609E19C, st03vs::F_0609DB34},
    {384, game::F_060892C0, game::F_0608883C},     {400, game::F_0608A1B6, game::F_06089D50},
    {754, st03vs::F_0609CA7A, st03vs::F_0609C38E}, {770, game::F_0608D0C0, game::F_0608C618},
    {882, game::F_0609095C, game::F_0608FF78},     {898, game::F_0608562A, game::F_06084D88},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {236, 288, 320, 336, 352, 368, 536, 552, 568, 594, 610, 626, 642, 658, 674, 690,
                             706, 722, 738, 786, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    {184, game::F_06080720, game::F_0608077A},
    {200, st03vs::F_0609B54A, st03vs::F_0609B58C},
    {216, st03vs::F_0609AD82, st03vs::F_0609ADD0},
    {232, game::F_06083760, game::F_060837CA},
    {264, st03vs::F_0609A72E, st03vs::F_0609A7DC},
    {328, st03vs::F_0609E068, st03vs::F_0609E0CC},
    {408, game::F_0608911C, game::F_06089186},
    {544, game::F_0608A0FE, game::F_0608A170},
    {784, st03vs::F_0609C982, st03vs::F_0609C9E8},
    {800, game::F_0608CF10, game::F_0608CF8C},
    {912, game::F_0609075A, game::F_06090812},
    {928, game::F_0608552C, game::F_06085592},
    {STEP_COMMON, game::F_0606943C, 0},
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {248, 280, 296, 312, 344, 360, 376, 392, 560,  576, 592, 608,
                              624, 640, 656, 672, 688, 704, 720, 736, 752,  768, 816, 832,
                              848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981B4u,
    E_SETUP = 0x0609820Cu,
    E_SETUP_DIR = 0x06098276u,
    E_RUNNING = 0x0609864Eu,
    E_PRE_236 = 0x0609895Au,
    E_DECAY = 0x06098DB8u,
    E_STEP_280 = 0x06098F14u,
    E_STEP_360 = 0x06098F5Eu,
    E_STEP_544 = 0x06099018u,
    E_STEP_640 = 0x06099074u,
    E_STEP_688 = 0x060990AAu,
    E_STEP_752 = 0x060990ECu,
    E_STEP_816 = 0x06099126u,
    E_STEP_928 = 0x06099190u,
    E_STEP_928_2 = 0x06099194u,
    E_STEP_976 = 0x060991CAu,
    E_STEP_1024 = 0x060991FCu,
    E_MARK = 0x06099336u,
    E_DRIFT_Y = 0x06099380u,
    E_PLACE = 0x060993B8u,
    E_DRAW = 0x060993F0u,
    E_REMOVE = 0x0609944Cu,
};

}  // namespace

// 060981B4: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the set-up, R4 = the pause byte's address: left for the next frame while it is set, else the
// display object's defaults, the field defaults, the kind's directory entry, the kind's set-up case,
// then the parameter word, the attributes and state 1.
// 06098276: the set-up from the frame box store (R4 = the directory entry).
// 0609864E: the horizontal scale stored from R11 (the division skipped), then the vertical scale and the
// running frame's upkeep.
// 0609895A: into the input case of displacement 236 (the interpreted routine twice), then the loop.
// 06098DB8: a sub-step past its animation timer: the speed decay, the frame's check flags merged while
// the input delay is 0, the kind's motion case, the sub-step end.
// 06098F14: past a motion case's calls: the sub-step end.
// 06098F5E: a motion case's second call, of the interpreted routine.
// 06099018: a motion case's second call, to R3.
// 06099074: a motion case's first call skipped, its second made (the interpreted routine).
// 060990AA: a motion case's second call skipped: the sub-step end.
// 060990EC: past a motion case's calls: the sub-step end.
// 06099126: a motion case's second call, of the interpreted routine.
// 06099190: the motion case of the kind of 0608552C and 06085592, whole.
// 06099194: that case with its first call skipped.
// 060991CA: a motion case's second call skipped: the sub-step end.
// 060991FC: past a motion case's calls: the sub-step end.
// 06099336: the contact mark's test of the frame timer and the hold timer, then the mirror, the drift
// and the sub-step's end.
// 06099380: the height drift, then the sub-step's end and the loop head.
// 060993B8: the sprite's placement, R3 = the facing (sign-extended): the flip bits, the pattern, the
// draw word, the screen place; drawn only near the visible area.
// 060993F0: the screen tests from the right edge on (R1 = 384 + w, R3 = -64 - w, R4 = the screen X),
// then the drawing with the frame popped.
// 0609944C: state 3: the actor's slot entries cleared, its sprite drawn with pattern 0, its records freed.
SH2_INNER(st03vs_actor, 0x060981B4u, 0x0609820Cu, 0x06098276u, 0x0609864Eu, 0x0609895Au, 0x06098DB8u,
          0x06098F14u, 0x06098F5Eu, 0x06099018u, 0x06099074u, 0x060990AAu, 0x060990ECu, 0x06099126u,
          0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099336u, 0x06099380u, 0x060993B8u,
          0x060993F0u, 0x0609944Cu)
void st03vs_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup;
    case E_SETUP_DIR: goto setup_dir;
    case E_RUNNING: c->r[0] = c->r[11]; goto scale_x_store;
    case E_PRE_236: d = 236, stage_table_case(PRE, d, &k); goto pre_first;
    case E_DECAY: c->r[4] = c->r[14] + act::ANIM; goto decay;
    case E_STEP_280: goto step_end;
    case E_STEP_360: d = 360, stage_table_case(STEP, d, &k); goto step_second;
    case E_STEP_544: d = 544, k = {d, 0, 0}; goto step_second_r3;
    case E_STEP_640: d = 640, stage_table_case(STEP, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_688: c->r[4] = c->r[14]; goto step_end;
    case E_STEP_752: goto step_end;
    case E_STEP_816: d = 816, stage_table_case(STEP, d, &k); goto step_second;
    case E_STEP_928: d = 928, stage_table_case(STEP, d, &k); goto step_first;
    case E_STEP_928_2: d = 928, stage_table_case(STEP, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_976: c->r[4] = c->r[14]; goto step_end;
    case E_STEP_1024: goto step_end;
    case E_MARK: goto mark;
    case E_DRIFT_Y: goto drift_y;
    case E_PLACE: goto place;
    case E_DRAW: goto draw;
    case E_REMOVE: goto remove;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push(c, c->r[13]);
    push(c, c->r[12]);
    push(c, c->r[11]);
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = PAUSE;
    push_saves(c, st03vs::SAVES_060981B4, 4);
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: goto setup;
    case 1: goto scale;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the pause byte (R4) is set.
setup:
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098216u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, 0);
    c->r[0] = act::ANIM;
    wr32(c->r[14] + c->r[0], rd32(c->r[4] + 4));
setup_dir:
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st03vs::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_TAIL) goto setup_tail;
    if (!stage_table_case(SETUP, d, &k)) GJUMP(c, case_at(st03vs::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st03vs::SETUP_BASE, d) + 6);
setup_tail:
    st03vs_06098582(c);
    return;

    // State 1: the scale products, then the upkeep.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098650u);
scale_x_store:
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098664u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);

    // The third point pair, resting while the pause byte is set: below zero the effect every 24 steps,
    // else the recovery every 16.
    if (rds8(PAUSE) == 0) {
        c->r[4] = rds16(c->r[14] + act::TICKS);
        c->r[3] = rds16(c->r[14] + act::STUN);
        if ((int32_t)c->r[3] < 0) {
            c->r[1] = c->r[4];
            c->r[0] = 24;
            GCALL(c, k0::F_0601B7A4, 0x06098688u);
            if (c->r[0] == 0) {
                c->r[4] = 41;
                GCALL(c, k0::F_060082B4, 0x06098692u);
                c->r[4] = game::SPAWN_REQUEST;
                stage_gauge_request(c->r[4], c->r[14]);
                GCALL(c, game::F_06077FFC, 0x0609873Eu);
            }
        } else {
            c->r[1] = c->r[4];
            c->r[0] = 16;
            GCALL(c, k0::F_0601B7A4, 0x06098750u);
            if (c->r[0] == 0) {
                stage_gauge_regen(c);
            }
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098798u);

    // The hold timer and its shake, one side per frame.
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
        GCALL(c, game::F_0606CEA6, 0x06098826u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's input case: its reaction step, then its command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st03vs::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(PRE, d, &k)) GJUMP(c, case_at(st03vs::PRE_BASE, d));
pre_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st03vs::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st03vs::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed stat, or one sub-step a frame during an event.
loop_start:
    c->r[10] = 0;
    c->r[9] = 32;
loop_head:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto loop_exit;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto reload;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DBAu);
decay:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DC0u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st03vs::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(STEP, d, &k)) GJUMP(c, case_at(st03vs::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st03vs::STEP_BASE, d) + 6);
    if (k.second == 0) goto step_end;
    if (d == 544) {
        c->r[3] = k.second;
    step_second_r3:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st03vs::STEP_BASE, d) + 12);
        goto step_end;
    }
step_second:
    c->r[2] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st03vs::STEP_BASE, d) + 12);
step_end:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
reload:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099322u);
    c->r[0] = act::FRAME_TIMER;
    if (rds8(c->r[14] + act::FRAME_HIT) == 0) goto mirror;
mark:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
mirror:
    if (rds8(c->r[14] + act::FACING) & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rds8(c->r[14] + act::FRAME_DX) << 16));
        c->r[0] = act::FRAME_DY;
    drift_y:
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop_head;

    // The frame's boxes, then the sprite's placement and the drawing.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[2]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993AEu);
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[5] = c->r[14];
    c->r[6] = c->r[14];
place:
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FRAME_FLIP) ^ c->r[3]) << 4) & 0x0FF0u);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060993DCu);
    w = sh2_wide_x;
    c->r[1] = (uint32_t)(384 + w);
    c->r[3] = (uint32_t)(-64 - w);
    c->r[4] = rds16(c->r[14] + act::SCREEN_X);
    if (!((int32_t)c->r[4] > (int32_t)c->r[3])) goto exit;
draw:
    if (!((int32_t)c->r[4] < (int32_t)c->r[1])) goto exit;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(x > (int32_t)c->r[3]) || x >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st03vs::SAVES_060981B4);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
advance:
    st03vs_0609941C(c);
    return;

    // State 3: the removal.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099470u);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st03vs::SAVES_060981B4);
    GJUMP(c, c->r[2]);

exit:
    st03vs_06099486(c);
}

// 06098524: a set-up case's call of the routine in R3, then the end of the set-up (the code other stages
// hold).
SH2_SAME(0x06098524, st03vs_06098524)
// 06098582: the end of the set-up (the code other stages hold).
SH2_SAME(0x06098582, st03vs_06098582)
// 0609941C: the next task state, then the common exit (the code other stages hold).
SH2_SAME(0x0609941C, st03vs_0609941C)
// 06099486: the common exit (the code other stages hold).
SH2_SAME(0x06099486, st03vs_06099486)
