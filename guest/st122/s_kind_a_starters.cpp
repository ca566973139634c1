// Kind A's set-up and action starters: the rows of the setters several stages state (guest/common/
// stage_setter.h), the back-step 161 after the carried speed (its jumps cleared), action 217's tail that
// stores the stance and the X speed from registers, and the gauge-paid action 221.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st013_0609AA4C(sh2_ctx *c);

// 0609DE24: the parameter block 0609370C and a scale of 1.0.
SH2_SAME(0x0609DE24, st013_0609AA4C)

namespace {

// clang-format off
constexpr stage_setter DASH{0x0609DE32u, false, false, 23, 19, 0, 0x00060000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter BACK_JUMP{0x0609DE64u, false, false, 24, 21, 0, 0xFFFA0000u, 0xFFFB8000u, 0, 0x00006000u,
                                 S_VX | S_VH | S_AH, false};
constexpr stage_setter GROUNDED{0x0609DEE6u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter LEAP_216{0x0609DF1Au, true, false, 216, 26, 0, 0x00040000u, 0xFFFB0000u, 0xFFFFC000u,
                                0x00004000u, S_VX | S_VH | S_AX | S_AH, true};
constexpr stage_setter RUSH_218{0x0609DFF6u, false, false, 218, 27, 0, 0x000C0000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, false};
constexpr stage_setter RUSH_219{0x0609E02Au, false, false, 219, 27, 0, 0x000C0000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, false};
constexpr stage_setter TWIN_SLOW{0x0609E05Eu, false, false, 222, 28, 0, 0x00030000u, 0, 0, 0, S_VX, false};
constexpr stage_setter TWIN_FAST{0x0609E08Cu, false, false, 222, 28, 0, 0x00060000u, 0, 0, 0, S_VX, false};
// clang-format on

enum starter_entry : uint32_t {
    E_BACK_STEP = 0x0609DE9Eu,
    E_BACK_STEP_RESET = 0x0609DEA8u,
    E_LEAP_217 = 0x0609DFACu,
    E_LEAP_217_TAIL = 0x0609DFD6u,
};

}  // namespace

// 0609DE32: the dash 23 (mode 19, 6.0); 0609DE64: the back jump 24 (-6.0, rising 4.5, gravity 0.375).
SH2_ENTRY void st122_0609DE32(sh2_ctx *c) {
    stage_set(c, DASH, false);
}
SH2_ENTRY void st122_0609DE64(sh2_ctx *c) {
    stage_set(c, BACK_JUMP, false);
}

// 0609DE9E: the back step 161 (mode 21, 3.0, rising 2.0, gravity 0.078125, no jumps left), the carried
// speed first, the facing by the held word as the tail jump.
// 0609DEA8: the carried speed's return point, R14 = the actor under the setter's frame.
SH2_INNER(st122_back_step, 0x0609DE9Eu, 0x0609DEA8u)
void st122_back_step(sh2_ctx *c, uint32_t e) {
    if (e == E_BACK_STEP_RESET) goto reset;
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C62E, E_BACK_STEP_RESET);
reset:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609DEB0u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609DEB8u);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00030000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFE0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00001400u);
    wr8(c->r[14] + act::AIR_JUMPS, 0);
    c->r[4] = c->r[14];
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}

// 0609DEE6: action 184 on the floor (the pending reaction 184).
SH2_ENTRY void st122_0609DEE6(sh2_ctx *c) {
    stage_set(c, GROUNDED, false);
}
// 0609DF1A: the leap 216 (mode 26, 4.0 slowing by 0.25, rising 5.0, gravity 0.25), turned by the held word.
SH2_ENTRY void st122_0609DF1A(sh2_ctx *c) {
    stage_set(c, LEAP_216, false);
}

// 0609DFAC: the leap 217 (mode 26), the carried speed first, ending in its tail.
// 0609DFD6: the tail, R0 = 272, R2 = the stance, R3 = the X speed: rising 8.0, slowing by 0.25, gravity
// 0.21875, turned by the held word.
SH2_INNER(st122_leap_217, 0x0609DFACu, 0x0609DFD6u)
void st122_leap_217(sh2_ctx *c, uint32_t e) {
    if (e == E_LEAP_217_TAIL) goto tail;
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C62E, 0x0609DFB6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609DFBEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609DFC6u);
    wr8(c->r[14] + act::ACTION, 217);
    wr8(c->r[14] + act::MOTION, 26);
    c->r[0] = act::CROUCH;
    c->r[2] = 0;
    c->r[3] = 0x00080000u;
tail:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::VHEIGHT, 0xFFF80000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00003800u);
    c->r[4] = c->r[14];
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}

// 0609DFF6 and 0609E02A: the rushes 218 and 219 (mode 27, 12.0 slowing by 0.25).
SH2_ENTRY void st122_0609DFF6(sh2_ctx *c) {
    stage_set(c, RUSH_218, false);
}
SH2_ENTRY void st122_0609E02A(sh2_ctx *c) {
    stage_set(c, RUSH_219, false);
}
// 0609E05E and 0609E08C: the twin throw 222 (mode 28) at 3.0 and at 6.0.
SH2_ENTRY void st122_0609E05E(sh2_ctx *c) {
    stage_set(c, TWIN_SLOW, false);
}
SH2_ENTRY void st122_0609E08C(sh2_ctx *c) {
    stage_set(c, TWIN_FAST, false);
}

// 0609E0F0: the charged burst 221 (mode 29, radius 64), paid with 64 gauge points: when the gauge
// cannot pay, nothing else changes and R0 = the answer's low byte; else R0 = 272 on return.
SH2_ENTRY void st122_0609E0F0(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D428, 0x0609E0FCu);
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) {
        pop_saves(c, STAGE_SETTER_SAVES);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609E106u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609E10Eu);
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr32(c->r[14] + act::MOTION_WORD, 64);
    c->r[0] = act::CROUCH;
    wr8(c->r[14] + c->r[0], 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
