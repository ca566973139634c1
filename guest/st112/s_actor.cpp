// The stage's actor routine, the handler of every actor: the task state dispatch, the set-up by kind, the
// running frame's upkeep (scale factors, the frozen frame, the gauge and its effect, the bounds, the
// shake, the pad), the kind's cases from the three kind tables, the sub-step loop, the drawing and the
// removal. One guest routine with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the shake (1 from
// there on), and in the sub-step loop R10 = the sub-steps of this frame, R9 = 32, R8 = the event mode
// byte's address.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099126 is the delay slot of a motion case's second call like 06098F5E: R4 = the actor, the tail.
SH2_SAME(0x06099126, st112_06098F5E)

namespace {

constexpr uint32_t EMPTY = st112::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878, PRE_NONE = 1026;
constexpr int16_t STEP_COMMON = 1316;  // the motion case that kinds 84 and up run as well
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t FREEZE = k0::STORY_PAUSE;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {296, st112::F_0609E7FC, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336,      {366, st112::F_060A6884, 0},
    {406, st112::F_060A07C0, 0}, stage_kinds::SETUP_588,      stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,      {688, st112::F_060A5274, 0}, {738, st112::F_0609FEFC, 0},
    {748, st112::F_0609FF0A, 0}, {758, st112::F_060A0506, 0}, {872, st112::F_060A0250, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346,
                               356, 376, 386, 396, 508, 518, 528, 538, 548, 558, 568, 578,
                               598, 608, 618, 628, 638, 648, 678, 698, 708, 718, 728};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st112::F_0609F9C4, st112::F_0609F380},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {568, st112::F_060A70DC, st112::F_060A6BCC},
    {626, st112::F_060A478A, st112::F_060A400A},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {930, st112::F_060A610A, st112::F_060A5A7C},
    {1010, st112::F_060A024C, 0},
    {1020, st112::F_060A0760, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552, 594, 610, 642, 658, 674,
                             690, 706, 722, 738, 754, 786, 802, 818, 834, 850, 866, 914, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st112::F_0609F900, st112::F_0609F95A},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {592, st112::F_060A6FC4, st112::F_060A7074},
    {656, st112::F_060A4584, st112::F_060A45E6},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {960, st112::F_060A6020, st112::F_060A6094},
    {1040, st112::F_060A0234, 0},
    {1050, st112::F_060A053C, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376,  392, 560,
                              576, 608, 624, 640, 672, 688, 704, 720, 736, 752,  768, 784,
                              816, 832, 848, 864, 880, 896, 944, 976, 992, 1008, 1024};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), nullptr, 0,
                                   STEP_TWICE, std::size(STEP_TWICE), EMPTY};

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// A case's calls: a load, the call and its delay slot each, so they return 6 and 12 bytes past its
// start.
uint32_t ret_first(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d + 6;
}
uint32_t ret_second(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d + 12;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981C0u,
    E_SETUP = 0x06098276u,
    E_SETUP_628 = 0x06098524u,
    E_SETUP_SLOT = 0x06098582u,
    E_RUNNING = 0x0609864Eu,
    E_PRE_220 = 0x0609895Au,
    E_SHAKEN = 0x06098DB8u,
    E_MOTION = 0x06098DF2u,
    E_STEP_280 = 0x06098F14u,
    E_STEP_SLOT = 0x06098F5Eu,
    E_STEP_624 = 0x06099074u,
    E_STEP_688 = 0x060990AAu,
    E_STEP_752 = 0x060990ECu,
    E_STEP_912_SLOT = 0x06099190u,
    E_STEP_912 = 0x06099194u,
    E_STEP_976 = 0x060991CAu,
    E_STEP_1024 = 0x060991FCu,
    E_AFTER = 0x06099336u,
    E_DISPLACE = 0x06099380u,
    E_BOXES = 0x060993B8u,
    E_VISIBLE = 0x060993F0u,
    E_NEXT_STATE = 0x06099428u,
    E_REMOVE = 0x06099458u,
};

}  // namespace

// 060981C0: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 06098276: the kind's directory entry and set-up case, R3 = the type byte, R4 = the resource directory.
// 06098524: set-up case 628 from its start (the interpreted routine), then the end of the set-up.
// 06098582: the delay slot of a set-up case's call: R4 = the actor, then the end of the set-up.
// 0609864E: the running frame, R3 = the horizontal stretch, R11 = 0x100.
// 0609895A: per-frame case 220's first call, to R3; then its second and the sub-step loop.
// 06098DB8: a shaken sub-step counted: the frame loaded, then the loop past a sub-step.
// 06098DF2: the motion case of the kind, R0 = 2 x the kind.
// 06098F14: motion case 280 from its start (the interpreted routine twice).
// 06098F5E: the delay slot of a motion case's second call: R4 = the actor, then the case tail.
// 06099074: motion case 624's second call, to R2.
// 060990AA: the branch delay slot before motion case 688, then the case (the interpreted routine twice).
// 060990EC: motion case 752 from its start (the interpreted routine twice).
// 06099190: the delay slot of motion case 912's first call: R4 = the actor, its second call.
// 06099194: motion case 912's second call, to R2.
// 060991CA: the branch delay slot before motion case 976, then the case (the interpreted routine twice).
// 060991FC: motion case 1024 from its start (the interpreted routine twice).
// 06099336: the loop past a sub-step's frame load, T = the sub-steps counted (R10 > 0).
// 06099380: the frame's displacement, R2 = its X byte; then the end of the sub-step.
// 060993B8: the boxes' call to R3 (R5 to R7 given), then the placement and the screen test.
// 060993F0: the screen test: drawn near the visible area, else the return.
// 06099428: the next task state, then the return.
// 06099458: state 3: the actor's table entries cleared, its sprite drawn with frame 0, its records freed.
SH2_INNER(st112_actor, 0x060981C0u, 0x06098276u, 0x06098524u, 0x06098582u, 0x0609864Eu, 0x0609895Au,
          0x06098DB8u, 0x06098DF2u, 0x06098F14u, 0x06098F5Eu, 0x06099074u, 0x060990AAu, 0x060990ECu,
          0x06099190u, 0x06099194u, 0x060991CAu, 0x060991FCu, 0x06099336u, 0x06099380u, 0x060993B8u,
          0x060993F0u, 0x06099428u, 0x06099458u)
void st112_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    bool t = false;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup_fields;
    case E_SETUP_628: d = 628; goto setup_block;
    case E_SETUP_SLOT: c->r[4] = c->r[14]; goto setup_join;
    case E_RUNNING: goto running;
    case E_PRE_220: d = 220, stage_table_case(TABLES.pre, d, &k), k.first = c->r[3]; goto pre_first_call;
    case E_SHAKEN: goto shaken;
    case E_MOTION: goto motion;
    case E_STEP_280: d = 280; goto step_block;
    case E_STEP_SLOT: c->r[4] = c->r[14]; goto step_tail;
    case E_STEP_624: d = 624, stage_table_case(TABLES.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_688: d = 688; goto step_block;
    case E_STEP_752: d = 752; goto step_block;
    case E_STEP_912_SLOT:
        d = 912, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14];
        c->r[2] = k.second;
        goto step_second_call;
    case E_STEP_912: d = 912, stage_table_case(TABLES.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_976: d = 976; goto step_block;
    case E_STEP_1024: d = 1024; goto step_block;
    case E_AFTER: t = c->t; goto after;
    case E_DISPLACE: goto displace;
    case E_BOXES: goto boxes;
    case E_VISIBLE: goto visible;
    case E_NEXT_STATE: goto next_state;
    case E_REMOVE: goto remove;
    }
    push_saves(c, st112::SAVES_060981C0);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[11] = 0x100;
    c->r[13] = 0;
    c->r[4] = FREEZE;
    c->r[0] = rd16(c->r[14] + act::STATE);
    if (c->r[0] == 0) goto setup;
    if (c->r[0] == 1) {
        c->r[0] = act::STRETCH_X;
        c->r[3] = rds16(c->r[14] + c->r[0]);
        goto running;
    }
    if (c->r[0] == 2) goto next_state;
    if (c->r[0] == 3) goto remove;
    goto exit;

    // State 0: the set-up, tried again next frame while the actors are frozen.
setup:
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x06098250u);
    stage_actor_defaults(c);
    c->r[3] = rd8(c->r[14] + act::KIND);
    c->r[4] = game::RES_DIR;
setup_fields:
    c->r[3] = c->r[4] + 16 * c->r[3];
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3] + 0));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[3] + 8));
    if (rd8(c->r[14] + act::KIND) >= SETUP_KINDS) goto setup_tail;
    d = (int16_t)rds16(st112::SETUP_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == SETUP_NONE) goto setup_tail;
setup_block:
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, st112::SETUP_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret_first(st112::SETUP_BASE, d));

    // The end of the set-up: the parameter word, the attributes (a computer's or a player's), state 1.
setup_tail:
    c->r[4] = c->r[14];
setup_join:
    wr16(c->r[14] + act::RESPONSE, rd32(rd32(c->r[14] + act::PARAMS) + 60));
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606F474, 0x06098640u);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606F0E8, 0x0609864Au);
    }
    goto next_state;

    // State 1: the scale factors from the stretches (R3 the horizontal one), then the upkeep.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)(int16_t)c->r[3]);
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098660u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098674u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(FREEZE) != 0) {
        wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                       << 4);
        wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + obj::BOX_PATTERN));
        wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
        c->r[4] = c->r[14] + act::DRAW;
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        GCALL(c, game::F_0606D2BC, 0x060986A6u);
        goto visible;
    }
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986B6u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986F0u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986FCu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987A0u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987AAu);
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
        GCALL(c, game::F_0606CEA6, 0x06098810u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) goto loop_setup;
    d = (int16_t)rds16(st112::PRE_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == PRE_NONE) goto loop_setup;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, st112::PRE_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
pre_first_call:
    c->r[4] = c->r[14];
    GCALL(c, k.first, ret_first(st112::PRE_BASE, d));
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], ret_second(st112::PRE_BASE, d));
    }

    // The sub-step loop: the quantum by the speed, or one sub-step a frame during an event.
loop_setup:
    c->r[10] = c->r[13];
    c->r[9] = 32;
limit:
    if (rd8(c->r[8]) != 0)
        c->r[3] = c->r[9];
    else
        c->r[3] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[2] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[2] >= (int32_t)c->r[3]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[2] - c->r[3]);
        goto loop_exit;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + 32);
    if (rd16(c->r[14] + act::PAUSE) != 0) goto shaken;
    c->r[10] += 1;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DD6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DDEu);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, ret_first(st112::STEP_BASE, STEP_COMMON));
        goto step_tail;
    }
    c->r[0] = 2 * rd8(c->r[14] + act::KIND);
motion:
    d = (int16_t)rds16(st112::STEP_CASES + c->r[0]);
step_block:
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, st112::STEP_BASE + (uint32_t)(int32_t)d);
    c->r[2] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], ret_first(st112::STEP_BASE, d));
    if (k.second == 0) goto step_tail;
    c->r[2] = k.second;
step_second_call:
    c->r[4] = c->r[14];
    GCALL(c, k.second, ret_second(st112::STEP_BASE, d));
step_tail:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099334u);
    t = (int32_t)c->r[10] > 0;
    goto after;

    // A sub-step during a shake: counted, the frame loaded, nothing moved.
shaken:
    c->r[10] += 1;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06098DC0u);
    t = (int32_t)c->r[10] > 0;

    // Past a sub-step's frame load: the contact word on a hit frame's first tick, the mirrored frame,
    // the frame's displacement on its first tick, then the clock and the next sub-step.
after:
    if (t && rd8(c->r[14] + act::FRAME_HIT) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rd8(c->r[14] + act::FACING) & 1) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto sub_step_end;
    c->r[2] = rds8(c->r[14] + act::FRAME_DX);
displace:
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (c->r[2] << 16));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
sub_step_end:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 1023u);
    goto limit;

    // The loop's exit: the frame's boxes, the sprite's attributes, the placement.
loop_exit:
    c->r[3] = game::F_0606D782;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
boxes:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060993BCu);
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + obj::BOX_PATTERN));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060993F0u);

    // Drawn only inside the screen widened by the margin on every side but the bottom.
visible:
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    w = sh2_wide_x;
    if (x > -64 - w && x < 384 + w && y > -64 - w && y < 480) {
        c->r[4] = c->r[14] + act::DRAW;
        pop_saves(c, st112::SAVES_060981C0);
        GJUMP(c, k0::F_0600F0A8);
    }
    goto exit;

next_state:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the slot's panel, actor and sub-task entries cleared, the sprite drawn with frame 0, the
    // records freed.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099478u);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st112::SAVES_060981C0);
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st112::SAVES_060981C0);
    RTS(c);
}
