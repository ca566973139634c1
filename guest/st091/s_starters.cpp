// Action starters of the pad-driven kind of per-frame case 552: each restarts the actor's action (the
// carrying ones first keep the X speed in +212 and end by taking the facing from the held pad) and
// gives the action byte, the motion mode, the landing flag and the first speeds.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

// 0609D6D2: the back hop's last step: pops R14 and returns.
SH2_SAME(0x0609D6D2, vs_06092A9C)

namespace {

const sh2_saves &S = st091::SAVES_0609D666;

struct field {
    uint32_t offset, value;
};

// Frame R14, PR; R14 = the actor. The calls return to ret, ret + 6 and (after the carry) ret + 12.
struct starter {
    uint32_t ret = 0;
    bool carry = false;        // game_0606C62E before the reset, the facing from the pad at the end
    bool carry_first = false;  // +212 = 0 before the reset
    uint8_t action = 0, motion = 0, landing = 0;
    std::initializer_list<field> fields{};
};

// From the speed clear on (R14 = the actor): the action, the mode, the flag and the speeds.
void finish(sh2_ctx *c, const starter &s, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, s.action);
    wr8(a + act::MOTION, s.motion);
    wr8(a + act::CROUCH, s.landing);
    for (const field &f : s.fields) wr32(a + f.offset, f.value);
    c->r[4] = a;
    pop_saves(c, S);
    if (s.carry) {
        GJUMP(c, game::F_0606C66E);
        return;
    }
    RTS(c);
}

void start(sh2_ctx *c, const starter &s) {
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
    finish(c, s, ret + 6);
}

// Action 168, started at 0609D708 and continued at 0609D718.
const starter ACTION_168{.ret = 0x0609D712u,
                         .carry = true,
                         .action = 168,
                         .motion = 27,
                         .landing = 1,
                         .fields = {{act::VX, 0x00038000u}}};

}  // namespace

// 0609D666: action 23, the forward dash: GAME.BIN's mode 20 at 4.0, no height speed, +212 cleared.
SH2_ENTRY void st091_0609D666(sh2_ctx *c) {
    start(c, {.ret = 0x0609D670u,
              .action = 23,
              .motion = 20,
              .fields = {{act::VX, 0x00040000u}, {act::VHEIGHT, 0}, {act::CARRY, 0}}});
}
// 0609D69C: action 24, the back hop: GAME.BIN's mode 21, 4.0 back and 3.0 up, falling back at 0.25;
// +212 as it was (PR popped here, R14 in 0609D6D2).
SH2_ENTRY void st091_0609D69C(sh2_ctx *c) {
    start(c, {.ret = 0x0609D6A6u,
              .action = 24,
              .motion = 21,
              .fields = {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x00004000u}}});
}
// 0609D6D6: action 32, the idle move: the kind's mode 26 at 2.5, +212 cleared.
SH2_ENTRY void st091_0609D6D6(sh2_ctx *c) {
    start(c, {.ret = 0x0609D6E0u,
              .action = 32,
              .motion = 26,
              .fields = {{act::VX, 0x00028000u}, {act::CARRY, 0}}});
}
// 0609D708: action 168: the kind's mode 27 at 3.5, landing flag 1; the facing from the pad.
SH2_ENTRY void st091_0609D708(sh2_ctx *c) {
    start(c, ACTION_168);
}
// 0609D718: past the reset (R14 = the actor, the frame pushed): the speed clear and the writes.
SH2_ENTRY void st091_0609D718(sh2_ctx *c) {
    finish(c, ACTION_168, 0x0609D71Eu);
}
// 0609D740: action 171: the kind's mode 27 at 3.0, landing flag 1; the facing from the pad.
SH2_ENTRY void st091_0609D740(sh2_ctx *c) {
    start(c, {.ret = 0x0609D74Au,
              .carry = true,
              .action = 171,
              .motion = 27,
              .landing = 1,
              .fields = {{act::VX, 0x00030000u}}});
}
// 0609D7B4: action 169: the kind's mode 28 at 4.0 slowing by 0.25; the facing from the pad.
SH2_ENTRY void st091_0609D7B4(sh2_ctx *c) {
    start(c, {.ret = 0x0609D7BEu,
              .carry = true,
              .action = 169,
              .motion = 28,
              .fields = {{act::VX, 0x00040000u}, {act::AX, 0xFFFFC000u}}});
}
// 0609D7F2: action 216, the long dash: +212 cleared first, then the kind's mode 29 at 8.0.
SH2_ENTRY void st091_0609D7F2(sh2_ctx *c) {
    start(c, {.ret = 0x0609D800u,
              .carry_first = true,
              .action = 216,
              .motion = 29,
              .fields = {{act::VX, 0x00080000u}}});
}
