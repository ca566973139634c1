// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, leaving,
// removal), the set-up by kind, the running frame's head (scale products, the point pair and its
// depletion effect), the bounds, the hit shake, the pad, the kind's cases from the three kind tables,
// the sub-step loop with its frame step, the display and the removal. One guest routine with many
// entries: one body, entered at a label. The kind tables' offsets are read from the image at run time;
// the cases below are the ones this stage's code holds.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hit shake
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address. The return points of the calls follow the routine's
// layout (each case's calls return to its start + 6 and + 12).
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609944C: pops R11 to R14 and returns.
SH2_SAME(0x0609944C, option_0606285C)

namespace {

using kind_case = stage_kind_case;
constexpr uint32_t EMPTY = st252::EMPTY;

// Set-up cases: GAME.BIN's kinds and the parameter-block setters of the stage's own kinds.
const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, {296, st252::F_0609A714, 0}, stage_kinds::SETUP_326,
    stage_kinds::SETUP_336, stage_kinds::SETUP_588, {628, st252::F_0609DEAC, 0}, {638, st252::F_0609BE14, 0},
    stage_kinds::SETUP_658, stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608,
                               618, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

// Per-frame cases: each kind's reaction step, then its command recognisers.
const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st252::F_0609B8DC, st252::F_0609B298},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    stage_kinds::PRE_770,
    {834, st252::F_0609E7B0, st252::F_0609E414},
    {850, st252::F_0609D8EC, st252::F_0609D0A4},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552,
                             568, 594, 610, 626, 642, 658, 674, 690, 706, 722, 738,
                             754, 786, 802, 818, 866, 914, 930, 946, 962, 978, 994};

// Motion cases: each kind's checks, then its motion (the common motion step, 1316, is the routine's).
const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st252::F_0609B818, st252::F_0609B872},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    stage_kinds::STEP_800,
    {864, st252::F_0609E70C, st252::F_0609E76A},
    {880, st252::F_0609D72C, st252::F_0609D78E},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560,
                              576, 592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752,
                              768, 784, 816, 832, 848, 896, 944, 960, 976, 992, 1008, 1024};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878;                    // the set-up case that is the tail itself
constexpr int16_t PRE_NONE = 1026;                     // the per-frame case that is the loop itself
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up

// The cases whose first call goes through R3 (the others load R2 first); the second call takes the
// other register.
constexpr int16_t PRE_R3[] = {172, 204, 236, 268, 278, 288, 320, 352, 384, 536, 568, 610,
                              642, 674, 706, 738, 770, 802, 834, 866, 898, 930, 962, 994};
constexpr int16_t STEP_R3[] = {184, 216, 248, 280, 312, 344, 376, 408, 560, 592,  624,  656,  688,
                               720, 752, 784, 816, 848, 880, 912, 944, 976, 1008, 1040, 1050, 1316};

template <size_t N> int first_reg(const int16_t (&r3)[N], int16_t d) {
    for (int16_t v : r3)
        if (v == d) return 3;
    return 2;
}

uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The case of displacement d of table t (the common motion step for 1316).
kind_case step_case(int16_t d) {
    kind_case k{d, game::F_0606943C, 0};
    if (d != STEP_COMMON) stage_table_case(TABLES.step, d, &k);
    return k;
}

enum entry_point : uint32_t {
    E_START = 0x06098170u,
    E_SETUP = 0x0609820Cu,
    E_SETUP_708 = 0x06098524u,
    E_STATS = 0x060985E4u,
    E_REGEN = 0x0609864Eu,
    E_PRE_204 = 0x060988FCu,
    E_PRE_304 = 0x0609895Au,
    E_STEP_232 = 0x06098E92u,
    E_STEP_360 = 0x06098F14u,
    E_STEP_560 = 0x06098FE0u,
    E_STEP_608 = 0x06099018u,
    E_STEP_704 = 0x06099074u,
    E_STEP_768 = 0x060990AAu,
    E_STEP_832 = 0x060990ECu,
    E_STEP_880 = 0x06099126u,
    E_STEP_992 = 0x06099190u,
    E_STEP_992_R3 = 0x06099194u,
    E_STEP_1050 = 0x060991CAu,
    E_MARK = 0x060992ECu,
    E_DISPLACE = 0x06099336u,
    E_DISPLAY = 0x06099380u,
    E_DRAW_TEST = 0x060993B8u,
    E_STATE_STEP = 0x060993D8u,
    E_REMOVAL = 0x06099408u,
    E_EXIT = 0x06099442u,
};

}  // namespace

SH2_INNER(st252_actor, st252::F_06098170, 0x0609820Cu, 0x06098524u, 0x060985E4u, 0x0609864Eu, 0x060988FCu,
          0x0609895Au, 0x06098E92u, 0x06098F14u, 0x06098FE0u, 0x06099018u, 0x06099074u, 0x060990AAu,
          0x060990ECu, 0x06099126u, 0x06099190u, 0x06099194u, 0x060991CAu, 0x060992ECu, 0x06099336u,
          0x06099380u, 0x060993B8u, 0x060993D8u, 0x06099408u, 0x06099442u)
void st252_actor(sh2_ctx *c, uint32_t entry) {
    kind_case k{};
    int16_t d = 0;
    int reg = 3;
    int32_t x = 0, w = 0;
    switch (entry) {
    case E_SETUP: goto setup;
    case E_SETUP_708: d = 708, stage_table_case(TABLES.setup, d, &k); goto setup_case;
    case E_STATS: goto stats;
    case E_REGEN: goto regen;
    // The first call's delay slot: R4 = the actor, then the second call.
    case E_PRE_204: d = 204, stage_table_case(TABLES.pre, d, &k), c->r[4] = c->r[14]; goto pre_second;
    // The last halfword of the case of 288, which falls into the case of 304.
    case E_PRE_304: d = 304, stage_table_case(TABLES.pre, d, &k); goto pre_first;
    // The last halfword of the case of 216, which falls into the case of 232.
    case E_STEP_232: d = 232, k = step_case(d); goto step_first;
    case E_STEP_360: d = 360, k = step_case(d); goto step_first;
    case E_STEP_560: d = 560, k = step_case(d), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_608: goto join;
    // The second call of the case of 704, of the routine in R3.
    case E_STEP_704:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x06099078u);
        goto join;
    // The last halfword of the case of 752, which falls into the case of 768.
    case E_STEP_768: d = 768, k = step_case(d); goto step_first;
    case E_STEP_832: d = 832, k = step_case(d); goto step_first;
    // The second call's delay slot of the case of 880, and the one call's of 1050 (the same code).
    case E_STEP_880:
    case E_STEP_1050: c->r[4] = c->r[14]; goto join;
    case E_STEP_992: d = 992, k = step_case(d), c->r[4] = c->r[14]; goto step_second;
    // The second call of the case of 992, of the routine in R3.
    case E_STEP_992_R3:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x06099198u);
        goto join;
    case E_MARK: goto mark;
    case E_DISPLACE: goto displace;
    case E_DISPLAY: goto display;
    case E_DRAW_TEST: goto draw_test;
    case E_STATE_STEP: goto state_step;
    case E_REMOVAL: goto removal;
    case E_EXIT: goto exit;
    default: break;
    }
    push_saves(c, st252::SAVES_06098170);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = k0::STORY_PAUSE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->t = c->r[0] == 0;
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: c->r[0] = E_STATE_STEP, c->t = 1; goto state_step;
    case 3: c->r[0] = E_REMOVAL, c->t = 1; goto removal;
    default: c->r[0] = E_EXIT, c->t = 0; goto exit;
    }

    // State 0: the start-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) {
        c->r[1] = E_EXIT;
        goto exit;
    }
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_06005C04;
    GCALL(c, c->r[3], 0x060981DCu);
    stage_actor_defaults(c);
    c->r[0] = act::FRAME;
    c->r[2] = rds8(c->r[14] + act::SLOT);
    c->r[3] = 8;
    c->r[4] = game::RES_DIR;

    // The set-up by kind (R0 = 87, R4 = the resource directory): the directory entry's three words, then
    // the kind's set-up case.
setup:
    c->r[0] += 99;
    c->r[3] = c->r[4] + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[2] = rd32(c->r[3] + 4);
    wr32(c->r[14] + act::ANIM, c->r[2]);
    c->r[4] = c->r[3];
    c->r[3] = rd32(c->r[4] + 8);
    wr32(c->r[14] + act::BOXES, c->r[3]);
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = SETUP_KINDS;
    if (c->r[0] >= c->r[1]) goto tail;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st252::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto tail;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st252::SETUP_BASE, d));
setup_case:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st252::SETUP_BASE, d) + 6);

    // The tail: the modifier word, then the stats by the slot's status byte.
tail:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    c->r[0] = rd32(c->r[3] + 60);
    wr16(c->r[14] + act::RESPONSE, c->r[0]);
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[0] = k0::STORY_PARTY;
    c->r[2] = rds8(c->r[0] + c->r[3]);
    c->t = (int32_t)c->r[2] >= 0;
stats:
    c->r[4] = c->r[14];
    if (!c->t) {
        c->r[2] = game::F_0606F474;
        GCALL(c, c->r[2], 0x060985ECu);
    } else {
        c->r[2] = game::F_0606F0E8;
        GCALL(c, c->r[2], 0x060985F6u);
    }
    goto state_step;

    // State 1: the two scale products, then the frame's work unless the world is held.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    c->r[3] = k0::F_0601B6A0;
    GCALL(c, c->r[3], 0x0609860Cu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    c->r[3] = k0::F_0601B6A0;
    GCALL(c, c->r[3], 0x06098624u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(k0::STORY_PAUSE) != 0) goto placement;

    // The point pair: its regeneration every 16 counts, or below zero the depletion effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        c->r[2] = k0::F_0601B7A4;
        GCALL(c, c->r[2], 0x06098648u);
        c->t = c->r[0] == 0;
        if (c->t) goto regen;
        goto bounds;
    }
    c->r[1] = c->r[4];
    c->r[0] = 24;
    c->r[3] = k0::F_0601B7A4;
    GCALL(c, c->r[3], 0x060986B4u);
    if (c->r[0] != 0) goto bounds;
    c->r[4] = 41;
    c->r[3] = k0::F_060082B4;
    GCALL(c, c->r[3], 0x060986BEu);
    c->r[4] = game::SPAWN_REQUEST;
    stage_gauge_request(c->r[4], c->r[14]);
    c->r[3] = game::F_06077FFC;
    GCALL(c, c->r[3], 0x0609876Au);
    goto bounds;

regen:
    stage_gauge_regen(c);
bounds:
    c->r[4] = c->r[14];
    c->r[2] = game::F_0606D044;
    GCALL(c, c->r[2], 0x06098770u);

    // The hit shake, one side per frame.
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    c->r[11] = 1;
    if ((int32_t)c->r[3] <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[3] -= 1;
        wr16(c->r[14] + act::PAUSE, c->r[3]);
        c->r[10] = rds8(c->r[14] + act::KNOCK_TIME);
        c->r[2] = c->r[10] & 0xFFu;
        if (c->r[3] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[2] - (c->r[2] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[2] >> 1));
    }

    // The pad, outside events and for actors that have one.
    c->r[8] = k0::STORY_EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        c->r[1] = game::F_0606CEA6;
        GCALL(c, c->r[1], 0x060987F2u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's per-frame case: its reaction step, then its command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st252::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st252::PRE_BASE, d));
pre_first:
    reg = first_reg(PRE_R3, d);
    c->r[reg] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st252::PRE_BASE, d) + 6);
    if (k.second == 0) goto loop_start;
pre_second:
    reg = 5 - first_reg(PRE_R3, d);
    c->r[reg] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st252::PRE_BASE, d) + 12);

    // The sub-step loop: the limit by the rate, or one sub-step a frame during an event.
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
    c->r[5] += 32;
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[10] += 1;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    if (c->r[3] != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    c->r[3] = game::F_0606D66E;
    GCALL(c, c->r[3], 0x06098D76u);
    c->r[4] = c->r[14];
    c->r[2] = game::F_0606CF74;
    GCALL(c, c->r[2], 0x06098D7Cu);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's motion case: its checks, then its motion; kinds 84 and up the common motion step.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) {
        d = STEP_COMMON;
        k = step_case(d);
        goto step_first;
    }
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st252::STEP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d != STEP_COMMON && !stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st252::STEP_BASE, d));
    k = step_case(d);
step_first:
    reg = first_reg(STEP_R3, d);
    c->r[reg] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st252::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second:
    reg = 5 - first_reg(STEP_R3, d);
    c->r[reg] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st252::STEP_BASE, d) + 12);

    // The frame step: the frame's reload, the contact mark, the mirrored frame, the position step.
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    c->r[3] = game::F_0606D6DE;
    GCALL(c, c->r[3], 0x060992E2u);
    c->r[2] = rds8(c->r[14] + act::FRAME_HIT);
    if ((int32_t)sx16(c->r[10]) <= 0) goto facing;
mark:
    if (c->r[2] != 0 && rds16(c->r[14] + act::FRAME_TIMER) == 0 && rds16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
facing:
    if (rds8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0 || rds16(c->r[14] + act::PAUSE) != 0) goto counters;
    c->r[0] = act::X;
    c->r[2] = (uint32_t)rds8(c->r[14] + act::FRAME_DX) << 16;
    c->r[3] = rd32(c->r[14] + act::X);
displace:
    wr32(c->r[14] + c->r[0], c->r[2] + c->r[3]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
counters:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, then the display record, the placement and the on-screen test.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    c->r[3] = game::F_0606D782;
    GCALL(c, c->r[3], 0x0609936Cu);
placement:
    c->r[0] = act::FRAME_FLIP;
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[4] = (rds8(c->r[14] + act::FRAME_FLIP) ^ c->r[3]) & 0xFFu;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
display:
    c->r[4] <<= 4;
    wr16(c->r[14] + act::FLIP, c->r[4]);
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::BOX_PAT);
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[3] = rds16(c->r[14] + act::COLOUR);
    wr16(c->r[14] + act::DRAW_WORD, c->r[3]);
    c->r[3] = game::F_0606D2BC;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], 0x060993A0u);
    w = sh2_wide_x;
    c->r[3] = (uint32_t)(-64 - w);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    c->r[0] = (uint32_t)x;
    c->r[4] = (uint32_t)x;
    if (x <= (int32_t)c->r[3]) goto exit;
    c->r[1] = (uint32_t)(384 + w);
    if (x >= (int32_t)c->r[1]) goto exit;
    c->r[0] = rds16(c->r[14] + act::SCREEN_Y);
    if ((int32_t)c->r[0] <= (int32_t)c->r[3]) goto exit;
draw_test:
    c->r[2] = 480;
    if ((int32_t)c->r[0] >= (int32_t)c->r[2]) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st252::SAVES_06098170);
    GJUMP(c, c->r[3]);

    // State 2 (and the end of the set-up): the next state.
state_step:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the removal: the slot's three table entries cleared, the display record drawn with
    // pattern 0, the record freed.
removal:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    c->r[3] = k0::STORY_ACTORS + c->r[4];
    wr32(c->r[3], c->r[13]);
    c->r[0] = k0::STORY_SUBTASKS;
    wr32(c->r[0] + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    c->r[3] = k0::F_0600F0A8;
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], 0x0609942Au);
    c->r[4] = c->r[14];
    pop_saves(c, st252::SAVES_06098170);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);

    // The return: MACL, PR, R8 to R10, then R11 to R14 and the return (0609944C).
exit:
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    c->r[10] = pop(c);
    option_0606285C(c);
}
