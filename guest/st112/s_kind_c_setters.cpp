// Kind C's action setters (the run, the back hop, action 32, reaction 184, the low attacks 168, 171 and
// 169 facing the held direction by a tail call, the lunge 216) and its motion modes 26 (action 32's
// advance on frames 4 to 7) and 28 (action 169's slide, slowing from frame 4 on in the low stance, then
// the shared move). The return points of the calls are chosen inside each setter.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter SET_6892{0x060A6892u, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_VH | S_CARRY, false};
constexpr stage_setter SET_68C8{0x060A68C8u, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
                                S_VX | S_VH | S_AH, false};
constexpr stage_setter SET_6902{0x060A6902u, false, false, 32, 26, 0, 0x00028000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_6934{0x060A6934u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter SET_6968{0x060A6968u, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_69D8{0x060A69D8u, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_6A10{0x060A6A10u, true, false, 169, 28, 0, 0x00040000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, true};
// clang-format on

void move_x(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) == 0 ? v : 0u - v));
}

}  // namespace

SH2_ENTRY void st112_060A6892(sh2_ctx *c) {
    stage_set(c, SET_6892, false);
}
SH2_ENTRY void st112_060A68C8(sh2_ctx *c) {
    stage_set(c, SET_68C8, false);
}
SH2_ENTRY void st112_060A6902(sh2_ctx *c) {
    stage_set(c, SET_6902, false);
}
SH2_ENTRY void st112_060A6934(sh2_ctx *c) {
    stage_set(c, SET_6934, false);
}
SH2_ENTRY void st112_060A6968(sh2_ctx *c) {
    stage_set(c, SET_6968, false);
}
// 060A6988: action 168's setter past its action store (R14 = the actor, R3 = the motion mode 27).
SH2_ENTRY void st112_060A6988(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::MOTION, c->r[3]);
    wr8(a + act::CROUCH, 1);
    wr32(a + act::VX, 0x00038000u);
    c->r[4] = a;
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}
SH2_ENTRY void st112_060A69D8(sh2_ctx *c) {
    stage_set(c, SET_69D8, false);
}
SH2_ENTRY void st112_060A6A10(sh2_ctx *c) {
    stage_set(c, SET_6A10, false);
}
// 060A6A4E: the lunge (action 216 at 8.0, the carried speed cleared first).
SH2_ENTRY void st112_060A6A4E(sh2_ctx *c) {
    stage_set_216(c, 0x060A6A4Eu);
}
// 060A6A6A: the lunge from its action store (R14 = the actor, R0 = 86, R3 = 216).
SH2_ENTRY void st112_060A6A6A(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], c->r[3]);
    wr8(a + act::MOTION, 29);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00080000u);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 060A6A84: mode 26, R4 = the actor: the move on frames 4 to 7, standing at the animation's end.
SH2_ENTRY void st112_060A6A84(sh2_ctx *c) {
    const uint32_t a = c->r[4], frame = rd8(a + act::FRAME);
    if (frame >= 4 && frame <= 7) move_x(a);
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 060A6B2C: mode 28, R4 = the actor: upright, or from frame 4 on low with the slide slowing by +148
// (stopped once it is not above 0); then the shared move of the long at R0 = X and the end test at
// 060A6B60.
SH2_ENTRY void st112_060A6B2C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + act::CROUCH, 0);
    if (rd8(a + act::FRAME) > 3) {
        wr8(a + act::CROUCH, 1);
        if ((int32_t)rd32(a + act::VX) > 0)
            wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
        else
            wr32(a + act::VX, 0);
    }
    c->r[0] = act::X;
    GJUMP(c, st112::F_060A6B60);
}
