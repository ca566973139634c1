// Fighter kind C's action starters: the rows of the setters several stages state (guest/common/
// stage_setter.h), and the gauge special, which pays 64 points first and starts nothing when the actor
// cannot pay.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter DASH_ON{0x0609B20Eu, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter DASH_BACK{0x0609B240u, false, false, 24, 19, 0, 0xFFFE0000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter GROUNDED{0x0609B272u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter ARC_216{0x0609B2A6u, true, false, 216, 26, 0, 0x00050000u, 0xFFFB0000u, 0xFFFFC000u,
                               0x00004000u, S_VX | S_VH | S_AX | S_AH, false};
constexpr stage_setter ARC_217{0x0609B2ECu, true, false, 217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u,
                               0x00003800u, S_VX | S_VH | S_AX | S_AH, false};
constexpr stage_setter SLIDE_218{0x0609B370u, false, false, 218, 27, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SLIDE_219{0x0609B3A2u, false, false, 219, 28, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter STILL_220{0x0609B3D4u, false, false, 220, 2, 0, 0, 0, 0, 0, S_CARRY, false};
// clang-format on

}  // namespace

// 0609B20E and 0609B240: the dash on (4.0) and back (-2.0), action 23 and 24 in mode 19.
SH2_ENTRY void st12vs_0609B20E(sh2_ctx *c) {
    stage_set(c, DASH_ON, false);
}
SH2_ENTRY void st12vs_0609B240(sh2_ctx *c) {
    stage_set(c, DASH_BACK, false);
}
// 0609B272: action 184 in mode 2 on the floor (the kind's own reaction 184).
SH2_ENTRY void st12vs_0609B272(sh2_ctx *c) {
    stage_set(c, GROUNDED, false);
}
// 0609B2A6 and 0609B2EC: the arcs (actions 216 and 217, mode 26), the carried speed kept.
SH2_ENTRY void st12vs_0609B2A6(sh2_ctx *c) {
    stage_set(c, ARC_216, false);
}
SH2_ENTRY void st12vs_0609B2EC(sh2_ctx *c) {
    stage_set(c, ARC_217, false);
}
// 0609B370 and 0609B3A2: the slides (actions 218 and 219, modes 27 and 28, 4.0).
SH2_ENTRY void st12vs_0609B370(sh2_ctx *c) {
    stage_set(c, SLIDE_218, false);
}
SH2_ENTRY void st12vs_0609B3A2(sh2_ctx *c) {
    stage_set(c, SLIDE_219, false);
}
// 0609B3D4: action 220 in mode 2.
SH2_ENTRY void st12vs_0609B3D4(sh2_ctx *c) {
    stage_set(c, STILL_220, false);
}

// 0609B400: the gauge special for 64 points (action 221, mode 29).
SH2_ENTRY void st12vs_0609B400(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[5] = 0x40;
    GCALL(c, game::F_0606D428, 0x0609B40Au);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609B414u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609B41Cu);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
