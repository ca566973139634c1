// The stage's actor routine, the handler of every actor: the task states (set-up, live, leaving,
// removal), the live frame's upkeep (scale factors, the gauge and its marker effect, the bounds, the
// hit-stop shake, the pad), the kind's cases from the three kind tables, the sub-step loop and the
// drawing. The code is ST013.BIN's at the same addresses but for the kind tables' contents: it is written
// once (guest/common/stage_st013_actor.cpp) and run here with this stage's tables, one entry a line; the
// pieces that read no table are ST013.BIN's plain bodies (guest/common/stage_st013.cpp). The tables are
// read from the image at run time; the cases below are the ones this stage's code holds, and any other
// offset goes on at its address in the image.
#include <iterator>

#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st013_actor.h"
#include "guest/game/game.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_unit.h"

// The pieces that read no kind table, the same code as ST013.BIN's at the same addresses
// (guest/common/stage_st013.cpp).
SH2_SAME(0x06098524, st013_06098524)  // set-up case 588: GAME.BIN's kind set-up, then the set-up's end
SH2_SAME(0x0609864E, st013_0609864E)  // the set-up's end from its response word
SH2_SAME(0x060993F0, st013_060993F0)  // the frame's end: the sprite fields, the placement, the drawing
SH2_SAME(0x0609944C, st013_0609944C)  // the draw exit: pops R14, on to the drawer in R3
SH2_SAME(0x06099450, st013_06099450)  // the next task state, then the epilogue
SH2_SAME(0x060994BA, st013_060994BA)  // the epilogue

namespace {

constexpr uint32_t EMPTY = st093::EMPTY_STEP;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {296, st093::F_0609D0A0, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336,      {366, st093::F_060A3B18, 0},
    {406, st093::F_0609E7A0, 0}, stage_kinds::SETUP_588,      stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,      {738, st093::F_060A3254, 0}, {748, st093::F_060A3262, 0},
    {758, st093::F_060A385E, 0}, {872, st093::F_060A35A8, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346,
                               356, 376, 386, 396, 508, 518, 528, 538, 548, 558, 568, 578,
                               598, 608, 618, 628, 638, 648, 678, 688, 698, 708, 718, 728};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st093::F_0609E268, st093::F_0609DC24},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {568, st093::F_060A4370, st093::F_060A3E60},
    {626, st093::F_060A276A, st093::F_060A1FEA},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {1010, st093::F_060A35A4, 0},
    {1020, st093::F_060A3AB8, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552,
                             594, 610, 642, 658, 674, 690, 706, 722, 738, 754, 786,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st093::F_0609E1A4, st093::F_0609E1FE},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {592, st093::F_060A4258, st093::F_060A4308},
    {656, st093::F_060A2564, st093::F_060A25C6},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {1040, st093::F_060A358C, 0},
    {1050, st093::F_060A3894, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376, 392,  560,
                              576, 608, 624, 640, 672, 688, 704, 720, 736, 752, 768,  784,
                              816, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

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
SH2_ENTRY void st093_060981E8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060981E8u);
}
// 0609820C: the state dispatch, R0 = the state, R4 = the freeze byte's address.
SH2_ENTRY void st093_0609820C(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x0609820Cu);
}
// 06098276: the set-up by kind, R0 = 184, R3 = 8, R4 = the resource directory.
SH2_ENTRY void st093_06098276(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098276u);
}
// 0609895A: the join past the reaction case: the sub-step loop.
SH2_ENTRY void st093_0609895A(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x0609895Au);
}
// 06098DB8: the threshold from the speed byte in R4, then the sub-step loop.
SH2_ENTRY void st093_06098DB8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098DB8u);
}
// 06098DF2: a sub-step past the speed decay: the check bits and the motion case.
SH2_ENTRY void st093_06098DF2(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098DF2u);
}
// 06098F14: motion case 232's second call, to R3.
SH2_ENTRY void st093_06098F14(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098F14u);
}
// 06098F5E: motion case 312's first call, to R3, then the stage routine.
SH2_ENTRY void st093_06098F5E(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098F5Eu);
}
// 06098FA8: the end of a motion case.
SH2_ENTRY void st093_06098FA8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098FA8u);
}
// 06099074: motion case 592 from its start: the dashing fighter's check and motion step.
SH2_ENTRY void st093_06099074(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099074u);
}
// 060990AA: motion case 640's second call: the stage routine.
SH2_ENTRY void st093_060990AA(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060990AAu);
}
// 060990EC: motion case 704's second call, to R3.
SH2_ENTRY void st093_060990EC(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060990ECu);
}
// 06099126: motion case 768's first call, to R2, then the stage routine.
SH2_ENTRY void st093_06099126(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099126u);
}
// 06099190: the end of a motion case.
SH2_ENTRY void st093_06099190(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099190u);
}
// 06099194: motion case 880 from its start: the stage routine twice.
SH2_ENTRY void st093_06099194(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099194u);
}
// 060991CA: motion case 928's second call.
SH2_ENTRY void st093_060991CA(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060991CAu);
}
// 060991FC: motion case 976's second call, to R2.
SH2_ENTRY void st093_060991FC(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060991FCu);
}
// 06099236: motion case 1040's call, to R3.
SH2_ENTRY void st093_06099236(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099236u);
}
// 06099380: the sub-step tail, R3 = the facing byte: mirrored frames, the displacement, the counters.
SH2_ENTRY void st093_06099380(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099380u);
}
// 060993B8: the height displacement, R0 = 128, R3 = the frame's byte +97; then the rest of the tail.
SH2_ENTRY void st093_060993B8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060993B8u);
}
// 06099480: state 3: the actor's table entries cleared and its records freed.
SH2_ENTRY void st093_06099480(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099480u);
}
