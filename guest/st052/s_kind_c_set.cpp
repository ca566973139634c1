// Kind C's action entries: the dashes (23, 24), the idle actions drawn while walking (32, 11, 64), the
// floor reaction (184), the low attacks (168, 171), the slide (169) and the special move (216).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/kind_setter.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
const setter C23{23, 19, 0, 0x00040000u, false, 0, 0, 0, 0, false, {0, 0x0609ECD8u, 0x0609ECDEu}};
const setter C24{24, 21, 0, 0xFFFC0000u, false, -1, 0xFFFD0000u, 0x00004000u, 0, false, {0, 0x0609ED0Eu, 0x0609ED14u}};
const setter C32{32, 26, 0, 0x00028000u, false, 0, 0, 0, 0, false, {0, 0x0609ED48u, 0x0609ED4Eu}};
const setter C11{11, 2, 0, 0, false, 0, 0, 0, 0, false, {0, 0x0609ED7Au, 0x0609ED80u}};
const setter C64{64, 2, 0, 0, false, 0, 0, 0, 0, false, {0, 0x0609EDA6u, 0x0609EDACu}};
const setter C184{184, 2, 0, 0, false, 0, 0, 0, 0, true, {0, 0x0609EDD2u, 0x0609EDD8u}};
// Here and in the next two entries the fifth field is true and the first return point is nonzero;
// every other entry has false and 0.
const setter C168{168, 27, 1, 0x00038000u, true, -1, 0, 0, 0, false, {0x0609EE32u, 0x0609EE38u, 0x0609EE3Eu}};
const setter C171{171, 27, 1, 0x00030000u, true, -1, 0, 0, 0, false, {0x0609EE6Au, 0x0609EE70u, 0x0609EE76u}};
// Mode 28 adds -0.25 per call once the frame passes 3, so the speed of 4.0 reaches zero after 16
// such calls.
const setter C169{169, 28, 0, 0x00040000u, true, -1, 0, 0, 0xFFFFC000u, false, {0x0609EEA2u, 0x0609EEA8u, 0x0609EEAEu}};
const setter C216{216, 29, 0, 0x00080000u, false, 2, 0, 0, 0, false, {0, 0x0609EEE2u, 0x0609EEE8u}};
// clang-format on

}  // namespace

// The caller sets the facing first, 0 for slot 2 and 1 for slot 3, so one entry serves both
// directions.
SH2_ENTRY void st052_0609ECCE(sh2_ctx *c) {
    set_action(c, C23, F_PUSH_R14);
}
// Reachable during action 23 but not 24, which skips the slot 4 test and so cannot restart itself.
SH2_ENTRY void st052_0609ED04(sh2_ctx *c) {
    set_action(c, C24, F_PUSH_R14);
}
SH2_ENTRY void st052_0609ED3E(sh2_ctx *c) {
    set_action(c, C32, F_PUSH_R14);
}
SH2_ENTRY void st052_0609ED70(sh2_ctx *c) {
    set_action(c, C11, F_PUSH_R14);
}
// Action 64 is also the one the control's state 18 waits in.
SH2_ENTRY void st052_0609ED9C(sh2_ctx *c) {
    set_action(c, C64, F_PUSH_R14);
}
SH2_ENTRY void st052_0609EDC8(sh2_ctx *c) {
    set_action(c, C184, F_PUSH_R14);
}
SH2_ENTRY void st052_0609EE28(sh2_ctx *c) {
    set_action(c, C168, F_PUSH_R14);
}
SH2_ENTRY void st052_0609EE60(sh2_ctx *c) {
    set_action(c, C171, F_PUSH_R14);
}
// Needs down plus another direction, such as held 0xA0 with button 4; down alone gives action 168.
SH2_ENTRY void st052_0609EE98(sh2_ctx *c) {
    set_action(c, C169, F_PUSH_R14);
}
SH2_ENTRY void st052_0609EED6(sh2_ctx *c) {
    set_action(c, C216, F_PUSH_R14);
}
