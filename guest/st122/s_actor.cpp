// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep (scale factors, the gauge and
// its effect, the bounds, the hit shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop with its frame step, the drawing and the release. The code is ST043.BIN's at the same
// addresses but for the kind tables' contents: its pieces are ST043.BIN's (guest/common/stage_st043.cpp),
// the rest of the routine is ST043.BIN's too (guest/common/stage_st043_actor_run.cpp), run here with this
// stage's tables, one entry a line. The kind tables are read from the image at run time, with the cases
// below the ones this stage's code holds.
#include <iterator>

#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st043_actor.h"
#include "guest/game/game.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

// The pieces that this stage holds with the same code as ST043.BIN at the same addresses
// (guest/common/stage_st043.cpp), and the routine's epilogue, which is VS.BIN's.
SH2_SAME(0x06098582, st043_06098582)
SH2_SAME(0x0609864E, st043_0609864E)
SH2_SAME(0x060993F0, st043_060993F0)
SH2_SAME(0x0609944C, st043_0609944C)
SH2_SAME(0x0609945C, st043_0609945C)
SH2_SAME(0x0609948C, st043_0609948C)
SH2_SAME(0x0609948E, st043_0609948E)
SH2_SAME(0x060994C4, st043_060994C4)
SH2_SAME(0x060994C6, vs_0606A50A)

namespace {

constexpr uint32_t EMPTY = st122::EMPTY_STEP;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st122::F_060A489C, 0},
    {296, st122::F_0609DE24, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    {366, st122::F_060A5A64, 0}, {406, st122::F_0609F524, 0}, stage_kinds::SETUP_588,
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,      {738, st122::F_060A3FD8, 0},
    {748, st122::F_060A3FE6, 0}, {758, st122::F_060A45E2, 0}, {872, st122::F_060A432C, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356,
                               376, 386, 396, 508, 518, 528, 538, 548, 558, 568, 578, 598,
                               608, 618, 628, 638, 648, 678, 688, 698, 708, 718, 728};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st122::F_060A516E, st122::F_060A4C32},
    {336, st122::F_0609EFEC, st122::F_0609E9A8},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {568, st122::F_060A62BC, st122::F_060A5DAC},
    {626, st122::F_060A34EE, st122::F_060A2D6E},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {1010, st122::F_060A4328, 0},
    {1020, st122::F_060A483C, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 352, 368, 536, 552, 594, 610, 642, 658, 674, 690,
                             706, 722, 738, 754, 786, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st122::F_060A5044, st122::F_060A5110},
    {360, st122::F_0609EF28, st122::F_0609EF82},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {592, st122::F_060A61A4, st122::F_060A6254},
    {656, st122::F_060A32E8, st122::F_060A334A},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {1040, st122::F_060A4310, 0},
    {1050, st122::F_060A4618, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 376, 392,  560, 576,
                              608, 624, 640, 672, 688, 704, 720, 736, 752, 768,  784, 816,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none; the motion table
// has no case of one interpreted call.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), nullptr, 0,
                                   STEP_TWICE, std::size(STEP_TWICE), EMPTY};

const stage_st043_tables TABLES{{SETUP, PRE, STEP}, EMPTY};

}  // namespace

// 060981F4: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
SH2_ENTRY void st122_060981F4(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_START);
}
// 0609820C: the task state's dispatch (R4 = the held byte's address for state 0).
SH2_ENTRY void st122_0609820C(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_STATES);
}
// 06098276: the set-up by kind, R4 = the resource directory; then the next state.
SH2_ENTRY void st122_06098276(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_SETUP);
}
// 06098524: set-up case 578 from the delay slot before it: the interpreted routine, then the common end.
SH2_ENTRY void st122_06098524(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_SETUP_578);
}
// 06098DB8: the loop top with the threshold by the actor's speed.
SH2_ENTRY void st122_06098DB8(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_LOOP_STAT);
}
// 06098DF2: a sub-step's timers and check flags, the kind's motion case, then the frame step.
SH2_ENTRY void st122_06098DF2(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ACTION);
}
// 06098E24: the motion table's read for the kind in R0 (below 84), its case, then the frame step.
SH2_ENTRY void st122_06098E24(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_DISPATCH);
}
// 06098F14: the end of a motion case: the check flags cleared, the frame step.
SH2_ENTRY void st122_06098F14(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_END);
}
// 06098F5E: motion case 296's second call, then the frame step.
SH2_ENTRY void st122_06098F5E(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_296);
}
// 06098FA8: motion case 376: both calls, then the frame step.
SH2_ENTRY void st122_06098FA8(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_376);
}
// 06099074: motion case 576 from its first call's delay slot: R4 = the actor, the second call.
SH2_ENTRY void st122_06099074(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_576);
}
// 060990AA: a motion case's last delay slot, R4 = the actor, then the frame step.
SH2_ENTRY void st122_060990AA(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_R4);
}
// 06099126: motion case 752's second call, then the frame step.
SH2_ENTRY void st122_06099126(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_752);
}
// 06099190: motion case 864: both calls, then the frame step.
SH2_ENTRY void st122_06099190(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_864);
}
// 06099194: motion case 864 from its first call's delay slot: R4 = the actor, the second call.
SH2_ENTRY void st122_06099194(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_864_R4);
}
// 06099236: motion case 1024's second call, then the frame step.
SH2_ENTRY void st122_06099236(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_ARM_1024);
}
// 06099380: the contact mark when the hit stop R2 is 0, then the rest of the frame step.
SH2_ENTRY void st122_06099380(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_CONTACT);
}
// 060993B8: the frame's movement, R2 added to the long at R14 + R0, the height step, then the counters.
SH2_ENTRY void st122_060993B8(sh2_ctx *c) {
    stage_st043_actor_run(c, TABLES, STAGE_ST043_MOVE);
}
// 060990EC and 060991FC: the end of a motion case, as 06098F14; 060991CA: a motion case's last delay
// slot, as 060990AA.
SH2_SAME(0x060990EC, st122_06098F14)
SH2_SAME(0x060991FC, st122_06098F14)
SH2_SAME(0x060991CA, st122_060990AA)
