// Character D's computer move choice (guest/common/stage_special_choice.h): the other stages' special-fighter
// choice at this stage's addresses, the opponent in R11, dx in R12, slot 8's commands by the facing.
#include "guest/common/stage_special_choice.h"
#include "guest/st152/st152.h"

namespace {

const stage_special_choice_at AT{st152::F_0609E8D8, 11, 12, true, st152::SAVES_0609E8D8, 0, 0, 0, 0, 0, 0,
                                 st152::F_0609EBF0};

}  // namespace

// 0609E8D8: R4 = the control task (+8 the fighter, +16 its nearest opponent).
SH2_ENTRY void st152_0609E8D8(sh2_ctx *c) {
    stage_special_choice(c, AT, st152::F_0609E8D8);
}
// 0609EBF0: past the slot-10 roll below 128.0 (T set when it succeeded; the frame, its two words and the
// registers in place).
SH2_ENTRY void st152_0609EBF0(sh2_ctx *c) {
    stage_special_choice(c, AT, st152::F_0609EBF0);
}
