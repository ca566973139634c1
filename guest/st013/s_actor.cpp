// The stage's actor routine, the handler of every actor: the task states (set-up, live, leaving,
// removal), the live frame's upkeep (scale factors, the regenerating gauge and its effect, the bounds,
// the stop timer's shake, the pad), the kind's cases from the three kind tables, the sub-step loop and
// the drawing. Other stages hold the routine's code at the same addresses with their own kind tables,
// so it is written once (guest/common/stage_st013_actor.cpp) and run here with this stage's tables, one
// entry a line; the pieces that read no table (the set-up's end, the drawing, the next state, the
// epilogue) are plain bodies in guest/common/stage_st013.cpp.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st013_actor.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EMPTY = st013::EMPTY_STEP;

// One case of a kind table: its offset and the routines it calls in order (0: none).
using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, stage_kinds::SETUP_216, {296, st013::F_0609AA4C, 0},
    stage_kinds::SETUP_326, stage_kinds::SETUP_336, {558, st013::F_0609C14C, 0},
    stage_kinds::SETUP_588, stage_kinds::SETUP_658, stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366,
                               376, 386, 396, 406, 508, 518, 528, 538, 548, 568, 578, 598, 608, 618,
                               628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172, stage_kinds::PRE_220, {336, st013::F_0609BC14, st013::F_0609B5D0},
    stage_kinds::PRE_384, stage_kinds::PRE_400, {722, st013::F_0609D696, st013::F_0609D1DC},
    stage_kinds::PRE_770, stage_kinds::PRE_882, stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552, 568,
                             594, 610, 626, 642, 658, 674, 690, 706, 738, 754, 786, 802,
                             818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,  stage_kinds::STEP_232, {360, st013::F_0609BB50, st013::F_0609BBAA},
    stage_kinds::STEP_408,  stage_kinds::STEP_544, {752, st013::F_0609D5BC, st013::F_0609D634},
    stage_kinds::STEP_800,  stage_kinds::STEP_912, stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376,  392, 560, 576,
                              592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  768, 784, 816,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

const stage_kind_tables TABLES{SETUP, PRE, STEP};

}  // namespace

// 060981E8: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's registers
// and dispatches on the task state.
SH2_ENTRY void st013_060981E8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060981E8u);
}
// 0609820C: the state dispatch, R0 = the state, R4 = the freeze byte's address.
SH2_ENTRY void st013_0609820C(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x0609820Cu);
}
// 06098276: the set-up by kind, R0 = 184, R3 = 8, R4 = the resource directory.
SH2_ENTRY void st013_06098276(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098276u);
}
// 0609895A: a reaction case past its second call: the sub-step loop.
SH2_ENTRY void st013_0609895A(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x0609895Au);
}
// 06098DB8: the threshold from the speed byte in R4, then the sub-step loop.
SH2_ENTRY void st013_06098DB8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098DB8u);
}
// 06098DF2: a sub-step past the speed decay: the check bits and the motion case.
SH2_ENTRY void st013_06098DF2(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098DF2u);
}
// 06098F14: a motion case's second call, to R3.
SH2_ENTRY void st013_06098F14(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098F14u);
}
// 06098F5E: a motion case's first call, to R3, then its second.
SH2_ENTRY void st013_06098F5E(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098F5Eu);
}
// 06098FA8: the end of a motion case.
SH2_ENTRY void st013_06098FA8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06098FA8u);
}
// 06099074: a motion case from its start.
SH2_ENTRY void st013_06099074(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099074u);
}
// 060990AA: a motion case's second call, with its load.
SH2_ENTRY void st013_060990AA(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060990AAu);
}
// 060990EC: a motion case's second call, to R3.
SH2_ENTRY void st013_060990EC(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060990ECu);
}
// 06099126: a motion case's first call, to R2, then its second.
SH2_ENTRY void st013_06099126(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099126u);
}
// 06099190: the end of a motion case.
SH2_ENTRY void st013_06099190(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099190u);
}
// 06099194: a motion case from its start.
SH2_ENTRY void st013_06099194(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099194u);
}
// 060991CA: a motion case's second call, with its load.
SH2_ENTRY void st013_060991CA(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060991CAu);
}
// 060991FC: a motion case's second call, to R2.
SH2_ENTRY void st013_060991FC(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060991FCu);
}
// 06099236: a one-call motion case's call, to R3.
SH2_ENTRY void st013_06099236(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099236u);
}
// 06099380: the sub-step tail, R3 = the facing byte: mirrored frames, the displacement, the counters.
SH2_ENTRY void st013_06099380(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099380u);
}
// 060993B8: the height displacement, R0 = 128, R3 = the frame's byte +97; then the rest of the tail.
SH2_ENTRY void st013_060993B8(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x060993B8u);
}
// 06099480: state 3: the actor's table entries cleared and its records freed.
SH2_ENTRY void st013_06099480(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099480u);
}
// 06099482: the removal, R0 = 258.
SH2_ENTRY void st013_06099482(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x06099482u);
}
// 0609948E: the removal, R3 = the actor table, R4 = 4 x slot.
SH2_ENTRY void st013_0609948E(sh2_ctx *c) {
    stage_st013_actor_run(c, TABLES, 0x0609948Eu);
}
// 06098524: the set-up case that calls the kind routine of block 3C8C, then the end of the set-up (the code
// other stages hold).
SH2_SAME(0x06098524, st013_06098524)
// 06098582: a set-up case past its call: the end of the set-up (the code other stages hold).
SH2_SAME(0x06098582, st013_06098582)
// 0609864E: the end of the set-up from its response word (the code other stages hold).
SH2_SAME(0x0609864E, st013_0609864E)
// 060993F0: the frame's end: the sprite fields, the placement and the drawing (the code other stages hold).
SH2_SAME(0x060993F0, st013_060993F0)
// 0609944C: pops R14 and continues in the routine at R3 (PR kept; the code other stages hold).
SH2_SAME(0x0609944C, st013_0609944C)
// 06099450: the next task state, then the epilogue (the code other stages hold).
SH2_SAME(0x06099450, st013_06099450)
// 060994BA: the epilogue (the code other stages hold).
SH2_SAME(0x060994BA, st013_060994BA)
// 060994C4: pops R11 to R14, rts.
SH2_ENTRY void st013_060994C4(sh2_ctx *c) {
    pop_saves(c, st013::SAVES_060994C4);
    RTS(c);
}
