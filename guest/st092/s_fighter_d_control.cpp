// Fighter D's computer control: the control task (guest/common/stage_special_ctl.h) and its attack
// decision (guest/common/stage_special_choice.h), the opponent in R12 and dx in R11; slot 8's commands
// always slot 8, then the turn. Each entry runs the shared routine from its own point.
#include "guest/common/stage_special_choice.h"
#include "guest/common/stage_special_ctl.h"
#include "guest/st092/st092.h"

SH2_SAME(0x060A1874, st092_060A1874)  // the decision's command 16/17, changed = 0x1000, its frame popped

namespace {

// Its calls return where ST091.BIN's kind C task's do, 0x38 higher (the same code).
const stage_special_ctl_at CTL{
    st092::F_060A14F4,
    st092::F_060A1608,
    st092::SAVES_060A14F4,
    0,
    0,
    st092::F_060A14F6,
    st092::F_060A1522,
    st092::F_060A1570,
    {0x060A1560u, 0x060A158Au, 0x060A1592u, 0x060A15A0u, 0x060A15A8u, 0x060A15B8u}};

stage_special_choice_at choice_at() {
    stage_special_choice_at at{
        st092::F_060A1608, 12, 11, false, st092::SAVES_060A1608, 0, 0, 0, 0, st092::F_060A18C8,
        st092::F_060A17EC};
    at.pushed = st092::F_060A1616;
    at.standing = st092::F_060A172C;
    at.dash_draw = st092::F_060A175C;
    at.pair_r1_r2 = st092::F_060A1796;
    at.slot14_r1 = st092::F_060A1830;
    at.done_r0_4 = st092::F_060A183C;
    at.far_roll = st092::F_060A186E;
    at.slot20_04 = st092::F_060A18A2;
    at.pair_at_r0 = st092::F_060A18CE;
    at.turn_only = st092::F_060A193E;
    at.even_far = st092::F_060A1948;
    at.paid_far = st092::F_060A1974;
    at.near_air = st092::F_060A1A1E;
    at.near_air_t = st092::F_060A1A30;
    at.slot_r0_turn = st092::F_060A1A62;
    at.higher = st092::F_060A1A74;
    at.slot4_rolls = st092::F_060A1B04;
    at.slot4_draw = st092::F_060A1B34;
    at.after_dy = st092::F_060A1646;
    at.lane_far = st092::F_060A169C;
    at.lane_far_mark = st092::F_060A16CC;
    at.paid_far2 = st092::F_060A19AA;
    at.higher_pairs = st092::F_060A1AA4;
    at.air_roll = st092::F_060A1B6E;
    at.air_pairs = st092::F_060A1B98;
    return at;
}
const stage_special_choice_at AT = choice_at();

void control(sh2_ctx *c, uint32_t entry) {
    stage_special_ctl(c, CTL, entry);
}
void choose(sh2_ctx *c, uint32_t entry) {
    stage_special_choice(c, AT, entry);
}

}  // namespace

// 060A14F4: R4 = the control task (+8 the fighter); 060A14F6 past its push of R14 (R4 = the task);
// 060A1522 from the event-byte test on (R14 = the task, R13 = the fighter, R12 = 0); 060A1570 the
// take-over's last stores (R0 = the vertical speed's offset, R12 = 0, R4 = the running state).
SH2_ENTRY void st092_060A14F4(sh2_ctx *c) {
    control(c, st092::F_060A14F4);
}
SH2_ENTRY void st092_060A14F6(sh2_ctx *c) {
    control(c, st092::F_060A14F6);
}
SH2_ENTRY void st092_060A1522(sh2_ctx *c) {
    control(c, st092::F_060A1522);
}
SH2_ENTRY void st092_060A1570(sh2_ctx *c) {
    control(c, st092::F_060A1570);
}

// 060A1608: R4 = the control task (+8 the fighter, +16 its nearest opponent); 060A1616 past its pushes
// of R14 to R8. The others are entered inside the decision with its frame and registers (R14 = the
// fighter, R12 = the opponent, R11 = dx, R9 = dy, R13 = 1, R8 = 0x800000, R10 = the turn routine).
SH2_ENTRY void st092_060A1608(sh2_ctx *c) {
    choose(c, st092::F_060A1608);
}
SH2_ENTRY void st092_060A1616(sh2_ctx *c) {
    choose(c, st092::F_060A1616);
}
SH2_ENTRY void st092_060A172C(sh2_ctx *c) {
    choose(c, st092::F_060A172C);
}
SH2_ENTRY void st092_060A175C(sh2_ctx *c) {
    choose(c, st092::F_060A175C);
}
SH2_ENTRY void st092_060A1796(sh2_ctx *c) {
    choose(c, st092::F_060A1796);
}
SH2_ENTRY void st092_060A17EC(sh2_ctx *c) {
    choose(c, st092::F_060A17EC);
}
SH2_ENTRY void st092_060A1830(sh2_ctx *c) {
    choose(c, st092::F_060A1830);
}
SH2_ENTRY void st092_060A183C(sh2_ctx *c) {
    choose(c, st092::F_060A183C);
}
SH2_ENTRY void st092_060A186E(sh2_ctx *c) {
    choose(c, st092::F_060A186E);
}
SH2_ENTRY void st092_060A18A2(sh2_ctx *c) {
    choose(c, st092::F_060A18A2);
}
SH2_ENTRY void st092_060A18C8(sh2_ctx *c) {
    choose(c, st092::F_060A18C8);
}
SH2_ENTRY void st092_060A18CE(sh2_ctx *c) {
    choose(c, st092::F_060A18CE);
}
SH2_ENTRY void st092_060A193E(sh2_ctx *c) {
    choose(c, st092::F_060A193E);
}
SH2_ENTRY void st092_060A1948(sh2_ctx *c) {
    choose(c, st092::F_060A1948);
}
SH2_ENTRY void st092_060A1974(sh2_ctx *c) {
    choose(c, st092::F_060A1974);
}
SH2_ENTRY void st092_060A1A1E(sh2_ctx *c) {
    choose(c, st092::F_060A1A1E);
}
SH2_ENTRY void st092_060A1A30(sh2_ctx *c) {
    choose(c, st092::F_060A1A30);
}
SH2_ENTRY void st092_060A1A62(sh2_ctx *c) {
    choose(c, st092::F_060A1A62);
}
SH2_ENTRY void st092_060A1A74(sh2_ctx *c) {
    choose(c, st092::F_060A1A74);
}
SH2_ENTRY void st092_060A1B04(sh2_ctx *c) {
    choose(c, st092::F_060A1B04);
}
SH2_ENTRY void st092_060A1B34(sh2_ctx *c) {
    choose(c, st092::F_060A1B34);
}
SH2_ENTRY void st092_060A1646(sh2_ctx *c) {
    choose(c, st092::F_060A1646);
}
SH2_ENTRY void st092_060A169C(sh2_ctx *c) {
    choose(c, st092::F_060A169C);
}
SH2_ENTRY void st092_060A16CC(sh2_ctx *c) {
    choose(c, st092::F_060A16CC);
}
SH2_ENTRY void st092_060A19AA(sh2_ctx *c) {
    choose(c, st092::F_060A19AA);
}
SH2_ENTRY void st092_060A1AA4(sh2_ctx *c) {
    choose(c, st092::F_060A1AA4);
}
SH2_ENTRY void st092_060A1B6E(sh2_ctx *c) {
    choose(c, st092::F_060A1B6E);
}
SH2_ENTRY void st092_060A1B98(sh2_ctx *c) {
    choose(c, st092::F_060A1B98);
}
