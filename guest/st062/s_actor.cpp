// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the gauge and
// its effect, the bounds, the hit shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop with its frame step, the drawing and the release. One guest routine with many entries:
// one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hit shake
// (1 from there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event mode byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099190 runs the routine in R3 and goes on at 06099194; 060993F0 pops R14 and jumps to R3; 0609945E
// is the epilogue of the routine's frame. 0609A3B8 is set-up case 628's routine (parameter block
// 06093ECC, scale 1.0) and 0609ACBC case 834's reaction step (GAME.BIN's common reactions only), both
// another stage's code.
SH2_SAME(0x06099190, st012_06099190)
SH2_SAME(0x060993F0, vs_0609A572)
SH2_SAME(0x0609945E, vs_0606A50A)
SH2_SAME(0x0609A3B8, st021_0609E050)
SH2_SAME(0x0609ACBC, st021_0609E954)

namespace {

constexpr uint32_t EMPTY = st062::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216, {226, st062::F_0609B22C, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336, stage_kinds::SETUP_588,
    {628, st062::F_0609A3B8, 0}, stage_kinds::SETUP_658, stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608,
                               618, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st062::F_0609BAFE, st062::F_0609B5C2},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    stage_kinds::PRE_770,
    {834, st062::F_0609ACBC, st062::F_0609A920},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 850, 866, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st062::F_0609B9D4, st062::F_0609BAA0},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    stage_kinds::STEP_800,
    {864, st062::F_0609AC18, st062::F_0609AC76},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376,  392, 560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752, 768, 784,
                              816, 832, 848, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The motion cases whose first call goes through R2 (loaded by the case's first instruction).
bool step_first_r2(int16_t d) {
    return d == 200 || d == 736 || d == 1024;
}

// Entry points of the body.
enum entry_point : uint32_t {
    // 0609818C: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
    // registers and dispatches on the task state.
    E_START = 0x0609818Cu,
    // 0609820C: the set-up past the draw record's defaults: the slot copy R3 at R14 + R0, the field
    // defaults and the kind's data from the directory R4, then the kind's set-up case.
    E_DEFAULTS = 0x0609820Cu,
    // 06098276: the set-up table's read for the kind, its case, then the common end.
    E_SETUP = 0x06098276u,
    // 06098524: set-up case 678's call of the routine in R3, then the common end.
    E_SETUP_R3 = 0x06098524u,
    // 060985E4: set-up case 872, the interpreted routine on the actor, then the common end.
    E_SETUP_872 = 0x060985E4u,
    // 0609864E: the running frame's upkeep from the gauge on, then the kind's cases and the sub-steps.
    E_RUNNING = 0x0609864Eu,
    // 060988FC: per-frame case 172's second call, to R2; then the sub-step loop.
    E_PRE_172 = 0x060988FCu,
    // 0609895A: per-frame case 268 past its call: the sub-step loop.
    E_PRE_JOIN = 0x0609895Au,
    // 06098DB8: the motion step of kinds 84 and up: the common motion step, then the frame step.
    E_COMMON = 0x06098DB8u,
    // 060992EC: motion case 1316, the common motion step; then the frame step.
    E_COMMON_2 = 0x060992ECu,
    // 06098E92: motion case 200 from its first call, to R2; then its second call.
    E_STEP_200 = 0x06098E92u,
    // 06098F14: motion case 328 from its first call's delay slot: the second call only.
    E_STEP_328 = 0x06098F14u,
    // 06098F5E: the end of motion case 392, then both calls of case 408.
    E_STEP_408 = 0x06098F5Eu,
    // 06099018: motion case 592: the interpreted routine twice.
    E_STEP_592 = 0x06099018u,
    // 06099074: a motion case's branch to the join: the frame step at once.
    E_STEP_JOIN = 0x06099074u,
    // 06099194: motion case 960's branch to the join after its second call.
    E_STEP_JOIN_2 = 0x06099194u,
    // 060990AA: motion case 736 from its first call, to R2; then its second call.
    E_STEP_736 = 0x060990AAu,
    // 060990EC: motion case 800 from its first call's delay slot: the second call only.
    E_STEP_800 = 0x060990ECu,
    // 06099126: the end of motion case 848, then both calls of case 864.
    E_STEP_864 = 0x06099126u,
    // 060991CA: motion case 1024 from its first call, to R2; then its second call.
    E_STEP_1024 = 0x060991CAu,
    // 06099336: the mirrored displacement R3 stored at R14 + R0, then the rest of the frame step.
    E_MIRRORED = 0x06099336u,
    // 06099380: the frame's boxes through R3 (R6, R7 the blocks), the draw record, then the display step.
    E_BOXES = 0x06099380u,
    // 060993B8: the placement through R3 of the draw record (R4 = the actor, R5, R6 the blocks) and the
    // drawing when on screen.
    E_DISPLAY = 0x060993B8u,
    // 060993F4: the next task state, then the epilogue.
    E_STATE_STEP = 0x060993F4u,
    // 06099424: state 3: the actor's slot entries cleared, its draw record drawn with frame 0, its records
    // freed.
    E_RELEASE = 0x06099424u,
    // 0609944C: pops R8 to R14 and frees the records at R4.
    E_RELEASE_2 = 0x0609944Cu,
};

}  // namespace

SH2_INNER(st062_actor, 0x0609818Cu, 0x0609820Cu, 0x06098276u, 0x06098524u, 0x060985E4u, 0x0609864Eu,
          0x060988FCu, 0x0609895Au, 0x06098DB8u, 0x06098E92u, 0x06098F14u, 0x06098F5Eu, 0x06099018u,
          0x06099074u, 0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099194u, 0x060991CAu, 0x060992ECu,
          0x06099336u, 0x06099380u, 0x060993B8u, 0x060993F4u, 0x06099424u, 0x0609944Cu)
void st062_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_DEFAULTS: goto defaults;
    case E_SETUP: goto setup_table;
    case E_SETUP_R3: d = 678; goto setup_call;
    case E_SETUP_872: d = 872, c->r[3] = EMPTY; goto setup_call;
    case E_RUNNING: goto running;
    case E_PRE_172:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st062::PRE_BASE, 172) + 12);
        goto loop_start;
    case E_PRE_JOIN: goto loop_start;
    case E_COMMON_2:
    case E_COMMON: d = 1316, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_200: d = 200, stage_table_case(TABLES.step, d, &k); goto step_call_r2;
    case E_STEP_328:
        d = 328, stage_table_case(TABLES.step, d, &k);
        c->r[4] = c->r[14];
        goto step_second;
    case E_STEP_408: d = 408, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_592: d = 592, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_JOIN_2:
    case E_STEP_JOIN: goto join;
    case E_STEP_736: d = 736, stage_table_case(TABLES.step, d, &k); goto step_call_r2;
    case E_STEP_800:
        d = 800, stage_table_case(TABLES.step, d, &k);
        c->r[4] = c->r[14];
        goto step_second;
    case E_STEP_864: d = 864, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_1024: d = 1024, stage_table_case(TABLES.step, d, &k); goto step_call_r2;
    case E_MIRRORED: goto mirrored;
    case E_BOXES: goto boxes;
    case E_DISPLAY: goto display;
    case E_STATE_STEP: goto state_step;
    case E_RELEASE: goto release;
    case E_RELEASE_2: goto release_2;
    }
    push_saves(c, st062::SAVES_0609818C);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale;
    case 2: goto state_step;
    case 3: goto release;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x060981F8u);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    c->r[3] = rds8(c->r[14] + act::SLOT);
    c->r[0] = act::BIT;
    c->r[4] = game::RES_DIR;
defaults:
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, 0x100);
    wr16(c->r[14] + act::SUBSTEP, 0);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, 0);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND)));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND) + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 16 * rd8(c->r[14] + act::KIND) + 8));
    if (rd8(c->r[14] + act::KIND) >= SETUP_KINDS) goto setup_end;
setup_table:
    c->r[0] = st062::SETUP_CASES;
    c->r[1] = 2 * rd8(c->r[14] + act::KIND);
    c->r[0] = rds16(c->r[0] + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st062::SETUP_BASE, d));
    c->r[3] = k.first;
setup_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st062::SETUP_BASE, d) + 6);
setup_end:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x06098608u);
    else
        GCALL(c, game::F_0606F0E8, 0x06098612u);
    goto state_step;

    // State 1: the two scales, then the held frame's redraw or the upkeep.
scale:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098628u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098640u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(HELD) != 0) {
        wr16(c->r[14] + act::FLIP, ((rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                       << 4);
        wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
        wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
        c->r[3] = game::F_0606D2BC;
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        goto display;
    }

    // The gauge: recovery every 16 counts, or below zero the effect every 24.
running:
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098664u);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986D0u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986DAu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x06098786u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x0609878Cu);

    // The hit shake, one side per frame.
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
        GCALL(c, game::F_0606CEA6, 0x0609880Eu);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[0] = rds16(st062::PRE_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st062::PRE_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st062::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st062::PRE_BASE, d) + 12);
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
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
        c->r[3] = game::F_0606D782;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[7] = c->r[14] + act::BOXES;
        goto boxes;
    }
    c->r[5] += 32;
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098D92u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098D98u);

    // The motion dispatch: the frame's check flags, then the kind's check and motion routines.
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = 1316, stage_table_case(TABLES.step, d, &k);
        goto step_first;
    }
    c->r[0] = rds16(st062::STEP_CASES + 2 * c->r[0]);
    d = (int16_t)c->r[0];
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st062::STEP_BASE, d));
    if (step_first_r2(d)) {
        c->r[2] = k.first;
        goto step_call_r2;
    }
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st062::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
    c->r[4] = c->r[14];
step_second:
    if (d == 960) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], st062::F_06099194);
        goto join;
    }
    c->r[2] = k.second;
    GCALL(c, c->r[2], case_at(st062::STEP_BASE, d) + 12);
    goto join;
step_call_r2:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st062::STEP_BASE, d) + 6);
    c->r[4] = c->r[14];
    goto step_second;

    // The frame step: the frame's load, the contact re-arm, the mirrored frame, the displacement.
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060992FEu);
    if (rds8(c->r[14] + act::FRAME_HIT) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0 &&
        rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rds8(c->r[14] + act::FACING) & c->r[11]) {
        wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
        c->r[3] = 0u - rd8(c->r[14] + act::FRAME_DX);
        c->r[0] = act::FRAME_DX;
    mirrored:
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        stage_frame_displace(c->r[14]);
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes (through R3), the draw record, the placement and the visibility test.
boxes:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    GCALL(c, c->r[3], 0x06099388u);
    wr16(c->r[14] + act::FLIP, ((rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[3] = game::F_0606D2BC;
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
display:
    c->r[4] += act::DRAW;
    GCALL(c, c->r[3], 0x060993BCu);
    w = sh2_wide_x;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) goto exit;
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st062::SAVES_0609818C);
    GJUMP(c, c->r[3]);

    // State 2 (and the end of the set-up): the next state.
state_step:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the release.
release:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099446u);
    c->r[4] = c->r[14];
    c->macl = pop(c);
    c->pr = pop(c);
release_2:
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st062::SAVES_0609944C);
    GJUMP(c, c->r[2]);

exit:
    pop_saves(c, st062::SAVES_0609818C);
    RTS(c);
}
