// The stage fighter's action starters: the rows of the setters several stages state (guest/common/
// stage_setter.h), and action 171's own tail, which stores the stance and the X speed from registers.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter DASH{0x060A5A72u, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_VH | S_CARRY, false};
constexpr stage_setter BACK_JUMP{0x060A5AA8u, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
                                 S_VX | S_VH | S_AH, false};
constexpr stage_setter ACTION_32{0x060A5AE2u, false, false, 32, 26, 0, 0x00028000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter GROUNDED{0x060A5B14u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter LOW_168{0x060A5B48u, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
constexpr stage_setter RUSH_169{0x060A5BF0u, true, false, 169, 28, 0, 0x00040000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, true};
constexpr stage_setter CHARGE_216{0x060A5C2Eu, false, true, 216, 29, 0, 0x00080000u, 0, 0, 0, S_VX, false};
// clang-format on

}  // namespace

// Action 171's tail (the stance R2 at R14 + R0, the X speed R3, then the facing by the held word) is
// the same code as other stages' copies, held in guest/common.
SH2_SAME(0x060A5BE2, st122_060A5BE2)

// 060A5A72 and 060A5AA8: the dash (4.0) and the back jump (-4.0, rising 3.0, gravity 0.25).
SH2_ENTRY void st122_060A5A72(sh2_ctx *c) {
    stage_set(c, DASH, false);
}
SH2_ENTRY void st122_060A5AA8(sh2_ctx *c) {
    stage_set(c, BACK_JUMP, false);
}
// 060A5AE2: action 32 (mode 26, 2.5), the random action while walking.
SH2_ENTRY void st122_060A5AE2(sh2_ctx *c) {
    stage_set(c, ACTION_32, false);
}
// 060A5B14: action 184 on the floor (the pending reaction 184).
SH2_ENTRY void st122_060A5B14(sh2_ctx *c) {
    stage_set(c, GROUNDED, false);
}
// 060A5B48 and 060A5BF0: the low attack 168 and the rush 169, the carried speed first, the facing by the
// held word as the tail call.
SH2_ENTRY void st122_060A5B48(sh2_ctx *c) {
    stage_set(c, LOW_168, false);
}
SH2_ENTRY void st122_060A5BF0(sh2_ctx *c) {
    stage_set(c, RUSH_169, false);
}
// 060A5BB8: the low attack 171 (mode 27, 3.0), the carried speed first, ending in its tail.
SH2_ENTRY void st122_060A5BB8(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C62E, 0x060A5BC2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A5BCAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A5BD2u);
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 171);
    wr8(c->r[14] + act::MOTION, 27);
    c->r[0] = act::CROUCH;
    c->r[2] = 1;
    c->r[3] = 0x00030000u;
    st122_060A5BE2(c);
}
// 060A5C2E: the charge 216 (mode 29, 8.0), the carried speed cleared first.
SH2_ENTRY void st122_060A5C2E(sh2_ctx *c) {
    stage_set(c, CHARGE_216, false);
}
