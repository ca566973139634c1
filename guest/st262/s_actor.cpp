// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, leaving,
// removal), the set-up by kind, the running frame's upkeep (scale factors, the gauge and its effect,
// the bounds, the shake, the pad), the kind's pre-step from its table, the step loop with the kind's
// step case, the drawing and the removal. One guest routine with many entries: one body, entered at a
// label. The kind tables' offsets are read from the image at run time; the cases below are the ones
// this stage's code holds, and any other offset is a computed branch into the image.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the shake (1 from
// there on, the facing mask), and in the step loop R10 = the steps run in this frame, R9 = 32, R8 = the
// event byte's address. Return points the code does not fix (the calls outside the case blocks) are
// chosen inside the routine.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The common return: pops MACL, PR and R8 to R14, returns.
SH2_SAME(0x06099416, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st262::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the pre-step and step tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878;                    // the set-up case that is the set-up's tail
constexpr int16_t SETUP_R4 = 752;                      // a case into block 748's delay slot: R4 = R14
constexpr int16_t PRE_NONE = 1026;                     // the pre-step case that is the loop itself
constexpr int16_t STEP_COMMON = 1316;                  // the step case of kinds 84 and up
constexpr int16_t STEP_R3 = 544, STEP_R2 = 656;        // the cases whose second call goes through R3 / R2
constexpr uint32_t FREEZE = k0::STORY_PAUSE;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t MAIN = 0x060985E4u;  // the running frame past the first scale's division
constexpr uint32_t JOIN = 0x060992AAu;  // the step cases' common end

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, stage_kinds::SETUP_326, stage_kinds::SETUP_336,
    stage_kinds::SETUP_588, stage_kinds::SETUP_658, stage_kinds::SETUP_668, {698, st262::F_06099D84, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356,
                               366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598,
                               608, 618, 628, 638, 648, 678, 688, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172, stage_kinds::PRE_220,
    stage_kinds::PRE_384, stage_kinds::PRE_400,
    stage_kinds::PRE_770, stage_kinds::PRE_882,
    stage_kinds::PRE_898, {946, st262::F_0609BCD8, st262::F_0609B454},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 336, 352, 368, 536, 552,
                             568, 594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754,
                             786, 802, 818, 834, 850, 866, 914, 930, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,  stage_kinds::STEP_232,
    stage_kinds::STEP_408,  stage_kinds::STEP_544,
    stage_kinds::STEP_800,  stage_kinds::STEP_912,
    stage_kinds::STEP_928,  {976, st262::F_0609BBCC, st262::F_0609BC32},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 360, 376,  392, 560,
                              576, 592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752, 768,
                              784, 816, 832, 848, 864, 880, 896, 944, 960, 992, 1008, 1024};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of offset d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point : uint32_t {
    // 06098144: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
    // registers and dispatches on the state word.
    E_START = 0x06098144u,
    // 0609820C: the set-up by kind, R4 = the resource directory, R3 = the kind, R0 = the box data's offset:
    // the directory entry's third word, the kind's set-up case, then the tail.
    E_SETUP = 0x0609820Cu,
    // 06098524: set-up case 752, the delay slot of case 748's call: R4 = the actor, then the tail.
    E_SETUP_R4 = 0x06098524u,
    // 060985E4: the horizontal scale R0 stored at R1, then the vertical one and the running frame's upkeep.
    E_MAIN = 0x060985E4u,
    // 0609864E: the gauge capped at its maximum, then the bounds, the shake, the pad and the steps.
    E_GAUGE_CLAMP = 0x0609864Eu,
    // 060988FC: pre-step case 252 (the interpreted routine twice), then the step loop.
    E_PRE_252 = 0x060988FCu,
    // 0609895A: pre-step case 336 from its second call's delay slot: R4 = the actor, then the step loop.
    E_PRE_336_R4 = 0x0609895Au,
    // 06098E5E: step case 216's second call (the interpreted routine), then the join.
    E_STEP_216_SECOND = 0x06098E5Eu,
    // 06098E92: step case 264 from its second call's delay slot: R4 = the actor, then the join.
    E_STEP_264_R4 = 0x06098E92u,
    // 06098F14: step case 392's branch to the join.
    E_STEP_392_JOIN = 0x06098F14u,
    // 06098FA8: step case 544's second call, of the routine in R3; then the join.
    E_STEP_544_R3 = 0x06098FA8u,
    // 06098FE0: step case 608 (the interpreted routine twice), then the join.
    E_STEP_608 = 0x06098FE0u,
    // 06099018: step case 656's second call, of the routine in R2; then the join.
    E_STEP_656_R2 = 0x06099018u,
    // 06099074: step case 752 from its first call's delay slot: R4 = the actor, its second call, the join.
    E_STEP_752_R4 = 0x06099074u,
    // 060990EC: step case 864's branch to the join.
    E_STEP_864_JOIN = 0x060990ECu,
    // 06099126: step case 928's second call (GAME.BIN's kind motion), then the join.
    E_STEP_928_SECOND = 0x06099126u,
    // 06099190: step case 1040 (the interpreted routine once), then the join.
    E_STEP_1040 = 0x06099190u,
    // 06099194: step case 1040 from its call's delay slot: R4 = the actor, then the join.
    E_STEP_1040_R4 = 0x06099194u,
    // 060992EC: a mirrored frame's X displacement, R3 negated into R14 + R0; then the move and the loop.
    E_MIRROR_DX = 0x060992ECu,
    // 06099336: the frame's boxes through R3 with R6 = the actor, R7 its box data; then the drawing.
    E_BOXES = 0x06099336u,
    // 06099380: the screen test past its left bound: screen X R4 against R1, then the vertical one by R3.
    E_ON_SCREEN = 0x06099380u,
    // 060993AC: the next state, then the common return.
    E_STATE_STEP = 0x060993ACu,
    // 060993DC: state 3: the slot's entries cleared, the record drawn with pattern 0, then freed.
    E_REMOVAL = 0x060993DCu,
    // 060993F0: the removal's last table entry, R0 + R4; then the drawing and the free.
    E_REMOVAL_LAST = 0x060993F0u,
};

}  // namespace

SH2_INNER(st262_actor, 0x06098144u, 0x0609820Cu, 0x06098524u, 0x060985E4u, 0x0609864Eu, 0x060988FCu,
          0x0609895Au, 0x06098E5Eu, 0x06098E92u, 0x06098F14u, 0x06098FA8u, 0x06098FE0u, 0x06099018u,
          0x06099074u, 0x060990ECu, 0x06099126u, 0x06099190u, 0x06099194u, 0x060992ECu, 0x06099336u,
          0x06099380u, 0x060993ACu, 0x060993DCu, 0x060993F0u)
void st262_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_SETUP: goto setup_entry;
    case E_SETUP_R4: c->r[4] = c->r[14]; goto setup_tail;
    case E_MAIN: goto main_state;
    case E_GAUGE_CLAMP: wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX)); goto bounds;
    case E_PRE_252: d = 252, stage_table_case(TABLES.pre, d, &k); goto pre_first;
    case E_PRE_336_R4: c->r[4] = c->r[14]; goto loop_setup;
    case E_STEP_216_SECOND: d = 216, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_264_R4: c->r[4] = c->r[14]; goto join;
    case E_STEP_392_JOIN: goto join;
    case E_STEP_544_R3:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st262::STEP_BASE, STEP_R3) + 12);
        goto join;
    case E_STEP_608: d = 608, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_656_R2:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st262::STEP_BASE, STEP_R2) + 12);
        goto join;
    case E_STEP_752_R4: d = 752, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_STEP_864_JOIN: goto join;
    case E_STEP_928_SECOND: d = 928, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_STEP_1040: d = 1040, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_STEP_1040_R4: c->r[4] = c->r[14]; goto join;
    case E_MIRROR_DX: goto mirror_dx;
    case E_BOXES: goto boxes;
    case E_ON_SCREEN: goto on_screen;
    case E_STATE_STEP: goto state_step;
    case E_REMOVAL: goto removal;
    case E_REMOVAL_LAST: goto removal_last;
    }
    push_saves(c, st262::SAVES_06098144);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto scale_x;
    case 2: goto state_step;
    case 3: goto removal;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x060981E4u);
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 0));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    c->r[4] = game::RES_DIR;
    c->r[3] = rds8(c->r[14] + act::KIND);
    c->r[0] = act::BOXES;

    // The set-up by kind (R4 = the resource directory, R3 = the kind, R0 = the box data's offset): the
    // directory entry's third word, then the kind's set-up case.
setup_entry:
    c->r[4] += 16 * (c->r[3] & 0xFFu);
    wr32(c->r[14] + c->r[0], rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= SETUP_KINDS) goto setup_tail;
    d = (int16_t)rds16(st262::SETUP_CASES + 2 * c->r[0]);
    if (d == SETUP_NONE) goto setup_tail;
    if (d == SETUP_R4) {
        c->r[4] = c->r[14];
        goto setup_tail;
    }
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st262::SETUP_BASE, d));
    c->r[4] = c->r[14];
    GCALL(c, k.first, case_at(st262::SETUP_BASE, d) + 6);

    // The set-up's tail: the response word from the parameter block, then the attributes by the slot's
    // status byte, then state 1.
setup_tail:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x060985ACu);
    else
        GCALL(c, game::F_0606F0E8, 0x060985B6u);
    goto state_step;

    // State 1: the horizontal scale, the vertical scale, then the upkeep unless the world is held.
scale_x:
    c->r[3] = rds16(c->r[14] + act::STRETCH_X);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->macl = (uint32_t)((int32_t)c->r[2] * (int32_t)c->r[3]);
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060981BEu);
    c->r[1] = c->r[14] + act::SCALE_X;
main_state:
    wr16(c->r[1], c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060985F2u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(c->r[4]) != 0) goto placement;

    // The gauge: recovery every 16 steps, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098612u);
        if (c->r[0] == 0) stage_gauge_regen(c);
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

    // The shake, one side per frame.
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

    // The kind's pre-step: reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_setup;
    d = (int16_t)rds16(st262::PRE_CASES + 2 * c->r[0]);
    if (d == PRE_NONE) goto loop_setup;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st262::PRE_BASE, d));
pre_first:
    c->r[4] = c->r[14];
    GCALL(c, k.first, case_at(st262::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[4] = c->r[14];
        GCALL(c, k.second, case_at(st262::PRE_BASE, d) + 12);
    }

    // The step loop: the step length by the speed, or one step a frame during an event.
loop_setup:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)sx16(c->r[4])) goto loop_exit;
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098C3Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098C44u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = st262::STEP_CASES;
        c->r[0] = rds16(c->r[0] + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st262::STEP_BASE, d));
step_first:
    c->r[4] = c->r[14];
    GCALL(c, k.first, case_at(st262::STEP_BASE, d) + 6);
    if (k.second == 0) goto join;
step_second:
    if (d == STEP_R3) c->r[3] = k.second;
    if (d == STEP_R2) c->r[2] = k.second;
    c->r[4] = c->r[14];
    GCALL(c, k.second, case_at(st262::STEP_BASE, d) + 12);
join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060992B4u);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if ((rds8(c->r[14] + act::FACING) & c->r[11]) != 0) {
        wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
        c->r[0] = act::FRAME_DX;
        c->r[3] = rds8(c->r[14] + c->r[0]);
    mirror_dx:
        wr8(c->r[14] + c->r[0], 0u - c->r[3]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 1023u);
    goto loop;

    // The frame's boxes, the flip bits, then the placement and the drawing inside the screen.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[3] = game::F_0606D782;
    c->r[6] = c->r[14];
    c->r[7] = c->r[14] + act::BOXES;
boxes:
    c->r[6] += act::ANIM;
    c->r[5] = c->r[14] + act::POS;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06099340u);
placement:
    wr16(c->r[14] + act::FLIP, ((rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099366u);
    c->r[3] = (uint32_t)(-64 - sh2_wide_x);
    c->r[4] = rds16(c->r[14] + act::SCREEN_X);
    if ((int32_t)c->r[4] <= (int32_t)c->r[3]) goto exit;
    c->r[1] = (uint32_t)(384 + sh2_wide_x);
on_screen:
    if ((int32_t)c->r[4] >= (int32_t)c->r[1]) goto exit;
    c->r[2] = rds16(c->r[14] + act::SCREEN_Y);
    if ((int32_t)c->r[2] <= (int32_t)c->r[3] || (int32_t)c->r[2] >= 480) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st262::SAVES_06098144);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
state_step:
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    goto exit;

    // State 3: the slot's three table entries cleared, the record drawn once more with pattern 0, then
    // freed by a jump that returns to the task loop.
removal:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    c->r[0] = k0::STORY_SUBTASKS;
removal_last:
    wr32(c->r[0] + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060993FCu);
    c->r[4] = c->r[14];
    pop_saves(c, st262::SAVES_06098144);
    GJUMP(c, k0::F_060093FA);

exit:
    vs_0606A50A(c);
}

// 060990AA, step case 800 from its second call's delay slot, is the same code.
SH2_SAME(0x060990AA, st262_06098E92)
