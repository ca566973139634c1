// The stage's actor routine, the handler of every actor: the state dispatch (set-up, running, ending,
// removal), the set-up by kind, the running frame's upkeep (the third point value and its effect, the
// bounds, the shake, the pad), the kind's cases from the three kind tables, the sub-step loop, the frame
// end and the removal. One guest routine with many entries that ST242.BIN holds at the same addresses
// with its own kind tables: its pieces are in guest/common/stage_st242_actor.cpp; the three switches that
// read the tables are this stage's own.
#include <iterator>

#include "guest/common/stage_actor.h"
#include "guest/common/stage_kinds.h"
#include "guest/common/stage_st242_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_unit.h"

// The pieces held at the same addresses (guest/common/stage_st242_actor.cpp); 060990AA and 060991CA hold
// copies of 06098E92's code, 060990EC one of 06098F14's.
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
SH2_SAME(0x06099480, st242_06099480)

// The set-up routines of the set-up table that other stages hold at other addresses: the kinds 55 and 57,
// the parameter blocks 0609420C, 060941CC and 0609418C, and the anchored kind's with its start position.
SH2_SAME(0x06099D14, st043_0609A960)
SH2_SAME(0x0609F1A8, st032_060A460C)
SH2_SAME(0x0609F1B6, st032_060A461A)
SH2_SAME(0x0609F4D2, st032_060A4936)    // the same shape, called by no table case
SH2_SAME(0x0609F4F8, m_0krnl_0600440E)  // the empty routine of the per-frame case 1010
SH2_SAME(0x0609F4FC, st032_060A4960)
SH2_SAME(0x0609F7B2, st032_060A4C16)

namespace {

constexpr uint32_t EMPTY = st301::F_0609FA6C;
constexpr uint32_t SETUP_KINDS = 85, KINDS = 84;  // the per-frame and motion tables hold 84 kinds
constexpr int16_t SETUP_NONE = 878;               // the set-up case that is only the common end
constexpr int16_t PRE_NONE = 1026;                // the per-frame case that is only the loop's start

const stage_kind_case SETUP_CASES[] = {
    stage_kinds::SETUP_186,      stage_kinds::SETUP_216,      stage_kinds::SETUP_326,
    stage_kinds::SETUP_336,      stage_kinds::SETUP_588,      {598, st301::F_06099D14, 0},
    stage_kinds::SETUP_658,      stage_kinds::SETUP_668,      {738, st301::F_0609F1A8, 0},
    {748, st301::F_0609F1B6, 0}, {758, st301::F_0609F7B2, 0}, {872, st301::F_0609F4FC, 0},
};
const int16_t SETUP_EMPTY[] = {196, 206, 226, 236, 246, 256, 266, 276, 286, 296, 306, 316, 346,
                               356, 366, 376, 386, 396, 406, 508, 518, 528, 538, 548, 558, 568,
                               578, 608, 618, 628, 638, 648, 678, 688, 698, 708, 718, 728};

const stage_kind_case PRE_CASES[] = {
    stage_kinds::PRE_172,         stage_kinds::PRE_220, stage_kinds::PRE_384,
    stage_kinds::PRE_400,         stage_kinds::PRE_770, {786, st301::F_0609CFE4, st301::F_0609BE78},
    stage_kinds::PRE_882,         stage_kinds::PRE_898, {1010, st301::F_0609F4F8, 0},
    {1020, st301::F_0609FA0C, 0},
};
const int16_t PRE_ONCE[] = {268, 278, 584};
const int16_t PRE_TWICE[] = {188, 204, 236, 252, 288, 304, 320, 336, 352, 368, 536, 552,
                             568, 594, 610, 626, 642, 658, 674, 690, 706, 722, 738, 754,
                             802, 818, 834, 850, 866, 914, 930, 946, 962, 978, 994};

const stage_kind_case STEP_CASES[] = {
    stage_kinds::STEP_184,        stage_kinds::STEP_232,  stage_kinds::STEP_408,
    stage_kinds::STEP_544,        stage_kinds::STEP_800,  {816, st301::F_0609C630, st301::F_0609C69A},
    stage_kinds::STEP_912,        stage_kinds::STEP_928,  {1040, st301::F_0609F4E0, 0},
    {1050, st301::F_0609F7E8, 0}, stage_kinds::STEP_1316,
};
const int16_t STEP_TWICE[] = {200, 216, 248, 264, 280, 296, 312, 328, 344, 360, 376,  392, 560,
                              576, 592, 608, 624, 640, 656, 672, 688, 704, 720, 736,  752, 768,
                              784, 832, 848, 864, 880, 896, 944, 960, 976, 992, 1008, 1024};
const int16_t STEP_NONE_ONCE[] = {0};

constexpr stage_case_table SETUP = stage_cases(SETUP_CASES, SETUP_EMPTY, EMPTY);
constexpr stage_case_table PRE = stage_cases(PRE_CASES, PRE_ONCE, PRE_TWICE, EMPTY);
constexpr stage_case_table STEP = {STEP_CASES, std::size(STEP_CASES), STEP_NONE_ONCE, 0,
                                   STEP_TWICE, std::size(STEP_TWICE), EMPTY};

const stage_kind_tables TABLES{SETUP, PRE, STEP};

}  // namespace

// The switches and the case blocks entered on their own, with the stage's tables
// (guest/common/stage_st242_actor_run.cpp).
SH2_ENTRY void st301_0609820C(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_SETUP);
}
SH2_ENTRY void st301_06098524(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_SETUP_688);
}
SH2_ENTRY void st301_0609864E(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_RUNNING);
}
SH2_ENTRY void st301_060988FC(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_PRE_188);
}
SH2_ENTRY void st301_06098DB8(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP);
}
SH2_ENTRY void st301_06099074(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP_688_SLOT);
}
SH2_ENTRY void st301_06099126(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP_864);
}
SH2_ENTRY void st301_06099190(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP_976);
}
SH2_ENTRY void st301_06099194(sh2_ctx *c) {
    stage_st242_actor_run(c, TABLES, STAGE_ST242_STEP_976_SLOT);
}
