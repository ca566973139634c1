// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, leaving,
// removal), the set-up by kind, the running frame's upkeep, the kind's per-frame pair from the second
// kind table, the sub-step loop with its motion cases from the third, the sub-step tail, the placement
// and the endings. The routine is written once (guest/common/stage_st101_actor.cpp) and other stages hold
// it at the same addresses with their own kind tables; its tails that read no table are plain bodies
// entered through the rows below, and the other entries run it here with this stage's tables.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st101_actor.h"
#include "guest/game/game.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

// 0609950A pops the routine's frame and returns; 06099018 and 06099190 close their motion cases as
// 06098FA8 does.
SH2_SAME(0x06099018, st101_06098FA8)
SH2_SAME(0x06099190, st101_06098FA8)
SH2_SAME(0x0609950A, vs_0606A50A)

// The tails of the routine that read no kind table.
SH2_SAME(0x06098276, st101_06098276)
SH2_SAME(0x06098582, st101_06098582)
SH2_SAME(0x0609944C, st101_0609944C)
SH2_SAME(0x06099482, st101_06099482)
SH2_SAME(0x0609948E, st101_0609948E)
SH2_SAME(0x060994A0, st101_060994A0)
SH2_SAME(0x060994D0, st101_060994D0)
SH2_SAME(0x060994FE, st101_060994FE)

namespace {

constexpr uint32_t EMPTY = st101::EMPTY_STEP;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st101::F_0609964C, 0},
    {276, st101::F_0609BE58, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    {508, st101::F_0609E7C0, 0}, {518, st101::F_0609EEE0, 0}, {528, st101::F_0609F708, 0},
    {538, st101::F_0609FE28, 0}, {548, st101::F_060A05FC, 0}, {578, st101::F_0609D280, 0},
    stage_kinds::SETUP_588,      {648, st101::F_0609A814, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 286, 296, 306, 316, 346, 356,
                               366, 376, 386, 396, 406, 558, 568, 598, 608, 618, 628, 638,
                               678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st101::F_06099F1E, st101::F_060999E2},
    {304, st101::F_0609CD10, st101::F_0609C6A8},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {642, st101::F_0609EA44, st101::F_0609E800},
    {658, st101::F_0609F26C, st101::F_0609EFF6},
    {674, st101::F_0609F98C, st101::F_0609F748},
    {690, st101::F_060A0160, st101::F_0609FF02},
    {706, st101::F_060A0880, st101::F_060A063C},
    {754, st101::F_0609DF56, st101::F_0609D86A},
    stage_kinds::PRE_770,
    {866, st101::F_0609B6BC, st101::F_0609B014},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 320, 336, 352, 368, 536, 552, 568, 594, 610, 626,
                             722, 738, 786, 802, 818, 834, 850, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st101::F_06099DF4, st101::F_06099EC0},
    {328, st101::F_0609CBDC, st101::F_0609CC40},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {672, st101::F_0609E9C8, st101::F_0609E9FE},
    {688, st101::F_0609F1E8, st101::F_0609F21E},
    {704, st101::F_0609F910, st101::F_0609F946},
    {720, st101::F_060A00DA, st101::F_060A0110},
    {736, st101::F_060A0804, st101::F_060A083A},
    {784, st101::F_0609DE5E, st101::F_0609DEC4},
    stage_kinds::STEP_800,
    {896, st101::F_0609B5F0, st101::F_0609B65E},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 344, 360, 376, 392, 560, 576, 592, 608,  624,
                              640, 656, 752, 768, 816, 832, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the interpreted routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);
const stage_kind_tables TABLES{SETUP, PRE, STEP};

}  // namespace

// 06098238: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's registers
// and dispatches on the task state.
SH2_ENTRY void st101_06098238(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098238u);
}
// 06098524: set-up case 508 from its start: its routine, then the common end.
SH2_ENTRY void st101_06098524(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098524u);
}
// 060985E4: set-up case 698's call of the routine in R3, then the common end.
SH2_ENTRY void st101_060985E4(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060985E4u);
}
// 06098E24: the sub-step loop head, R5 = the new budget accumulator.
SH2_ENTRY void st101_06098E24(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098E24u);
}
// 06098E5E: the motion table's read for the kind in R0, its case, then the tail.
SH2_ENTRY void st101_06098E5E(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098E5Eu);
}
// 06098F5E: motion case 232's first call, to R2; then its second and the tail.
SH2_ENTRY void st101_06098F5E(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098F5Eu);
}
// 06098FA8: the close of a motion case: the tail from its first step.
SH2_ENTRY void st101_06098FA8(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098FA8u);
}
// 06098FE0: motion case 360 from its first call's delay slot: R4 = the actor, the second call, the tail.
SH2_ENTRY void st101_06098FE0(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06098FE0u);
}
// 060990AA: motion case 560's second call, then the tail.
SH2_ENTRY void st101_060990AA(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060990AAu);
}
// 060990EC: motion case 624's second call, to R2; then the tail.
SH2_ENTRY void st101_060990EC(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060990ECu);
}
// 06099126: motion case 688's first call, to R3; then its second and the tail.
SH2_ENTRY void st101_06099126(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06099126u);
}
// 06099194: motion case 800 from its start.
SH2_ENTRY void st101_06099194(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06099194u);
}
// 060991CA: motion case 848's second call, then the tail.
SH2_ENTRY void st101_060991CA(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060991CAu);
}
// 060991FC: motion case 896's second call, to R3; then the tail.
SH2_ENTRY void st101_060991FC(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060991FCu);
}
// 06099236: motion case 960's first call, to R2; then its second and the tail.
SH2_ENTRY void st101_06099236(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x06099236u);
}
// 0609926A: motion case 1008's second call, then the tail.
SH2_ENTRY void st101_0609926A(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x0609926Au);
}
// 060993B8: the tail's contact mark, then the mirrored frame and the rest of the tail.
SH2_ENTRY void st101_060993B8(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060993B8u);
}
// 060993F0: the tail's new-frame displacement, R3 = the hold countdown, then the rest of the tail.
SH2_ENTRY void st101_060993F0(sh2_ctx *c) {
    stage_st101_actor_run(c, &TABLES, 0x060993F0u);
}
