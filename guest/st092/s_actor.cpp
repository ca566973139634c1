// The stage's actor routine, the handler of every actor: the task state dispatch, the set-up by kind, the
// running frame's upkeep (scale factors, the points and their warning effect, the bounds, the hold word's
// shake, the pad), the kind's cases from the three kind tables, the sub-step loop, the drawing and the
// removal. One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold-word step
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps of this frame, R9 = 32,
// R8 = the event mode byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099190 calls the routine in R2 for the actor and goes on at 06099194; 0609948E pops the routine's
// frame and returns.
SH2_SAME(0x06099190, st092_06099190)
SH2_SAME(0x0609948E, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st092::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878, PRE_NONE = 1026;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t FREEZE = k0::STORY_PAUSE;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216,      {296, st092::F_0609A738, 0}, stage_kinds::SETUP_326,
    stage_kinds::SETUP_336, {346, st092::F_0609BE38, 0}, stage_kinds::SETUP_588,      stage_kinds::SETUP_658,
    stage_kinds::SETUP_668, {688, st092::F_060A05F4, 0}, {728, st092::F_0609E28C, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598,
                               608, 618, 628, 638, 648, 678, 698, 708, 718, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st092::F_0609B900, st092::F_0609B2BC},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {536, st092::F_0609DC28, st092::F_0609D38E},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {930, st092::F_060A148A, st092::F_060A0DFC},
    {994, st092::F_0609FFC0, st092::F_0609F7E2},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 552, 568, 594, 610, 626, 642, 658,
                             674, 690, 706, 722, 738, 754, 786, 802, 818, 834, 850, 866, 914, 946, 962, 978};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st092::F_0609B83C, st092::F_0609B896},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {560, st092::F_0609DAF8, st092::F_0609DB68},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {960, st092::F_060A13A0, st092::F_060A1414},
    {1024, st092::F_0609FE84, st092::F_0609FF00},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736, 752, 768,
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
    E_START = 0x060981BCu,
    E_SETUP = 0x06098276u,
    E_SETUP_628 = 0x06098524u,
    E_SETUP_718 = 0x06098582u,
    E_LIVE = 0x0609864Eu,
    E_PRE_220 = 0x0609895Au,
    E_STEP = 0x06098DB8u,
    E_SWITCH = 0x06098DF2u,
    E_STEP_280 = 0x06098F14u,
    E_STEP_344 = 0x06098F5Eu,
    E_STEP_544 = 0x06099018u,
    E_STEP_624 = 0x06099074u,
    E_STEP_688 = 0x060990AAu,
    E_STEP_752 = 0x060990ECu,
    E_STEP_800 = 0x06099126u,
    E_STEP_912_END = 0x06099194u,
    E_STEP_976 = 0x060991CAu,
    E_STEP_1024 = 0x060991FCu,
    E_REARM = 0x06099336u,
    E_ROOT = 0x06099380u,
    E_DISPLAY = 0x060993B8u,
    E_ON_SCREEN = 0x060993F0u,
    E_NEXT_STATE = 0x06099424u,
    E_REMOVE = 0x06099454u,
};

}  // namespace

// 060981BC: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 06098276: the kind's directory entry and set-up case, R3 = 16 x the type, R4 = the resource directory.
// 06098524: the delay slot of set-up case 628's call (R4 = the actor), then the end of the set-up.
// 06098582: the idle slot closing set-up case 718: case 728, then the end of the set-up.
// 0609864E: the running frame, R2 = the scale, R3 = the X stretch, R4 = the freeze byte's address.
// 0609895A: per-frame case 220's second call, then the sub-step loop.
// 06098DB8: a sub-step's timers and checks, then the kind's motion case.
// 06098DF2: the motion switch, R0 = the table, R1 = 2 x the type.
// 06098F14: the delay slot of motion case 280's first call: its second call only.
// 06098F5E: the idle slot closing motion case 344: case 360 whole.
// 06099018: motion case 544 whole.
// 06099074: the end of motion case 624: the loop top.
// 060990AA: motion case 688's first call, to R3, then its second.
// 060990EC: the delay slot of motion case 752's first call: its second call only.
// 06099126: the idle slot closing motion case 800: case 816 whole.
// 06099194: motion case 912's end, the loop top.
// 060991CA: motion case 976's first call, to R3, then its second.
// 060991FC: the delay slot of motion case 1024's first call: its second call only.
// 06099336: the re-arm test at R14 + R0 (+90), then the mirror and the rest of the turn.
// 06099380: the frame's X step R2 added at R14 + R0 (+124), the height's, then the rest of the turn.
// 060993B8: the display: the sprite's flip, frame and draw words, the placement, drawn only on screen.
// 060993F0: the on-screen test, R0 = the screen X, R3 = the lower bound of both tests.
// 06099424: the next task state, then the return.
// 06099454: state 3: the actor's table entries cleared, drawn with frame 0, its records freed.
SH2_INNER(st092_actor, 0x060981BCu, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu, 0x0609895Au,
          0x06098DB8u, 0x06098DF2u, 0x06098F14u, 0x06098F5Eu, 0x06099018u, 0x06099074u, 0x060990AAu,
          0x060990ECu, 0x06099126u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099336u, 0x06099380u,
          0x060993B8u, 0x060993F0u, 0x06099424u, 0x06099454u)
void st092_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup_fields;
    case E_SETUP_628: c->r[4] = c->r[14]; goto setup_join;
    case E_SETUP_718: d = 728; goto setup_block;
    case E_LIVE: goto live;
    case E_PRE_220: goto pre_220;
    case E_STEP: goto step;
    case E_SWITCH: goto step_switch;
    case E_STEP_280: d = 280, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_STEP_344: d = 360; goto step_block;
    case E_STEP_544: d = 544; goto step_block;
    case E_STEP_624: goto loop_top;
    case E_STEP_688: d = 688, stage_table_case(TABLES.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_STEP_752: d = 752, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_STEP_800: d = 816; goto step_block;
    case E_STEP_912_END: goto loop_top;
    case E_STEP_976: d = 976, stage_table_case(TABLES.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_STEP_1024: d = 1024, stage_table_case(TABLES.step, d, &k); goto step_second_call;
    case E_REARM: goto rearm;
    case E_ROOT: goto root;
    case E_DISPLAY: goto display;
    case E_ON_SCREEN: x = (int32_t)c->r[0]; goto on_screen;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVE: goto remove;
    }
    push_saves(c, st092::SAVES_060981BC);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    if (c->r[0] == 0) goto setup;
    if (c->r[0] == 1) {
        c->r[3] = rds16(c->r[14] + act::STRETCH_X);
        c->r[0] = act::SCALE;
        c->r[2] = rds16(c->r[14] + act::SCALE);
        goto live;
    }
    if (c->r[0] == 2) goto next_state;
    if (c->r[0] == 3) goto remove;
    goto exit;

    // State 0: the set-up, tried again next frame while the actors are frozen.
setup:
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098234u);
    stage_actor_defaults(c);
    c->r[3] = 16 * rd8(c->r[14] + act::KIND);
    c->r[4] = game::RES_DIR;
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + c->r[3]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
setup_fields:
    c->r[3] += c->r[4];
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[3] + 8));
    if (rd8(c->r[14] + act::KIND) >= SETUP_KINDS) goto setup_join;
    d = (int16_t)rds16(st092::SETUP_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == SETUP_NONE) goto setup_join;
setup_block:
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, st092::SETUP_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret_first(st092::SETUP_BASE, d));

    // The end of the set-up: the parameter word, the attributes (a player's or a computer's), state 1.
setup_join:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) >= 0) {
        GCALL(c, game::F_0606F0E8, 0x06098640u);
    } else {
        GCALL(c, game::F_0606F474, 0x0609864Au);
    }
next_state:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 1: the upkeep. The effective scales from R2 x R3 and the Y stretch.
live:
    c->macl = (uint32_t)((int32_t)(int16_t)c->r[2] * (int32_t)(int16_t)c->r[3]);
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609866Cu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->r[3] = rds16(c->r[14] + act::STRETCH_Y);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->macl = (uint32_t)((int32_t)(int16_t)c->r[2] * (int32_t)(int16_t)c->r[3]);
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098688u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(c->r[4]) != 0) goto display;
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986B0u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986ECu);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986F8u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x0609879Cu);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987A6u);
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
        GCALL(c, game::F_0606CEA6, 0x06098808u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) goto loop_setup;
    c->r[1] = 2 * rd8(c->r[14] + act::KIND);
    d = (int16_t)rds16(st092::PRE_CASES + c->r[1]);
    if (d == PRE_NONE) goto loop_setup;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, st092::PRE_BASE + (uint32_t)(int32_t)d);
    c->r[4] = c->r[14];
    GCALL(c, k.first, ret_first(st092::PRE_BASE, d));
    if (k.second != 0) {
        c->r[4] = c->r[14];
        GCALL(c, k.second, ret_second(st092::PRE_BASE, d));
    }
    goto loop_setup;
pre_220:
    c->r[4] = c->r[14];
    GCALL(c, game::F_06082E24, 0x06098960u);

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
        GCALL(c, game::F_0606D782, 0x060993B8u);
        goto display;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
step:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DC2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DC8u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, 0x06099322u);
        goto loop_top;
    }
    c->r[0] = st092::STEP_CASES;
    c->r[1] = 2 * rd8(c->r[14] + act::KIND);
step_switch:
    d = (int16_t)rds16(c->r[0] + c->r[1]);
step_block:
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, st092::STEP_BASE + (uint32_t)(int32_t)d);
step_first_call:
    c->r[4] = c->r[14];
    GCALL(c, k.first, ret_first(st092::STEP_BASE, d));
    if (k.second == 0) goto loop_top;
step_second_call:
    c->r[4] = c->r[14];
    GCALL(c, k.second, ret_second(st092::STEP_BASE, d));

    // The loop top: the flags cleared, the frame loaded, mirrored and its root motion applied once.
loop_top:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609932Eu);
    if ((int32_t)(int16_t)c->r[10] <= 0) goto mirror;
    c->r[0] = act::FRAME_HIT;
rearm:
    if (rd8(c->r[14] + c->r[0]) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
mirror:
    if (((uint32_t)rds8(c->r[14] + act::FACING) & c->r[11]) != 0) {
        wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
        wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto turn_end;
    c->r[2] = (uint32_t)rds8(c->r[14] + act::FRAME_DX) << 16;
    c->r[0] = act::X;
root:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[2]);
    wr32(c->r[14] + act::HEIGHT,
         rd32(c->r[14] + act::HEIGHT) + ((uint32_t)rds8(c->r[14] + act::FRAME_DY) << 16));
turn_end:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto budget;

    // The display: the flip word, the sprite frame and draw word, the placement, drawn only inside the
    // screen widened by the margin on every side but the bottom.
display:
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060993ECu);
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    c->r[0] = (uint32_t)x;
    c->r[3] = (uint32_t)(-64 - sh2_wide_x);
on_screen:
    w = sh2_wide_x;
    c->r[4] = (uint32_t)x;
    if (x <= (int32_t)c->r[3] || x >= 384 + w) goto exit;
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (y <= (int32_t)c->r[3] || y >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st092::SAVES_060981BC);
    GJUMP(c, c->r[3]);

    // State 3: the removal: the slot's panel, actor and sub-task entries cleared, the sprite drawn with
    // frame 0, the records freed (the frame popped, then a jump to R2).
remove:
    c->r[0] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[0], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[0], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[0], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099476u);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st092::SAVES_060981BC);  // the last five pops are 06099482's, written here
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st092::SAVES_060981BC);
    RTS(c);
}

// 06099482: R10 to R14 popped, then a jump to R2 (the removal's free of the records).
SH2_ENTRY void st092_06099482(sh2_ctx *c) {
    pop_saves(c, st092::SAVES_06099482);
    GJUMP(c, c->r[2]);
}
