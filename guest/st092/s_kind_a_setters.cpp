// Kind A's action setters: each restarts the actor's action (the carrying ones first keep the X speed
// in +212) and gives the action byte, the motion mode, a check flag of 0 and the first speeds; some end
// by taking the facing from the held pad. The charged blast first spends 64 gauge points.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_setter A746{0x0609A746u, false, false,          23,   19, 0, 0x00060000u, 0,
                            0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter A778{
    0x0609A778u,        false, false, 24, 21, 0, 0xFFFA0000u, 0xFFFB8000u, 0, 0x00006000u,
    S_VX | S_VH | S_AH, false};
constexpr stage_setter A7FA{0x0609A7FAu, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter A8C0{0x0609A8C0u,
                            true,
                            false,
                            217,
                            26,
                            0,
                            0x00080000u,
                            0xFFF80000u,
                            0xFFFFC000u,
                            0x00003800u,
                            S_VX | S_VH | S_AX | S_AH,
                            true};
constexpr stage_setter A90A{0x0609A90Au, false, false,       218, 27,          0,
                            0x000C0000u, 0,     0xFFFFC000u, 0,   S_VX | S_AX, false};
constexpr stage_setter A93E{0x0609A93Eu, false, false,       219, 27,          0,
                            0x000C0000u, 0,     0xFFFFC000u, 0,   S_VX | S_AX, false};
constexpr stage_setter A972{0x0609A972u, false, false, 222, 28, 0, 0x00030000u, 0, 0, 0, S_VX, false};
constexpr stage_setter A9A0{0x0609A9A0u, false, false, 222, 28, 0, 0x00060000u, 0, 0, 0, S_VX, false};

}  // namespace

SH2_ENTRY void st092_0609A746(sh2_ctx *c) {
    stage_set(c, A746, false);
}
SH2_ENTRY void st092_0609A778(sh2_ctx *c) {
    stage_set(c, A778, false);
}
// 0609A7B2: action 161 in mode 21, a low leap along the facing (byte +278 cleared); the facing from the
// pad at the end.
SH2_ENTRY void st092_0609A7B2(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609A7BCu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A7C4u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609A7CCu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 161);
    wr8(a + act::MOTION, 21);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00030000u);
    wr32(a + act::VHEIGHT, 0xFFFE0000u);
    wr32(a + act::AHEIGHT, 0x00001400u);
    wr8(a + act::AIR_JUMPS, 0);
    c->r[4] = a;
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}
SH2_ENTRY void st092_0609A7FA(sh2_ctx *c) {
    stage_set(c, A7FA, false);
}

// 0609A82E: action 216 in mode 26, the leap; 0609A860 its rest (R0 = the X speed's offset, R2 = the
// vertical speed, R4 = R14): the vertical speed, the accelerations, the facing from the pad.
SH2_INNER(st092_kind_a_216, 0x0609A82Eu, 0x0609A860u)
void st092_kind_a_216(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609A860u) goto rest;
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609A838u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A840u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609A848u);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], 0x00040000u);
    c->r[2] = 0xFFFB0000u;
    c->r[4] = c->r[14];
rest:
    c->r[0] += 4;
    wr32(c->r[14] + c->r[0], c->r[2]);
    c->r[0] += 8;
    wr32(c->r[14] + c->r[0], 0xFFFFC000u);
    c->r[0] += 4;
    wr32(c->r[14] + c->r[0], 0x00004000u);
    c->r[4] = c->r[14];
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}

SH2_ENTRY void st092_0609A8C0(sh2_ctx *c) {
    stage_set(c, A8C0, false);
}
SH2_ENTRY void st092_0609A90A(sh2_ctx *c) {
    stage_set(c, A90A, false);
}
SH2_ENTRY void st092_0609A93E(sh2_ctx *c) {
    stage_set(c, A93E, false);
}
SH2_ENTRY void st092_0609A972(sh2_ctx *c) {
    stage_set(c, A972, false);
}
SH2_ENTRY void st092_0609A9A0(sh2_ctx *c) {
    stage_set(c, A9A0, false);
}

// 0609AA04: the charged blast for 64 gauge points (its charge 64 in +156), or nothing without them.
SH2_ENTRY void st092_0609AA04(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[5] = 0x40;
    GCALL(c, game::F_0606D428, 0x0609AA0Eu);
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) goto exit;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609AA18u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609AA20u);
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr32(c->r[14] + act::MOTION_WORD, 64);
    wr8(c->r[14] + act::CROUCH, 0);
exit:
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
