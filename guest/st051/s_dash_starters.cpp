// The dash-charge kind's action starters (the run, the back jump, the three idle actions, action 184,
// the dash attacks 168, 169 and 171 and the charge 216) and its motion modes 27 (a step on frame 1)
// and 28 (a slide that slows down).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st051::SAVES_0609AD0A;

// The action fields reset and the speeds cleared (R4 = R14 = the actor). Return points from `ret`.
#define DASH_RESET(c, ret)                                                                                   \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606C5F0, (ret), (c)->r[14]);                                                \
        GCALL_ARGS((c), game::F_0606C612, (ret) + 6u, (c)->r[14]);                                           \
    } while (0)

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The facing from the held direction, by a tail jump (it returns to the starter's caller).
void face_tail(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// Action 24's tail after its action and mode (R0 = 272, R3 = 0): the stance and the three speeds.
void back_jump_tail(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + act::VX, 0xFFFC0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
    leave(c);
}

// Action 23 from the push of PR on (R14 pushed, R4 = the actor).
void run(sh2_ctx *c) {
    push_saves(c, S, 1);
    c->r[14] = c->r[4];
    DASH_RESET(c, 0x0609AD16u);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr32(c->r[14] + act::VHEIGHT, 0);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}

// The idle-type starters: the reset, the action and mode, the stance, then +212 = 0 (X speed `vx`
// first when non-zero).
void plain(sh2_ctx *c, uint32_t ret, uint32_t action, uint32_t vx) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    DASH_RESET(c, ret);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, action == 32 ? 26 : 2);
    wr8(c->r[14] + act::CROUCH, 0);
    if (vx != 0) wr32(c->r[14] + act::VX, vx);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}

// The dash attacks: the carried speed kept, the reset, the action, mode, stance and X speed, then the
// facing from the held direction.
void dash(sh2_ctx *c, uint32_t ret, uint32_t action, uint32_t mode, uint32_t crouch, uint32_t vx,
          bool slide) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, ret, c->r[14]);
    DASH_RESET(c, ret + 6u);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, crouch);
    wr32(c->r[14] + act::VX, vx);
    if (slide) wr32(c->r[14] + act::AX, 0xFFFFC000u);
    face_tail(c);
}

}  // namespace

// 0609AD0A: action 23 (the run) for actor R4.
SH2_ENTRY void st051_0609AD0A(sh2_ctx *c) {
    push(c, c->r[14]);
    run(c);
}
// 0609AD0C: the same with R14 already pushed.
SH2_ENTRY void st051_0609AD0C(sh2_ctx *c) {
    run(c);
}
// 0609AD40: action 24 (the back jump).
SH2_ENTRY void st051_0609AD40(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    DASH_RESET(c, 0x0609AD4Au);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 21);
    c->r[0] = act::CROUCH;
    c->r[3] = 0;
    back_jump_tail(c);
}
// 0609AD60: action 24's stance and speeds (R0 = 272, R3 = 0).
SH2_ENTRY void st051_0609AD60(sh2_ctx *c) {
    back_jump_tail(c);
}
// 0609AD7A: action 32 (the idle step forward, mode 26).
SH2_ENTRY void st051_0609AD7A(sh2_ctx *c) {
    plain(c, 0x0609AD84u, 32, 0x00028000u);
}
// 0609ADAC: action 11 (idle).
SH2_ENTRY void st051_0609ADAC(sh2_ctx *c) {
    plain(c, 0x0609ADB6u, 11, 0);
}
// 0609ADD8: action 64 (idle).
SH2_ENTRY void st051_0609ADD8(sh2_ctx *c) {
    plain(c, 0x0609ADE2u, 64, 0);
}
// 0609AE04: action 184, the height put on the floor first.
SH2_ENTRY void st051_0609AE04(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    DASH_RESET(c, 0x0609AE0Eu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    leave(c);
}
// 0609AE64: action 168 (mode 27, crouched, 3.5).
SH2_ENTRY void st051_0609AE64(sh2_ctx *c) {
    dash(c, 0x0609AE6Eu, 168, 27, 1, 0x00038000u, false);
}
// 0609AE9C: action 171 (mode 27, crouched, 3.0).
SH2_ENTRY void st051_0609AE9C(sh2_ctx *c) {
    dash(c, 0x0609AEA6u, 171, 27, 1, 0x00030000u, false);
}
// 0609AED4: action 169 (mode 28, the slide: 4.0 slowing by 0.25).
SH2_ENTRY void st051_0609AED4(sh2_ctx *c) {
    dash(c, 0x0609AEDEu, 169, 28, 0, 0x00040000u, true);
}
// 0609AF12: action 216 (mode 29, the charge at 8.0), the carried speed cleared before the reset.
SH2_ENTRY void st051_0609AF12(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::CARRY, 0);
    DASH_RESET(c, 0x0609AF1Eu);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00080000u);
    leave(c);
}

namespace {

// Mode 27's end: action 18 when the animation has ended.
void mode_end(sh2_ctx *c) {
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// Mode 27's step forward (R0 = 124, R5 = X, R6 = the X speed).
void step_right(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[5] + c->r[6]);
    mode_end(c);
}

}  // namespace

// 0609AFBC: motion mode 27 of actor R4: on frame 1 X moves by the X speed in the facing direction.
SH2_ENTRY void st051_0609AFBC(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 1) {
        c->r[0] = act::X;
        c->r[5] = rd32(a + act::X);
        c->r[6] = rd32(a + act::VX);
        if (rds8(a + act::FACING) == 0) {
            step_right(c);
            return;
        }
        wr32(a + act::X, c->r[5] - c->r[6]);
    }
    mode_end(c);
}
// 0609AFD8: mode 27's step toward larger X.
SH2_ENTRY void st051_0609AFD8(sh2_ctx *c) {
    step_right(c);
}
// 0609AFF2: motion mode 28 of actor R4: crouched from frame 4 on, where the X speed runs down by the
// acceleration to 0; X moves by the speed in the facing direction; the store and the end in 0609B03E.
SH2_ENTRY void st051_0609AFF2(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + act::CROUCH, 0);
    if (rd8(a + act::FRAME) > 3) {
        wr8(a + act::CROUCH, 1);
        const int32_t v = (int32_t)rd32(a + act::VX);
        wr32(a + act::VX, v <= 0 ? 0u : (uint32_t)v + rd32(a + act::AX));
    }
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    c->r[5] = rds8(a + act::FACING) != 0 ? x - v : x + v;
    GJUMP(c, st051::F_0609B03E);
}

#undef DASH_RESET
