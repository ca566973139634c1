// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, next state,
// removal), the set-up by kind, the running frame's upkeep (scales, the gauge pair and its effect, the
// bounds, the shake, the pad), the kind's per-frame pair from the second kind table, the sub-step loop
// with its case blocks from the third, the drawing and the endings. One guest routine with many entries:
// one body, entered at a label.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the shake (1 from
// there on, the facing mask), and in the sub-step loop R10 = the sub-steps begun in this frame, R9 = 32,
// R8 = the event phase byte's address.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060994FE pops R8 to R14 and returns; 06099190 closes its case block as 06098FA8 does. The end of the
// set-up, the drawing, the next state, the removal and the plain return are the same code as another
// stage's actor routine at the same addresses.
SH2_SAME(0x060994FE, vs_060A13EE)
SH2_SAME(0x06099190, st072_06098FA8)
SH2_SAME(0x06098524, st052_06098524)
SH2_SAME(0x0609944C, st052_0609944C)
SH2_SAME(0x0609948E, st052_0609948E)
SH2_SAME(0x06099490, st052_06099490)
SH2_SAME(0x060994C0, st052_060994C0)
SH2_SAME(0x060994C4, st052_060994C4)
SH2_SAME(0x060994FA, st052_060994FA)
// Two set-ups of the first kind table: a parameter block and a scale of 1.0, as other stages' kinds.
SH2_SAME(0x0609D3F4, st021_060A220C)  // parameters 060937CC
SH2_SAME(0x0609F374, st031_0609959C)  // parameters 06093C0C
// A chooser's return-1 tail (R4 = R14, R0 = 1, R14, R13, R12, R11 and PR popped), as ST062.BIN's.
SH2_SAME(0x0609B854, st062_0609B884)

namespace {

constexpr uint32_t EMPTY = st072::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the per-frame and sub-step tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;                  // the sub-step block of kinds 84 and up
constexpr uint32_t HELD = k0::STORY_PAUSE;
constexpr uint32_t PHASE = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st072::F_0609B1FC, 0},
    {316, st072::F_0609D3F4, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    {366, st072::F_0609C3C4, 0}, {568, st072::F_0609F374, 0}, stage_kinds::SETUP_588,
    {628, st072::F_0609A388, 0}, stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 346, 356, 376,
                               386, 396, 406, 508, 518, 528, 538, 548, 558, 578, 598, 608, 618,
                               638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st072::F_0609BACE, st072::F_0609B592},
    {368, st072::F_0609EF5A, st072::F_0609EA9C},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {568, st072::F_0609CC1C, st072::F_0609C70C},
    {738, st072::F_060A0E66, st072::F_060A0AD8},
    stage_kinds::PRE_770,
    {834, st072::F_0609AC8C, st072::F_0609A8F0},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 536, 552, 594, 610, 626, 642, 658, 674,
                             690, 706, 722, 754, 786, 802, 818, 850, 866, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;
// The per-frame cases that load their first routine into R2 (the others R3; the second goes through
// the other register).
const int16_t PRE_R2_FIRST[] = {188, 220, 252, 304, 336, 368, 400, 552, 584, 594, 626,  658,
                                690, 722, 754, 786, 818, 850, 882, 914, 946, 978, 1010, 1020};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st072::F_0609B9A4, st072::F_0609BA70},
    {392, st072::F_0609EE48, st072::F_0609EEA0},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {592, st072::F_0609CB04, st072::F_0609CBB4},
    {768, st072::F_060A0D68, st072::F_060A0DDC},
    stage_kinds::STEP_800,
    {864, st072::F_0609ABE8, st072::F_0609AC46},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360,  376, 560, 576,
                              608, 624, 640, 656, 672, 688, 704, 720, 736,  752, 784, 816,
                              832, 848, 880, 896, 944, 960, 976, 992, 1008, 1024};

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

unsigned pre_first_reg(int16_t d) {
    for (int16_t r2 : PRE_R2_FIRST)
        if (r2 == d) return 2;
    return 3;
}

// A sub-step block loads its first routine into R3 when bit 4 of its displacement is set, else into
// R2; the common block and the two single-call blocks use R3.
unsigned step_first_reg(int16_t d) {
    if (d == STEP_COMMON || d == 1040 || d == 1050) return 3;
    return (d & 16) ? 3 : 2;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x06098228u,
    E_SETUP_618 = 0x06098582u,
    E_SETUP_718 = 0x060985E4u,
    E_THRESHOLD = 0x06098DF2u,
    E_FULL_STEP = 0x06098E24u,
    E_DISPATCH = 0x06098E5Eu,
    E_R3_248 = 0x06098F5Eu,  // 06098F5E: block 248's first call, to R3
    E_STEP_JOIN = 0x06098FA8u,
    E_ARG_376 = 0x06098FE0u,  // 06098FE0: block 376 from the delay slot of its first call
    E_SECOND_576 = 0x060990AAu,
    E_R3_640 = 0x060990ECu,  // 060990EC: block 640's second call, to R3
    E_R2_704 = 0x06099126u,  // 06099126: block 704's first call, to R2
    E_CASE_816 = 0x06099194u,
    E_SECOND_864 = 0x060991CAu,
    E_R2_912 = 0x060991FCu,  // 060991FC: block 912's second call, to R2
    E_R3_976 = 0x06099236u,  // 06099236: block 976's first call, to R3
    E_SECOND_1024 = 0x0609926Au,
    E_CONTACT = 0x060993B8u,
    E_STEP_X = 0x060993F0u,
};

}  // namespace

// 06098228: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the state word.
// 06098582: set-up case 618, the interpreted routine on the actor, then the common end.
// 060985E4: set-up case 718 from the instruction before it, then the common end.
// 06098DF2: the threshold from R4 = the speed byte (R3 = 0), then the sub-step loop.
// 06098E24: a sub-step from its frame timer: the timers, the check flags, the block, the tail.
// 06098E5E: the sub-step block of the displacement at R0 + R1, then the tail.
// 06098F5E: block 248's first call, to R3; then its second and the tail.
// 06098FA8: the close of a block: the check flags cleared, the frame reloaded.
// 06098FE0: block 376 from its first call's delay slot: R4 = the actor, the second call, the tail.
// 060990AA: block 576's second call (the interpreted routine, through R3), then the tail.
// 060990EC: block 640's second call, to R3; then the tail.
// 06099126: block 704's first call, to R2; then its second and the tail.
// 06099194: block 816 from its start (the interpreted routine twice).
// 060991CA: block 864's second call (the shooter kind's motion step), then the tail.
// 060991FC: block 912's second call, to R2; then the tail.
// 06099236: block 976's first call, to R3; then its second and the tail.
// 0609926A: block 1024's second call (the interpreted routine), then the tail.
// 060993B8: the contact word = R12, then the mirrored frame and the frame step.
// 060993F0: the frame step's X store (R2 at R14 + R0), the height, then the end of the sub-step.
SH2_INNER(st072_actor, 0x06098228u, 0x06098582u, 0x060985E4u, 0x06098DF2u, 0x06098E24u, 0x06098E5Eu,
          0x06098F5Eu, 0x06098FA8u, 0x06098FE0u, 0x060990AAu, 0x060990ECu, 0x06099126u, 0x06099194u,
          0x060991CAu, 0x060991FCu, 0x06099236u, 0x0609926Au, 0x060993B8u, 0x060993F0u)
void st072_actor(sh2_ctx *c, uint32_t e) {
    kind_case k{};
    int16_t d = 0;
    unsigned r1 = 3;
    switch (e) {
    case E_START: break;
    case E_SETUP_618:
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x06098588u);
        goto setup_join;
    case E_SETUP_718:
        c->r[3] = EMPTY;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x060985ECu);
        goto setup_join;
    case E_THRESHOLD: goto threshold;
    case E_FULL_STEP: goto full_step;
    case E_DISPATCH: goto dispatch;
    case E_R3_248: d = 248, stage_table_case(TABLES.step, d, &k); goto step_first_r;
    case E_STEP_JOIN: goto step_join;
    case E_ARG_376: d = 376, stage_table_case(TABLES.step, d, &k), c->r[4] = c->r[14]; goto step_second;
    case E_SECOND_576: d = 576, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_R3_640: d = 640; goto step_second_r;
    case E_R2_704: d = 704, stage_table_case(TABLES.step, d, &k); goto step_first_r;
    case E_CASE_816: d = 816, stage_table_case(TABLES.step, d, &k); goto step_first;
    case E_SECOND_864: d = 864, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_R2_912: d = 912; goto step_second_r;
    case E_R3_976: d = 976, stage_table_case(TABLES.step, d, &k); goto step_first_r;
    case E_SECOND_1024: d = 1024, stage_table_case(TABLES.step, d, &k); goto step_second;
    case E_CONTACT: goto contact;
    case E_STEP_X: goto step_x;
    }
    push_saves(c, st072::SAVES_06098228);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = HELD;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0: break;
    case 1: goto running;
    case 2: c->r[0] = st072::F_06099490; goto advance;
    case 3: c->r[0] = st072::F_060994C0; goto remove;
    default: c->r[0] = st072::F_060994FA; goto plain_return;
    }

    // State 0: the set-up, tried again next frame while the actors are held.
    c->r[1] = rds8(c->r[4]);
    if (c->r[1] != 0) {
        c->r[1] = st072::F_060994FA;
        goto plain_return;
    }
    c->r[3] = k0::F_06005C04;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], 0x06098294u);
    stage_actor_defaults(c);
    c->r[3] = 8;
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[4] = game::RES_DIR + 16 * c->r[0];
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 0));
    c->r[0] = 0;
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = SETUP_KINDS;
    if (c->r[0] >= c->r[1]) goto setup_join;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st072::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_join;
    if (!stage_table_case(TABLES.setup, d, &k)) GJUMP(c, case_at(st072::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st072::SETUP_BASE, d) + 6);
setup_join:
    st052_06098524(c);
    return;

    // State 1: the scales, then the upkeep unless the actors are held.
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[3] = k0::F_0601B6A0;
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x060986C4u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->r[1] = c->r[14] + act::SCALE_X;
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[3] = k0::F_0601B6A0;
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x060986DCu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    c->r[1] = c->r[14] + act::SCALE_Y;
    c->r[3] = rds8(c->r[4]);
    if (c->r[3] != 0) goto frozen;

    // The gauge pair: the recovery every 16 counts, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[2] = k0::F_0601B7A4;
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, c->r[2], 0x06098700u);
        if (c->r[0] == 0) stage_gauge_regen(c);
    } else {
        c->r[3] = k0::F_0601B7A4;
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, c->r[3], 0x0609876Cu);
        if (c->r[0] == 0) {
            c->r[3] = k0::F_060082B4;
            c->r[4] = 0x29;
            GCALL(c, c->r[3], 0x06098776u);
            c->r[2] = 0x1D;
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            c->r[3] = game::F_06077FFC;
            GCALL(c, c->r[3], 0x06098822u);
        }
    }
    c->r[2] = game::F_0606D044;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x06098828u);

    // The shake, one side per frame.
    c->r[11] = 1;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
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

    // The pad, in free play and for actors that have one.
    c->r[8] = PHASE;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[1] = game::F_0606CEA6;
        c->r[4] = c->r[14];
        GCALL(c, c->r[1], 0x060988AAu);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st072::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(TABLES.pre, d, &k)) GJUMP(c, case_at(st072::PRE_BASE, d));
    r1 = pre_first_reg(d);
    c->r[r1] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st072::PRE_BASE, d) + 6);
    if (k.second != 0) {
        r1 = 5 - pre_first_reg(d);
        c->r[r1] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[r1], case_at(st072::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed, or 32 outside free play.
loop_start:
    c->r[10] = 0;
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0) {
        c->r[4] = c->r[9];
    } else {
        c->r[0] = act::SPEED;
        c->r[3] = 0;
        c->r[4] = rds8(c->r[14] + c->r[0]);
    threshold:
        c->r[4] &= 0xFFu;
        c->r[4] = shar(c->r[4] + c->r[3] + ((int32_t)c->r[3] > (int32_t)c->r[4] ? 1u : 0u), 1) + 30;
    }
    c->r[0] = act::SUBSTEP;
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
        goto loop_exit;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + 32);
    c->r[10] += 1;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    if (c->r[3] != 0) goto reload;
full_step:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098E2Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098E34u);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) {
        d = STEP_COMMON;
        stage_table_case(TABLES.step, d, &k);
        goto step_first;
    }
    c->r[1] = 2 * c->r[0];
    c->r[0] = st072::STEP_CASES;
dispatch:
    c->r[0] = rds16(c->r[0] + c->r[1]);
    d = (int16_t)c->r[0];
    if (!stage_table_case(TABLES.step, d, &k)) GJUMP(c, case_at(st072::STEP_BASE, d));
step_first:
    r1 = step_first_reg(d);
    c->r[r1] = k.first;
step_first_r:
    r1 = step_first_reg(d);
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st072::STEP_BASE, d) + 6);
    if (k.second == 0) goto step_join;
step_second:
    r1 = 5 - step_first_reg(d);
    c->r[r1] = k.second;
step_second_r:
    r1 = 5 - step_first_reg(d);
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st072::STEP_BASE, d) + 12);
step_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
reload:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609939Au);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
    contact:
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    }
    if (rd8(c->r[14] + act::FACING) & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        c->r[0] = act::X;
        c->r[2] = (rds8(c->r[14] + act::FRAME_DX) << 16) + rd32(c->r[14] + act::X);
    step_x:
        wr32(c->r[14] + c->r[0], c->r[2]);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto loop;

    // The frame's boxes, the flip bits, the pattern and the drawing.
loop_exit:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x06099424u);
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[0] = act::COLOUR;
    goto draw_word;

    // A held frame: the flip bits and the pattern only, then the drawing.
frozen:
    c->r[6] = c->r[14] + act::ANIM;
    c->r[5] = c->r[14] + act::POS;
    c->r[4] = ((rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4;
    wr16(c->r[14] + act::FLIP, c->r[4]);
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::BOX_PAT);
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[0] = act::COLOUR;

    // The drawing, the next state, the removal and the plain return: the routine's last pieces, the
    // same code as another stage's.
draw_word:
    st052_0609944C(c);
    return;
advance:
    st052_06099490(c);
    return;
remove:
    st052_060994C0(c);
    return;
plain_return:
    st052_060994FA(c);
}

// 06099482: pops R9 to R14 and jumps to R3.
SH2_ENTRY void st072_06099482(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_06099482);
    GJUMP(c, c->r[3]);
}
