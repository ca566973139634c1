// The stage's actor routine, the handler of every actor, as other stages hold it at the same addresses
// (guest/common/stage_st081_actor.cpp and stage_st081_actor_run.cpp): the pieces are entered through the
// rows below, and the set-up by kind, the running frame and the motion step run with this stage's three
// kind tables, one entry a line.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st081_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

// 06099482 pops R12 to R14 and jumps to R2; 0609948E pops R8 to R14 and returns: the same code as the
// shared exit tails.
SH2_SAME(0x06099482, tvs_06064BAA)
SH2_SAME(0x0609948E, vs_060A13EE)
// A kind's set-up of the first kind table (parameter block 0609370C, scale 1.0), as ST013.BIN's.
SH2_SAME(0x0609C7A4, st013_0609AA4C)

// The pieces of the routine other stages hold (guest/common/stage_st081_actor.cpp).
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

namespace {

constexpr uint32_t EMPTY = st081::EMPTY_STEP;
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up

using kind_case = stage_kind_case;

const kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      {226, st081::F_0609DEA4, 0},
    {236, st081::F_0609F06C, 0}, {296, st081::F_0609C7A4, 0}, stage_kinds::SETUP_326,
    stage_kinds::SETUP_336,      {386, st081::F_0609A748, 0}, stage_kinds::SETUP_588,
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,
};
const int16_t SETUP_EMPTY[] = {196, 206, 246, 256, 266, 276, 286, 306, 316, 346, 356, 366, 376,
                               396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598, 608, 618,
                               628, 638, 648, 678, 688, 698, 708, 718, 728, 738, 748, 758, 872};

const kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    {236, st081::F_0609E776, st081::F_0609E23A},
    {252, st081::F_0609F93C, st081::F_0609F3B4},
    {336, st081::F_0609D96C, st081::F_0609D328},
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    {594, st081::F_0609C052, st081::F_0609BA9C},
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 288, 304, 320, 352, 368, 536, 552, 568, 610, 626, 642, 658, 674, 690,
                             706, 722, 738, 754, 786, 802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    {248, st081::F_0609E64C, st081::F_0609E718},
    {264, st081::F_0609F77E, st081::F_0609F82C},
    {360, st081::F_0609D8A8, st081::F_0609D902},
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    {624, st081::F_0609BF74, st081::F_0609BFE0},
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 280, 296, 312, 328, 344, 376, 392, 560,  576, 592,
                              608, 640, 656, 672, 688, 704, 720, 736, 752, 768,  784, 816,
                              832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};

// The three tables' cases, the empty routine standing in where the module has none.
constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY);
const stage_st081_tables TABLES{{SETUP, PRE, STEP}, EMPTY};
const stage_st081_frame FRAME{{SETUP, PRE, STEP}, EMPTY,       0x0609862Eu, 0x06098638u,
                              0x0609866Au,        0x0609868Au, 0x060986F6u, 0x06098700u,
                              0x060987ACu,        0x060987B2u, 0x06098836u};

}  // namespace

// 06098276: the type switch of the set-up: R2 = the directory entry's animation table, R4 = the
// directory; the frame-box table, the kind's set-up case, then the join.
SH2_ENTRY void st081_06098276(sh2_ctx *c) {
    stage_st081_frame_run(c, FRAME, STAGE_ST081_SETUP);
}
// 06098524: the last instruction of set-up case 628, then case 638 (the interpreted routine) and the
// join.
SH2_ENTRY void st081_06098524(sh2_ctx *c) {
    stage_st081_frame_run(c, FRAME, STAGE_ST081_SETUP_638);
}
// 06098582: set-up case 728's call of the routine in R3, then the join.
SH2_ENTRY void st081_06098582(sh2_ctx *c) {
    stage_st081_frame_run(c, FRAME, STAGE_ST081_SETUP_728);
}
// 0609864E: state 1 from its first division (R1 = MACL, R0 = R11, through R3): the scales, then the
// running frame's upkeep and the sub-step loop, or the placement while frozen.
SH2_ENTRY void st081_0609864E(sh2_ctx *c) {
    stage_st081_frame_run(c, FRAME, STAGE_ST081_RUNNING);
}
// 06098DB8: the motion step from its start (R4 = R14 = the actor), then the rest of the loop.
SH2_ENTRY void st081_06098DB8(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_MOTION);
}
// 06098F5E: motion case 360's first call, to R2; then its second and the motion join.
SH2_ENTRY void st081_06098F5E(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_360);
}
// 06099074: motion case 640 from its start (the interpreted routine twice).
SH2_ENTRY void st081_06099074(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_640);
}
// 060990AA: motion case 688's second call (the interpreted routine), then the motion join.
SH2_ENTRY void st081_060990AA(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_688);
}
// 06099126: motion case 816's first call, to R3; then its second and the motion join.
SH2_ENTRY void st081_06099126(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_816);
}
// 060991CA: motion case 976's second call (the interpreted routine), then the motion join.
SH2_ENTRY void st081_060991CA(sh2_ctx *c) {
    stage_st081_motion_run(c, TABLES, STAGE_ST081_STEP_976);
}
