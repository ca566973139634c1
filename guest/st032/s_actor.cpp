// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, leaving,
// removal), the set-up by kind, the running frame's upkeep (scales, the gauge and its effect, the
// bounds, the shake, the pad), the kind's action step and motion step from the kind tables, the
// sub-step loop, the drawing and the removal. One guest routine with many entries: one body, entered
// at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 (also the mask of the
// mirrored frame's test on the sign-extended facing), and from the pad on R8 = the scene phase byte's
// address; in the sub-step loop R10 = the sub-steps begun in this frame and R9 = 32.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099018 and 06099190 end their cases as 06098FA8 does: the common tail.
SH2_SAME(0x06099018, st032_06098FA8)
SH2_SAME(0x06099190, st032_06098FA8)

namespace {

constexpr uint32_t EMPTY = st032::F_060A6690;  // the interpreted kind routine
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up
constexpr uint32_t FREEZE = k0::STORY_PAUSE;
constexpr uint32_t SCENE = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      {206, st032::F_060A4ED0, 0}, stage_kinds::SETUP_216,
    {226, st032::F_060A1D78, 0}, {266, st032::F_060A2F40, 0}, {296, st032::F_0609C010, 0},
    {306, st032::F_0609D710, 0}, stage_kinds::SETUP_326,      {336, st032::F_060A5664, 0},
    stage_kinds::SETUP_588,      {648, st032::F_060A0734, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,      {738, st032::F_060A460C, 0}, {748, st032::F_060A461A, 0},
    {758, st032::F_060A4C16, 0}, {872, st032::F_060A4960, 0},
};
const int16_t SETUP_EMPTY[] = {196, 236, 246, 256, 276, 286, 316, 346, 356, 366, 376,
                               386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578,
                               598, 608, 618, 628, 638, 678, 688, 698, 708, 718, 728};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    {204, st032::F_060A519A, st032::F_060A4F66},
    stage_kinds::PRE_220,
    {236, st032::F_060A264A, st032::F_060A210E},
    {288, st032::F_060A40CC, st032::F_060A3DAA},
    {336, st032::F_0609D1D8, st032::F_0609CB94},
    {352, st032::F_0609FF68, st032::F_0609F5B8},
    stage_kinds::PRE_384,
    {400, st032::F_060A5F62, st032::F_060A5AFC},
    stage_kinds::PRE_770,
    {866, st032::F_060A15DC, st032::F_060A0F34},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {1010, st032::F_060A495C, 0},
    {1020, st032::F_060A4E70, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 252, 304, 320, 368, 536, 552, 568, 594, 610, 626, 642, 658, 674, 690,
                             706, 722, 738, 754, 786, 802, 818, 834, 850, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    {216, st032::F_060A4EDE, st032::F_060A4F2C},
    stage_kinds::STEP_232,
    {248, st032::F_060A2520, st032::F_060A25EC},
    {312, st032::F_060A40F0, st032::F_060A413A},
    {360, st032::F_0609D114, st032::F_0609D16E},
    {376, st032::F_0609FE22, st032::F_0609FE98},
    stage_kinds::STEP_408,
    {544, st032::F_060A5EAA, st032::F_060A5F1C},
    stage_kinds::STEP_800,
    {896, st032::F_060A1510, st032::F_060A157E},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {1040, st032::F_060A4944, 0},
    {1050, st032::F_060A4C4C, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 264, 280, 296, 328, 344, 392, 560, 576, 592,  608,
                              624, 640, 656, 672, 688, 704, 720, 736, 752, 768,  784,
                              816, 832, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), nullptr, 0,
                                   STEP_TWICE, std::size(STEP_TWICE), EMPTY};

// The stage's kind tables in the one form the actor routines read.
constexpr stage_kind_tables TABLES{SETUP, PRE, STEP};

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The register a motion case loads its first routine into (its second takes the other of R2 and R3).
unsigned step_first_reg(int16_t d) {
    return d == 592 || d == 656 ? 3 : 2;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x06098258u,
    E_DISPATCH = 0x06098276u,
    E_SETUP_568 = 0x06098582u,  // 06098582: case 568's call of R3
    E_SETUP_668 = 0x060985E4u,
    E_ACTION = 0x060988FCu,
    E_TEST = 0x06098E24u,
    E_MOTION = 0x06098E5Eu,
    E_S200 = 0x06098F5Eu,  // 06098F5E: case 200's first call, to R2
    E_TAIL = 0x06098FA8u,
    E_S328 = 0x06098FE0u,  // 06098FE0: case 328 from its first call's delay slot
    E_S592 = 0x060990ECu,  // 060990EC: case 592's second call, to R2
    E_S656 = 0x06099126u,  // 06099126: case 656's first call, to R3
    E_S768 = 0x06099194u,
    E_S816 = 0x060991CAu,  // 060991CA: case 816 past its first call
    E_S864 = 0x060991FCu,  // 060991FC: case 864's second call, to R3
    E_S928 = 0x06099236u,  // 06099236: case 928's first call, to R2
    E_S976 = 0x0609926Au,  // 0609926A: case 976 past its first call
    E_S1316 = 0x060993B8u,
    E_SUBSTEP_END = 0x060993F0u,
    E_DRAW_TAIL = 0x0609944Cu,
    E_PLACE = 0x06099482u,
    E_SCREEN = 0x0609948Eu,
    E_ADVANCE = 0x060994C0u,
    E_STORE_STATE = 0x060994C4u,
    E_REMOVE = 0x060994F0u,
    E_REMOVE_2 = 0x060994FEu,
};

}  // namespace

// 06098258: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the state word.
// 06098276: the state dispatch on R0 = the state word (R4 = the freeze byte's address), R13 cleared.
// 06098582: set-up case 568's call of the routine in R3, then the end of the set-up.
// 060985E4: set-up case 668, then the end of the set-up.
// 060988FC: the action step of the kind in the low byte of R0, then the sub-step loop.
// 06098E24: the sub-step test with the speed's threshold, then the loop.
// 06098E5E: a sub-step past its animation timer: the carried speeds, the check flags, the motion case.
// 06098F5E: motion case 200's first call, to R2; then its second and the tail.
// 06098FA8: a motion case past its calls: the check flags cleared, the frame loaded, the sub-step's end.
// 06098FE0: motion case 328 from its first call's delay slot: R4 = the actor, the second call, the tail.
// 060990EC: motion case 592's second call, to R2; then the tail.
// 06099126: motion case 656's first call, to R3; then its second and the tail.
// 06099194: motion case 768 from its start (the interpreted routine twice).
// 060991CA: motion case 816 past its first call: the second (the interpreted routine), the tail.
// 060991FC: motion case 864's second call, to R3; then the tail.
// 06099236: motion case 928's first call, to R2; then its second and the tail.
// 0609926A: motion case 976 past its first call: the second (the interpreted routine), the tail.
// 060993B8: the common motion case (kinds 84 and up), then the tail.
// 060993F0: the end of a sub-step, R3 = the facing sign-extended: the mirrored frame, the displacement,
// the reaction cleared, the step counter; then the next sub-step test.
// 0609944C: the drawing tail: the routine in R3 on the actor, its position block and R6, R7; then the
// flip bits, the placement and the screen test.
// 06099482: the placement of the actor R4 (R5 = the position block, R6 = the animation block), then the
// screen test.
// 0609948E: the screen test: drawn with the frame popped when inside, else the common exit.
// 060994C0: the next state, then the common exit.
// 060994C4: R0 stored as the state word, then the common exit.
// 060994F0: state 3: the actor's slot entries cleared, its sprite drawn with frame 0, its records freed.
// 060994FE: the removal from the actor table's entry, R0 = 4 x the slot.
SH2_INNER(st032_actor, 0x06098258u, 0x06098276u, 0x06098582u, 0x060985E4u, 0x060988FCu, 0x06098E24u,
          0x06098E5Eu, 0x06098F5Eu, 0x06098FA8u, 0x06098FE0u, 0x060990ECu, 0x06099126u, 0x06099194u,
          0x060991CAu, 0x060991FCu, 0x06099236u, 0x0609926Au, 0x060993B8u, 0x060993F0u, 0x0609944Cu,
          0x06099482u, 0x0609948Eu, 0x060994C0u, 0x060994C4u, 0x060994F0u, 0x060994FEu)
void st032_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    unsigned r1 = 2;
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_DISPATCH: goto dispatch;
    case E_SETUP_568:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st032::SETUP_BASE, 568) + 6);
        goto setup_end;
    case E_SETUP_668: d = 668, stage_table_case(TABLES.setup, d, &k); goto setup_call;
    case E_ACTION: goto action;
    case E_TEST: goto speed_test;
    case E_MOTION: goto motion;
    case E_S200: d = 200, stage_table_case(TABLES.step, d, &k); goto step_first_r;
    case E_TAIL: goto tail;
    case E_S328: d = 328, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_S592: d = 592, k = {d, 0, c->r[2]}; goto step_second_r;
    case E_S656: d = 656, stage_table_case(TABLES.step, d, &k); goto step_first_r;
    case E_S768: d = 768, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_S816: d = 816, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_S864: d = 864, k = {d, 0, c->r[3]}; goto step_second_r;
    case E_S928: d = 928, stage_table_case(TABLES.step, d, &k); goto step_first_r;
    case E_S976: d = 976, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_S1316: d = STEP_COMMON, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_SUBSTEP_END: goto substep_end;
    case E_DRAW_TAIL: goto draw_tail;
    case E_PLACE: goto place;
    case E_SCREEN: goto screen;
    case E_ADVANCE: goto advance;
    case E_STORE_STATE: goto store_state;
    case E_REMOVE: goto remove;
    case E_REMOVE_2: goto remove_2;
    }
    push_saves(c, st032::SAVES_06098258);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
dispatch:
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto running;
    case 2: goto advance;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are frozen.
    if (rds8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x060982C4u);
    stage_actor_defaults(c);
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[4] = game::RES_DIR + 16 * c->r[0];
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 0));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st032::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st032::SETUP_BASE, d));
setup_call:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st032::SETUP_BASE, d) + 6);
setup_end:
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x060986D4u);
    else
        GCALL(c, game::F_0606F0E8, 0x060986DEu);
    goto advance;

    // State 1: the scales, then the upkeep.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986F4u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x0609870Cu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(FREEZE) != 0) goto frozen;

    // The gauge: its recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098730u);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x0609879Cu);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060987A6u);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request_word2(c->r[4], c->r[14], 0x0188);
            GCALL(c, game::F_06077FFC, 0x06098852u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x06098858u);

    // The shake countdown: one side per frame, the amplitude cleared once it has run out.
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

    // The pad, outside scenes and for actors that have one.
    c->r[8] = SCENE;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x060988DAu);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }
    c->r[0] = rds8(c->r[14] + act::KIND);

    // The kind's action step: its reaction step and move-input check.
action:
    c->r[0] &= 0xFFu;
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st032::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st032::PRE_BASE, d));
    c->r[2] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], case_at(st032::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[3] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], case_at(st032::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed, or one sub-step a frame during a scene.
loop_start:
    c->r[10] = c->r[13];
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0) {
        c->r[4] = c->r[9];
    } else {
    speed_test:
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    }
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[2]);
        c->r[3] = game::F_0606D782;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[7] = c->r[14] + act::BOXES;
        goto draw_tail;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098E5Eu);
motion:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098E64u);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st032::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st032::STEP_BASE, d));
step_first:
    r1 = step_first_reg(d);
    c->r[r1] = k.first;
step_first_r:
    r1 = step_first_reg(d);
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st032::STEP_BASE, d) + 6);
    if (k.second == 0) goto tail;
step_second:
    r1 = 5 - step_first_reg(d);
    c->r[r1] = k.second;
step_second_r:
    r1 = 5 - step_first_reg(d);
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st032::STEP_BASE, d) + 12);
tail:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060993CAu);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    c->r[3] = rds8(c->r[14] + act::FACING);
substep_end:
    if (c->r[3] & c->r[11]) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        stage_frame_displace(c->r[14]);
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 1023u);
    goto loop;

    // The drawing tail: the routine in R3 on the frame's blocks (the boxes), the flip bits, the placement.
draw_tail:
    c->r[5] = c->r[14] + act::POS;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06099454u);
frozen:
    c->r[3] = rd8(c->r[14] + act::FACING);
    wr16(c->r[14] + act::FLIP, ((c->r[3] ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
place:
    c->r[4] += act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x06099488u);
screen:
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    w = sh2_wide_x;
    if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st032::SAVES_06098258);
    GJUMP(c, k0::F_0600F0A8);

    // State 2 (and the end of the set-up): the next state.
advance:
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
store_state:
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto exit;

    // State 3: the removal.
remove:
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    c->r[0] = c->r[4];
    wr32(k0::STORY_PANEL_TABLE + c->r[0], c->r[13]);
remove_2:
    wr32(k0::STORY_ACTORS + c->r[0], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[0], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099512u);
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_06098258);
    GJUMP(c, k0::F_060093FA);

exit:
    pop_saves(c, st032::SAVES_06098258);
    RTS(c);
}
