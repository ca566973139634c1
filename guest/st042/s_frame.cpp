// The actor routine's main state (the scales, the gauge, the bounds, the shake, the pad, the kind's input
// step, the sub-step loop and the boxes, then the drawing tail): this stage's own, written once in
// guest/common/stage_st042_frame.cpp and run here with this stage's kind tables, one entry a line.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st042_frame.h"
#include "guest/st042/s_kinds.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

// 06099126 holds a copy of 06098F5E's code.
SH2_SAME(0x06099126, st042_06098F5E)

namespace {

constexpr uint32_t EMPTY = st042::F_0609E368;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, {226, st042::F_06099514, 0}, {316, st042::F_0609A6DC, 0},
    stage_kinds::SETUP_326, stage_kinds::SETUP_336, {558, st042::F_0609C65C, 0}, stage_kinds::SETUP_588,
    stage_kinds::SETUP_658, stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 346, 356, 366, 376,
                               386, 396, 406, 508, 518, 528, 538, 548, 568, 578, 598, 608, 618, 628,
                               638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st042::F_06099DE6, st042::F_060998AA},
    {368, st042::F_0609C242, st042::F_0609BD84},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {722, st042::F_0609DBA6, st042::F_0609D6EC},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 738, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st042::F_06099CBC, st042::F_06099D88},
    {392, st042::F_0609C130, st042::F_0609C188},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {752, st042::F_0609DACC, st042::F_0609DB44},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376, 560,  576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736, 768,  784,
                              816, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

constexpr stage_st042_frame_tables TABLES{{SETUP, PRE, STEP}, 0x060993AEu};

}  // namespace

const stage_kind_tables st042_kind_tables = TABLES;

// 0609864E: the actor routine's main state from the X scale (R0 at R14 + R1) on.
// 0609895A: the row-4 kind's input step from its first call (to R3), then the sub-step loop.
// 06098DB8: a sub-step from the call to R2 (the speed decay) on.
// 06098F14: a motion case calling the interpreted routine twice, then the end of the sub-step.
// 06098F5E: R4 = the actor (a second call's delay slot), then the end of the sub-step.
// 06099018: the end of the motion step: the check flags cleared, the frame reloaded.
// 06099074: a motion case's second call, to R3; then the end of the sub-step.
// 060990AA: the last (empty) instruction of a motion case, then the case after it (the interpreted
// routine twice).
// 060990EC: a motion case calling the interpreted routine twice.
// 06099190: a motion case from its first call's delay slot: R4 = the actor, its second routine, the call.
// 06099194: a motion case's second call, to R3; then the end of the sub-step.
// 060991CA: the last (empty) instruction of a motion case, then the case after it.
// 060991FC: a motion case calling the interpreted routine once.
// 06099336: the contact word when T (the frame timer is 0) and no hit-stop, then the rest of the
// sub-step.
// 06099380: the height by R3 (R0 = its offset), then the end of the sub-step and the loop.
SH2_ENTRY void st042_0609864E(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x0609864Eu);
}
SH2_ENTRY void st042_0609895A(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x0609895Au);
}
SH2_ENTRY void st042_06098DB8(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x06098DB8u);
}
SH2_ENTRY void st042_06098F14(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x06098F14u);
}
SH2_ENTRY void st042_06098F5E(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x06098F5Eu);
}
SH2_ENTRY void st042_06099018(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x06099018u);
}
SH2_ENTRY void st042_06099074(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x06099074u);
}
SH2_ENTRY void st042_060990AA(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x060990AAu);
}
SH2_ENTRY void st042_060990EC(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x060990ECu);
}
SH2_ENTRY void st042_06099190(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x06099190u);
}
SH2_ENTRY void st042_06099194(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x06099194u);
}
SH2_ENTRY void st042_060991CA(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x060991CAu);
}
SH2_ENTRY void st042_060991FC(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x060991FCu);
}
SH2_ENTRY void st042_06099336(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x06099336u);
}
SH2_ENTRY void st042_06099380(sh2_ctx *c) {
    stage_st042_frame_run(c, TABLES, 0x06099380u);
}
