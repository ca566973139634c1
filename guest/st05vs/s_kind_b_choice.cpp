// Kind B's computer attack choice (guest/common/stage_special_choice.h): the opponent in R12, dx in R11;
// slot 8's commands always slot 8, then the turn.
#include "guest/common/stage_special_choice.h"
#include "guest/st05vs/st05vs.h"

namespace {

const stage_special_choice_at AT{
    st05vs::F_0609F7F8, 12, 11, false, st05vs::SAVES_0609F7F8, 0, 0, 0, 0, st05vs::F_0609FAB8,
    st05vs::F_0609FB2A};

}  // namespace

// 0609F7F8: R4 = the control task (+8 the fighter, +16 its nearest opponent).
SH2_ENTRY void st05vs_0609F7F8(sh2_ctx *c) {
    stage_special_choice(c, AT, st05vs::F_0609F7F8);
}
// 0609FAB8: the press of 0x20 and 0x04, then the turn.
SH2_ENTRY void st05vs_0609FAB8(sh2_ctx *c) {
    stage_special_choice(c, AT, st05vs::F_0609FAB8);
}
// 0609FB2A: the newly pressed word R3 (0x04) under the held word already written, then the turn.
SH2_ENTRY void st05vs_0609FB2A(sh2_ctx *c) {
    stage_special_choice(c, AT, st05vs::F_0609FB2A);
}
