// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, leaving,
// removal), the set-up by kind, the running frame's head (the scale products, the rest while the world
// is frozen, the point pair's recovery or its depletion effect, the bounds, the hold shake, the pad),
// the kind's per-frame case, the sub-step loop with its kind case and frame step, the boxes, the display
// and the removal. One guest routine with many entries: one body, entered at a label. The kind tables'
// offsets are read from the image at run time; the cases below are the ones this stage's code holds,
// and an offset that is none of them goes to its computed address.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold shake
// (1 from there on, the facing mask), and from the pad on R8 = the event byte's address; in the sub-step
// loop R10 = the sub-steps begun in this frame and R9 = 32. A case's calls return to its start + 6 and
// + 12, through the registers the case loads (R3 first for the cases listed below, else R2).
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st261/st261.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06098524: set-up case 638's call of the routine in R3, then the set-up's end; 06098582: set-up case
// 728's branch to the set-up's end; 0609941C: the next task state, then the exit; 06099486: the exit.
SH2_SAME(0x06098524, st03vs_06098524)
SH2_SAME(0x06098582, st03vs_06098582)
SH2_SAME(0x0609941C, st03vs_0609941C)
SH2_SAME(0x06099486, st03vs_06099486)

// The set-ups of the stage's kinds with a parameter block of their own: the block and the scale.
SH2_SAME(0x06099578, st031_0609B9C4)
SH2_SAME(0x06099E14, st03vs_0609BDA4)
SH2_SAME(0x0609B354, st153_0609C660)
SH2_SAME(0x0609CCC0, st021_060A0DE4)

// Family 1's command recognisers (GAME.BIN's standard ones as a tail call) and family 3's reaction step
// (GAME.BIN's pending reaction by the reaction byte).
SH2_SAME(0x0609961E, st031_0609BA6A)
SH2_SAME(0x0609C5A2, st021_0609E954)

namespace {

using kind_case = stage_kind_case;
constexpr uint32_t EMPTY = st261::EMPTY;

// Set-up cases: GAME.BIN's kinds and the parameter-block setters of the stage's own kinds.
const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      {196, st261::F_06099578, 0}, stage_kinds::SETUP_216,
    {276, st261::F_0609CCC0, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    {396, st261::F_0609B354, 0}, {578, st261::F_06099E14, 0}, stage_kinds::SETUP_588,
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {206, 226, 236, 246, 256, 266, 286, 296, 306, 316, 346, 356, 366,
                               376, 386, 406, 508, 518, 528, 538, 548, 558, 568, 598, 608, 618,
                               628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

// Per-frame cases: each kind's reaction step, then its command recognisers.
const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    {188, st261::F_060999EA, st261::F_0609961E},
    stage_kinds::PRE_220,
    {304, st261::F_0609DB78, st261::F_0609D510},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {610, st261::F_0609C5A2, st261::F_0609BFF8},
    {754, st261::F_0609AAEA, st261::F_0609A3FE},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {204, 236, 252, 288, 320, 336, 352, 368, 536, 552, 568, 594, 626, 642, 658, 674,
                             690, 706, 722, 738, 786, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

// Sub-step cases: each kind's check chain, then its motion step (the common motion step, 1316, is the
// routine's own case for kinds 84 and up).
const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    {200, st261::F_060995BA, st261::F_060995FC},
    stage_kinds::STEP_232,
    {328, st261::F_0609DA44, st261::F_0609DAA8},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {640, st261::F_0609C4B4, st261::F_0609C51A},
    {784, st261::F_0609A9F2, st261::F_0609AA58},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {216, 248, 264, 280, 296, 312, 344, 360, 376, 392,  560, 576,
                              592, 608, 624, 656, 672, 688, 704, 720, 736, 752,  768, 816,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and sub-step tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878;                    // the set-up case that is the set-up's end itself
constexpr int16_t PRE_NONE = 1026;                     // the per-frame case that is the loop's start
constexpr int16_t STEP_COMMON = 1316;                  // the sub-step case of the common motion step
constexpr uint32_t FREEZE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

// The cases whose first call goes through R3 (the others load R2 first); the second call takes the
// other register.
constexpr int16_t PRE_R3[] = {172, 204, 236, 268, 278, 288, 320, 352, 384, 536, 568, 610,
                              642, 674, 706, 738, 770, 802, 834, 866, 898, 930, 962, 994};
constexpr int16_t STEP_R3[] = {184, 216, 248, 280, 312, 344, 376, 408, 560, 592,  624,  656,  688,
                               720, 752, 784, 816, 848, 880, 912, 944, 976, 1008, 1040, 1050, 1316};

template <size_t N> unsigned first_reg(const int16_t (&r3)[N], int16_t d) {
    for (int16_t v : r3)
        if (v == d) return 3;
    return 2;
}

uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The sub-step case of displacement d (the common motion step for 1316).
kind_case step_case(int16_t d) {
    kind_case k{d, game::F_0606943C, 0};
    if (d != STEP_COMMON) stage_table_case(TABLES.step, d, &k);
    return k;
}

enum entry_point : uint32_t {
    E_START = 0x060981B4u,
    E_SETUP = 0x0609820Cu,
    E_SETUP_KIND = 0x06098276u,
    E_SCALE_X = 0x0609864Eu,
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
    E_HEIGHT = 0x06099380u,
    E_DISPLAY = 0x060993B8u,
    E_REMOVE = 0x0609944Cu,
};

}  // namespace

// 060981B4: the head, R4 = the actor: the nine saves, the routine's registers, the state dispatch.
// 0609820C: the set-up, R4 = the freeze byte's address: left for the next frame while it is set, else
// the display object's defaults, the field defaults and the directory entry's first two words.
// 06098276: the set-up by kind (R0 = 76, R4 = the directory, R2 = the entry's second word): the box
// table, the kind's set-up case, then the set-up's end.
// 0609864E: the X scale stored from R11 (the first division's delay slot), then the running frame.
// 0609895A: per-frame case 220's last halfword: case 236 (the interpreted routine twice), the loop.
// 06098DB8: the first timer call's delay slot: the speed decay and the rest of the sub-step.
// 06098F14, 060990EC, 060991FC: the branch past a sub-step case's calls (280, 752, 1024).
// 06098F5E, 06099126: the second call of sub-step case 360 (through R3) or 816 (through R2).
// 06099018: sub-step case 544's second call, of the routine in R3.
// 06099074: sub-step case 640's first call's delay slot: its second call only.
// 060990AA, 060991CA: the second call's delay slot of sub-step case 688 or 976: the join.
// 06099190: sub-step case 928 whole; 06099194: its first call's delay slot, then its second call.
// 06099336: the contact mark's test of the frame timer and the hold countdown (R0 = 84).
// 06099380: the height displacement (R0 = 97), then the sub-step's close.
// 060993B8: the display (R3 = the facing, R5 = R6 = the actor).
// 0609944C: the removal.
SH2_INNER(st261_actor, st261::F_060981B4, 0x0609820Cu, 0x06098276u, 0x0609864Eu, 0x0609895Au, 0x06098DB8u,
          0x06098F14u, 0x06098F5Eu, 0x06099018u, 0x06099074u, 0x060990AAu, 0x060990ECu, 0x06099126u,
          0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099336u, 0x06099380u, 0x060993B8u,
          0x0609944Cu)
void st261_actor(sh2_ctx *c, uint32_t entry) {
    kind_case k{};
    int16_t d = 0;
    unsigned reg = 3;
    int32_t w = 0;
    switch (entry) {
    case E_SETUP: goto setup;
    case E_SETUP_KIND: goto setup_kind;
    case E_SCALE_X: c->r[0] = c->r[11]; goto scale_x_store;
    case E_PRE_236: d = 236, stage_table_case(TABLES.pre, d, &k); goto pre_first;
    case E_DECAY: goto decay;
    case E_STEP_280:
    case E_STEP_752:
    case E_STEP_1024: goto join;
    case E_STEP_360: d = 360, k = step_case(d); goto step_second;
    case E_STEP_544:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609901Cu);
        goto join;
    case E_STEP_640: d = 640, k = step_case(d), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_688:
    case E_STEP_976: c->r[4] = c->r[14]; goto join;
    case E_STEP_816: d = 816, k = step_case(d); goto step_second;
    case E_STEP_928: d = 928, k = step_case(d); goto step_first;
    case E_STEP_928_2: d = 928, k = step_case(d), c->r[4] = c->r[14]; goto step_second;
    case E_MARK: goto mark;
    case E_HEIGHT: goto height;
    case E_DISPLAY: goto display;
    case E_REMOVE: goto remove;
    default: break;
    }
    push_saves(c, st261::SAVES_060981B4);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0: goto setup;
    case 1: goto scale;
    case 2: st03vs_0609941C(c); return;
    case 3: goto remove;
    default: st03vs_06099486(c); return;
    }

    // State 0: the set-up, tried again next frame while the world is frozen (R4 = the freeze byte).
setup:
    if (rds8(c->r[4]) != 0) {
        c->r[1] = st261::F_06099486;
        st03vs_06099486(c);
        return;
    }
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098216u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR;
    c->r[3] = c->r[4] + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[2] = rd32(c->r[3] + 4);
    c->r[0] = act::ANIM;
    wr32(c->r[14] + c->r[0], c->r[2]);

    // The set-up by kind: the directory entry's box table, then the kind's set-up case.
setup_kind:
    c->r[0] += 110;
    c->r[3] = 16 * rd8(c->r[14] + c->r[0]);
    c->r[4] += c->r[3];
    c->r[3] = rd32(c->r[4] + 8);
    c->r[0] = act::BOXES;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = SETUP_KINDS;
    if (c->r[0] >= c->r[1]) goto setup_end;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st261::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st261::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st261::SETUP_BASE, d) + 6);
setup_end:
    st03vs_06098582(c);
    return;

    // State 1: the two scale products.
scale:
    c->r[3] = rds16(c->r[14] + act::STRETCH_X);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->macl = (uint32_t)((int32_t)c->r[2] * (int32_t)c->r[3]);
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098650u);
scale_x_store:
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->r[3] = rds16(c->r[14] + act::STRETCH_Y);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->macl = (uint32_t)((int32_t)c->r[2] * (int32_t)c->r[3]);
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098668u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);

    // While the world is frozen the actor is only displayed.
    if (rds8(FREEZE) != 0) goto hand_over;

    // The point pair: its recovery every 16 counts, or below zero the depletion effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x0609868Cu);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986F8u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x06098702u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987AEu);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987B4u);

    // The hold countdown and its shake, one side per frame.
    c->r[11] = 1;
    stage_hold_shake(c);

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098836u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's per-frame case: its reaction step, then its command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st261::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st261::PRE_BASE, d));
pre_first:
    reg = first_reg(PRE_R3, d);
    c->r[reg] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st261::PRE_BASE, d) + 6);
    if (k.second != 0) {
        reg = 5 - reg;
        c->r[reg] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[reg], case_at(st261::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed, or one sub-step a frame during an event.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[4]) goto loop_exit;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DBAu);
decay:
    c->r[2] = game::F_0606CF74;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x06098DC0u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's sub-step case: its check chain, then its motion step; kinds 84 and up the common step.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st261::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
        if (d != STEP_COMMON && !stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st261::STEP_BASE, d));
    }
    k = step_case(d);
step_first:
    reg = first_reg(STEP_R3, d);
    c->r[reg] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st261::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second:
    reg = 5 - first_reg(STEP_R3, d);
    c->r[reg] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[reg], case_at(st261::STEP_BASE, d) + 12);

    // The frame step: the frame's reload, the contact mark, the mirrored frame, the displacement.
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099326u);
    if ((int32_t)sx16(c->r[10]) <= 0 || rd8(c->r[14] + act::FRAME_HIT) == 0) goto mirror;
    c->r[0] = act::FRAME_TIMER;
mark:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
mirror:
    if (rds8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto close;
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rds8(c->r[14] + act::FRAME_DX) << 16));
    c->r[0] = act::FRAME_DY;
height:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
close:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The loop's exit: the accumulator keeps the excess, the frame's boxes, then the display.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993B0u);
hand_over:
    c->r[6] = c->r[14];
    c->r[0] = act::FACING;
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[5] = c->r[14];

    // The display: the flip bits, the pattern, the draw word, the screen place; drawn only near the
    // visible area (the popped frame's return goes to the draw), else the exit.
display:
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
    if (!((int32_t)c->r[4] > (int32_t)c->r[3]) || !((int32_t)c->r[4] < (int32_t)c->r[1])) goto exit;
    c->r[4] = rds16(c->r[14] + act::SCREEN_Y);
    if (!((int32_t)c->r[4] > (int32_t)c->r[3]) || (int32_t)c->r[4] >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st261::SAVES_060981B4);
    GJUMP(c, k0::F_0600F0A8);

    // State 3: the removal: the slot's three table entries cleared, the display record drawn with
    // pattern 0, the record freed.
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
    pop_saves(c, st261::SAVES_060981B4);
    GJUMP(c, c->r[2]);

exit:
    st03vs_06099486(c);
}
