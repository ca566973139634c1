// The stage's actor routine, the handler of every actor: the phase dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the gauge and
// its effect, the bounds, the freeze countdown's shake, the pad), the kind's cases from the three kind
// tables, the sub-step loop, the drawing and the release. One guest routine with many entries: one
// body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the freeze
// countdown (1 from there on), and in the sub-step loop R9 = 32, R8 = the event byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The common return; two of the motion dispatch's branches to its end stand again further on.
SH2_SAME(0x06099412, vs_0606A50A)
SH2_SAME(0x06099018, st041_06098FA8)
SH2_SAME(0x06099126, st041_06098E5E)
SH2_SAME(0x06099190, st041_06098E5E)
// Two kinds' set-ups: their parameter blocks and a scale of 1.0.
SH2_SAME(0x06099648, st011_0609ACF4)
SH2_SAME(0x0609A810, st012_06099FD0)

namespace {

constexpr uint32_t EMPTY = st041::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the input and motion tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;                  // the motion block of kinds 84 and up
constexpr uint32_t FREEZE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216, {226, st041::F_06099648, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336, stage_kinds::SETUP_588,
    {648, st041::F_0609A810, 0}, stage_kinds::SETUP_658, stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608,
                               618, 628, 638, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st041::F_06099F1A, st041::F_060999DE},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    stage_kinds::PRE_770,
    {866, st041::F_0609B6B8, st041::F_0609B010},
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
    stage_kinds::STEP_232,
    {248, st041::F_06099DF0, st041::F_06099EBC},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    stage_kinds::STEP_800,
    {896, st041::F_0609B5EC, st041::F_0609B65A},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376,  392, 560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752, 768, 784,
                              816, 832, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    // 06098140: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
    // registers and dispatches on the phase word.
    E_START = 0x06098140u,
    // 0609820C: the set-up by kind, R4 = the resource directory, R3 = 4 x kind, R0 = the offset of the box
    // data: the kind's directory entry, its set-up case, then the common end.
    E_SETUP = 0x0609820Cu,
    // 06098524: a set-up case's call of the interpreted routine, then the common end.
    E_SETUP_R3 = 0x06098524u,
    // 060985E4: the height scale from the stretch at R14 + R0, then the running frame's upkeep.
    E_SCALE_Y = 0x060985E4u,
    // 0609864E: the gauge's clamped value R2 stored, then the bounds, the shake, the pad and the steps.
    E_GAUGE_STORE = 0x0609864Eu,
    // 060988FC: an input block's second call (the interpreted routine), then the sub-step loop.
    E_PRE_252 = 0x060988FCu,
    // 0609895A: an input block from its start (the interpreted routine twice), then the sub-step loop.
    E_PRE_352 = 0x0609895Au,
    // 06098E5E: the motion dispatch's end: the check flags cleared, then the rest of the sub-step.
    E_JOIN = 0x06098E5Eu,
    // 06098FA8: a motion block's branch to the dispatch's end.
    E_JOIN_2 = 0x06098FA8u,
    // 06098E92: a motion block from its start (the interpreted routine twice).
    E_STEP_280 = 0x06098E92u,
    // 06098F14: a motion block from its start (a GAME.BIN kind's checks and motion).
    E_STEP_408 = 0x06098F14u,
    // 06098FE0: a motion block's second call (the interpreted routine), then the dispatch's end.
    E_STEP_608 = 0x06098FE0u,
    // 06099074: a motion block's second call, to R2; then the dispatch's end.
    E_STEP_R2 = 0x06099074u,
    // 060990AA: a motion block from its start (the interpreted routine twice).
    E_STEP_816 = 0x060990AAu,
    // 060990EC: a motion block from its start (the interpreted routine twice).
    E_STEP_880 = 0x060990ECu,
    // 06099194: a motion block from its start (the interpreted routine once).
    E_STEP_1050 = 0x06099194u,
    // 060992EC: a sub-step's displacement, the reaction cleared, the step counter; then the loop.
    E_DISPLACE = 0x060992ECu,
    // 06099336: the frame's boxes through R3 with R5 = the actor, R6 and R7 its blocks; then the drawing.
    E_BOXES = 0x06099336u,
    // 06099380: the vertical test against the lower bound R3, then the drawing.
    E_VERTICAL = 0x06099380u,
    // 060993A8: the next phase, then the common return.
    E_PHASE_STEP = 0x060993A8u,
    // 060993D8: phase 3: the actor's slot entries cleared, its object drawn with frame 0, its records freed.
    E_RELEASE = 0x060993D8u,
    // 060993F0: the release past the slot entries, R0 = 0: the frame word, the drawing, the records freed.
    E_RELEASE_2 = 0x060993F0u,
};

}  // namespace

SH2_INNER(st041_actor, 0x06098140u, 0x0609820Cu, 0x06098524u, 0x060985E4u, 0x0609864Eu, 0x060988FCu,
          0x0609895Au, 0x06098E5Eu, 0x06098E92u, 0x06098F14u, 0x06098FA8u, 0x06098FE0u, 0x06099074u,
          0x060990AAu, 0x060990ECu, 0x06099194u, 0x060992ECu, 0x06099336u, 0x06099380u, 0x060993A8u,
          0x060993D8u, 0x060993F0u)
void st041_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t w = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup_entry;
    case E_SETUP_R3:
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609852Au);
        goto setup_end;
    case E_SCALE_Y: goto scale_y;
    case E_GAUGE_STORE: goto gauge_store;
    case E_PRE_252: d = 252, stage_table_case(TABLES.pre, d, &k); goto pre_second;
    case E_PRE_352: d = 352, stage_table_case(TABLES.pre, d, &k); goto pre_first;
    case E_JOIN_2:
    case E_JOIN: goto join;
    case E_STEP_280: d = 280, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_408: d = 408, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_608: d = 608, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_R2:
        d = 752, k = {d, 0, 0};
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st041::STEP_BASE, d) + 12);
        goto join;
    case E_STEP_816: d = 816, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_880: d = 880, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_1050: d = 1050, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_DISPLACE: goto displace;
    case E_BOXES: goto boxes;
    case E_VERTICAL: goto vertical;
    case E_PHASE_STEP: goto phase_step;
    case E_RELEASE: goto release;
    case E_RELEASE_2: goto release_2;
    }
    push_saves(c, st041::SAVES_06098140);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale_x;
    case 2: goto phase_step;
    case 3: goto release;
    default: goto exit;
    }

    // Phase 0: the set-up, tried again next frame while the actors are frozen.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x060981E0u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR;
    c->r[3] = 4 * rd8(c->r[14] + act::KIND);
    c->r[0] = act::BOXES;
setup_entry:
    c->r[4] += 4 * c->r[3];
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 0));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + c->r[0], rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st041::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st041::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st041::SETUP_BASE, d) + 6);
setup_end:
    c->r[0] = act::PARAMS;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x060985A8u);
    else
        GCALL(c, game::F_0606F0E8, 0x060985B2u);
    goto phase_step;

    // Phase 1: the scale products, then the upkeep.
scale_x:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985DAu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->r[0] = act::STRETCH_Y;
scale_y:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + c->r[0]) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985F0u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(c->r[4]) != 0) goto placement;

    // The gauge: recovery every 16 steps, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098612u);
        if (c->r[0] != 0) goto bounds;
        c->r[3] = rds16(c->r[14] + act::STUN_MAX);
        if ((int32_t)c->r[3] < 0) c->r[3] += 63;
        c->r[3] = shar(c->r[3], 6);
        c->r[2] = (rd16(c->r[14] + act::STUN) + c->r[3] + 1) & 0xFFFFu;
        wr16(c->r[14] + act::STUN, c->r[2]);
        c->r[2] = rds16(c->r[14] + act::STUN);
        c->r[0] = act::STUN_MAX;
        if ((int32_t)c->r[2] <= (int32_t)rds16(c->r[14] + c->r[0])) goto bounds;
        c->r[2] = rds16(c->r[14] + c->r[0]);
    gauge_store:
        wr16(c->r[14] + act::STUN, c->r[2]);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098664u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x0609866Eu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x0609871Au);
        }
    }
bounds:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098722u);

    // The freeze countdown and its shake, one side per frame.
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    c->r[11] = 1;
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
        GCALL(c, game::F_0606CEA6, 0x060987A2u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's input step: reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st041::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st041::PRE_BASE, d));
pre_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st041::PRE_BASE, d) + 6);
pre_second:
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st041::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed, or one sub-step a frame during an event.
loop_start:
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
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098D3Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098D40u);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st041::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st041::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st041::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second:
    c->r[2] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st041::STEP_BASE, d) + 12);
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060992B2u);
    if (rds8(c->r[14] + act::FRAME_HIT) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rd8(c->r[14] + act::FACING) & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
displace:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        stage_frame_displace(c->r[14]);
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 1023u);
    goto loop;

    // The frame's boxes, the flip bits, then the placement and the drawing near the visible area.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[3] = game::F_0606D782;
    c->r[5] = c->r[14];
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
boxes:
    c->r[5] += act::POS;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609933Cu);
placement:
    c->r[3] = rd8(c->r[14] + act::FACING);
    wr16(c->r[14] + act::FLIP, ((c->r[3] ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099366u);
    w = sh2_wide_x;
    c->r[3] = (uint32_t)(-64 - w);
    if (!((int32_t)rds16(c->r[14] + act::SCREEN_X) > (int32_t)c->r[3] &&
          (int32_t)rds16(c->r[14] + act::SCREEN_X) < 384 + sh2_wide_x))
        goto exit;
vertical:
    c->r[2] = rds16(c->r[14] + act::SCREEN_Y);
    if (!((int32_t)c->r[2] > (int32_t)c->r[3] && (int32_t)c->r[2] < 480)) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st041::SAVES_06098140);
    GJUMP(c, k0::F_0600F0A8);

    // Phase 2 (and the end of the set-up): the next phase.
phase_step:
    wr16(c->r[14] + act::STATE, (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu);
    goto exit;

    // Phase 3: the release.
release:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
release_2:
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060993FAu);
    c->r[4] = c->r[14];
    pop_saves(c, st041::SAVES_06098140);
    GJUMP(c, k0::F_060093FA);

exit:
    vs_0606A50A(c);
}
