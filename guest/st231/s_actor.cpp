// The stage's actor routine, the handler of every actor: the task states, the set-up by kind, the
// running frame's upkeep, the kind's cases from the three kind tables, the sub-step loop, the boxes, the
// drawing and the removal. The code is ST03VS.BIN's at the same addresses but for the kind tables'
// contents and one rule: here the pause byte rests the whole running frame (the actor is only drawn).
// The routine's body is guest/common/stage_st03vs_actor_run.cpp, run here with this stage's tables, one
// entry a line; its exits and the set-up's end are ST03VS.BIN's plain bodies (stage_st03vs.cpp). The kind
// tables are read from the image at run time, with the cases below the ones this stage's code holds.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st03vs_actor.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

// 06098524: a set-up case's call of the routine in R3, then the end of the set-up; 06098582: the end of
// the set-up; 0609941C: the next task state, then the common exit; 06099486: the common exit's first
// part; 06099482: pops R14 and jumps to R2; 0609948E: pops R10 to R14 and returns.
SH2_SAME(0x06098524, st03vs_06098524)
SH2_SAME(0x06098582, st03vs_06098582)
SH2_SAME(0x0609941C, st03vs_0609941C)
SH2_SAME(0x06099482, vs_0608562A)
SH2_SAME(0x06099486, st03vs_06099486)
SH2_SAME(0x0609948E, tvs_0609C618)

// The set-ups of characters A, B, C and D: their parameter blocks and scales.
SH2_SAME(0x0609961C, st031_0609B9C4)
SH2_SAME(0x06099EB8, st03vs_0609BDA4)
SH2_SAME(0x0609B3F8, st153_0609C660)
SH2_SAME(0x0609CD64, st021_060A0DE4)

namespace {

constexpr uint32_t EMPTY = st231::EMPTY_STEP;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      {196, st231::F_0609961C, 0}, stage_kinds::SETUP_216,
    {276, st231::F_0609CD64, 0}, stage_kinds::SETUP_326,      stage_kinds::SETUP_336,
    {396, st231::F_0609B3F8, 0}, {578, st231::F_06099EB8, 0}, stage_kinds::SETUP_588,
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {206, 226, 236, 246, 256, 266, 286, 296, 306, 316, 346, 356, 366,
                               376, 386, 406, 508, 518, 528, 538, 548, 558, 568, 598, 608, 618,
                               628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    {188, st231::F_06099A8E, st231::F_060996C2},
    stage_kinds::PRE_220,
    {304, st231::F_0609DC1C, st231::F_0609D5B4},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {610, st231::F_0609C646, st231::F_0609C09C},
    {754, st231::F_0609AB8E, st231::F_0609A4A2},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {204, 236, 252, 288, 320, 336, 352, 368, 536, 552, 568, 594, 626, 642, 658, 674,
                             690, 706, 722, 738, 786, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    {200, st231::F_0609965E, st231::F_060996A0},
    stage_kinds::STEP_232,
    {328, st231::F_0609DAE8, st231::F_0609DB4C},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {640, st231::F_0609C558, st231::F_0609C5BE},
    {784, st231::F_0609AA96, st231::F_0609AAFC},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {216, 248, 264, 280, 296, 312, 344, 360, 376, 392,  560, 576,
                              592, 608, 624, 656, 672, 688, 704, 720, 736, 752,  768, 816,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

const stage_st03vs_tables TABLES{{SETUP, PRE, STEP}, EMPTY, true};

}  // namespace

// 060981B4: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
SH2_ENTRY void st231_060981B4(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060981B4u);
}
// 0609820C: the set-up, R4 = the pause byte's address: left for the next frame while it is set (R1 = the
// common exit), else the display object's defaults, the field defaults, the kind's directory entry.
SH2_ENTRY void st231_0609820C(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x0609820Cu);
}
// 06098276: the set-up from the frame box store (R4 = the directory), the kind's set-up case, the end.
SH2_ENTRY void st231_06098276(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06098276u);
}
// 0609864E: the horizontal scale stored from R11 (the division skipped), then the rest of the frame.
SH2_ENTRY void st231_0609864E(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x0609864Eu);
}
// 0609895A: reaction case 236 (the interpreted routine twice), then the sub-step loop.
SH2_ENTRY void st231_0609895A(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x0609895Au);
}
// 06098DB8: a sub-step past its animation timer: the speed decay, the check flags, the motion case.
SH2_ENTRY void st231_06098DB8(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06098DB8u);
}
// 06098F14: past motion case 280's calls: the sub-step end.
SH2_ENTRY void st231_06098F14(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06098F14u);
}
// 06098F5E: motion case 360's second call, of the interpreted routine.
SH2_ENTRY void st231_06098F5E(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06098F5Eu);
}
// 06099018: motion case 544's second call, to R3.
SH2_ENTRY void st231_06099018(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099018u);
}
// 06099074: motion case 640 with its first call skipped: character C's motion only.
SH2_ENTRY void st231_06099074(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099074u);
}
// 060990AA: motion case 688's second call skipped: R4 = the actor, the sub-step end.
SH2_ENTRY void st231_060990AA(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060990AAu);
}
// 060990EC: past motion case 752's calls: the sub-step end.
SH2_ENTRY void st231_060990EC(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060990ECu);
}
// 06099126: motion case 816's second call, of the interpreted routine.
SH2_ENTRY void st231_06099126(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099126u);
}
// 06099190: motion case 928, whole.
SH2_ENTRY void st231_06099190(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099190u);
}
// 06099194: motion case 928 with its first call skipped.
SH2_ENTRY void st231_06099194(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099194u);
}
// 060991CA: motion case 976's second call skipped, the same code as 060990AA.
SH2_SAME(0x060991CA, st231_060990AA)
// 060991FC: past motion case 1024's calls: the sub-step end.
SH2_ENTRY void st231_060991FC(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060991FCu);
}
// 06099336: the contact mark's test of the frame timer and the hold timer, then the rest of the sub-step.
SH2_ENTRY void st231_06099336(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099336u);
}
// 06099380: the height half of the frame's own step, then the rest of the sub-step and the loop.
SH2_ENTRY void st231_06099380(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099380u);
}
// 060993B8: the drawing tail, R3 = the facing (sign-extended), R5 = R6 = the actor.
SH2_ENTRY void st231_060993B8(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060993B8u);
}
// 060993F0: the screen tests from the right edge on (R1 = 384 + w, R3 = -64 - w, R4 = the screen X).
SH2_ENTRY void st231_060993F0(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060993F0u);
}
// 0609944C: state 3: the actor's slot entries cleared, its sprite drawn with pattern 0, its records freed.
SH2_ENTRY void st231_0609944C(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x0609944Cu);
}
