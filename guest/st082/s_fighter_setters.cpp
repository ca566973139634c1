// The stage's own action setters, each restarting the actor's action (the carrying ones keep a small X
// speed in +212 first and end by taking the facing from the held pad), and the set-up of the fighter
// kind with two extra commands: its parameter block and scale 1.0. That kind's starters are ST051.BIN's
// kind of block 0609394C, held 0xA234 higher (guest/common/stage_held_kind394c.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

// 060A3F08: the set-up's tail: the halfword R2 at R4 + R0 - 44.
SH2_SAME(0x060A3F08, vs_060A142C)
// Kind set-ups of another stage's code (+208 = a parameter block, +164 = 0x0100; 060A3C46 also copies X
// and the height to +216 and +224), and the empty routine 060A398C between the transforming kind's
// motion step and 060A3990.
SH2_SAME(0x060A363C, st032_060A460C)
SH2_SAME(0x060A364A, st032_060A461A)
SH2_SAME(0x060A398C, m_0krnl_0600440E)
SH2_SAME(0x060A3990, st032_060A4960)
SH2_SAME(0x060A3C46, st032_060A4C16)

namespace {

constexpr uint32_t PARAMS = 0x0609394Cu;  // GAME.BIN data: the kind's parameter block

// ---- Setters. Frame R14, PR; R14 = the actor: the action fields and the speeds reset through GAME.BIN
// (returning to ret and ret + 6), then the action, the motion mode, the landing flag 0 and +212 = 0.
void set(sh2_ctx *c, uint32_t ret, uint8_t action, uint8_t motion) {
    push_saves(c, st082::SAVES_060A3658);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 6);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, motion);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    c->r[4] = a;
    pop_saves(c, st082::SAVES_060A3658);
    RTS(c);
}

}  // namespace

// 060A3658: action 68 in the transforming kind's motion mode 26, +212 cleared.
SH2_ENTRY void st082_060A3658(sh2_ctx *c) {
    set(c, 0x060A3662u, 68, 26);
}
// 060A399E: action 114 in GAME.BIN's mode 17 (the stationary kind's destruction), +212 cleared.
SH2_ENTRY void st082_060A399E(sh2_ctx *c) {
    set(c, 0x060A39A8u, 114, 17);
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
