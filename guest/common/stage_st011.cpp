// Routines of ST011.BIN that many stage overlays hold at their own addresses with the same code: the
// stage character's set-up hook and motion modes. They reach only GAME.BIN (at its own addresses) and
// the actor, so every holder lists its copy with an SH2_SAME row to the body named here.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

namespace {

// X along the facing: + the X speed when the facing is 0, - for any other facing value.
void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// The end test of the motion modes: the animation has ended (the signed end byte is 1): the starter.
void end_test(sh2_ctx *c, uint32_t starter) {
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, starter);
    RTS(c);
}

}  // namespace

// 0609ACF4: the set-up hook of the stage character: its parameter block and a scale of 1.0.
void st011_0609ACF4(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, stg::PARAMS_0609358C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609AF40: motion mode 26: X moves on the animation frames 4 to 7; standing once the animation ends.
void st011_0609AF40(sh2_ctx *c) {
    const uint32_t frame = rd8(c->r[4] + act::FRAME);
    if (frame > 3 && frame < 8) x_step(c->r[4]);
    end_test(c, stg::F_0606AA00);
}

// 0609AFD8: the end of motion mode 27 (and of other modes): action 18 once the animation ends.
void st011_0609AFD8(sh2_ctx *c) {
    end_test(c, stg::F_0606AA36);
}

// 0609B04C: motion mode 29: X moves on the animation frames 1 and 2; standing once the animation ends.
void st011_0609B04C(sh2_ctx *c) {
    const uint32_t frame = rd8(c->r[4] + act::FRAME);
    if (frame == 1 || frame == 2) x_step(c->r[4]);
    end_test(c, stg::F_0606AA00);
}

// 0609AD60: the end of the action-24 starter (R14 = the actor, R0 = 136, the X speed's offset): the
// vertical speed -3.0 and the vertical acceleration 0.25, then the frame of R14 and PR popped.
void st011_0609AD60(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr32(c->r[14] + c->r[0] + 4u, 0xFFFD0000u);
    wr32(c->r[14] + c->r[0] + 16u, 0x4000u);
    pop_saves(c, SAVES);
    RTS(c);
}
