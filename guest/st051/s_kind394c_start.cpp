// The action starters of the fighter kind of parameter block 0609394C: each resets the actor's action
// fields and speeds, writes the action, the motion mode, the crouch flag and its speeds. The three that
// carry the X speed into +212 first end by taking the facing from the held pad (GAME.BIN's facing
// service returns to the starter's caller); action 216 clears +212 before the reset and leaves through
// the kind's shared exit.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

void vs_06092A9C(sh2_ctx *c);

namespace {

struct field {
    uint32_t offset, value;
};

// Frame R14, PR; R14 = the actor. The calls return to ret, ret + 6 and (after the carry) ret + 12.
struct starter {
    uint32_t ret = 0;
    bool carry = false;        // game_0606C62E before the reset, the facing from the pad at the end
    bool carry_first = false;  // +212 = 0 before the reset, the exit through 06099EC8
    uint8_t action = 0, motion = 0, crouch = 0;
    bool floor = false;  // +128 = +120, written before the crouch flag
    std::initializer_list<field> fields{};
};

void start(sh2_ctx *c, const starter &s) {
    const sh2_saves &S = st051::SAVES_06099CDA;
    push_saves(c, S);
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
    wr8(a + act::CROUCH, s.crouch);
    for (const field &f : s.fields) wr32(a + f.offset, f.value);
    c->r[4] = a;
    if (s.carry_first) {
        // PR back, then the exit that pops R14 and returns.
        c->pr = pop(c);
        vs_06092A9C(c);
        return;
    }
    pop_saves(c, S);
    if (s.carry) {
        GJUMP(c, game::F_0606C66E);
        return;
    }
    RTS(c);
}

}  // namespace

// 06099CDA: action 23, the run: GAME.BIN's mode 19 at 4.0, no height speed, +212 cleared.
SH2_ENTRY void st051_06099CDA(sh2_ctx *c) {
    start(c, {.ret = 0x06099CE4u,
              .action = 23,
              .motion = 19,
              .fields = {{act::VX, 0x00040000u}, {act::VHEIGHT, 0}, {act::CARRY, 0}}});
}
// 06099D10: action 24, the back jump: GAME.BIN's mode 21, 4.0 back and 3.0 up, falling back at 0.25;
// +212 as it was.
SH2_ENTRY void st051_06099D10(sh2_ctx *c) {
    start(c, {.ret = 0x06099D1Au,
              .action = 24,
              .motion = 21,
              .fields = {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x00004000u}}});
}
// 06099D4A: action 32, the idle move: the kind's mode 26 at 2.5, +212 cleared.
SH2_ENTRY void st051_06099D4A(sh2_ctx *c) {
    start(c, {.ret = 0x06099D54u,
              .action = 32,
              .motion = 26,
              .fields = {{act::VX, 0x00028000u}, {act::CARRY, 0}}});
}
// 06099D7C: action 184 in GAME.BIN's mode 2, the actor put on its floor level, +212 cleared.
SH2_ENTRY void st051_06099D7C(sh2_ctx *c) {
    start(c, {.ret = 0x06099D86u, .action = 184, .motion = 2, .floor = true, .fields = {{act::CARRY, 0}}});
}
// 06099DB0: action 168: the kind's mode 27 at 3.5, crouched; the facing from the pad.
SH2_ENTRY void st051_06099DB0(sh2_ctx *c) {
    start(c, {.ret = 0x06099DBAu,
              .carry = true,
              .action = 168,
              .motion = 27,
              .crouch = 1,
              .fields = {{act::VX, 0x00038000u}}});
}
// 06099E20: action 171: the kind's mode 27 at 3.0, crouched; the facing from the pad.
SH2_ENTRY void st051_06099E20(sh2_ctx *c) {
    start(c, {.ret = 0x06099E2Au,
              .carry = true,
              .action = 171,
              .motion = 27,
              .crouch = 1,
              .fields = {{act::VX, 0x00030000u}}});
}
// 06099E58: action 169: the kind's mode 28 at 4.0 slowing by 0.25; the facing from the pad.
SH2_ENTRY void st051_06099E58(sh2_ctx *c) {
    start(c, {.ret = 0x06099E62u,
              .carry = true,
              .action = 169,
              .motion = 28,
              .fields = {{act::VX, 0x00040000u}, {act::AX, 0xFFFFC000u}}});
}
// 06099E96: action 216, the long dash: +212 cleared first, then the kind's mode 29 at 8.0.
SH2_ENTRY void st051_06099E96(sh2_ctx *c) {
    start(c, {.ret = 0x06099EA4u,
              .carry_first = true,
              .action = 216,
              .motion = 29,
              .fields = {{act::VX, 0x00080000u}}});
}
