// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, next state,
// removal), the set-up by kind, the running frame's upkeep (scales, the gauge pair and its effect, the
// bounds, the shake, the pad), the kind's per-frame pair from the second kind table, the sub-step loop
// with its motion cases from the third, the boxes, the placement and drawing, the removal. One guest
// routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the shake (1 from
// there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame, R9 = 32,
// R8 = the event-mode byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void tvs_06064BAA(sh2_ctx *c);
void vs_060A13EE(sh2_ctx *c);
void st013_0609AA4C(sh2_ctx *c);

// 06099482 pops R12 to R14 and jumps to R2; 0609948E pops R8 to R14 and returns: the same code as the
// shared exit tails.
SH2_SAME(0x06099482, tvs_06064BAA)
SH2_SAME(0x0609948E, vs_060A13EE)
// A kind's set-up of the first kind table (parameter block 0609370C, scale 1.0), as ST013.BIN's.
SH2_SAME(0x0609C7A4, st013_0609AA4C)

namespace {

constexpr uint32_t EMPTY = st081::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up
constexpr uint32_t FREEZE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    {186, game::F_0607EEA4, 0},  {216, game::F_06080FA0, 0},  {226, st081::F_0609DEA4, 0},
    {236, st081::F_0609F06C, 0}, {296, st081::F_0609C7A4, 0}, {326, game::F_06085E10, 0},
    {336, game::F_060898B8, 0},  {386, st081::F_0609A748, 0}, {588, game::F_0608A8E4, 0},
    {658, game::F_0608D824, 0},  {668, game::F_0608403C, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366, 376,
                               396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608, 618,
                               628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    {172, game::F_06080808, game::F_060801E8},   {220, game::F_06083898, game::F_06082E24},
    {236, st081::F_0609E776, st081::F_0609E23A}, {252, st081::F_0609F93C, st081::F_0609F3B4},
    {336, st081::F_0609D96C, st081::F_0609D328}, {384, game::F_060892C0, game::F_0608883C},
    {400, game::F_0608A1B6, game::F_06089D50},   {594, st081::F_0609C052, st081::F_0609BA9C},
    {770, game::F_0608D0C0, game::F_0608C618},   {882, game::F_0609095C, game::F_0608FF78},
    {898, game::F_0608562A, game::F_06084D88},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 288, 304, 320, 352, 368, 536, 552, 568, 610, 626, 642, 658, 674, 690,
                             706, 722, 738, 754, 786, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;
// The per-frame cases that load their first routine into R2 (the others R3; the second goes through
// the other register).
const int16_t PRE_R2_FIRST[] = {188, 220, 252, 304, 336, 368, 400, 552, 584, 594, 626,  658,
                                690, 722, 754, 786, 818, 850, 882, 914, 946, 978, 1010, 1020};

const kind_case STEP_CASES[] = {
    {184, game::F_06080720, game::F_0608077A},   {232, game::F_06083760, game::F_060837CA},
    {248, st081::F_0609E64C, st081::F_0609E718}, {264, st081::F_0609F77E, st081::F_0609F82C},
    {360, st081::F_0609D8A8, st081::F_0609D902}, {408, game::F_0608911C, game::F_06089186},
    {544, game::F_0608A0FE, game::F_0608A170},   {624, st081::F_0609BF74, st081::F_0609BFE0},
    {800, game::F_0608CF10, game::F_0608CF8C},   {912, game::F_0609075A, game::F_06090812},
    {928, game::F_0608552C, game::F_06085592},   {STEP_COMMON, game::F_0606943C, 0},
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 280, 296, 312, 328, 344, 376, 392, 560,  576, 592,
                              608, 640, 656, 672, 688, 704, 720, 736, 752, 768,  784, 816,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

unsigned pre_first_reg(int16_t d) {
    for (int16_t r2 : PRE_R2_FIRST)
        if (r2 == d) return 2;
    return 3;
}

// A motion case loads its first routine into R3 when bit 4 of its displacement is set, else into R2;
// the common case and the two single-call cases use R3.
unsigned step_first_reg(int16_t d) {
    if (d == STEP_COMMON || d == 1040 || d == 1050) return 3;
    return (d & 16) ? 3 : 2;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981B8u,
    E_SETUP_DIR = 0x06098276u,
    E_SETUP_638 = 0x06098524u,  // 06098524: set-up case 638 from the instruction before it
    E_SETUP_728 = 0x06098582u,  // 06098582: set-up case 728's call, to R3
    E_RUNNING = 0x0609864Eu,
    E_PRE_ARG = 0x0609895Au,  // 0609895A: the delay slot of case 220's second call
    E_MOTION = 0x06098DB8u,
    E_R2_280 = 0x06098F14u,  // 06098F14: case 280's second call, to R2
    E_R2_360 = 0x06098F5Eu,  // 06098F5E: case 360's first call, to R2
    E_SECOND_544 = 0x06099018u,
    E_CASE_640 = 0x06099074u,
    E_SECOND_688 = 0x060990AAu,
    E_R2_752 = 0x060990ECu,  // 060990EC: case 752's second call, to R2
    E_R3_816 = 0x06099126u,  // 06099126: case 816's first call, to R3
    E_MOTION_JOIN = 0x06099190u,
    E_CASE_928 = 0x06099194u,
    E_SECOND_976 = 0x060991CAu,
    E_R3_1024 = 0x060991FCu,  // 060991FC: case 1024's second call, to R3
    E_FLAGGED = 0x06099336u,
    E_STEP_X = 0x06099380u,
    E_PLACE = 0x060993B8u,
    E_VISIBLE = 0x060993F0u,
    E_ADVANCE = 0x06099420u,
    E_REMOVE = 0x06099450u,
    E_EXIT = 0x0609948Au,
};

}  // namespace

// 060981B8: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the state word.
// 06098276: the type switch of the set-up: R2 = the directory entry's animation table, R4 = the
// directory; the frame-box table, the kind's set-up case, then the join.
// 06098524: the last instruction of set-up case 628, then case 638 (the interpreted routine) and the
// join.
// 06098582: set-up case 728's call of the routine in R3, then the join.
// 0609864E: state 1 from its first division (R1 = MACL, R0 = R11, through R3): the scales, then the
// running frame's upkeep, or the placement while frozen.
// 0609895A: the delay slot of per-frame case 220's second call: R4 = the actor, then the sub-step loop.
// 06098DB8: the motion step from its start (R4 = R14 = the actor), then the rest of the loop.
// 06098F14: motion case 280's second call, to R2; then the motion join.
// 06098F5E: motion case 360's first call, to R2; then its second and the motion join.
// 06099018: motion case 544's second call, then the motion join.
// 06099074: motion case 640 from its start (the interpreted routine twice).
// 060990AA: motion case 688's second call (the interpreted routine), then the motion join.
// 060990EC: motion case 752's second call, to R2; then the motion join.
// 06099126: motion case 816's first call, to R3; then its second and the motion join.
// 06099190: past motion case 912's calls: the motion join.
// 06099194: motion case 928 from its start.
// 060991CA: motion case 976's second call (the interpreted routine), then the motion join.
// 060991FC: motion case 1024's second call, to R3; then the motion join.
// 06099336: after the frame load, T = 1 when the frame flag +90 is 0: the contact word, the mirrored
// frame, the displacement, the end of the sub-step.
// 06099380: the displacement's X store (R2 at R14 + R0), the height, then the end of the sub-step.
// 060993B8: the placement, R0 = 187, R6 = the actor: drawn only inside the widened window.
// 060993F0: the window test from T (X above R3 = -64 - width), R4 = X: the other bounds, the drawing.
// 06099420: the next state, then the common exit.
// 06099450: state 3: the slot's entries cleared, the sprite drawn with pattern 0, the records freed.
// 0609948A: the common exit: pops MACL and PR, then R8 to R14, and returns.
SH2_INNER(st081_actor, 0x060981B8u, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu, 0x0609895Au,
          0x06098DB8u, 0x06098F14u, 0x06098F5Eu, 0x06099018u, 0x06099074u, 0x060990AAu, 0x060990ECu,
          0x06099126u, 0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099336u, 0x06099380u,
          0x060993B8u, 0x060993F0u, 0x06099420u, 0x06099450u, 0x0609948Au)
void st081_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    unsigned r1 = 3;
    int32_t w = 0;
    bool t = false;
    switch (e) {
    case E_START: break;
    case E_SETUP_DIR: goto setup_dir;
    case E_SETUP_638:
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st081::SETUP_BASE, 638) + 6);
        goto setup_join;
    case E_SETUP_728:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st081::SETUP_BASE, 728) + 6);
        goto setup_join;
    case E_RUNNING: goto running;
    case E_PRE_ARG: c->r[4] = c->r[14]; goto loop_start;
    case E_MOTION: goto motion;
    case E_R2_280: d = 280, stage_table_case(STEP, d, &k); goto step_second_r;
    case E_R2_360: d = 360, stage_table_case(STEP, d, &k); goto step_first_r;
    case E_SECOND_544: d = 544, stage_table_case(STEP, d, &k); goto step_second;
    case E_CASE_640: d = 640, stage_table_case(STEP, d, &k); goto step_first;
    case E_SECOND_688: d = 688, stage_table_case(STEP, d, &k); goto step_second;
    case E_R2_752: d = 752, stage_table_case(STEP, d, &k); goto step_second_r;
    case E_R3_816: d = 816, stage_table_case(STEP, d, &k); goto step_first_r;
    case E_MOTION_JOIN: goto motion_join;
    case E_CASE_928: d = 928, stage_table_case(STEP, d, &k); goto step_first;
    case E_SECOND_976: d = 976, stage_table_case(STEP, d, &k); goto step_second;
    case E_R3_1024: d = 1024, stage_table_case(STEP, d, &k); goto step_second_r;
    case E_FLAGGED: t = c->t; goto flagged;
    case E_STEP_X: goto step_x;
    case E_PLACE: goto place;
    case E_VISIBLE: t = c->t; goto visible;
    case E_ADVANCE: goto advance;
    case E_REMOVE: goto remove;
    case E_EXIT: goto exit;
    }
    push_saves(c, st081::SAVES_060981B8);
    c->r[14] = c->r[4];
    c->r[11] = 0x100;
    c->r[12] = 0xFFFFFFFFu;
    c->r[13] = 0;
    c->r[4] = FREEZE;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: break;
    case 1:
        c->r[3] = rds16(c->r[14] + act::STRETCH_X);
        c->r[2] = rds16(c->r[14] + act::SCALE);
        c->macl = (uint32_t)((int32_t)c->r[3] * (int32_t)c->r[2]);
        c->r[3] = k0::F_0601B6A0;
        goto running;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are frozen.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098224u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR;
    c->r[3] = 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + c->r[3]));
    wr16(c->r[14] + act::PATTERN, 0);
    c->r[2] = rd32(c->r[4] + c->r[3] + 4);

    // The type switch, from the directory entry's animation table in R2.
setup_dir:
    wr32(c->r[14] + act::ANIM, c->r[2]);
    c->r[3] = 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + c->r[3] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_join;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st081::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_join;
    if (!stage_table_case(SETUP, d, &k)) GJUMP(c, case_at(st081::SETUP_BASE, d));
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
        GCALL(c, game::F_0606F474, 0x0609862Eu);
    else
        GCALL(c, game::F_0606F0E8, 0x06098638u);
    goto advance;

    // State 1: the scales (MACL = +170 x +164, R3 = the divider), then the upkeep unless frozen.
running:
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x06098654u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609866Au);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(FREEZE) != 0) {
        c->r[0] = act::FACING;
        c->r[6] = c->r[14];
        goto place;
    }

    // The gauge pair: the refill every 16 ticks, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x0609868Au);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986F6u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x06098700u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987ACu);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987B2u);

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
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098836u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st081::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(PRE, d, &k)) GJUMP(c, case_at(st081::PRE_BASE, d));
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

    // The sub-step loop: the budget by the speed, or 32 during an event.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto loop_exit;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;

    // The motion step: the timers, the frame's check flags, the kind's motion case.
motion:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DBEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DC4u);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st081::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(STEP, d, &k)) GJUMP(c, case_at(st081::STEP_BASE, d));
step_first:
    r1 = step_first_reg(d);
    c->r[r1] = k.first;
step_first_r:
    r1 = step_first_reg(d);
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st081::STEP_BASE, d) + 6);
    if (k.second == 0) goto motion_join;
step_second:
    r1 = 5 - step_first_reg(d);
    c->r[r1] = k.second;
step_second_r:
    r1 = 5 - step_first_reg(d);
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st081::STEP_BASE, d) + 12);
motion_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);

    // The frame load, the flagged frame's contact word, the mirrored frame and its displacement.
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609932Au);
    t = rds8(c->r[14] + act::FRAME_HIT) == 0;
flagged:
    if (!t && rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rd8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        c->r[0] = act::X;
        c->r[2] = (rds8(c->r[14] + act::FRAME_DX) << 16) + rd32(c->r[14] + act::X);
    step_x:
        wr32(c->r[14] + c->r[0], c->r[2]);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, then the placement.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993B4u);
    c->r[0] = act::FACING;
    c->r[6] = c->r[14];

    // The placement (R0 = the facing's offset, R6 = the actor): the flip bits, the pattern, the colour
    // word, the screen position; drawn only inside the widened window.
place:
    wr16(c->r[6] + act::FLIP, ((rd8(c->r[6] + c->r[0]) ^ rd8(c->r[6] + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060993DCu);
    w = sh2_wide_x;
    c->r[4] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCREEN_X);
    c->r[3] = (uint32_t)(-64 - w);
    t = (int32_t)c->r[4] > (int32_t)c->r[3];
visible:
    if (!t) goto exit;
    w = sh2_wide_x;
    if (!((int32_t)c->r[4] < 384 + w)) goto exit;
    c->r[2] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!((int32_t)c->r[2] > (int32_t)c->r[3])) goto exit;
    if (!((int32_t)c->r[2] < 480)) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st081::SAVES_060981B8);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
advance:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the slot's actor and sub-task entries cleared, the sprite drawn with pattern 0, the
    // records freed: the last three words popped as 06099482 does, then the jump to R2.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x0609946Cu);
    pop_saves(c, st081::SAVES_06099450);
    c->r[2] = k0::F_060093FA;
    c->r[4] = c->r[14];
    pop_saves(c, st081::SAVES_06099482);
    GJUMP(c, c->r[2]);

    // The common exit: MACL and PR, then R8 to R14 (0609948E).
exit:
    pop_saves(c, st081::SAVES_0609948A);
    pop_saves(c, st081::SAVES_0609948E);
    RTS(c);
}
