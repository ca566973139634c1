// The stage's actor routine, the handler of every actor: the phase dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the third
// point pair and its effect, the bounds, the freeze countdown's shake, the pad), the kind's cases from
// the three kind tables, the sub-step loop, the drawing and the release. One guest routine with many
// entries, which other stages hold at the same addresses with their own kind tables: its pieces are in
// guest/common/stage_st021_actor.cpp, the rest of the routine in guest/common/stage_st021_actor_run.cpp,
// run here with this stage's tables, one entry a line.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st021_actor.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// The pieces that other stages hold at the same addresses (guest/common/stage_st021_actor.cpp); 06099126
// holds a copy of 06098F5E's code, 060991FC one of 06099018's.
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

constexpr uint32_t EMPTY = st021::EMPTY_STEP;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st021::F_0609EEC4, 0},
    {236, st021::F_060A008C, 0}, {276, st021::F_060A0DE4, 0}, {296, st021::F_0609C950, 0},
    {316, st021::F_060A220C, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    stage_kinds::SETUP_588,      {628, st021::F_0609E050, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 246, 256, 266, 286, 306, 346, 356, 366, 376, 386, 396,
                               406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608, 618, 638,
                               648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st021::F_0609F796, st021::F_0609F25A},
    {252, st021::F_060A095C, st021::F_060A03D4},
    {304, st021::F_060A1C9C, st021::F_060A1634},
    {336, st021::F_0609DB18, st021::F_0609D4D4},
    {368, st021::F_060A3D72, st021::F_060A38B4},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    stage_kinds::PRE_770,
    {834, st021::F_0609E954, st021::F_0609E5B8},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 288, 320, 352, 536, 552, 568, 594, 610, 626, 642, 658, 674, 690,
                             706, 722, 738, 754, 786, 802, 818, 850, 866, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st021::F_0609F66C, st021::F_0609F738},
    {264, st021::F_060A079E, st021::F_060A084C},
    {328, st021::F_060A1B68, st021::F_060A1BCC},
    {360, st021::F_0609DA54, st021::F_0609DAAE},
    {392, st021::F_060A3C60, st021::F_060A3CB8},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    stage_kinds::STEP_800,
    {864, st021::F_0609E8B0, st021::F_0609E90E},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 280, 296, 312, 344, 376, 560, 576, 592,  608,
                              624, 640, 656, 672, 688, 704, 720, 736, 752, 768,  784,
                              816, 832, 848, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

const stage_st021_tables TABLES{{SETUP, PRE, STEP}, EMPTY};

}  // namespace

// 06098276: the set-up case of the kind byte at R14 + R0, then the common end.
SH2_ENTRY void st021_06098276(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_SETUP);
}
// 0609864E: the vertical scale (MACL / R11 through the routine in R3), then the running frame's upkeep
// and the reaction case.
SH2_ENTRY void st021_0609864E(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_RUNNING);
}
// 0609895A: reaction case 252 from its first call, to R2; then the sub-step loop.
SH2_ENTRY void st021_0609895A(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_PRE_R2);
}
// 06098DB8: a sub-step's merge of the flags R3 into the check flags, then the motion case.
SH2_ENTRY void st021_06098DB8(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_MERGE);
}
// 06098F14: a motion case from its start (the interpreted routine twice).
SH2_ENTRY void st021_06098F14(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_312);
}
// 060990AA: past a motion case, into the next one (the interpreted routine twice).
SH2_ENTRY void st021_060990AA(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_720);
}
// 060990EC: a motion case from its start (the interpreted routine twice).
SH2_ENTRY void st021_060990EC(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_784);
}
// 06099190: a motion case past its first call: the interpreted routine as the second, to R2.
SH2_ENTRY void st021_06099190(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_944);
}
// 060991CA: past a motion case, into the next one (the interpreted routine twice).
SH2_ENTRY void st021_060991CA(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_STEP_1008);
}
// 06099380: the step counter at R14 + R0, masked with R2; then the next sub-step or the loop's exit.
SH2_ENTRY void st021_06099380(sh2_ctx *c) {
    stage_st021_actor_run(c, TABLES, STAGE_ST021_COUNTER);
}
// 06099482: pops R14 and returns.
SH2_ENTRY void st021_06099482(sh2_ctx *c) {
    pop_saves(c, st021::SAVES_06099482);
    RTS(c);
}
