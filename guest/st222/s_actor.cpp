// The stage's actor routine, the handler of every actor: its first pushes, the state dispatch, the
// set-up by type, the running frame, the sub-step loop with its frame-offset step, the frame's end and
// the exits. The routine past its first pushes is ST103.BIN's code at the same addresses but for the
// kind tables (guest/common/stage_st103_actor.cpp): its entries run it here with this stage's tables.
// Its first pushes, the ends of its set-up, the frame's end and its exits are ST011.BIN's pieces at the
// same addresses, entered through the rows below. The tables' offsets are read from the image at run
// time; the cases below are the ones this stage's code holds, the rest go to the computed address.
#include <iterator>

#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st103_actor.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060981F8, st011_060981F8)
SH2_SAME(0x06098524, st011_06098524)
SH2_SAME(0x06098582, st011_06098582)
SH2_SAME(0x060985E4, st011_060985E4)
SH2_SAME(0x060993F0, st011_060993F0)
SH2_SAME(0x0609944C, st011_0609944C)
SH2_SAME(0x06099460, st011_06099460)
SH2_SAME(0x06099490, st011_06099490)
SH2_SAME(0x060994C4, vs_0609C27E)
SH2_SAME(0x060994CA, vs_0606A50A)

// The types' set-ups the set-up table calls: their parameter blocks and scales.
SH2_SAME(0x0609A9FC, st013_0609AA4C)
SH2_SAME(0x0609C0FC, st013_0609C14C)
SH2_SAME(0x0609DE08, st043_0609A960)
SH2_SAME(0x060A329C, st171_0609F410)
SH2_SAME(0x060A5964, st032_060A460C)
SH2_SAME(0x060A5972, st032_060A461A)
SH2_SAME(0x060A5CB8, st032_060A4960)

namespace {

constexpr uint32_t EMPTY = st222::EMPTY_CASE;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {296, st222::F_0609A9FC, 0},
    stage_kinds::SETUP_326,      stage_kinds::SETUP_336,      {558, st222::F_0609C0FC, 0},
    stage_kinds::SETUP_588,      {598, st222::F_0609DE08, 0}, stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,      {698, st222::F_060A329C, 0}, {738, st222::F_060A5964, 0},
    {748, st222::F_060A5972, 0}, {758, st222::F_060A5F6E, 0}, {872, st222::F_060A5CB8, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 316, 346,
                               356, 366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 568,
                               578, 608, 618, 628, 638, 648, 678, 688, 708, 718, 728};

const stage_kind_case FRAME_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st222::F_0609BBC4, st222::F_0609B580},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {722, st222::F_0609D646, st222::F_0609D18C},
    stage_kinds::PRE_770,
    {786, st222::F_060A10D8, st222::F_0609FF6C},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {946, st222::F_060A51F0, st222::F_060A496C},
    {1010, st222::F_060A5CB4, 0},
    {1020, st222::F_060A61C8, 0},
};
const int16_t FRAME_ONCE[] = {268, 278, 584};
const int16_t FRAME_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 368, 536, 552,
                               568, 594, 610, 626, 642, 658, 674, 690, 706, 738, 754,
                               802, 818, 834, 850, 866, 914, 930, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st222::F_0609BB00, st222::F_0609BB5A},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {752, st222::F_0609D56C, st222::F_0609D5E4},
    stage_kinds::STEP_800,
    {816, st222::F_060A0724, st222::F_060A078E},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {976, st222::F_060A50E4, st222::F_060A514A},
    {1040, st222::F_060A5C9C, 0},
    {1050, st222::F_060A5FA4, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 376,  392, 560,
                              576, 592, 608, 624, 640, 656, 672, 688, 704, 720,  736, 768,
                              784, 832, 848, 864, 880, 896, 944, 960, 992, 1008, 1024};

// The registers the step cases with entries of their own load their routines into (0: not known).
const stage_case_regs STEP_REGS[] = {
    {216, 0, 2}, {296, 2, 3}, {576, 2, 3}, {624, 0, 2}, {688, 0, 2},
    {752, 3, 2}, {864, 2, 3}, {912, 0, 2}, {960, 0, 3}, {1024, 2, 3},
};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table FRAME = stage_cases(FRAME_CASES, FRAME_ONCE, FRAME_TWICE, EMPTY);
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), nullptr, 0,
                                   STEP_TWICE, std::size(STEP_TWICE), EMPTY};
const stage_st103_tables TABLES{{SETUP, FRAME, STEP}, STEP_REGS, std::size(STEP_REGS)};

}  // namespace

// 0609820C: past the first pushes (060981F8: R4 = the freeze byte's address): pushes PR and MACL and
// dispatches on the task state: 0 the set-up (held while the actors are), 1 the frame, 2 the next
// state, 3 the removal, others the plain exit.
SH2_ENTRY void st222_0609820C(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x0609820Cu);
}
// 06098276: the set-up from its slot copy on: R3 = the slot, R4 = the resource directory.
SH2_ENTRY void st222_06098276(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098276u);
}
// 06098DF2: a sub-step's branch while the hold runs: the frame reloaded, then the rest of the loop.
SH2_ENTRY void st222_06098DF2(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098DF2u);
}
// 06098E24: the step case of types 84 and up: the common motion step, then the join.
SH2_ENTRY void st222_06098E24(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098E24u);
}
// 06098F14: step case 216's second call, to R2 as entered; then the join.
SH2_ENTRY void st222_06098F14(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098F14u);
}
// 06098F5E: step case 296's first call, to R2 as entered; then its second and the join.
SH2_ENTRY void st222_06098F5E(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098F5Eu);
}
// 06098FA8: the closing branch of step case 360: the join.
SH2_ENTRY void st222_06098FA8(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098FA8u);
}
// 06099074: step case 576 from its start.
SH2_ENTRY void st222_06099074(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099074u);
}
// 060990AA: step case 624's second call, then the join.
SH2_ENTRY void st222_060990AA(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060990AAu);
}
// 060990EC: step case 688's second call, to R2 as entered; then the join.
SH2_ENTRY void st222_060990EC(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060990ECu);
}
// 06099126: step case 752's first call, to R3 as entered; then its second and the join.
SH2_ENTRY void st222_06099126(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099126u);
}
// 06099190: the closing branch of step case 848: the join.
SH2_ENTRY void st222_06099190(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099190u);
}
// 06099194: step case 864 from its start.
SH2_ENTRY void st222_06099194(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099194u);
}
// 060991CA: step case 912's second call, then the join.
SH2_ENTRY void st222_060991CA(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060991CAu);
}
// 060991FC: step case 960's second call, to R3 as entered; then the join.
SH2_ENTRY void st222_060991FC(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060991FCu);
}
// 06099236: step case 1024's first call, to R2 as entered; then its second and the join.
SH2_ENTRY void st222_06099236(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099236u);
}
// 06099380: a flagged frame's contact mark, then the mirror and the rest of the loop.
SH2_ENTRY void st222_06099380(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099380u);
}
// 060993B8: a new frame's offsets, R2 = its X offset (mirrored), then the rest of the loop.
SH2_ENTRY void st222_060993B8(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060993B8u);
}
