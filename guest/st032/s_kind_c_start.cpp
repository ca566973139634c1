// The third kind's action starters (the forward and backward dashes, the three actions drawn while
// walking, the floor reaction, the low attacks, the slide and the command move) and its motion modes
// 26 to 29, which are routines other stages hold with the same code.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A1DA4, st032_060A1DA4)
SH2_SAME(0x060A1E3A, st032_060A1E3A)
SH2_SAME(0x060A1E7A, vs_0606BCC8)
SH2_SAME(0x060A1F88, vs_0609B5F8)
SH2_SAME(0x060A1FC4, st011_0609AF40)
SH2_SAME(0x060A2038, st021_0609F184)
SH2_SAME(0x060A206E, st021_0609F1BA)
SH2_SAME(0x060A20D0, st011_0609B04C)

namespace {

const sh2_saves &S = st032::SAVES_060A1D86;

// clang-format off
constexpr stage_setter C184{0x060A1E80u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter C168{0x060A1EE0u, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C171{0x060A1F18u, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
constexpr stage_setter C216{0x060A1F8Eu, false, true, 216, 29, 0, 0x00080000u, 0, 0, 0, S_VX, false};
// clang-format on

// The frame, R14 = the actor, the action fields reset and the motion cleared; the calls return to
// `ret` and `ret` + 8. False when the routine has ended (a callee ended elsewhere).
bool start(sh2_ctx *c, uint32_t ret, int pushed) {
    push_saves(c, S, pushed);
    c->r[14] = c->r[4];
    GCALL_BOOL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, ret + 8);
    return true;
}

// Action 32's end: R3 = the action, R14 = the actor.
void walk_32_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, c->r[3]);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00028000u);
    wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

// The slide's end: R3 = the motion mode, R14 = the actor; the facing from the pad as a tail.
void slide_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::MOTION, c->r[3]);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00040000u);
    wr32(a + act::AX, 0xFFFFC000u);
    c->r[3] = game::F_0606C66E;
    c->pr = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

void dash_24(sh2_ctx *c, int pushed) {
    if (!start(c, 0x060A1DC8u, pushed)) return;
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 24);
    wr8(a + act::MOTION, 21);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0xFFFC0000u);
    wr32(a + act::VHEIGHT, 0xFFFD0000u);
    wr32(a + act::AHEIGHT, 0x00004000u);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A1D86: action 23, R4 = the actor: mode 19, forward at 4.0 (060A1DA4 from R0 = 263, R4 = 0).
SH2_ENTRY void st032_060A1D86(sh2_ctx *c) {
    if (!start(c, 0x060A1D90u, 0)) return;
    wr8(c->r[14] + act::ACTION, 23);
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], 19);
    c->r[4] = 0;
    st032_060A1DA4(c);
}
// 060A1DBC: action 24, R4 = the actor: mode 21, back at 4.0 and up at 3.0, falling back at 0.25.
SH2_ENTRY void st032_060A1DBC(sh2_ctx *c) {
    dash_24(c, 0);
}
// 060A1DBE: the same with R14 pushed already.
SH2_ENTRY void st032_060A1DBE(sh2_ctx *c) {
    dash_24(c, 1);
}
// 060A1DF6: action 32, R4 = the actor: mode 26 at 2.5.
SH2_ENTRY void st032_060A1DF6(sh2_ctx *c) {
    if (!start(c, 0x060A1E00u, 0)) return;
    c->r[3] = 32;
    walk_32_end(c);
}
// 060A1E08: action 32's end (R3 = the action, R14 = the actor, the frame pushed).
SH2_ENTRY void st032_060A1E08(sh2_ctx *c) {
    walk_32_end(c);
}
// 060A1E28: action 11, R4 = the actor: mode 2 (060A1E3A from R3 = the action).
SH2_ENTRY void st032_060A1E28(sh2_ctx *c) {
    if (!start(c, 0x060A1E32u, 0)) return;
    c->r[3] = 11;
    st032_060A1E3A(c);
}
// 060A1E54: action 64, R4 = the actor: mode 2, no carried speed.
SH2_ENTRY void st032_060A1E54(sh2_ctx *c) {
    if (!start(c, 0x060A1E5Eu, 0)) return;
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 64);
    wr8(a + act::MOTION, 2);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}
// 060A1E80: reaction 184, R4 = the actor: mode 2 on its floor, no carried speed.
SH2_ENTRY void st032_060A1E80(sh2_ctx *c) {
    stage_set(c, C184, false);
}
// 060A1EE0: action 168, R4 = the actor: mode 27 crouched at 3.5, the facing from the pad.
SH2_ENTRY void st032_060A1EE0(sh2_ctx *c) {
    stage_set(c, C168, false);
}
// 060A1F18: action 171, R4 = the actor: mode 27 crouched at 3.0, the facing from the pad.
SH2_ENTRY void st032_060A1F18(sh2_ctx *c) {
    stage_set(c, C171, false);
}
// 060A1F50: action 169, R4 = the actor: the slide, mode 28 at 4.0 slowing by 0.25, the facing from the
// pad (060A1F70 from R3 = the mode).
SH2_ENTRY void st032_060A1F50(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x060A1F5Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A1F62u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A1F6Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 169);
    c->r[3] = 28;
    slide_end(c);
}
// 060A1F70: the slide's end (R3 = the motion mode, R14 = the actor, the frame pushed).
SH2_ENTRY void st032_060A1F70(sh2_ctx *c) {
    slide_end(c);
}
// 060A1F8E: action 216, R4 = the actor: no carried speed, mode 29 at 8.0.
SH2_ENTRY void st032_060A1F8E(sh2_ctx *c) {
    stage_set(c, C216, false);
}
