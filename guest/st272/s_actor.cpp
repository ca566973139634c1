// The stage's actor routine, the handler of every actor: the task state dispatch, the set-up by kind, the
// running frame's upkeep (scale factors, the points and their warning effect, the bounds, the hold word's
// shake, the pad), the kind's cases from the three kind tables, the sub-step loop, the drawing and the
// removal. One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the bounds step
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps of this frame, R9 = 32,
// R8 = the event mode byte's address.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099190 calls the routine in R2 for the actor and goes on at 06099194; 0609944E pops the routine's
// frame and returns.
SH2_SAME(0x06099190, st092_06099190)
SH2_SAME(0x0609944E, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st272::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and sub-step tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878, PRE_NONE = 1026;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t FREEZE = k0::STORY_PAUSE;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {296, st272::F_0609F520, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336,      {558, st272::F_060A0C20, 0},
    stage_kinds::SETUP_588,      {598, st272::F_0609A08C, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,      {738, st272::F_060A292C, 0}, {748, st272::F_060A293A, 0},
    {758, st272::F_060A2F36, 0}, {872, st272::F_060A2C80, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346,
                               356, 366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 568,
                               578, 608, 618, 628, 638, 648, 678, 688, 698, 708, 718, 728};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st272::F_060A06E8, st272::F_060A00A4},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {722, st272::F_060A216A, st272::F_060A1CB0},
    stage_kinds::PRE_770,
    {786, st272::F_0609D35C, st272::F_0609C1F0},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {1010, st272::F_060A2C7C, 0},
    {1020, st272::F_060A3190, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552,
                             568, 594, 610, 626, 642, 658, 674, 690, 706, 738, 754,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st272::F_060A0624, st272::F_060A067E},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {752, st272::F_060A2090, st272::F_060A2108},
    stage_kinds::STEP_800,
    {816, st272::F_0609C9A8, st272::F_0609CA12},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {1040, st272::F_060A2C64, 0},
    {1050, st272::F_060A2F6C, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560,
                              576, 592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  768,
                              784, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};
const int16_t STEP_NO_ONCE[] = {0};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), STEP_NO_ONCE, 0,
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
    E_START = 0x0609817Cu,
    E_SETUP = 0x0609820Cu,
    E_SETUP_698 = 0x06098524u,
    E_STATS = 0x060985E4u,
    E_REGEN = 0x0609864Eu,
    E_PRE_188 = 0x060988FCu,
    E_PRE_288 = 0x0609895Au,
    E_STEP_216 = 0x06098E92u,
    E_STEP_344 = 0x06098F14u,
    E_STEP_544 = 0x06098FE0u,
    E_STEP_608 = 0x06099018u,
    E_STEP_688_END = 0x06099074u,
    E_STEP_752 = 0x060990AAu,
    E_STEP_816 = 0x060990ECu,
    E_STEP_878 = 0x06099126u,
    E_STEP_976_END = 0x06099194u,
    E_STEP_1040 = 0x060991CAu,
    E_LOADED = 0x060992ECu,
    E_DISPLACE = 0x06099336u,
    E_DRAW = 0x06099380u,
    E_DRAW_BOUNDS = 0x060993B8u,
    E_NEXT_STATE = 0x060993E4u,
    E_REMOVE = 0x06099414u,
};

}  // namespace

// 0609817C: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the set-up past the display record's defaults: the frame timer, length and number, then the
// kind's directory entry and set-up case.
// 06098524: the idle slot closing set-up case 688: case 698 whole, then the end of the set-up.
// 060985E4: the set-up's attributes (a player's or a computer's), then the next state.
// 0609864E: the points' recovery side, R4 = the tick counter, R2 = the remainder routine.
// 060988FC: per-frame case 188's second call, to R3; 0609895A: case 288 from its first call, to R3.
// 06098E92: sub-step case 216 from its first call, to R3. 06098F14: the delay slot of case 344's first
// call: its second call only. 06098FE0: case 544's second call, to R3. 06099018: case 608 whole.
// 06099074 and 06099194: a sub-step case's end (the check flags cleared, the rest of the sub-step).
// 060990AA: case 752 from its first call, to R3. 060990EC: the delay slot of case 816's first call: its
// second call only. 06099126: the idle slot closing case 864: case 880 whole. 060991CA: case 1040's
// call, to R3.
// 060992EC: the frame load's delay slot (R4 = the actor, raised to the animation block), then the rest
// of the sub-step past the load. 06099336: the frame's displacement when T is set, then the sub-step's end.
// 06099380: the display, R3 = the facing, R5 = R6 = the actor; 060993B8: the screen test past its left
// bound. 060993E4: the next task state. 06099414: state 3: the actor's table entries cleared, drawn with
// frame 0, its records freed.
SH2_INNER(st272_actor, 0x0609817Cu, 0x0609820Cu, 0x06098524u, 0x060985E4u, 0x0609864Eu, 0x060988FCu,
          0x0609895Au, 0x06098E92u, 0x06098F14u, 0x06098FE0u, 0x06099018u, 0x06099074u, 0x060990AAu,
          0x060990ECu, 0x06099126u, 0x06099194u, 0x060991CAu, 0x060992ECu, 0x06099336u, 0x06099380u,
          0x060993B8u, 0x060993E4u, 0x06099414u)
void st272_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, lo = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup_fields;
    case E_SETUP_698: d = 698; goto setup_block;
    case E_STATS: goto setup_stats;
    case E_REGEN: goto regen;
    case E_PRE_188: d = 188, stage_table_case(TABLES.pre, d, &k), k.second = c->r[3]; goto pre_second_call;
    case E_PRE_288: d = 288, stage_table_case(TABLES.pre, d, &k), k.first = c->r[3]; goto pre_first_call;
    case E_STEP_216: d = 216, stage_table_case(TABLES.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_STEP_344: d = 344, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_STEP_544: d = 544, stage_table_case(TABLES.step, d, &k), k.second = c->r[3]; goto step_second_call;
    case E_STEP_608: d = 608; goto step_block;
    case E_STEP_688_END: goto step_end;
    case E_STEP_752: d = 752, stage_table_case(TABLES.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_STEP_816: d = 816, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_STEP_878: d = 880; goto step_block;
    case E_STEP_976_END: goto step_end;
    case E_STEP_1040: d = 1040, stage_table_case(TABLES.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_LOADED: c->r[4] += act::ANIM; goto loaded;
    case E_DISPLACE: goto displace;
    case E_DRAW: goto draw;
    case E_DRAW_BOUNDS: goto draw_bounds;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVE: goto remove;
    }
    push_saves(c, st272::SAVES_0609817C);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    if (c->r[0] == 0) goto setup;
    if (c->r[0] == 1) goto live;
    if (c->r[0] == 2) goto next_state;
    if (c->r[0] == 3) goto remove;
    goto exit;

    // State 0: the set-up, tried again next frame while the actors are frozen.
setup:
    if (rds8(FREEZE) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x060981F8u);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    wr16(c->r[14] + act::SUBSTEP, c->r[13]);
setup_fields:
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[3] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[3] + 8));
    if (rd8(c->r[14] + act::KIND) >= SETUP_KINDS) goto setup_join;
    d = (int16_t)rds16(st272::SETUP_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == SETUP_NONE) goto setup_join;
setup_block:
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, st272::SETUP_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret_first(st272::SETUP_BASE, d));

    // The end of the set-up: the response word, the attributes (a player's or a computer's), state 1.
setup_join:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
setup_stats:
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0) {
        GCALL(c, game::F_0606F474, 0x060985F2u);
    } else {
        GCALL(c, game::F_0606F0E8, 0x060985FAu);
    }
    goto next_state;

    // State 1: the upkeep. The effective scales from the stretches and the scale, also while frozen.
live:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609861Au);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609862Eu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(FREEZE) != 0) {
        c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
        c->r[5] = c->r[6] = c->r[14];
        goto draw;
    }
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    c->r[0] = act::STUN;
    if ((int32_t)c->r[3] < 0) goto drain;
    c->r[2] = k0::F_0601B7A4;

    // The points: a 64th of the maximum plus one back every 16 ticks; below zero, the warning effect
    // every 24 ticks.
regen:
    c->r[1] = c->r[4];
    c->r[0] = 16;
    GCALL(c, c->r[2], 0x06098654u);
    if (c->r[0] == 0) stage_gauge_regen(c);
    goto bounds;
drain:
    c->r[1] = c->r[4];
    c->r[0] = 24;
    GCALL(c, k0::F_0601B7A4, 0x060986C0u);
    if (c->r[0] != 0) goto bounds;
    c->r[4] = 41;
    GCALL(c, k0::F_060082B4, 0x060986CAu);
    c->r[4] = game::SPAWN_REQUEST;
    stage_gauge_request(c->r[4], c->r[14]);
    GCALL(c, game::F_06077FFC, 0x06098770u);

    // The bounds, the hold word's shake, the pad.
bounds:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x0609877Cu);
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
        GCALL(c, game::F_0606CEA6, 0x06098814u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's per-frame pair.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) goto loop_setup;
    d = (int16_t)rds16(st272::PRE_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == PRE_NONE) goto loop_setup;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, st272::PRE_BASE + (uint32_t)(int32_t)d);
pre_first_call:
    c->r[4] = c->r[14];
    GCALL(c, k.first, ret_first(st272::PRE_BASE, d));
    if (k.second == 0) goto loop_setup;
pre_second_call:
    c->r[4] = c->r[14];
    GCALL(c, k.second, ret_second(st272::PRE_BASE, d));

    // The sub-step loop: the budget by the speed, or one sub-step a frame during an event.
loop_setup:
    c->r[10] = c->r[13];
    c->r[9] = 32;
budget:
    if (rd8(c->r[8]) != 0)
        c->r[3] = c->r[9];
    else
        c->r[3] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[2] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[2] >= (int32_t)(int16_t)c->r[3]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[2] - c->r[3]);
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[7] = c->r[14] + act::BOXES;
        GCALL(c, game::F_0606D782, 0x06098C6Eu);
        c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
        c->r[5] = c->r[6] = c->r[14];
        goto draw;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098D8Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098D94u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's sub-step pair; kinds 84 and up take the common motion step (case 1316).
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS)
        d = 1316;
    else
        d = (int16_t)rds16(st272::STEP_CASES + 2 * rd8(c->r[14] + act::KIND));
step_block:
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, st272::STEP_BASE + (uint32_t)(int32_t)d);
step_first_call:
    c->r[4] = c->r[14];
    GCALL(c, k.first, ret_first(st272::STEP_BASE, d));
    if (k.second == 0) goto step_end;
step_second_call:
    c->r[4] = c->r[14];
    GCALL(c, k.second, ret_second(st272::STEP_BASE, d));

    // The sub-step's end: the flags cleared, the frame loaded, mirrored and its displacement applied on
    // its first tick outside the shake.
step_end:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060992EEu);
loaded:
    if ((int32_t)(int16_t)c->r[10] > 0 && rd8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (((uint32_t)rds8(c->r[14] + act::FACING) & c->r[11]) != 0) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto turn_end;
    c->t = rd16(c->r[14] + act::PAUSE) == 0;
displace:
    if (c->t) stage_frame_displace(c->r[14]);
turn_end:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto budget;

    // The display: the flip word, the sprite frame and draw word, the placement, drawn only inside the
    // screen widened by the margin on every side but the bottom.
draw:
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FRAME_FLIP) ^ c->r[3]) & 0xFFu) << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] += act::POS;
    c->r[6] += act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060993A4u);
    if ((int32_t)rds16(c->r[14] + act::SCREEN_X) <= -64 - sh2_wide_x) goto exit;
draw_bounds:
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    lo = -64 - sh2_wide_x;
    if (x >= 384 + sh2_wide_x || y <= lo || y >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st272::SAVES_0609817C);
    GJUMP(c, k0::F_0600F0A8);

next_state:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the removal: the slot's panel, actor and sub-task entries cleared, the sprite drawn with
    // frame 0, the records freed (the frame popped, then a jump to the free).
remove:
    c->r[0] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[0], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[0], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[0], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099440u);
    c->r[4] = c->r[14];
    pop_saves(c, st272::SAVES_0609817C);
    GJUMP(c, k0::F_060093FA);

exit:
    pop_saves(c, st272::SAVES_0609817C);
    RTS(c);
}

// 0609944C: one more word popped into R14, then the routine's common return.
SH2_ENTRY void st272_0609944C(sh2_ctx *c) {
    c->r[14] = pop(c);
    vs_0606A50A(c);
}
