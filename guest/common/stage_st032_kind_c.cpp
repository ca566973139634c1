// Pieces of ST032.BIN's third kind that other stage overlays hold with the same code, each under its
// model's name: the ends of two action starters, the guard choice of the movement input and the
// freeing exit of the computer control. Every holder enters them through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves STARTER{14, SH2_PR};
constexpr sh2_saves MOVEMENT{14};
constexpr sh2_saves CONTROL_PAST_PR{14, 13, 12, 11, 10, 9, 8};

}  // namespace

// 060A1DA4: the end of the action-23 starter, R14 = the actor, R4 = 0: not crouched, X speed 4.0, no
// height speed, no carried speed; PR and R14 popped, return.
void st032_060A1DA4(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::CROUCH, c->r[4]);
    wr32(a + act::VX, 0x00040000u);
    wr32(a + act::VHEIGHT, c->r[4]);
    wr32(a + act::CARRY, c->r[4]);
    pop_saves(c, STARTER);
    RTS(c);
}

// 060A1E3A: the end of the action-11 starter, R14 = the actor, R3 = the action: motion mode 2, not
// crouched, no carried speed; PR and R14 popped, return.
void st032_060A1E3A(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, c->r[3]);
    wr8(a + act::MOTION, 2);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, STARTER);
    RTS(c);
}

// 060A217C: the guard choice of a movement input, R4 = the actor, R14 pushed and holding held & 0x20,
// T = 1 when the jump bit 0x10 is not held: guard 42 with the jump bit, 44 with 0x20, else 40; R14
// popped, a tail jump.
void st032_060A217C(sh2_ctx *c) {
    const uint32_t to = !c->t ? game::F_0606AE20 : c->r[14] != 0 ? game::F_0606AE7C : game::F_0606ADC4;
    pop_saves(c, MOVEMENT);
    GJUMP(c, to);
}

// 060A2BE2: a control task's freeing exit, PR already popped, R13 = the control record: R8 to R14
// popped and a jump to the kernel's free routine with R4 = the record.
void st032_060A2BE2(sh2_ctx *c) {
    c->r[4] = c->r[13];
    pop_saves(c, CONTROL_PAST_PR);
    GJUMP(c, k0::F_060093FA);
}
