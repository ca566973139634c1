// The stage's actor routine past its first pushes: the state dispatch, the set-up by kind, the running
// frame, the step loop and the frame's end. The routine is written once (guest/common/stage_st103_actor.cpp)
// and other stages hold it at the same addresses with their own kind tables; its entries run it here
// with this stage's tables. Its first pushes, the ends of its set-up and its exits are pieces other
// stages hold at the same addresses (guest/common/stage_st011.cpp), entered through the rows below.
#include <iterator>

#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st103_actor.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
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

namespace {

constexpr uint32_t EMPTY = st103::EMPTY_STEP;

using kind_case = stage_kind_case;
using case_regs = stage_case_regs;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {296, st103::F_0609EB20, 0},
    {316, st103::F_060A5B48, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    {366, st103::F_060A7AC8, 0}, {406, st103::F_060A0220, 0}, stage_kinds::SETUP_588,
    {628, st103::F_060A4CD4, 0}, stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
    {738, st103::F_060A8AF8, 0}, {748, st103::F_060A8B06, 0}, {758, st103::F_060A9102, 0},
    {872, st103::F_060A8E4C, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 306, 346, 356,
                               376, 386, 396, 508, 518, 528, 538, 548, 558, 568, 578, 598,
                               608, 618, 638, 648, 678, 688, 698, 708, 718, 728};

const kind_case FRAME_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {336, st103::F_0609FCE8, st103::F_0609F6A4},
    {368, st103::F_060A76AE, st103::F_060A71F0},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {568, st103::F_060A8320, st103::F_060A7E10},
    {626, st103::F_060A41EA, st103::F_060A3A6A},
    stage_kinds::PRE_770,
    {834, st103::F_060A55D8, st103::F_060A523C},
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {1010, st103::F_060A8E48, 0},
    {1020, st103::F_060A935C, 0},
};
const int16_t FRAME_ONCE[] = {268, 278, 584};
const int16_t FRAME_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 352, 536, 552, 594, 610, 642, 658, 674, 690,
                               706, 722, 738, 754, 786, 802, 818, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {360, st103::F_0609FC24, st103::F_0609FC7E},
    {392, st103::F_060A759C, st103::F_060A75F4},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {592, st103::F_060A8208, st103::F_060A82B8},
    {656, st103::F_060A3FE4, st103::F_060A4046},
    stage_kinds::STEP_800,
    {864, st103::F_060A5534, st103::F_060A5592},
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {1040, st103::F_060A8E30, 0},
    {1050, st103::F_060A9138, 0},
    stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344,  376, 560, 576,
                              608, 624, 640, 672, 688, 704, 720, 736, 752,  768, 784, 816,
                              832, 848, 880, 896, 944, 960, 976, 992, 1008, 1024};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table FRAME = stage_cases(FRAME_CASES, FRAME_ONCE, FRAME_TWICE, EMPTY);
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), nullptr, 0,
                                   STEP_TWICE, std::size(STEP_TWICE), EMPTY};

// The registers each call of a step case loads its routine into (2 or 3; 0: the image's load is not
// known here, and the routine, which reads only R4, is called with R2 and R3 as they are).
const case_regs STEP_REGS[] = {
    {184, 3, 2},  {216, 0, 2},  {232, 2, 3},  {296, 2, 0},  {360, 2, 3}, {392, 2, 3},
    {408, 3, 2},  {544, 2, 3},  {592, 3, 2},  {624, 0, 2},  {656, 3, 2}, {688, 0, 2},
    {752, 3, 0},  {800, 2, 3},  {864, 2, 3},  {912, 3, 2},  {928, 2, 3}, {960, 0, 3},
    {1024, 2, 0}, {1040, 3, 0}, {1050, 3, 0}, {1316, 3, 0},
};
const stage_st103_tables TABLES{{SETUP, FRAME, STEP}, STEP_REGS, std::size(STEP_REGS)};

}  // namespace

// 0609820C: past the first pushes (060981F8: R4 = the hold byte's address): pushes PR and MACL and
// dispatches on the task state: 0 the set-up (held while the actors are), 1 the frame, 2 the next
// state, 3 the removal, others the plain exit.
// 06098276: the set-up from its second slot-bit store on: R3 = the slot, R4 = the resource directory.
// 06098DF2: the step's branch while the shake runs: the frame reloaded, then the rest of the step.
// 06098E24: the step case of kinds 84 and up: the common motion, then the join.
// 06098F14: step case 216's second call, to R2; then the join.
// 06098F5E: step case 296's first call, to R2; then its second and the join.
// 06098FA8, 06099190: the closing branch of step cases 360 and 848: the join.
// 06099074: step case 576 from its start.
// 060990AA: step case 624's second call, then the join.
// 060990EC: step case 688's second call, to R2; then the join.
// 06099126: step case 752's first call, to R3; then its second and the join.
// 06099194: step case 864 from its start.
// 060991CA: step case 912's second call, then the join.
// 060991FC: step case 960's second call, to R3; then the join.
// 06099236: step case 1024's first call, to R2; then its second and the join.
// 06099380: a flagged frame's contact mark, then the mirror and the rest of the step.
// 060993B8: a new frame's displacement, R2 = its X displacement (mirrored), then the rest of the step.
SH2_ENTRY void st103_0609820C(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x0609820Cu);
}
SH2_ENTRY void st103_06098276(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098276u);
}
SH2_ENTRY void st103_06098DF2(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098DF2u);
}
SH2_ENTRY void st103_06098E24(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098E24u);
}
SH2_ENTRY void st103_06098F14(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098F14u);
}
SH2_ENTRY void st103_06098F5E(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098F5Eu);
}
SH2_ENTRY void st103_06098FA8(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06098FA8u);
}
SH2_ENTRY void st103_06099074(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099074u);
}
SH2_ENTRY void st103_060990AA(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060990AAu);
}
SH2_ENTRY void st103_060990EC(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060990ECu);
}
SH2_ENTRY void st103_06099126(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099126u);
}
SH2_ENTRY void st103_06099190(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099190u);
}
SH2_ENTRY void st103_06099194(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099194u);
}
SH2_ENTRY void st103_060991CA(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060991CAu);
}
SH2_ENTRY void st103_060991FC(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060991FCu);
}
SH2_ENTRY void st103_06099236(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099236u);
}
SH2_ENTRY void st103_06099380(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x06099380u);
}
SH2_ENTRY void st103_060993B8(sh2_ctx *c) {
    stage_st103_actor_run(c, &TABLES, 0x060993B8u);
}
