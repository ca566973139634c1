// The stage's actor routine, the handler of every actor: ST081.BIN's routine at the same addresses
// (guest/common/stage_st081_actor.cpp and stage_st081_actor_run.cpp). Its pieces are entered through the
// rows below; the set-up by kind, the running frame and the motion step run with this stage's three kind
// tables, one entry a line.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st081_actor.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

// The routine's pieces (guest/common/stage_st081_actor.cpp).
SH2_SAME(0x060981B8, st081_060981B8)
SH2_SAME(0x0609895A, st081_0609895A)
SH2_SAME(0x06098F14, st081_06098F14)
SH2_SAME(0x06099018, st081_06099018)
SH2_SAME(0x060990EC, st081_060990EC)
SH2_SAME(0x06099190, st081_06099190)
SH2_SAME(0x06099194, st081_06099194)
SH2_SAME(0x060991FC, st081_060991FC)
SH2_SAME(0x06099336, st081_06099336)
SH2_SAME(0x06099380, st081_06099380)
SH2_SAME(0x060993B8, st081_060993B8)
SH2_SAME(0x060993F0, st081_060993F0)
SH2_SAME(0x06099420, st081_06099420)
SH2_SAME(0x06099450, st081_06099450)
SH2_SAME(0x0609948A, st081_0609948A)
// 06099482 pops R12 to R14 and jumps to R2; 0609948E pops R8 to R14 and returns: the same code as the
// shared exit tails.
SH2_SAME(0x06099482, tvs_06064BAA)
SH2_SAME(0x0609948E, vs_060A13EE)

namespace {

constexpr uint32_t EMPTY = st211::EMPTY_STEP;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      {196, st211::F_0609C028, 0}, stage_kinds::SETUP_216,
    {236, st211::F_0609E5D0, 0}, {276, st211::F_0609AC00, 0}, stage_kinds::SETUP_326,
    stage_kinds::SETUP_336,      {558, st211::F_0609C8C4, 0}, {578, st211::F_060996C0, 0},
    stage_kinds::SETUP_588,      stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {206, 226, 246, 256, 266, 286, 296, 306, 316, 346, 356, 366, 376,
                               386, 396, 406, 508, 518, 528, 538, 548, 568, 598, 608, 618, 628,
                               638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    {188, st211::F_0609C49A, st211::F_0609C0CE},
    stage_kinds::PRE_220,
    {252, st211::F_0609EEA0, st211::F_0609E918},
    {304, st211::F_0609BAB8, st211::F_0609B450},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {722, st211::F_0609DE0E, st211::F_0609D954},
    {754, st211::F_0609A396, st211::F_06099CAA},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {204, 236, 288, 320, 336, 352, 368, 536, 552, 568, 594, 610, 626, 642, 658, 674,
                             690, 706, 738, 786, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    {200, st211::F_0609C06A, st211::F_0609C0AC},
    stage_kinds::STEP_232,
    {264, st211::F_0609ECE2, st211::F_0609ED90},
    {328, st211::F_0609B984, st211::F_0609B9E8},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {752, st211::F_0609DD34, st211::F_0609DDAC},
    {784, st211::F_0609A29E, st211::F_0609A304},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {216, 248, 280, 296, 312, 344, 360, 376, 392,  560, 576, 592,
                              608, 624, 640, 656, 672, 688, 704, 720, 736,  768, 816, 832,
                              848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none; the return points
// of the running frame's calls that lie apart from the model's.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);
const stage_st081_tables TABLES{{SETUP, PRE, STEP}, EMPTY};
const stage_st081_frame FRAME{{SETUP, PRE, STEP}, EMPTY,       0x06098634u, 0x0609863Eu,
                              0x0609866Cu,        0x06098690u, 0x060986FCu, 0x06098706u,
                              0x060987B2u,        0x060987B8u, 0x0609883Au};

}  // namespace

// 06098276: the type switch of the set-up: R2 = the directory entry's animation table, R4 = the
// directory; the frame-box table, the kind's set-up case, then the join.
SH2_ENTRY void st211_06098276(sh2_ctx *c) {
    stage_st081_frame_run(c, FRAME, STAGE_ST081_SETUP);
}
// 06098524: the last instruction of set-up case 628, then case 638 (the interpreted routine) and the
// join.
SH2_ENTRY void st211_06098524(sh2_ctx *c) {
    stage_st081_frame_run(c, FRAME, STAGE_ST081_SETUP_638);
}
// 06098582: set-up case 728's call of the routine in R3, then the join.
SH2_ENTRY void st211_06098582(sh2_ctx *c) {
    stage_st081_frame_run(c, FRAME, STAGE_ST081_SETUP_728);
}
// 0609864E: state 1 from its first division (R1 = MACL, R0 = R11, through R3): the scales, then the
// running frame's upkeep and the sub-step loop, or the placement while frozen.
SH2_ENTRY void st211_0609864E(sh2_ctx *c) {
    stage_st081_frame_run(c, FRAME, STAGE_ST081_RUNNING);
}
// 06098DB8: the motion step from its start (R4 = R14 = the actor), then the rest of the loop.
SH2_ENTRY void st211_06098DB8(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_MOTION);
}
// 06098F5E: motion case 360's first call, to R2; then its second and the motion join.
SH2_ENTRY void st211_06098F5E(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_360);
}
// 06099074: motion case 640 from its start (the interpreted routine twice).
SH2_ENTRY void st211_06099074(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_640);
}
// 060990AA: motion case 688's second call (the interpreted routine), then the motion join.
SH2_ENTRY void st211_060990AA(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_688);
}
// 06099126: motion case 816's first call, to R3; then its second and the motion join.
SH2_ENTRY void st211_06099126(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_816);
}
// 060991CA: motion case 976's second call (the interpreted routine), then the motion join.
SH2_ENTRY void st211_060991CA(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_976);
}
