// The stage's actor routine, the handler of every actor: its pieces are shared with the stages that hold
// the same code (guest/common/stage_st242_actor.cpp, guest/common/stage_st242_actor_run.cpp); this file
// holds the stage's three kind tables and the entries of the switches that read them.
#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st242_actor.h"
#include "guest/game/game.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// The pieces (guest/common/stage_st242_actor.cpp); 060990AA and 060991CA hold copies of 06098E92's code,
// 060990EC one of 06098F14's.
SH2_SAME(0x06098184, st242_06098184)
SH2_SAME(0x060985E4, st242_060985E4)
SH2_SAME(0x0609895A, st242_0609895A)
SH2_SAME(0x06098E92, st242_06098E92)
SH2_SAME(0x06098F14, st242_06098F14)
SH2_SAME(0x06098F5E, st242_06098F5E)
SH2_SAME(0x06098FE0, st242_06098FE0)
SH2_SAME(0x06099018, st242_06099018)
SH2_SAME(0x060990AA, st242_06098E92)
SH2_SAME(0x060990EC, st242_06098F14)
SH2_SAME(0x060991CA, st242_06098E92)
SH2_SAME(0x060992EC, st242_060992EC)
SH2_SAME(0x06099336, st242_06099336)
SH2_SAME(0x06099380, st242_06099380)
SH2_SAME(0x060993B8, st242_060993B8)
SH2_SAME(0x060993EC, st242_060993EC)
SH2_SAME(0x060993F0, st242_060993F0)
SH2_SAME(0x0609941C, st242_0609941C)
SH2_SAME(0x0609944C, vs_06082E24)
SH2_SAME(0x06099456, vs_0606A50A)
// The frame routine's first push; it goes on at 06099482 (s_scene.cpp).
SH2_SAME(0x06099480, st242_06099480)
// 0609A548: the set-up of set-up case 698's kind: its parameter block, scale 1.0.
SH2_SAME(0x0609A548, st171_0609F410)

namespace {

constexpr uint32_t EMPTY = st242::EMPTY;

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      stage_kinds::SETUP_326,
    stage_kinds::SETUP_336,      stage_kinds::SETUP_588,      stage_kinds::SETUP_658,
    stage_kinds::SETUP_668,      {678, st242::F_060A1248, 0}, {698, st242::F_0609A548, 0},
    {708, st242::F_0609CC10, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346, 356,
                               366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568, 578, 598,
                               608, 618, 628, 638, 648, 688, 718, 728, 738, 748, 758, 872};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,
    stage_kinds::PRE_220,
    stage_kinds::PRE_384,
    stage_kinds::PRE_400,
    stage_kinds::PRE_770,
    stage_kinds::PRE_882,
    stage_kinds::PRE_898,
    {914, st242::F_060A2B04, st242::F_060A22CA},
    {946, st242::F_0609C49C, st242::F_0609BC18},
    {962, st242::F_060A09B4, st242::F_0609FFA8},
};
const int16_t PRE_ONCE[] = {268, 278, 584, 1010, 1020};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 336, 352, 368, 536,
                             552, 568, 594, 610, 626, 642, 658, 674, 690, 706, 722,
                             738, 754, 786, 802, 818, 834, 850, 866, 930, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,
    stage_kinds::STEP_232,
    stage_kinds::STEP_408,
    stage_kinds::STEP_544,
    stage_kinds::STEP_800,
    stage_kinds::STEP_912,
    stage_kinds::STEP_928,
    {944, st242::F_060A29DA, st242::F_060A2A50},
    {976, st242::F_0609C390, st242::F_0609C3F6},
    {992, st242::F_060A06E0, st242::F_060A074A},
    stage_kinds::STEP_1316,
};
const int16_t STEP_ONCE[] = {1040, 1050};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 360, 376,  392,
                              560, 576, 592, 608, 624, 640, 656, 672, 688, 704, 720,  736,
                              752, 768, 784, 816, 832, 848, 864, 880, 896, 960, 1008, 1024};

const stage_kind_tables TABLES{stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY),
                               stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY),
                               stage_cases(STEP_CASES, STEP_ONCE, STEP_TWICE, EMPTY)};

}  // namespace

// The switches and the case blocks entered on their own, with the stage's tables
// (guest/common/stage_st242_actor_run.cpp).
SH2_ENTRY void st242_0609820C(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_SETUP);
}
SH2_ENTRY void st242_06098524(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_SETUP_688);
}
SH2_ENTRY void st242_0609864E(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_RUNNING);
}
SH2_ENTRY void st242_060988FC(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_PRE_188);
}
SH2_ENTRY void st242_06098DB8(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP);
}
SH2_ENTRY void st242_06099074(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP_688_SLOT);
}
SH2_ENTRY void st242_06099126(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP_864);
}
SH2_ENTRY void st242_06099190(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP_976);
}
SH2_ENTRY void st242_06099194(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP_976_SLOT);
}
