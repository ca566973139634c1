// The stage's actor routine up to its draw tail, the handler of every actor: the state dispatch
// (set-up, running, leaving, removal), the set-up by kind, the running frame's upkeep (scale factors,
// the gauge and its effect, the bounds, the hold countdown's shake, the pad), the kind's cases from the
// two per-frame kind tables and the sub-step loop. One guest routine with many entries: one body,
// entered at a label. The draw tail, the state step, the removal and the routine's return are further
// pieces of the routine with entries of their own (06099336, 0609939C, 060993CC, 06099406): the body
// continues through their slots with the frame still pushed.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold
// countdown (1 from there on), and in the sub-step loop R8 = the event byte's address, R9 = 32 and
// R10 = the sub-steps begun this frame.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// A kind's set-up: its parameter block and a scale of 1.0, the code of another stage's.
SH2_SAME(0x0609C2AC, st011_0609ACF4)
// A sub-step case's delay slot before the branch to the dispatch's end, and two branches to the end,
// stand again further on.
SH2_SAME(0x060990AA, st111_06098E92)
SH2_SAME(0x060990EC, st111_06098F14)
SH2_SAME(0x06099190, st111_06098F14)

namespace {

constexpr uint32_t EMPTY = st111::F_0609D474;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;                  // the sub-step case of kinds 84 and up
constexpr uint32_t HOLD = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, {226, st111::F_0609C2AC, 0},
    stage_kinds::SETUP_326, stage_kinds::SETUP_336, stage_kinds::SETUP_588,
    stage_kinds::SETUP_658, stage_kinds::SETUP_668, {718, st111::F_0609A64C, 0},
};
// 872's call returns into the common end itself.
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608,
                               618, 628, 638, 648, 678, 688, 698, 708, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172, stage_kinds::PRE_220, {236, st111::F_0609CB7E, st111::F_0609C642},
    stage_kinds::PRE_384, stage_kinds::PRE_400, stage_kinds::PRE_770,
    stage_kinds::PRE_882, stage_kinds::PRE_898, {978, st111::F_0609BAC6, st111::F_0609B398},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 994};
constexpr int16_t PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,  stage_kinds::STEP_232, {248, st111::F_0609CA54, st111::F_0609CB20},
    stage_kinds::STEP_408,  stage_kinds::STEP_544, stage_kinds::STEP_800,
    stage_kinds::STEP_912,  stage_kinds::STEP_928, {1008, st111::F_0609B9C6, st111::F_0609BA2C},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376, 392, 560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736, 752, 768, 784,
                              816, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1024};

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
    // 06098134: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
    // registers and dispatches on the task state.
    E_START = 0x06098134u,
    // 0609820C: the set-up by kind, R0 = the kind (its low byte taken): the kind's set-up case, then the
    // common end (the parameter block's responses, the attributes) and the state step.
    E_SETUP = 0x0609820Cu,
    // 060985E4: the call of R3 (the division) for the height scale of R1 / 256, then the running frame's
    // upkeep; R4 = the hold byte's address.
    E_SCALE_Y = 0x060985E4u,
    // 060988FC: per-frame case 268 (the interpreted routine once), then the sub-step loop.
    E_PRE_268 = 0x060988FCu,
    // 0609895A: per-frame case 352's delay slot of its second call, then the sub-step loop.
    E_PRE_352_R4 = 0x0609895Au,
    // 06098E5E: sub-step case 232's second call, then the dispatch's end.
    E_STEP_232_2 = 0x06098E5Eu,
    // 06098E92: a sub-step case's delay slot of its second call, then the dispatch's end.
    E_STEP_280_R4 = 0x06098E92u,
    // 06098F14: the dispatch's end (a case's branch to it): the check flags cleared, then the rest of the
    // sub-step.
    E_JOIN = 0x06098F14u,
    // 06098FA8: sub-step case 560's second call, through R2; then the dispatch's end.
    E_STEP_560_R2 = 0x06098FA8u,
    // 06098FE0: sub-step case 624 from its start (the interpreted routine twice).
    E_STEP_624 = 0x06098FE0u,
    // 06099018: sub-step case 672's second call, through R3; then the dispatch's end.
    E_STEP_672_R3 = 0x06099018u,
    // 06099074: sub-step case 768's delay slot of its first call, then its second call.
    E_STEP_768_R4 = 0x06099074u,
    // 06099126: sub-step case 944's second call, then the dispatch's end.
    E_STEP_944_2 = 0x06099126u,
    // 060992EC: a beginning frame's displacement unless R3 (the hold count) is not 0, the reaction
    // cleared, the sub-step counter; then the loop.
    E_DISPLACE = 0x060992ECu,
};

}  // namespace

SH2_INNER(st111_actor, 0x06098134u, 0x0609820Cu, 0x060985E4u, 0x060988FCu, 0x0609895Au, 0x06098E5Eu,
          0x06098E92u, 0x06098F14u, 0x06098FA8u, 0x06098FE0u, 0x06099018u, 0x06099074u, 0x06099126u,
          0x060992ECu)
void st111_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup;
    case E_SCALE_Y: goto scale_y;
    case E_PRE_268: d = 268, stage_table_case(TABLES.pre, d, &k); goto pre_first;
    case E_PRE_352_R4:
        // The delay slot of the case's second call: the call itself is not made.
        c->r[4] = c->r[14];
        goto loop_start;
    case E_STEP_232_2: d = 232, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_280_R4: c->r[4] = c->r[14]; goto join;
    case E_JOIN: goto join;
    case E_STEP_560_R2:
        d = 560;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st111::STEP_BASE, d) + 12);
        goto join;
    case E_STEP_624: d = 624, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_672_R3:
        d = 672;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st111::STEP_BASE, d) + 12);
        goto join;
    case E_STEP_768_R4:
        // The delay slot of the case's first call, then its second call.
        d = 768, stage_table_case(TABLES.step, d, &k);
        c->r[4] = c->r[14];
        goto step_second;
    case E_STEP_944_2: d = 944, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_DISPLACE: goto displace;
    }
    push_saves(c, st111::SAVES_06098134);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HOLD;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->t = c->r[0] == 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto scale_x;
    case 2: GJUMP(c, st111::F_0609939C);
    case 3: GJUMP(c, st111::F_060993CC);
    default: GJUMP(c, st111::F_06099406);
    }

    // State 0: the set-up, tried again next frame while the actors are held back.
    if (rds8(c->r[4]) != 0) GJUMP(c, st111::F_06099406);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x060981A0u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 0));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    c->r[3] = rd32(c->r[4] + 8);
    wr32(c->r[14] + act::BOXES, c->r[3]);
    c->r[0] = rds8(c->r[14] + act::KIND);
setup:
    c->r[0] &= 0xFFu;
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st111::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st111::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st111::SETUP_BASE, d) + 6);
setup_end:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[3]) >= 0) {
        c->r[2] = game::F_0606F0E8;
        GCALL(c, c->r[2], 0x060985BAu);
    } else {
        c->r[2] = game::F_0606F474;
        GCALL(c, c->r[2], 0x060985B0u);
    }
    GJUMP(c, st111::F_0609939C);

    // State 1: the scale products, then the upkeep.
scale_x:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985D0u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->r[1] = c->r[14] + act::SCALE_X;
    c->r[3] = rds16(c->r[14] + act::STRETCH_Y);
    c->r[0] = act::SCALE;
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->macl = c->r[3] * c->r[2];
    c->r[1] = c->macl;
    c->r[3] = k0::F_0601B6A0;
    c->t = 1;
scale_y:
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x060985E8u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    c->r[1] = c->r[14] + act::SCALE_Y;
    c->r[3] = rds8(c->r[4]);
    if (c->r[3] != 0) goto draw;

    // The gauge: recovery every 16 sub-steps, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x0609860Cu);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098678u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x06098682u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x0609872Eu);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098734u);

    // The hold countdown and its shake, one side per frame.
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    c->r[11] = 1;
    if ((int32_t)c->r[3] <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[3] -= 1;
        wr16(c->r[14] + act::PAUSE, c->r[3]);
        c->r[10] = rds8(c->r[14] + act::KNOCK_TIME);
        const uint32_t a = c->r[10] & 0xFFu;
        if (c->r[3] & 1)
            wr8(c->r[14] + act::NUDGE_X, a - (a >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (a >> 1));
    }

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x060987B6u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's per-frame case: reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) goto loop_start;
    c->t = 0;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st111::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st111::PRE_BASE, d));
pre_first:
    c->r[4] = c->r[14];
    GCALL(c, k.first, case_at(st111::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[4] = c->r[14];
        GCALL(c, k.second, case_at(st111::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the budget by the speed, or one sub-step a frame during an event.
loop_start:
    c->r[10] = 0;
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0) {
        c->r[4] = c->r[9];
    } else {
        c->r[3] = 0;
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    }
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto loop_exit;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098D3Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098D40u);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));

    // The kind's sub-step case: check runner and motion step, or the common motion step alone.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) {
        d = STEP_COMMON;
        stage_table_case(TABLES.step, d, &k);
        goto step_first;
    }
    c->t = 0;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st111::STEP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st111::STEP_BASE, d));
step_first:
    c->r[4] = c->r[14];
    GCALL(c, k.first, case_at(st111::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second:
    c->r[4] = c->r[14];
    GCALL(c, k.second, case_at(st111::STEP_BASE, d) + 12);
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060992A6u);
    if ((int32_t)sx16(c->r[10]) > 0 && rd8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rd8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto step_end;
    c->r[0] = act::PAUSE;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
displace:
    if (c->r[3] == 0) stage_frame_displace(c->r[14]);
step_end:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, then the draw tail.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x06099330u);
draw:
    c->r[0] = act::FACING;
    c->r[6] = c->r[14];
    c->r[3] = rds8(c->r[14] + act::FACING);
    GJUMP(c, st111::F_06099336);
}
