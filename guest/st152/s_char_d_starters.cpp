// Character D's action setters: the action fields and speeds reset, then the action, the motion mode,
// the stance and the start speeds; the two leaps first carry the X speed into the carried speed, and
// action 221 is paid for with 64 gauge points first.
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter D23{0x0609D8C2u, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter D24{0x0609D8F4u, false, false, 24, 19, 0, 0xFFFE0000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter D184{0x0609D926u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter D216{0x0609D95Au, true, false, 216, 26, 0, 0x00050000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u, S_VX | S_VH | S_AX | S_AH, false};
constexpr stage_setter D217{0x0609D9A0u, true, false, 217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u, S_VX | S_VH | S_AX | S_AH, false};
constexpr stage_setter D218{0x0609DA24u, false, false, 218, 27, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter D219{0x0609DA56u, false, false, 219, 28, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter D220{0x0609DA88u, false, false, 220, 2, 0, 0, 0, 0, 0, S_CARRY, false};
// clang-format on

}  // namespace

// 0609D8C2: action 23, the dash forward, mode 19 at 4.0.
SH2_ENTRY void st152_0609D8C2(sh2_ctx *c) {
    stage_set(c, D23, false);
}
// 0609D8F4: action 24, the step back, mode 19 at -2.0.
SH2_ENTRY void st152_0609D8F4(sh2_ctx *c) {
    stage_set(c, D24, false);
}
// 0609D926: action 184, on the floor at once.
SH2_ENTRY void st152_0609D926(sh2_ctx *c) {
    stage_set(c, D184, false);
}
// 0609D95A: action 216, the low leap (mode 26), keeping the carried speed.
SH2_ENTRY void st152_0609D95A(sh2_ctx *c) {
    stage_set(c, D216, false);
}
// 0609D9A0: action 217, the high leap (mode 26), keeping the carried speed.
SH2_ENTRY void st152_0609D9A0(sh2_ctx *c) {
    stage_set(c, D217, false);
}
// 0609DA24: action 218 in mode 27 at 4.0.
SH2_ENTRY void st152_0609DA24(sh2_ctx *c) {
    stage_set(c, D218, false);
}
// 0609DA56: action 219 in mode 28 at 4.0.
SH2_ENTRY void st152_0609DA56(sh2_ctx *c) {
    stage_set(c, D219, false);
}
// 0609DA88: action 220 in mode 2.
SH2_ENTRY void st152_0609DA88(sh2_ctx *c) {
    stage_set(c, D220, false);
}

namespace {

// Action 221's stores past the speed clear (R14 = the actor, the frame pushed): mode 29, stance 0, the
// carried speed kept; R14 and PR popped.
void set_221(sh2_ctx *c) {
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

}  // namespace

// 0609DAB4: action 221 in mode 29 when the actor can spend 64 gauge points (R0's low byte 0 from the
// payment); otherwise nothing, R0 as the payment left it.
SH2_ENTRY void st152_0609DAB4(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609DAC0u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, STAGE_SETTER_SAVES);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609DAC8u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609DAD0u);
    set_221(c);
}
// 0609DAD0: action 221 past its speed clear (R14 = the actor, the frame pushed): the stores only.
SH2_ENTRY void st152_0609DAD0(sh2_ctx *c) {
    set_221(c);
}
