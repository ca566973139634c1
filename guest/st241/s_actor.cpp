// The stage's actor routine, the handler of every actor: the phase dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the third
// point pair and its effect, the bounds, the freeze countdown's shake, the pad), the kind's cases from
// the three kind tables, the sub-step loop, the drawing and the release. The code is ST021.BIN's at the
// same addresses but for the kind tables' contents: its pieces are ST021.BIN's
// (guest/common/stage_st021_actor.cpp), the rest of the routine is ST021.BIN's too
// (guest/common/stage_st021_actor_run.cpp), run here with this stage's tables, one entry a line. The kind
// tables are read from the image at run time, with the cases below the ones this stage's code holds.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st021_actor.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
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

namespace {

constexpr uint32_t EMPTY = st241::EMPTY;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      {196, st241::F_060999E4, 0}, stage_kinds::SETUP_216,
    {256, st241::F_06099610, 0}, {276, st241::F_0609D12C, 0}, stage_kinds::SETUP_326,
    stage_kinds::SETUP_336,      {396, st241::F_0609B7C0, 0}, {578, st241::F_0609A280, 0},
    stage_kinds::SETUP_588,      stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {206, 226, 236, 246, 266, 286, 296, 306, 316, 346, 356, 366, 376,
                               386, 406, 508, 518, 528, 538, 548, 558, 568, 598, 608, 618, 628,
                               638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    {188, st241::F_06099E56, st241::F_06099A8A},
    stage_kinds::PRE_220,
    {278, st241::F_06099748, 0},
    {304, st241::F_0609DFE4, st241::F_0609D97C},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {610, st241::F_0609CA0E, st241::F_0609C464},
    {754, st241::F_0609AF56, st241::F_0609A86A},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {204, 236, 252, 288, 320, 336, 352, 368, 536, 552, 568, 594, 626, 642, 658, 674,
                             690, 706, 722, 738, 786, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    {200, st241::F_06099A26, st241::F_06099A68},
    stage_kinds::STEP_232,
    {296, st241::F_0609962E, st241::F_06099672},
    {328, st241::F_0609DEB0, st241::F_0609DF14},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {640, st241::F_0609C920, st241::F_0609C986},
    {784, st241::F_0609AE5E, st241::F_0609AEC4},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {216, 248, 264, 280, 312, 344, 360, 376, 392,  560, 576, 592,
                              608, 624, 656, 672, 688, 704, 720, 736, 752,  768, 816, 832,
                              848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

const stage_st021_tables TABLES{{SETUP, PRE, STEP}, EMPTY};

}  // namespace

// 06098276: the set-up case of the kind byte at R14 + R0, then the common end.
SH2_ENTRY void st241_06098276(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_SETUP);
}
// 0609864E: the vertical scale (MACL / R11 through the routine in R3), then the running frame's upkeep
// and the reaction case.
SH2_ENTRY void st241_0609864E(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_RUNNING);
}
// 0609895A: reaction case 252 from its first call, to R2; then the sub-step loop.
SH2_ENTRY void st241_0609895A(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_PRE_R2);
}
// 06098DB8: a sub-step's merge of the flags R3 into the check flags, then the motion case.
SH2_ENTRY void st241_06098DB8(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_MERGE);
}
// 06098F14: a motion case from its start (the interpreted routine twice).
SH2_ENTRY void st241_06098F14(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_312);
}
// 060990AA: past a motion case, into the next one (the interpreted routine twice).
SH2_ENTRY void st241_060990AA(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_720);
}
// 060990EC: a motion case from its start.
SH2_ENTRY void st241_060990EC(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_784);
}
// 06099190: a motion case past its first call: the interpreted routine as the second, to R2.
SH2_ENTRY void st241_06099190(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_944);
}
// 060991CA: past a motion case, into the next one (the interpreted routine twice).
SH2_ENTRY void st241_060991CA(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_1008);
}
// 06099380: the step counter at R14 + R0, masked with R2; then the next sub-step or the loop's exit.
SH2_ENTRY void st241_06099380(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_COUNTER);
}
// 06099482: pops R14 and returns (the same code as VS.BIN's).
SH2_SAME(0x06099482, vs_06092A9C)
