// Routines of ST043.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t FIGHTER_B_PARAMS = 0x06093A4Cu;  // GAME.BIN's parameter block of the second fighter kind
}  // namespace

// 0609FDF4: the second fighter kind's set-up: its parameter block and unit scale (a leaf; R0, R2 and R3
// as the guest leaves them).
void st043_0609FDF4(sh2_ctx *c) {
    c->r[3] = FIGHTER_B_PARAMS;
    c->r[0] = act::SCALE;
    c->r[2] = 0x0100;
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    wr16(c->r[4] + c->r[0], (uint16_t)c->r[2]);
    RTS(c);
}

// 060A03B6: the depth-lane change's motion (a leaf): at the end of the animation on to standing; on
// frame 3's first tick the depth jumps to the target lane.
void st043_060A03B6(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, stg::F_0606AA00);
    if (rd8(a + act::FRAME) == 3 && rd16(a + act::FRAME_TIMER) == 0)
        wr32(a + act::DEPTH, rd32(a + act::MOTION_WORD));
    RTS(c);
}

// 060A5DE8: the tail of a motion step: the re-run flag of the actor in R14 = the low byte of R3,
// then PR and R14 popped (PR on top) and the return.
void st043_060A5DE8(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr8(c->r[14] + act::RERUN, c->r[3]);
    pop_saves(c, SAVES);
    RTS(c);
}

// 060A65B8: a kind set-up's tail: the parameter block R3 into actor R4 + R0 (+208) and scale 1.0 into
// R4 + R0 - 44 (+164); R0 = 164 on return.
void st043_060A65B8(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], 0x0100);
    RTS(c);
}

// 060A730A: a control routine's common tail: PR already popped, R8 to R14 popped (R8 on top) and on to
// the routine in R2 (R4 its argument).
void st043_060A730A(sh2_ctx *c) {
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    GJUMP(c, c->r[2]);
}
