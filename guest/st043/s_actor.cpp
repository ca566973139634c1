// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the gauge and
// its effect, the bounds, the hit shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop with its frame step, the drawing and the release. Other stages hold the routine's code
// at the same addresses with their own kind tables, so the routine is written once in guest/common
// (stage_st043_actor_run.cpp, its pieces in stage_st043.cpp) and run here with this stage's tables, one
// entry a line.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st043_actor.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// 060994C6 is the epilogue of the routine's frame.
SH2_SAME(0x060994C6, vs_0606A50A)
// 060A48A8: set-up case 558's routine, parameter block 06093BCC and scale 1.5 (another stage's code).
SH2_SAME(0x060A48A8, st013_0609C14C)

namespace {

constexpr uint32_t EMPTY = st043::EMPTY_STEP;

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216, {226, st043::F_060A65B4, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336, {406, st043::F_0609FDF4, 0},
    {558, st043::F_060A48A8, 0}, stage_kinds::SETUP_588, {598, st043::F_0609A960, 0},
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356,
                               366, 376, 386, 396, 508, 518, 528, 538, 548, 568, 578, 608, 618,
                               628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st043::F_060A6E86, st043::F_060A694A},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {626, st043::F_060A3DBE, st043::F_060A363E},
    {722, st043::F_060A5DF2, st043::F_060A5938},
    stage_kinds::PRE_770,
    {786, st043::F_0609DC30, st043::F_0609CAC4},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 336, 352, 368, 536, 552, 568, 594, 610, 642, 658,
                             674, 690, 706, 738, 754, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st043::F_060A6D5C, st043::F_060A6E28},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {656, st043::F_060A3BB8, st043::F_060A3C1A},
    {752, st043::F_060A5D18, st043::F_060A5D90},
    stage_kinds::STEP_800,
    {816, st043::F_0609D27C, st043::F_0609D2E6},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 360, 376,  392, 560,
                              576, 592, 608, 624, 640, 672, 688, 704, 720, 736,  768, 784,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

const stage_st043_tables TABLES{{SETUP, PRE, STEP}, EMPTY};

}  // namespace

// 060981F4: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
SH2_ENTRY void st043_060981F4(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_START);
}
// 0609820C: the task state's dispatch (R4 = the held byte's address for state 0).
SH2_ENTRY void st043_0609820C(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_STATES);
}
// 06098276: the set-up by kind, R4 = the resource directory; then the next state.
SH2_ENTRY void st043_06098276(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_SETUP);
}
// 06098524: set-up case 578 entered from the delay slot before it: its routine, then the common end.
SH2_ENTRY void st043_06098524(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_SETUP_578);
}
// 06098DB8: the loop top with the threshold by the actor's speed.
SH2_ENTRY void st043_06098DB8(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_LOOP_STAT);
}
// 06098DF2: a sub-step's timers and check flags, the kind's motion case, then the frame step.
SH2_ENTRY void st043_06098DF2(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ACTION);
}
// 06098E24: the motion table's read for the kind in R0 (below 84), its case, then the frame step.
SH2_ENTRY void st043_06098E24(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_DISPATCH);
}
// 06098F14: the end of a motion case: the check flags cleared, the frame step.
SH2_ENTRY void st043_06098F14(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_END);
}
// 06098F5E: motion case 296's second call, then the frame step.
SH2_ENTRY void st043_06098F5E(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_296);
}
// 06098FA8: motion case 376: both calls, then the frame step.
SH2_ENTRY void st043_06098FA8(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_376);
}
// 06099074: motion case 576 from its first call's delay slot: R4 = the actor, the second call.
SH2_ENTRY void st043_06099074(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_576);
}
// 060990AA: a motion case's last delay slot, R4 = the actor, then the frame step.
SH2_ENTRY void st043_060990AA(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_R4);
}
// 06099126: motion case 752's second call, then the frame step.
SH2_ENTRY void st043_06099126(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_752);
}
// 06099190: motion case 864: both calls, then the frame step.
SH2_ENTRY void st043_06099190(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_864);
}
// 06099194: motion case 864 from its first call's delay slot: R4 = the actor, the second call.
SH2_ENTRY void st043_06099194(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_864_R4);
}
// 06099236: motion case 1024's second call, then the frame step.
SH2_ENTRY void st043_06099236(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_1024);
}
// 06099380: the contact mark when the hit stop R2 is 0, then the rest of the frame step.
SH2_ENTRY void st043_06099380(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_CONTACT);
}
// 060993B8: the frame's movement, R2 added to the long at R14 + R0, the height step, then the counters.
SH2_ENTRY void st043_060993B8(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_MOVE);
}
// 060990EC and 060991FC: the end of a motion case, as 06098F14.
SH2_SAME(0x060990EC, st043_06098F14)
SH2_SAME(0x060991FC, st043_06098F14)
// 060991CA: a motion case's last delay slot, as 060990AA.
SH2_SAME(0x060991CA, st043_060990AA)

// 06098582: set-up case 668's call of the routine in R3, then the common end (the code other stages hold).
SH2_SAME(0x06098582, st043_06098582)
// 0609864E: set-up case 872's call of the routine in R3, then the common end (the code other stages hold).
SH2_SAME(0x0609864E, st043_0609864E)
// 060993F0: the flip bits, the draw record, the placement and the drawing when on screen (the code other
// stages hold).
SH2_SAME(0x060993F0, st043_060993F0)
// 0609944C: pops R8 to R14 and jumps to R3 (the drawer, which returns to the routine's caller; the code
// other stages hold).
SH2_SAME(0x0609944C, st043_0609944C)
// 0609945C: the next task state, then the epilogue (the code other stages hold).
SH2_SAME(0x0609945C, st043_0609945C)
// 0609948C: state 3: the release (the code other stages hold).
SH2_SAME(0x0609948C, st043_0609948C)
// 0609948E: the release with R0 = the offset of the slot byte (the code other stages hold).
SH2_SAME(0x0609948E, st043_0609948E)
// 060994C4: pops R14, then the epilogue (the code other stages hold).
SH2_SAME(0x060994C4, st043_060994C4)
