// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the gauge and
// its effect, the bounds, the hit shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop with its frame step, the drawing and the release. Other stages hold the routine's code
// at the same addresses with their own kind tables, so the routine is written once
// (guest/common/stage_st061_actor.cpp): its pieces that read no kind table are plain bodies under this
// stage's names, and the entries that do run it here with this stage's tables, one line each.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st061_actor.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

// 06099190 runs the routine in R3 and goes on at 06099194, the join, which is 06099074's code.
SH2_SAME(0x06099190, st012_06099190)
SH2_SAME(0x06099194, st061_06099074)
// The pieces of the routine that read no kind table (guest/common/stage_st061_actor.cpp).
SH2_SAME(0x060981AC, st061_060981AC)
SH2_SAME(0x06098582, st061_06098582)
SH2_SAME(0x06099074, st061_06099074)
// 060A0710: set-up case 688's kind: parameter block 0609404C, scale 1.0.
SH2_SAME(0x060A0710, st05vs_0609E7E4)
SH2_SAME(0x060991FC, st061_060991FC)
SH2_SAME(0x06099336, st061_06099336)
SH2_SAME(0x06099380, st061_06099380)
SH2_SAME(0x060993B8, st061_060993B8)
SH2_SAME(0x060993F0, st061_060993F0)
SH2_SAME(0x06099414, st061_06099414)
SH2_SAME(0x06099444, st061_06099444)
SH2_SAME(0x0609944C, st061_0609944C)
SH2_SAME(0x0609947E, st061_0609947E)
// 0609820C: the jump to the address in R1 (the held set-up's way to the epilogue; the code other stages
// hold).
SH2_SAME(0x0609820C, st061_0609820C)
// 06099482: the epilogue past MACL and PR: pops R8 to R14 and returns.
SH2_SAME(0x06099482, st061_06099482)

namespace {

constexpr uint32_t EMPTY = st061::EMPTY_STEP;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      {206, st061::F_0609A5F8, 0}, stage_kinds::SETUP_216,
    {226, st061::F_0609AD8C, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    {346, st061::F_0609BF54, 0}, stage_kinds::SETUP_588,      {648, EMPTY, 0},
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,      {688, st061::F_060A0710, 0},
    {728, st061::F_0609E3A8, 0},
};
const int16_t SETUP_EMPTY[] = {196, 236, 246, 256, 266, 276, 286, 296, 306, 316, 356, 366, 376,
                               386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608,
                               618, 628, 638, 678, 698, 708, 718, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    {204, st061::F_0609A8C2, st061::F_0609A68E},
    stage_kinds::PRE_220,
    {236, st061::F_0609B65E, st061::F_0609B122},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {536, st061::F_0609DD44, st061::F_0609D4AA},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {930, st061::F_060A15A6, st061::F_060A0F18},
    {994, st061::F_060A00DC, st061::F_0609F8FE},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 252, 288, 304, 320, 336, 352, 368, 552, 568, 594, 610, 626, 642, 658, 674,
                             690, 706, 722, 738, 754, 786, 802, 818, 834, 850, 866, 914, 946, 962, 978};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    {216, st061::F_0609A606, st061::F_0609A654},
    stage_kinds::STEP_232,
    {248, st061::F_0609B534, st061::F_0609B600},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {560, st061::F_0609DC14, st061::F_0609DC84},
    {704, EMPTY, EMPTY},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {960, st061::F_060A14BC, st061::F_060A1530},
    {992, EMPTY, EMPTY},
    {1024, st061::F_0609FFA0, st061::F_060A001C},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 264, 280, 296, 312, 328, 344, 360, 376, 392, 576,
                              592, 608, 624, 640, 656, 672, 688, 720, 736, 752, 768,
                              784, 816, 832, 848, 864, 880, 896, 944, 976, 1008};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

const stage_kind_tables TABLES{SETUP, PRE, STEP};

}  // namespace

// 06098276: the box data of the directory entry (R4 = the directory, R3 = the kind, R0 = its offset),
// then the set-up case of the kind and the finish.
SH2_ENTRY void st061_06098276(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098276u);
}
// 06098524: set-up case 648, the interpreted routine on the actor, then the finish.
SH2_ENTRY void st061_06098524(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098524u);
}
// 0609864E: the running frame from the vertical scale on (R4 = the held byte's address, R11 = 0x100).
SH2_ENTRY void st061_0609864E(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x0609864Eu);
}
// 0609895A: per-frame case 236's second call, then the sub-step loop.
SH2_ENTRY void st061_0609895A(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x0609895Au);
}
// 06098DB8: the motion dispatch of a sub-step.
SH2_ENTRY void st061_06098DB8(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098DB8u);
}
// 06098F14: motion case 296 from its first call's delay slot: the second call only.
SH2_ENTRY void st061_06098F14(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098F14u);
}
// 06098F5E: the end of motion case 360, then both calls of case 376.
SH2_ENTRY void st061_06098F5E(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098F5Eu);
}
// 06099018: motion case 560: the stage kind's check and motion routines.
SH2_ENTRY void st061_06099018(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06099018u);
}
// 060990AA: motion case 704's call of the routine in R2, then its second call.
SH2_ENTRY void st061_060990AA(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x060990AAu);
}
// 060990EC: motion case 768 from its first call's delay slot: the second call only.
SH2_ENTRY void st061_060990EC(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x060990ECu);
}
// 06099126: the end of motion case 816, then both calls of case 832.
SH2_ENTRY void st061_06099126(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06099126u);
}
// 060991CA: motion case 992's call of the routine in R2, then its second call.
SH2_ENTRY void st061_060991CA(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x060991CAu);
}
// 0609948E: pops R14 and returns.
SH2_ENTRY void st061_0609948E(sh2_ctx *c) {
    pop_saves(c, st061::SAVES_0609948E);
    RTS(c);
}
