// The stage's actor routine, the handler of every actor: the state dispatch, the set-up by kind, the
// running frame's upkeep, the kind's cases from the three kind tables, the sub-step loop with its frame
// step, the drawing and the release. The routine is written once (guest/common/stage_st151_actor.cpp) and
// other stages hold it at the same addresses with their own kind tables; its tails that read no table are
// plain bodies entered through the rows below, and the other entries run it here with this stage's
// tables. The tables' offsets are read from the image at run time; the cases below are the ones this
// stage's code holds.
#include <iterator>

#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st151_actor.h"
#include "guest/game/game.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

// The tails of the routine that read no kind table.
SH2_SAME(0x06098524, st151_06098524)
SH2_SAME(0x060985E4, st151_060985E4)
SH2_SAME(0x06099380, st151_06099380)
SH2_SAME(0x060993B8, st151_060993B8)
SH2_SAME(0x060993DC, st151_060993DC)
SH2_SAME(0x0609940C, st151_0609940C)
SH2_SAME(0x06099446, st151_06099446)
// 0609944C: pops R9 to R14 and returns.
SH2_SAME(0x0609944C, vs_0609F8B0)
// 060990AA is 06098E92's code (R4 = the actor, then the motion join); 060990EC is 06098F14's (the join).
SH2_SAME(0x060990AA, st151_06098E92)
SH2_SAME(0x060990EC, st151_06098F14)

namespace {

constexpr uint32_t EMPTY = st151::EMPTY_STEP;

// Set-up cases: GAME.BIN's kinds and the parameter-block setters of the stage's own kinds.
const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, {226, st151::F_0609AB14, 0}, {286, st151::F_0609BCDC, 0},
    stage_kinds::SETUP_326, stage_kinds::SETUP_336, stage_kinds::SETUP_588,      {648, st151::F_060994D0, 0},
    stage_kinds::SETUP_658, stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 296, 306, 316, 346, 356, 366, 376,
                               386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608, 618,
                               628, 638, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

// Per-frame cases: each kind's reaction step, then its command recognisers.
const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st151::F_0609B3E6, st151::F_0609AEAA},
    {320, st151::F_0609CB94, st151::F_0609C52C},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    stage_kinds::PRE_770,
    {866, st151::F_0609A378, st151::F_06099CD0},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 336, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754,
                             786, 802, 818, 834, 850, 914, 930, 946, 962, 978, 994};

// Motion cases: each kind's checks, then its motion (the common motion step, 1316, is the routine's).
const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st151::F_0609B2BC, st151::F_0609B388},
    {344, st151::F_0609CA60, st151::F_0609CAC4},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    stage_kinds::STEP_800,
    {896, st151::F_0609A2AC, st151::F_0609A31A},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 360, 376, 392, 560,  576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736, 752,  768,
                              784, 816, 832, 848, 864, 880, 944, 960, 976, 992, 1008, 1024};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);
const stage_kind_tables TABLES{SETUP, PRE, STEP};

}  // namespace

// 06098174: the actor routine, R4 = the actor.
SH2_ENTRY void st151_06098174(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06098174u);
}
// 0609820C: the set-up by kind, R4 = the resource directory.
SH2_ENTRY void st151_0609820C(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x0609820Cu);
}
// 0609864E: the running frame from the gauge's recovery (T set: the step counter a multiple of 16).
SH2_ENTRY void st151_0609864E(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x0609864Eu);
}
// 060988FC: per-frame case 204's two calls, then the sub-step loop.
SH2_ENTRY void st151_060988FC(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x060988FCu);
}
// 0609895A: per-frame case 288 from its second call's delay slot: R4 = the actor, then the loop.
SH2_ENTRY void st151_0609895A(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x0609895Au);
}
// 06098E92: motion case 216 from its second call's delay slot: R4 = the actor, then the join.
SH2_ENTRY void st151_06098E92(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06098E92u);
}
// 06098F14: motion case 344's branch to the join.
SH2_ENTRY void st151_06098F14(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06098F14u);
}
// 06098FE0: motion case 560's two calls.
SH2_ENTRY void st151_06098FE0(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06098FE0u);
}
// 06099018: motion case 608's second call, of the routine in R3.
SH2_ENTRY void st151_06099018(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06099018u);
}
// 06099074: motion case 704 from its first call's delay slot: R4 = the actor, then its second call.
SH2_ENTRY void st151_06099074(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06099074u);
}
// 06099126: motion case 880's second call.
SH2_ENTRY void st151_06099126(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06099126u);
}
// 06099190: motion case 992's two calls.
SH2_ENTRY void st151_06099190(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06099190u);
}
// 06099194: motion case 992 from its first call's delay slot: R4 = the actor, then its second call.
SH2_ENTRY void st151_06099194(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06099194u);
}
// 060991CA: motion case 1050's call.
SH2_ENTRY void st151_060991CA(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x060991CAu);
}
// 060992EC: the contact mark after the frame's load, then the rest of the frame step and the loop.
SH2_ENTRY void st151_060992EC(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x060992ECu);
}
// 06099336: the frame's displacement, R2 = its X step already mirrored, then the loop.
SH2_ENTRY void st151_06099336(sh2_ctx *c) {
    stage_st151_actor_run(c, &TABLES, 0x06099336u);
}
