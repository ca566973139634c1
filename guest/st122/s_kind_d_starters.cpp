// Kind D's action starters: the rows of the setters several stages state (guest/common/stage_setter.h).
#include "guest/common/stage_setter.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter DASH{0x060A48AAu, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_VH | S_CARRY, false};
constexpr stage_setter BACK_JUMP{0x060A48E0u, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
                                 S_VX | S_VH | S_AH, false};
constexpr stage_setter IDLE_32{0x060A491Au, false, false, 32, 26, 0, 0x00028000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter IDLE_11{0x060A494Cu, false, false, 11, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter IDLE_64{0x060A4978u, false, false, 64, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter GROUNDED{0x060A49A4u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter LOW_168{0x060A4A04u, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
constexpr stage_setter LOW_171{0x060A4A3Cu, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
constexpr stage_setter RUSH_169{0x060A4A74u, true, false, 169, 28, 0, 0x00040000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, true};
constexpr stage_setter CHARGE_216{0x060A4AB2u, false, true, 216, 29, 0, 0x00080000u, 0, 0, 0, S_VX, false};
// clang-format on

}  // namespace

// 060A48AA and 060A48E0: the dash (4.0) and the back jump (-4.0, rising 3.0, gravity 0.25).
SH2_ENTRY void st122_060A48AA(sh2_ctx *c) {
    stage_set(c, DASH, false);
}
SH2_ENTRY void st122_060A48E0(sh2_ctx *c) {
    stage_set(c, BACK_JUMP, false);
}
// 060A491A, 060A494C, 060A4978: the idle actions 32 (mode 26, 2.5), 11 and 64 (mode 2).
SH2_ENTRY void st122_060A491A(sh2_ctx *c) {
    stage_set(c, IDLE_32, false);
}
SH2_ENTRY void st122_060A494C(sh2_ctx *c) {
    stage_set(c, IDLE_11, false);
}
SH2_ENTRY void st122_060A4978(sh2_ctx *c) {
    stage_set(c, IDLE_64, false);
}
// 060A49A4: action 184 on the floor (the pending reaction 184).
SH2_ENTRY void st122_060A49A4(sh2_ctx *c) {
    stage_set(c, GROUNDED, false);
}
// 060A4A04, 060A4A3C, 060A4A74: the low attacks 168 and 171 (mode 27) and the rush 169 (mode 28), the
// carried speed first, the facing by the held word as the tail call.
SH2_ENTRY void st122_060A4A04(sh2_ctx *c) {
    stage_set(c, LOW_168, false);
}
SH2_ENTRY void st122_060A4A3C(sh2_ctx *c) {
    stage_set(c, LOW_171, false);
}
SH2_ENTRY void st122_060A4A74(sh2_ctx *c) {
    stage_set(c, RUSH_169, false);
}
// 060A4AB2: the charge 216 (mode 29, 8.0), the carried speed cleared first.
SH2_ENTRY void st122_060A4AB2(sh2_ctx *c) {
    stage_set(c, CHARGE_216, false);
}
