// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, leaving,
// removal), the set-up by kind, the running frame's upkeep, the kind's per-frame pair from the second
// kind table, the sub-step loop with its motion cases from the third, the sub-step tail, the placement
// and the endings. The routine is written once (guest/common/stage_st101_actor.cpp) and held here at the
// same addresses with this stage's kind tables; its tails that read no table are plain bodies entered
// through the rows below, and the other entries run it with this stage's tables. The tables' offsets are
// read from the image at run time; the cases below are the ones this stage's code holds.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st101_actor.h"
#include "guest/game/game.h"
#include "guest/st141/st141.h"
#include "runtime/sh2_unit.h"

// The tails of the routine that read no kind table; 0609950A pops the routine's frame and returns.
SH2_SAME(0x06098276, st101_06098276)
SH2_SAME(0x06098582, st101_06098582)
SH2_SAME(0x0609944C, st101_0609944C)
SH2_SAME(0x06099482, st101_06099482)
SH2_SAME(0x0609948E, st101_0609948E)
SH2_SAME(0x060994A0, st101_060994A0)
SH2_SAME(0x060994D0, st101_060994D0)
SH2_SAME(0x060994FE, st101_060994FE)
SH2_SAME(0x0609950A, vs_0606A50A)
// 06099018 and 06099190 close their motion cases as 06098FA8 does.
SH2_SAME(0x06099018, st141_06098FA8)
SH2_SAME(0x06099190, st141_06098FA8)

namespace {

constexpr uint32_t EMPTY = st141::EMPTY_STEP;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st141::F_06099F8C, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336,      {366, st141::F_0609B154, 0},
    {508, st141::F_0609EA28, 0}, {518, st141::F_0609F148, 0}, {528, st141::F_0609F970, 0},
    {538, st141::F_060A0090, 0}, {548, st141::F_060A0864, 0}, stage_kinds::SETUP_588,
    {608, st141::F_0609D7C8, 0}, {648, st141::F_0609C184, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346,
                               356, 376, 386, 396, 406, 558, 568, 578, 598, 618, 628, 638,
                               678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st141::F_0609A85E, st141::F_0609A322},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {568, st141::F_0609B9AC, st141::F_0609B49C},
    {642, st141::F_0609ECAC, st141::F_0609EA68},
    {658, st141::F_0609F4D4, st141::F_0609F25E},
    {674, st141::F_0609FBF4, st141::F_0609F9B0},
    {690, st141::F_060A03C8, st141::F_060A016A},
    {706, st141::F_060A0AE8, st141::F_060A08A4},
    stage_kinds::PRE_770,
    {802, st141::F_0609E564, st141::F_0609DFF2},
    {866, st141::F_0609D02C, st141::F_0609C984},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 368, 536, 552, 594, 610, 626,
                             722, 738, 754, 786, 818, 834, 850, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st141::F_0609A734, st141::F_0609A800},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {592, st141::F_0609B894, st141::F_0609B944},
    {672, st141::F_0609EC30, st141::F_0609EC66},
    {688, st141::F_0609F450, st141::F_0609F486},
    {704, st141::F_0609FB78, st141::F_0609FBAE},
    {720, st141::F_060A0342, st141::F_060A0378},
    {736, st141::F_060A0A6C, st141::F_060A0AA2},
    stage_kinds::STEP_800,
    {832, st141::F_0609E49A, st141::F_0609E506},
    {896, st141::F_0609CF60, st141::F_0609CFCE},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376, 392, 560, 576, 608,  624,
                              640, 656, 752, 768, 784, 816, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);
const stage_kind_tables TABLES{SETUP, PRE, STEP};

}  // namespace

// 06098238: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's registers
// and dispatches on the task state.
SH2_ENTRY void st141_06098238(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098238u);
}
// 06098524: set-up case 508 from its start: its routine, then the common end.
SH2_ENTRY void st141_06098524(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098524u);
}
// 060985E4: set-up case 698's call of the routine in R3, then the common end.
SH2_ENTRY void st141_060985E4(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060985E4u);
}
// 06098E24: the sub-step loop head, R5 = the new budget accumulator.
SH2_ENTRY void st141_06098E24(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098E24u);
}
// 06098E5E: the motion table's read for the kind in R0, its case, then the tail.
SH2_ENTRY void st141_06098E5E(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098E5Eu);
}
// 06098F5E: motion case 232's first call, to R2; then its second and the tail.
SH2_ENTRY void st141_06098F5E(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098F5Eu);
}
// 06098FA8: the close of a motion case: the tail from its first step.
SH2_ENTRY void st141_06098FA8(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098FA8u);
}
// 06098FE0: motion case 360 from its first call's delay slot: R4 = the actor, the second call, the tail.
SH2_ENTRY void st141_06098FE0(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098FE0u);
}
// 060990AA: motion case 560's second call, then the tail.
SH2_ENTRY void st141_060990AA(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060990AAu);
}
// 060990EC: motion case 624's second call, to R2; then the tail.
SH2_ENTRY void st141_060990EC(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060990ECu);
}
// 06099126: motion case 688's first call, to R3; then its second and the tail.
SH2_ENTRY void st141_06099126(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06099126u);
}
// 06099194: motion case 800 from its start.
SH2_ENTRY void st141_06099194(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06099194u);
}
// 060991CA: motion case 848's second call, then the tail.
SH2_ENTRY void st141_060991CA(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060991CAu);
}
// 060991FC: motion case 896's second call, to R3; then the tail.
SH2_ENTRY void st141_060991FC(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060991FCu);
}
// 06099236: motion case 960's first call, to R2; then its second and the tail.
SH2_ENTRY void st141_06099236(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06099236u);
}
// 0609926A: motion case 1008's second call, then the tail.
SH2_ENTRY void st141_0609926A(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x0609926Au);
}
// 060993B8: the tail's contact mark, then the mirrored frame and the rest of the tail.
SH2_ENTRY void st141_060993B8(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060993B8u);
}
// 060993F0: the tail's new-frame displacement, R3 = the hold countdown, then the rest of the tail.
SH2_ENTRY void st141_060993F0(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060993F0u);
}
