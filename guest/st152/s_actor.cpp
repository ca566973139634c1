// The stage's actor routine, the handler of every actor: the state dispatch, the set-up by model, the
// running frame's upkeep, the model's cases from the three kind tables, the sub-step loop with its frame
// step, the drawing and the release. The code is ST061.BIN's at the same addresses but for the kind
// tables: its pieces that read no table are ST061.BIN's (guest/common/stage_st061_actor.cpp), and the
// entries that do run the same routine here with this stage's tables, one line each. The tables'
// offsets are read from the image at run time; the cases below are the ones this stage's code holds.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st061_actor.h"
#include "guest/game/game.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_unit.h"

// The pieces this stage holds with the same code as ST061.BIN at the same addresses; 06099190 runs the
// routine in R3 and goes on at 06099194, a copy of the join 06099074.
SH2_SAME(0x060981AC, st061_060981AC)
SH2_SAME(0x0609820C, st061_0609820C)
SH2_SAME(0x06098582, st061_06098582)
SH2_SAME(0x06099074, st061_06099074)
SH2_SAME(0x06099190, st012_06099190)
SH2_SAME(0x06099194, st061_06099074)
SH2_SAME(0x060991FC, st061_060991FC)
SH2_SAME(0x06099336, st061_06099336)
SH2_SAME(0x06099380, st061_06099380)
SH2_SAME(0x060993B8, st061_060993B8)
SH2_SAME(0x060993F0, st061_060993F0)
SH2_SAME(0x06099414, st061_06099414)
SH2_SAME(0x06099444, st061_06099444)
SH2_SAME(0x0609944C, st061_0609944C)
SH2_SAME(0x0609947E, st061_0609947E)
SH2_SAME(0x06099482, st061_06099482)
// 0609948E: pops R14 and returns.
SH2_SAME(0x0609948E, vs_06092A9C)

namespace {

constexpr uint32_t EMPTY = st152::EMPTY_STEP;

// Set-up cases: characters A (226), C (316), B (608) and D (648) besides GAME.BIN's kinds.
const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st152::F_0609950C, 0},
    {316, st152::F_0609B934, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    stage_kinds::SETUP_588,      {608, st152::F_0609A6D4, 0}, {648, st152::F_0609D8B4, 0},
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598,
                               618, 628, 638, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

// Per-frame cases: each character's reaction step, then its command recognisers.
const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st152::F_06099DDE, st152::F_060998A2},
    {368, st152::F_0609D49A, st152::F_0609CFDC},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    stage_kinds::PRE_770,
    {802, st152::F_0609B470, st152::F_0609AEFE},
    {866, st152::F_0609E75C, st152::F_0609E0B4},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 536, 552, 568, 594, 610, 626, 642, 658,
                             674, 690, 706, 722, 738, 754, 786, 818, 834, 850, 914, 930, 946, 962, 978, 994};

// Motion cases: each character's check routine, then its per-frame motion.
const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st152::F_06099CB4, st152::F_06099D80},
    {392, st152::F_0609D388, st152::F_0609D3E0},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    stage_kinds::STEP_800,
    {832, st152::F_0609B3A6, st152::F_0609B412},
    {896, st152::F_0609E690, st152::F_0609E6FE},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376, 392,  560,
                              576, 592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752,
                              768, 784, 816, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);
const stage_kind_tables TABLES{SETUP, PRE, STEP};

}  // namespace

// 06098276: the data word of the directory entry (R4 = the directory, R3 = the entry, R0 = 100), then
// the set-up case of the model and the finish.
SH2_ENTRY void st152_06098276(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098276u);
}
// 06098524: set-up case 648 (character D's parameter block), then the finish.
SH2_ENTRY void st152_06098524(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098524u);
}
// 0609864E: the running frame from the vertical scale on (R4 = the pause byte's address, R11 = 0x100).
SH2_ENTRY void st152_0609864E(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x0609864Eu);
}
// 0609895A: per-frame case 236's second call (character A's command recognisers), then the loop.
SH2_ENTRY void st152_0609895A(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x0609895Au);
}
// 06098DB8: the motion dispatch of a sub-step.
SH2_ENTRY void st152_06098DB8(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098DB8u);
}
// 06098F14: motion case 296 from its first call's delay slot: the second call only.
SH2_ENTRY void st152_06098F14(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098F14u);
}
// 06098F5E: the end of motion case 360, then both calls of case 376.
SH2_ENTRY void st152_06098F5E(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06098F5Eu);
}
// 06099018: motion case 560's two calls.
SH2_ENTRY void st152_06099018(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06099018u);
}
// 060990AA: motion case 704's call of the routine in R2, then its second call.
SH2_ENTRY void st152_060990AA(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x060990AAu);
}
// 060990EC: motion case 768 from its first call's delay slot: the second call only.
SH2_ENTRY void st152_060990EC(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x060990ECu);
}
// 06099126: the end of motion case 816, then both calls of case 832 (character B's check and motion).
SH2_ENTRY void st152_06099126(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x06099126u);
}
// 060991CA: motion case 992's call of the routine in R2, then its second call.
SH2_ENTRY void st152_060991CA(sh2_ctx *c) {
    stage_st061_actor_run(c, &TABLES, 0x060991CAu);
}
