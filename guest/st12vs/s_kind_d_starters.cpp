// Fighter kind D's action starters: the rows of the setters several stages state (guest/common/
// stage_setter.h).
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter DASH{0x0609A046u, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_VH | S_CARRY, false};
constexpr stage_setter HOP{0x0609A07Cu, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
                           S_VX | S_VH | S_AH, false};
constexpr stage_setter IDLE_32{0x0609A0B6u, false, false, 32, 26, 0, 0x00028000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter IDLE_11{0x0609A0E8u, false, false, 11, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter IDLE_64{0x0609A114u, false, false, 64, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter GROUNDED{0x0609A140u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter LOW_168{0x0609A1A0u, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
constexpr stage_setter LOW_171{0x0609A1D8u, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
constexpr stage_setter RUSH_169{0x0609A210u, true, false, 169, 28, 0, 0x00040000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, true};
constexpr stage_setter CHARGE_216{0x0609A24Eu, false, true, 216, 29, 0, 0x00080000u, 0, 0, 0, S_VX, false};
// clang-format on

}  // namespace

// 0609A046 and 0609A07C: the dash on (4.0) and the back hop (-4.0, rising 3.0, gravity 0.25).
SH2_ENTRY void st12vs_0609A046(sh2_ctx *c) {
    stage_set(c, DASH, false);
}
SH2_ENTRY void st12vs_0609A07C(sh2_ctx *c) {
    stage_set(c, HOP, false);
}
// 0609A0B6, 0609A0E8 and 0609A114: the idle actions 32 (mode 26, 2.5), 11 and 64.
SH2_ENTRY void st12vs_0609A0B6(sh2_ctx *c) {
    stage_set(c, IDLE_32, false);
}
SH2_ENTRY void st12vs_0609A0E8(sh2_ctx *c) {
    stage_set(c, IDLE_11, false);
}
SH2_ENTRY void st12vs_0609A114(sh2_ctx *c) {
    stage_set(c, IDLE_64, false);
}
// 0609A140: action 184 on the floor (the pending reaction 184).
SH2_ENTRY void st12vs_0609A140(sh2_ctx *c) {
    stage_set(c, GROUNDED, false);
}
// 0609A1A0, 0609A1D8 and 0609A210: the low attacks 168 and 171 and the rush 169, the carried speed
// first, the facing by the held word as the tail call.
SH2_ENTRY void st12vs_0609A1A0(sh2_ctx *c) {
    stage_set(c, LOW_168, false);
}
SH2_ENTRY void st12vs_0609A1D8(sh2_ctx *c) {
    stage_set(c, LOW_171, false);
}
SH2_ENTRY void st12vs_0609A210(sh2_ctx *c) {
    stage_set(c, RUSH_169, false);
}
// 0609A24E: the charge 216 (mode 29, 8.0), the carried speed cleared first.
SH2_ENTRY void st12vs_0609A24E(sh2_ctx *c) {
    stage_set(c, CHARGE_216, false);
}
