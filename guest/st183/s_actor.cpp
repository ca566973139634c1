// The stage's actor routine, the handler of every actor: the task states (set-up, live, leaving,
// removal), the live frame's upkeep (scale factors, the gauge and its marker effect, the bounds, the
// hit-stop shake, the pad), the kind's cases from the three kind tables, the sub-step loop and the
// drawing. The code is ST013.BIN's at the same addresses but for the kind tables' contents: it is written
// once (guest/common/stage_st013_actor.cpp) and run here with this stage's tables, one entry a line; the
// pieces that read no table are plain bodies of other modules' code. The tables are read from the image
// at run time; the cases below are the ones this stage's code holds, and any other offset goes on at its
// address in the image.
#include <iterator>

#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st013_actor.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

// The pieces that read no kind table (guest/common/stage_st013.cpp and other modules' plain bodies).
SH2_SAME(0x06098524, st013_06098524)   // set-up case 588: GAME.BIN's kind set-up, then the set-up's end
SH2_SAME(0x06098582, st013_06098582)   // a set-up case past its call: the set-up's end
SH2_SAME(0x0609864E, st013_0609864E)   // the set-up's end from its response word
SH2_SAME(0x060993F0, st013_060993F0)   // the frame's end: the sprite fields, the placement, the drawing
SH2_SAME(0x0609944C, vs_0609A572)      // the draw exit: pops R14, on to the drawer in R3
SH2_SAME(0x06099450, st013_06099450)   // the next task state, then the epilogue
SH2_SAME(0x060994BA, st013_060994BA)   // the epilogue
SH2_SAME(0x060994C4, option_0606285C)  // the epilogue's last part: R11 to R14 popped, return

namespace {

constexpr uint32_t EMPTY = st183::EMPTY_STEP;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st183::F_0609F5F0, 0},
    {296, st183::F_0609A0F0, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    stage_kinds::SETUP_588,      {628, st183::F_0609E77C, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,      {698, st183::F_0609C0B4, 0}, {738, st183::F_0609B7F0, 0},
    {748, st183::F_0609B7FE, 0}, {758, st183::F_0609BDFA, 0}, {872, st183::F_0609BB44, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356,
                               366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568,
                               578, 598, 608, 618, 638, 648, 678, 688, 708, 718, 728};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st183::F_0609FEC2, st183::F_0609F986},
    {336, st183::F_0609B2B8, st183::F_0609AC74},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    stage_kinds::PRE_770,
    {834, st183::F_0609F080, st183::F_0609ECE4},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {946, st183::F_0609E008, st183::F_0609D784},
    {1010, st183::F_0609BB40, 0},
    {1020, st183::F_0609C054, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 252, 288, 304, 320, 352, 368, 536, 552, 568, 594, 610, 626, 642, 658,
                             674, 690, 706, 722, 738, 754, 786, 802, 818, 850, 866, 914, 930, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st183::F_0609FD98, st183::F_0609FE64},
    {360, st183::F_0609B1F4, st183::F_0609B24E},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    stage_kinds::STEP_800,
    {864, st183::F_0609EFDC, st183::F_0609F03A},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {976, st183::F_0609DEFC, st183::F_0609DF62},
    {1040, st183::F_0609BB28, 0},
    {1050, st183::F_0609BE30, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 264, 280, 296, 312, 328, 344, 376, 392,  560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752, 768,
                              784, 816, 832, 848, 880, 896, 944, 960, 992, 1008, 1024};

// The three tables' cases, the stage routine standing in where the stage has none (no motion case
// calls it once).
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP{STEP_CASES, std::size(STEP_CASES), nullptr, 0,
                                STEP_TWICE, std::size(STEP_TWICE), EMPTY};
const stage_kind_tables TABLES{SETUP, PRE, STEP};

}  // namespace

// 060981E8: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's registers
// and dispatches on the task state.
SH2_ENTRY void st183_060981E8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060981E8u);
}
// 0609820C: the state dispatch, R0 = the state, R4 = the freeze byte's address.
SH2_ENTRY void st183_0609820C(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x0609820Cu);
}
// 06098276: the set-up by kind, R0 = 184, R3 = 8, R4 = the resource directory.
SH2_ENTRY void st183_06098276(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098276u);
}
// 0609895A: reaction case 172 from its second call's delay slot: R4 = the actor, then the sub-step loop.
SH2_ENTRY void st183_0609895A(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x0609895Au);
}
// 06098DB8: the threshold from the speed byte in R4, then the sub-step loop.
SH2_ENTRY void st183_06098DB8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098DB8u);
}
// 06098DF2: a sub-step past the speed decay: the check bits and the motion case.
SH2_ENTRY void st183_06098DF2(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098DF2u);
}
// 06098F14: motion case 232's second call, to R3.
SH2_ENTRY void st183_06098F14(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098F14u);
}
// 06098F5E: motion case 312's first call, to R3, then the stage routine.
SH2_ENTRY void st183_06098F5E(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098F5Eu);
}
// 06098FA8: the end of a motion case.
SH2_ENTRY void st183_06098FA8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098FA8u);
}
// 06099074: motion case 592 from its start: the stage routine twice.
SH2_ENTRY void st183_06099074(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099074u);
}
// 060990AA: motion case 640's second call: the stage routine.
SH2_ENTRY void st183_060990AA(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060990AAu);
}
// 060990EC: motion case 704's second call, to R3.
SH2_ENTRY void st183_060990EC(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060990ECu);
}
// 06099126: motion case 768's first call, to R2, then the stage routine.
SH2_ENTRY void st183_06099126(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099126u);
}
// 06099190: the end of a motion case.
SH2_ENTRY void st183_06099190(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099190u);
}
// 06099194: motion case 880 from its start: the stage routine twice.
SH2_ENTRY void st183_06099194(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099194u);
}
// 060991CA: motion case 928's second call.
SH2_ENTRY void st183_060991CA(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060991CAu);
}
// 060991FC: motion case 976's second call, to R2.
SH2_ENTRY void st183_060991FC(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060991FCu);
}
// 06099236: motion case 1040's call, to R3.
SH2_ENTRY void st183_06099236(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099236u);
}
// 06099380: the sub-step tail, R3 = the facing byte: mirrored frames, the displacement, the counters.
SH2_ENTRY void st183_06099380(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099380u);
}
// 060993B8: the height displacement, R0 = 128, R3 = the frame's byte +97; then the rest of the tail.
SH2_ENTRY void st183_060993B8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060993B8u);
}
// 06099480: state 3: the actor's table entries cleared and its records freed.
SH2_ENTRY void st183_06099480(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099480u);
}
// 06099482: the removal, R0 = 258.
SH2_ENTRY void st183_06099482(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099482u);
}
// 0609948E: the removal, R3 = the actor table, R4 = 4 x slot.
SH2_ENTRY void st183_0609948E(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x0609948Eu);
}
