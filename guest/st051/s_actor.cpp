// The stage's actor routine, the handler of every actor: the phase dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the third
// point pair and its effect, the bounds, the freeze countdown's shake, the pad), the kind's cases from
// the three kind tables, the sub-step loop, the drawing and the release. One guest routine with many
// entries: one body, entered at a label. Its pieces that hold ST021.BIN's code at the same addresses are
// ST021.BIN's (guest/common/stage_st021_actor.cpp) and continue here through their slots; the kind
// tables are read from the image at run time, with the cases below the ones this stage's code holds.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the freeze
// countdown (1 from there on), and in the sub-step loop R10 = the sub-steps begun in this frame,
// R9 = 32, R8 = the event phase byte's address.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

// The pieces that this stage holds with the same code as ST021.BIN at the same addresses
// (guest/common/stage_st021_actor.cpp); 06099126 holds a copy of 06098F5E's code, 060991FC one of
// 06099018's.
SH2_SAME(0x060981A0, st021_060981A0)
SH2_SAME(0x0609820C, st021_0609820C)
SH2_SAME(0x06098524, st021_06098524)
SH2_SAME(0x06098582, st021_06098582)
SH2_SAME(0x06098F5E, st021_06098F5E)
SH2_SAME(0x06099018, st021_06099018)
SH2_SAME(0x06099074, st021_06099074)
SH2_SAME(0x06099126, st021_06098F5E)
SH2_SAME(0x06099194, st021_06099194)
SH2_SAME(0x060991FC, st021_06099018)
SH2_SAME(0x06099336, st021_06099336)
SH2_SAME(0x060993B8, st021_060993B8)
SH2_SAME(0x060993F0, st021_060993F0)
SH2_SAME(0x06099408, st021_06099408)
SH2_SAME(0x06099438, st021_06099438)
SH2_SAME(0x0609944C, st021_0609944C)
SH2_SAME(0x06099472, st021_06099472)

void vs_06092A9C(sh2_ctx *c);

// guest/common/stage_st021_actor.cpp
void st021_06098582(sh2_ctx *c);
void st021_06099018(sh2_ctx *c);
void st021_06099194(sh2_ctx *c);
void st021_060993B8(sh2_ctx *c);
void st021_sub_step_load(sh2_ctx *c);

namespace {

constexpr uint32_t EMPTY = st051::EMPTY_STEP;
constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the reaction and motion tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;                  // the motion case of kinds 84 and up
constexpr uint32_t EVENT = k0::STORY_EVENT;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    {186, game::F_0607EEA4, 0},  {216, game::F_06080FA0, 0}, {226, st051::F_0609ACFC, 0},
    {326, game::F_06085E10, 0},  {336, game::F_060898B8, 0}, {366, st051::F_06099CCC, 0},
    {578, st051::F_0609D508, 0}, {588, game::F_0608A8E4, 0}, {648, st051::F_0609BEC4, 0},
    {658, game::F_0608D824, 0},  {668, game::F_0608403C, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 598, 608,
                               618, 628, 638, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};
constexpr int16_t SETUP_NONE = 878;

const kind_case PRE_CASES[] = {
    {172, game::F_06080808, game::F_060801E8},   {220, game::F_06083898, game::F_06082E24},
    {236, st051::F_0609B5CE, st051::F_0609B092}, {384, game::F_060892C0, game::F_0608883C},
    {400, game::F_0608A1B6, game::F_06089D50},   {568, st051::F_0609A524, st051::F_0609A014},
    {754, st051::F_0609E1DE, st051::F_0609DAF2}, {770, game::F_0608D0C0, game::F_0608C618},
    {866, st051::F_0609CD6C, st051::F_0609C6C4}, {882, game::F_0609095C, game::F_0608FF78},
    {898, game::F_0608562A, game::F_06084D88},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 368, 536, 552, 594, 610, 626, 642, 658,
                             674, 690, 706, 722, 738, 786, 802, 818, 834, 850, 914, 930, 946, 962, 978, 994};
constexpr int16_t PRE_NONE = 1026;

const kind_case STEP_CASES[] = {
    {184, game::F_06080720, game::F_0608077A},   {232, game::F_06083760, game::F_060837CA},
    {248, st051::F_0609B4A4, st051::F_0609B570}, {408, game::F_0608911C, game::F_06089186},
    {544, game::F_0608A0FE, game::F_0608A170},   {592, st051::F_0609A40C, st051::F_0609A4BC},
    {784, st051::F_0609E0E6, st051::F_0609E14C}, {800, game::F_0608CF10, game::F_0608CF8C},
    {896, st051::F_0609CCA0, st051::F_0609CD0E}, {912, game::F_0609075A, game::F_06090812},
    {928, game::F_0608552C, game::F_06085592},   {1316, game::F_0606943C, 0},
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376,  392, 560,
                              576, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752, 768,
                              816, 832, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

// The register of a reaction case's first call (its second takes the other of R2 and R3).
unsigned pre_first_reg(int16_t d) {
    return d == 188 || d == 220 || d == 252 ? 2 : 3;
}

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// Entry points of the body.
enum entry_point {
    E_SETUP,      // 06098276
    E_RUNNING,    // 0609864E
    E_PRE_R2,     // 0609895A
    E_MERGE,      // 06098DB8
    E_STEP_312,   // 06098F14
    E_STEP_720,   // 060990AA
    E_STEP_784,   // 060990EC
    E_STEP_944,   // 06099190
    E_STEP_1008,  // 060991CA
    E_COUNTER,    // 06099380
};

void actor(sh2_ctx *c, entry_point e) {
    kind_case k{};
    int16_t d = 0;
    switch (e) {
    case E_SETUP: break;
    case E_RUNNING: goto running;
    case E_PRE_R2:
        d = 252, stage_table_case(PRE, d, &k);
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st051::PRE_BASE, d) + 6);
        goto pre_second;
    case E_MERGE: goto merge;
    case E_STEP_312: d = 312, stage_table_case(STEP, d, &k); goto step_first;
    case E_STEP_720: d = 720, stage_table_case(STEP, d, &k); goto step_first;
    case E_STEP_784: d = 784, stage_table_case(STEP, d, &k); goto step_first;
    case E_STEP_944:
        c->r[4] = c->r[14], c->r[2] = EMPTY;
        st021_06099194(c);
        return;
    case E_STEP_1008: d = 1008, stage_table_case(STEP, d, &k); goto step_first;
    case E_COUNTER: goto counter;
    }

    // The set-up case of the kind byte at R14 + R0, then the common end.
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] >= SETUP_KINDS) goto setup_end;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st051::SETUP_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == SETUP_NONE) goto setup_end;
    if (!stage_table_case(SETUP, d, &k)) GJUMP(c, case_at(st051::SETUP_BASE, d));
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st051::SETUP_BASE, d) + 6);
setup_end:
    st021_06098582(c);
    return;

    // Phase 1 past the horizontal scale: the vertical one, then the upkeep.
running:
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x06098654u);
    c->r[1] = c->r[14] + act::SCALE_Y;
    wr16(c->r[1], c->r[0]);
    c->r[3] = rds8(c->r[4]);
    if (c->r[3] != 0) goto display_exit;

    // The third point pair: recovery every 16 steps, or below zero the effect every 24.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] >= 0) {
        c->r[2] = k0::F_0601B7A4;
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, c->r[2], 0x06098678u);
        if (c->r[0] == 0) {
            stage_gauge_regen(c);
        }
    } else {
        c->r[3] = k0::F_0601B7A4;
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, c->r[3], 0x060986E4u);
        if (c->r[0] == 0) {
            c->r[3] = k0::F_060082B4;
            c->r[4] = 41;
            GCALL(c, c->r[3], 0x060986EEu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            c->r[3] = game::F_06077FFC;
            GCALL(c, c->r[3], 0x0609879Au);
        }
    }
    c->r[2] = game::F_0606D044;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060987A0u);

    // The freeze countdown and its shake, one side per frame.
    c->r[0] = act::PAUSE;
    c->r[3] = rds16(c->r[14] + c->r[0]);
    c->r[11] = 1;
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

    // The pad, outside events and for actors that have one.
    c->r[8] = EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[1] = game::F_0606CEA6;
        c->r[4] = c->r[14];
        GCALL(c, c->r[1], 0x06098822u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction step and move-input check.
    c->r[0] = rd8(c->r[14] + act::KIND);
    c->r[1] = STEP_KINDS;
    if (c->r[0] >= c->r[1]) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st051::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(PRE, d, &k)) GJUMP(c, case_at(st051::PRE_BASE, d));
    c->r[pre_first_reg(d)] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[pre_first_reg(d)], case_at(st051::PRE_BASE, d) + 6);
pre_second:
    if (k.second != 0) {
        c->r[5 - pre_first_reg(d)] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[5 - pre_first_reg(d)], case_at(st051::PRE_BASE, d) + 12);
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
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) goto loop_exit;
    c->r[5] += 32;
    wr16(c->r[14] + act::SUBSTEP, c->r[5]);
    c->r[3] = rd16(c->r[14] + act::PAUSE);
    c->r[10] += 1;
    if (c->r[3] != 0) {
        st021_sub_step_load(c);
        return;
    }
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DA6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DACu);
    c->r[3] = rds16(c->r[14] + act::INPUT_DELAY);
    if (c->r[3] != 0) goto kind_switch;
    c->r[3] = rds8(c->r[14] + act::FRAME_CHECK);
merge:
    wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | c->r[3]);
kind_switch:
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st051::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(STEP, d, &k)) GJUMP(c, case_at(st051::STEP_BASE, d));
step_first:
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st051::STEP_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st051::STEP_BASE, d) + 12);
    }
    st021_06099018(c);
    return;

    // The step counter at R14 + R0, masked with R2; then the next sub-step or the loop's exit.
counter:
    wr16(c->r[14] + c->r[0], (rd16(c->r[14] + c->r[0]) + 1) & c->r[2]);
    goto loop;

    // The frame's boxes, the flip bits, then the display step.
loop_exit:
    wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x0609939Cu);
display_exit:
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[4] = ((c->r[3] ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu) << 4;
    wr16(c->r[14] + act::FLIP, c->r[4]);
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    st021_060993B8(c);
}

}  // namespace

// 06098276: the set-up case of the kind byte at R14 + R0, then the common end.
SH2_ENTRY void st051_06098276(sh2_ctx *c) {
    actor(c, E_SETUP);
}
// 0609864E: the vertical scale (MACL / R11 through the routine in R3), then the running frame's upkeep
// and the reaction case.
SH2_ENTRY void st051_0609864E(sh2_ctx *c) {
    actor(c, E_RUNNING);
}
// 0609895A: reaction case 252 from its first call, to R2; then the sub-step loop.
SH2_ENTRY void st051_0609895A(sh2_ctx *c) {
    actor(c, E_PRE_R2);
}
// 06098DB8: a sub-step's merge of the flags R3 into the check flags, then the motion case.
SH2_ENTRY void st051_06098DB8(sh2_ctx *c) {
    actor(c, E_MERGE);
}
// 06098F14: a motion case from its start (the interpreted routine twice).
SH2_ENTRY void st051_06098F14(sh2_ctx *c) {
    actor(c, E_STEP_312);
}
// 060990AA: past a motion case, into the next one (the interpreted routine twice).
SH2_ENTRY void st051_060990AA(sh2_ctx *c) {
    actor(c, E_STEP_720);
}
// 060990EC: a motion case from its start (the interpreted routine twice).
SH2_ENTRY void st051_060990EC(sh2_ctx *c) {
    actor(c, E_STEP_784);
}
// 06099190: a motion case past its first call: the interpreted routine as the second, to R2.
SH2_ENTRY void st051_06099190(sh2_ctx *c) {
    actor(c, E_STEP_944);
}
// 060991CA: past a motion case, into the next one (the interpreted routine twice).
SH2_ENTRY void st051_060991CA(sh2_ctx *c) {
    actor(c, E_STEP_1008);
}
// 06099380: the step counter at R14 + R0, masked with R2; then the next sub-step or the loop's exit.
SH2_ENTRY void st051_06099380(sh2_ctx *c) {
    actor(c, E_COUNTER);
}
// 06099482: pops R14 and returns (the same code as VS.BIN's).
SH2_SAME(0x06099482, vs_06092A9C)
