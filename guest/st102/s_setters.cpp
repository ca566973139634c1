// The special fighter's action setters that are one row each: the run, the two rising attacks, the two slides
// and the two volleys. The return points of their calls are chosen inside each setter (at its start +
// 0x0A, + 0x12, + 0x1A).
#include "guest/common/stage_setter.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter SET_AF6{0x06099AF6u, false, false, 23, 19, 0, 0x00060000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_BDE{0x06099BDEu, true, false, 216, 26, 0, 0x00040000u, 0xFFFB0000u, 0xFFFFC000u,
                               0x00004000u, S_VX | S_VH | S_AX | S_AH, true};
constexpr stage_setter SET_C70{0x06099C70u, true, false, 217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u,
                               0x00003800u, S_VX | S_VH | S_AX | S_AH, true};
constexpr stage_setter SET_CBA{0x06099CBAu, false, false, 218, 27, 0, 0x000C0000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, false};
constexpr stage_setter SET_CEE{0x06099CEEu, false, false, 219, 27, 0, 0x000C0000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, false};
constexpr stage_setter SET_D22{0x06099D22u, false, false, 222, 28, 0, 0x00030000u, 0, 0, 0, S_VX, false};
constexpr stage_setter SET_D50{0x06099D50u, false, false, 222, 28, 0, 0x00060000u, 0, 0, 0, S_VX, false};
// clang-format on

}  // namespace

// 06099AF6: the run (action 23), the carried speed cleared.
SH2_ENTRY void st102_06099AF6(sh2_ctx *c) {
    stage_set(c, SET_AF6, false);
}
// 06099BDE: the low rising attack (action 216), facing from the held directions.
SH2_ENTRY void st102_06099BDE(sh2_ctx *c) {
    stage_set(c, SET_BDE, false);
}
// 06099C70: the high rising attack (action 217), facing from the held directions.
SH2_ENTRY void st102_06099C70(sh2_ctx *c) {
    stage_set(c, SET_C70, false);
}
// 06099CBA: the slide of action 218.
SH2_ENTRY void st102_06099CBA(sh2_ctx *c) {
    stage_set(c, SET_CBA, false);
}
// 06099CEE: the slide of action 219.
SH2_ENTRY void st102_06099CEE(sh2_ctx *c) {
    stage_set(c, SET_CEE, false);
}
// 06099D22: the volley with slow shots (speed 3.0).
SH2_ENTRY void st102_06099D22(sh2_ctx *c) {
    stage_set(c, SET_D22, false);
}
// 06099D50: the volley with fast shots (speed 6.0).
SH2_ENTRY void st102_06099D50(sh2_ctx *c) {
    stage_set(c, SET_D50, false);
}
