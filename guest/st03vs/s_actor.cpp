// The stage's actor routine, the handler of every actor: the task states (set-up, running, advance,
// removal), the set-up by kind, the running frame's upkeep (scale factors, the third point pair and its
// effect, the bounds, the hold timer's shake, the pad), the kind's cases from the three kind tables, the
// sub-step loop, the boxes, the drawing and the removal. One guest routine with many entries, which other
// stages hold at the same addresses with their own kind tables: the body is
// guest/common/stage_st03vs_actor_run.cpp, run here with this stage's tables, one entry a line; the
// pieces other stages hold (the set-up's end, the next state, the common exit) are plain bodies in
// guest/common/stage_st03vs.cpp.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hold timer's
// step (1 from there on), and from the pad on R8 = the event-mode byte's address; in the sub-step loop
// R10 = the sub-steps begun in this frame, R9 = 32.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st03vs_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// Two kinds' set-ups: their parameter blocks and scales.
SH2_SAME(0x0609A01C, st021_060A008C)
SH2_SAME(0x0609D2E4, st021_060A0DE4)

// 06099482: pops R14 and jumps to R2; 0609948E: pops R10 to R14 and returns.
SH2_SAME(0x06099482, vs_0608562A)
SH2_SAME(0x0609948E, tvs_0609C618)

namespace {

constexpr uint32_t EMPTY = st03vs::EMPTY_STEP;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186, {196, st03vs::F_0609B508, 0}, {206, st03vs::F_0609AD74, 0},
    stage_kinds::SETUP_216, {236, st03vs::F_0609A01C, 0}, {276, st03vs::F_0609D2E4, 0},
    stage_kinds::SETUP_326, stage_kinds::SETUP_336,       {578, st03vs::F_0609BDA4, 0},
    stage_kinds::SETUP_588, stage_kinds::SETUP_658,       stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {226, 246, 256, 266, 286, 296, 306, 316, 346, 356, 366, 376, 386,
                               396, 406, 508, 518, 528, 538, 548, 558, 568, 598, 608, 618, 628,
                               638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    {188, st03vs::F_0609B97A, st03vs::F_0609B5AE},
    {204, st03vs::F_0609B03E, st03vs::F_0609AE0A},
    stage_kinds::PRE_220,
    {252, st03vs::F_0609A8EC, st03vs::F_0609A364},
    {304, st03vs::F_0609E19C, st03vs::F_0609DB34},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {754, st03vs::F_0609CA7A, st03vs::F_0609C38E},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {236, 288, 320, 336, 352, 368, 536, 552, 568, 594, 610, 626, 642, 658, 674, 690,
                             706, 722, 738, 786, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    {200, st03vs::F_0609B54A, st03vs::F_0609B58C},
    {216, st03vs::F_0609AD82, st03vs::F_0609ADD0},
    stage_kinds::STEP_232,
    {264, st03vs::F_0609A72E, st03vs::F_0609A7DC},
    {328, st03vs::F_0609E068, st03vs::F_0609E0CC},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {784, st03vs::F_0609C982, st03vs::F_0609C9E8},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {248, 280, 296, 312, 344, 360, 376, 392, 560,  576, 592, 608,
                              624, 640, 656, 672, 688, 704, 720, 736, 752,  768, 816, 832,
                              848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);

const stage_st03vs_tables TABLES{{SETUP, PRE, STEP}, EMPTY, false};

}  // namespace

// 060981B4: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
SH2_ENTRY void st03vs_060981B4(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060981B4u);
}
// 0609820C: the set-up, R4 = the pause byte's address: left for the next frame while it is set, else the
// display object's defaults, the field defaults, the kind's directory entry, the kind's set-up case,
// then the parameter word, the attributes and state 1.
SH2_ENTRY void st03vs_0609820C(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x0609820Cu);
}
// 06098276: the set-up from the frame box store (R4 = the directory entry).
SH2_ENTRY void st03vs_06098276(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06098276u);
}
// 0609864E: the horizontal scale stored from R11 (the division skipped), then the vertical scale and the
// running frame's upkeep.
SH2_ENTRY void st03vs_0609864E(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x0609864Eu);
}
// 0609895A: into the input case of displacement 236 (the interpreted routine twice), then the loop.
SH2_ENTRY void st03vs_0609895A(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x0609895Au);
}
// 06098DB8: a sub-step past its animation timer: the speed decay, the frame's check flags merged while
// the input delay is 0, the kind's motion case, the sub-step end.
SH2_ENTRY void st03vs_06098DB8(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06098DB8u);
}
// 06098F14: past a motion case's calls: the sub-step end.
SH2_ENTRY void st03vs_06098F14(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06098F14u);
}
// 06098F5E: a motion case's second call, of the interpreted routine.
SH2_ENTRY void st03vs_06098F5E(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06098F5Eu);
}
// 06099018: a motion case's second call, to R3.
SH2_ENTRY void st03vs_06099018(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099018u);
}
// 06099074: a motion case's first call skipped, its second made (the interpreted routine).
SH2_ENTRY void st03vs_06099074(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099074u);
}
// 060990AA: a motion case's second call skipped: the sub-step end.
SH2_ENTRY void st03vs_060990AA(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060990AAu);
}
// 060990EC: past a motion case's calls: the sub-step end.
SH2_ENTRY void st03vs_060990EC(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060990ECu);
}
// 06099126: a motion case's second call, of the interpreted routine.
SH2_ENTRY void st03vs_06099126(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099126u);
}
// 06099190: the motion case of the kind of 0608552C and 06085592, whole.
SH2_ENTRY void st03vs_06099190(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099190u);
}
// 06099194: that case with its first call skipped.
SH2_ENTRY void st03vs_06099194(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099194u);
}
// 060991CA: a motion case's second call skipped: the sub-step end.
SH2_ENTRY void st03vs_060991CA(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060991CAu);
}
// 060991FC: past a motion case's calls: the sub-step end.
SH2_ENTRY void st03vs_060991FC(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060991FCu);
}
// 06099336: the contact mark's test of the frame timer and the hold timer, then the mirror, the drift
// and the sub-step's end.
SH2_ENTRY void st03vs_06099336(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099336u);
}
// 06099380: the height drift, then the sub-step's end and the loop head.
SH2_ENTRY void st03vs_06099380(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x06099380u);
}
// 060993B8: the sprite's placement, R3 = the facing (sign-extended): the flip bits, the pattern, the
// draw word, the screen place; drawn only near the visible area.
SH2_ENTRY void st03vs_060993B8(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060993B8u);
}
// 060993F0: the screen tests from the right edge on (R1 = 384 + w, R3 = -64 - w, R4 = the screen X),
// then the drawing with the frame popped.
SH2_ENTRY void st03vs_060993F0(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x060993F0u);
}
// 0609944C: state 3: the actor's slot entries cleared, its sprite drawn with pattern 0, its records freed.
SH2_ENTRY void st03vs_0609944C(sh2_ctx *c) {
    stage_st03vs_actor_run(c, TABLES, 0x0609944Cu);
}

// 06098524: a set-up case's call of the routine in R3, then the end of the set-up (the code other stages
// hold).
SH2_SAME(0x06098524, st03vs_06098524)
// 06098582: the end of the set-up (the code other stages hold).
SH2_SAME(0x06098582, st03vs_06098582)
// 0609941C: the next task state, then the common exit (the code other stages hold).
SH2_SAME(0x0609941C, st03vs_0609941C)
// 06099486: the common exit (the code other stages hold).
SH2_SAME(0x06099486, st03vs_06099486)
