// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, about to
// be released, released), the set-up by kind, the running frame's upkeep, the kind's cases from the three
// kind tables, the sub-step loop with its frame step, the boxes, the drawing and the release. The routine
// is written once (guest/common/stage_st131_actor.cpp) and other stages hold it at the same addresses with
// their own kind tables; its tails that read no table are plain bodies entered through the rows below,
// and the other entries run it here with this stage's tables. The tables' offsets are read from the
// image at run time; the cases below are the ones this stage's code holds.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st131_actor.h"
#include "guest/game/game.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_unit.h"

// 060993F0: R8 to R14 popped (MACL and PR popped already), then a jump to R3; 0609946A: the common exit
// (MACL, PR and R8 to R14 popped).
SH2_SAME(0x060993F0, st043_0609944C)
SH2_SAME(0x0609946A, vs_0606A50A)

// The tails of the routine that read no kind table.
SH2_SAME(0x06098524, st131_06098524)
SH2_SAME(0x06098582, st131_06098582)
SH2_SAME(0x06099380, st131_06099380)
SH2_SAME(0x060993B8, st131_060993B8)
SH2_SAME(0x06099400, st131_06099400)
SH2_SAME(0x06099430, st131_06099430)
SH2_SAME(0x0609944C, st131_0609944C)

// The kinds' set-ups the set-up table calls: their parameter blocks and scales.
SH2_SAME(0x0609A064, st013_0609AA4C)
SH2_SAME(0x0609B764, st012_06099FD0)
SH2_SAME(0x0609CDA8, st031_0609959C)

namespace {

constexpr uint32_t EMPTY = st131::EMPTY_STEP;
constexpr int16_t STEP_COMMON = 1316;  // the sub-step case of kinds 84 and up

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216,      {296, st131::F_0609A064, 0},
    stage_kinds::SETUP_326, stage_kinds::SETUP_336,      {568, st131::F_0609CDA8, 0},
    stage_kinds::SETUP_588, {648, st131::F_0609B764, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 578, 598, 608, 618,
                               628, 638, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st131::F_0609B22C, st131::F_0609ABE8},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {738, st131::F_0609E89A, st131::F_0609E50C},
    stage_kinds::PRE_770,
    {866, st131::F_0609C60C, st131::F_0609BF64},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552,
                             568, 594, 610, 626, 642, 658, 674, 690, 706, 722, 754,
                             786, 802, 818, 834, 850, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st131::F_0609B168, st131::F_0609B1C2},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {768, st131::F_0609E79C, st131::F_0609E810},
    stage_kinds::STEP_800,
    {896, st131::F_0609C540, st131::F_0609C5AE},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560,
                              576, 592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752,
                              784, 816, 832, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);
const stage_kind_tables TABLES{SETUP, PRE, STEP};

}  // namespace

// 06098198: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's registers
// and dispatches on the task state.
SH2_ENTRY void st131_06098198(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06098198u);
}
// 0609820C: the set-up past the display record's defaults: the slot copy R2 at R14 + R0, the field
// defaults and the kind's data from the directory R4, then the set-up dispatch.
SH2_ENTRY void st131_0609820C(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x0609820Cu);
}
// 06098276: the set-up dispatch on the type R0 (T set: 85 and up, no case), then the common tail.
SH2_ENTRY void st131_06098276(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06098276u);
}
// 0609864E: the running frame from the Y scale's store (R0 at R14 + R1; R4 = the hold byte's address).
SH2_ENTRY void st131_0609864E(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x0609864Eu);
}
// 0609895A: the delay slot of per-frame case 252's second call: R4 = the actor, then the sub-step loop.
SH2_ENTRY void st131_0609895A(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x0609895Au);
}
// 06098DB8: the sub-step dispatch on the type, the case's calls, then the rest of the loop.
SH2_ENTRY void st131_06098DB8(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06098DB8u);
}
// 06098E92: the second call of case 184 (its routine loaded into R2).
SH2_ENTRY void st131_06098E92(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06098E92u);
}
// 06098F14: the second call of case 312, through R2 as it stands.
SH2_ENTRY void st131_06098F14(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06098F14u);
}
// 06098F5E: case 392 from its first call (through R2 as it stands).
SH2_ENTRY void st131_06098F5E(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06098F5Eu);
}
// 06099018: the delay slot of case 576's first call: R4 = the actor, the call skipped, the second call.
SH2_ENTRY void st131_06099018(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06099018u);
}
// 06099074: case 672 from its start.
SH2_ENTRY void st131_06099074(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06099074u);
}
// 060990AA: the second call of case 720 (its routine loaded into R2).
SH2_ENTRY void st131_060990AA(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x060990AAu);
}
// 060990EC: the second call of case 784, through R2 as it stands.
SH2_ENTRY void st131_060990EC(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x060990ECu);
}
// 06099126: case 848 from its first call (through R3 as it stands).
SH2_ENTRY void st131_06099126(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06099126u);
}
// 06099190: case 944 past its calls.
SH2_ENTRY void st131_06099190(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06099190u);
}
// 06099194: case 960 from its start.
SH2_ENTRY void st131_06099194(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06099194u);
}
// 060991CA: the second call of case 1008 (its routine loaded into R2).
SH2_ENTRY void st131_060991CA(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x060991CAu);
}
// 06099336: the mirror from the halfword at R14 + R0 on (R0 = the frame offset's field).
SH2_ENTRY void st131_06099336(sh2_ctx *c) {
    stage_st131_actor_run(c, &TABLES, 0x06099336u);
}
