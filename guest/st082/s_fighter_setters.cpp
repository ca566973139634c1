// The stage's own action setters, each restarting the actor's action (the carrying ones keep a small X
// speed in +212 first and end by taking the facing from the held pad), and the set-up of the fighter
// kind with two extra commands: its parameter block and scale 1.0.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

void vs_060A142C(sh2_ctx *c);

// 060A3F08: the set-up's tail: the halfword R2 at R4 + R0 - 44.
SH2_SAME(0x060A3F08, vs_060A142C)

namespace {

constexpr uint32_t PARAMS = 0x0609394Cu;  // GAME.BIN data: the kind's parameter block

struct field {
    uint32_t offset, value;
};

// ---- Setters. Frame R14, PR; R14 = the actor. The calls return to ret, ret + 6 and (after the carry)
// ret + 12.
struct setter {
    uint32_t ret = 0;
    bool carry = false;        // game_0606C62E before the reset, the facing from the pad at the end
    bool carry_first = false;  // +212 = 0 before the reset
    uint8_t action = 0, motion = 0, landing = 0;
    bool floor = false;  // +128 = +120, written before the landing flag
    std::initializer_list<field> fields{};
};

void set(sh2_ctx *c, const setter &s) {
    push_saves(c, st082::SAVES_060A3658);
    c->r[14] = c->r[4];
    uint32_t ret = s.ret;
    if (s.carry_first) wr32(c->r[14] + act::CARRY, 0);
    if (s.carry) {
        GCALL(c, game::F_0606C62E, ret);
        ret += 6;
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 6);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, s.action);
    wr8(a + act::MOTION, s.motion);
    if (s.floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, s.landing);
    for (const field &f : s.fields) wr32(a + f.offset, f.value);
    c->r[4] = a;
    pop_saves(c, st082::SAVES_060A3658);
    if (s.carry) {
        GJUMP(c, game::F_0606C66E);
        return;
    }
    RTS(c);
}

}  // namespace

// 060A3658: action 68 in the transforming kind's motion mode 26, +212 cleared.
SH2_ENTRY void st082_060A3658(sh2_ctx *c) {
    set(c, {.ret = 0x060A3662u, .action = 68, .motion = 26, .fields = {{act::CARRY, 0}}});
}
// 060A399E: action 114 in GAME.BIN's mode 17 (the stationary kind's destruction), +212 cleared.
SH2_ENTRY void st082_060A399E(sh2_ctx *c) {
    set(c, {.ret = 0x060A39A8u, .action = 114, .motion = 17, .fields = {{act::CARRY, 0}}});
}

// 060A3F00: the set-up of actor R4: the parameter block 0609394C, then (the tail at 060A3F08) the scale
// 1.0 at +164.
SH2_ENTRY void st082_060A3F00(sh2_ctx *c) {
    c->r[0] = act::PARAMS;
    c->r[3] = PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[2] = 0x100u;
    vs_060A142C(c);
}

// 060A3F0E: action 23, the forward dash: GAME.BIN's mode 19 at 4.0, no height speed, +212 cleared.
SH2_ENTRY void st082_060A3F0E(sh2_ctx *c) {
    set(c, {.ret = 0x060A3F18u,
            .action = 23,
            .motion = 19,
            .fields = {{act::VX, 0x00040000u}, {act::VHEIGHT, 0}, {act::CARRY, 0}}});
}
// 060A3F44: action 24, the back hop: GAME.BIN's mode 21, 4.0 back and 3.0 up, falling back at 0.25;
// +212 as it was.
SH2_ENTRY void st082_060A3F44(sh2_ctx *c) {
    set(c, {.ret = 0x060A3F4Eu,
            .action = 24,
            .motion = 21,
            .fields = {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x00004000u}}});
}
// 060A3F7E: action 32, the idle move: the kind's mode 26 at 2.5, +212 cleared.
SH2_ENTRY void st082_060A3F7E(sh2_ctx *c) {
    set(c, {.ret = 0x060A3F88u,
            .action = 32,
            .motion = 26,
            .fields = {{act::VX, 0x00028000u}, {act::CARRY, 0}}});
}
// 060A3FB0: action 184 in GAME.BIN's mode 2, the actor put on its floor level, +212 cleared.
SH2_ENTRY void st082_060A3FB0(sh2_ctx *c) {
    set(c, {.ret = 0x060A3FBAu, .action = 184, .motion = 2, .floor = true, .fields = {{act::CARRY, 0}}});
}
// 060A3FE4: action 168: the kind's mode 27 at 3.5, landing flag 1; the facing from the pad.
SH2_ENTRY void st082_060A3FE4(sh2_ctx *c) {
    set(c, {.ret = 0x060A3FEEu,
            .carry = true,
            .action = 168,
            .motion = 27,
            .landing = 1,
            .fields = {{act::VX, 0x00038000u}}});
}
// 060A4054: action 171: the kind's mode 27 at 3.0, landing flag 1; the facing from the pad.
SH2_ENTRY void st082_060A4054(sh2_ctx *c) {
    set(c, {.ret = 0x060A405Eu,
            .carry = true,
            .action = 171,
            .motion = 27,
            .landing = 1,
            .fields = {{act::VX, 0x00030000u}}});
}
// 060A408C: action 169: the kind's mode 28 at 4.0 slowing by 0.25; the facing from the pad.
SH2_ENTRY void st082_060A408C(sh2_ctx *c) {
    set(c, {.ret = 0x060A4096u,
            .carry = true,
            .action = 169,
            .motion = 28,
            .fields = {{act::VX, 0x00040000u}, {act::AX, 0xFFFFC000u}}});
}
// 060A40CA: action 216, the long dash: +212 cleared first, then the kind's mode 29 at 8.0.
SH2_ENTRY void st082_060A40CA(sh2_ctx *c) {
    set(c, {.ret = 0x060A40D8u,
            .carry_first = true,
            .action = 216,
            .motion = 29,
            .fields = {{act::VX, 0x00080000u}}});
}
