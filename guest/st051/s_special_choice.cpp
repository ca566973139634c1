// The special fighter's computer attack choice (guest/common/stage_special_choice.h): the opponent in R11,
// dx in R12; slot 8's commands by the facing.
#include "guest/common/stage_special_choice.h"
#include "guest/st051/st051.h"

namespace {

const stage_special_choice_at AT{st051::F_0609CEE8,
                                 11,
                                 12,
                                 true,
                                 st051::SAVES_0609CEE8,
                                 st051::F_0609D088,
                                 st051::F_0609D24C,
                                 st051::F_0609D2FA,
                                 st051::F_0609D4C8,
                                 0,
                                 0};

}  // namespace

// 0609CEE8: R4 = the control task (+8 the fighter, +16 its nearest opponent).
SH2_ENTRY void st051_0609CEE8(sh2_ctx *c) {
    stage_special_choice(c, AT, st051::F_0609CEE8);
}
// 0609D088: the press of nothing held and 0x01 (R13), then the turn.
SH2_ENTRY void st051_0609D088(sh2_ctx *c) {
    stage_special_choice(c, AT, st051::F_0609D088);
}
// 0609D24C: the changed word R13 (0x01) after the command's done byte, return.
SH2_ENTRY void st051_0609D24C(sh2_ctx *c) {
    stage_special_choice(c, AT, st051::F_0609D24C);
}
// 0609D2FA: the fighter on its floor: steps 5 to 7, R0 = 128, R3 = the opponent's floor.
SH2_ENTRY void st051_0609D2FA(sh2_ctx *c) {
    stage_special_choice(c, AT, st051::F_0609D2FA);
}
// 0609D4C8: both airborne with the opponent higher up, 0x300000 <= dx < 0x600000.
SH2_ENTRY void st051_0609D4C8(sh2_ctx *c) {
    stage_special_choice(c, AT, st051::F_0609D4C8);
}
