// The stage kind's motion step (its modes 26 to 29, any other GAME.BIN's common step, then the action
// choice again on request) and its own modes 27 and 28. Modes 26 and 29, the end of 27 and the end of 28
// are the code other stages hold (s_stage_kind_input.cpp lists them). The return points of the calls are
// chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

void st011_0609AFD8(sh2_ctx *c);
void st062_0609B552(sh2_ctx *c);

// 06099CC8: the motion step of actor R4.
SH2_ENTRY void st251_06099CC8(sh2_ctx *c) {
    push_saves(c, st251::SAVES_060995CE);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st251::F_06099790; break;
    case 27: c->r[3] = st251::F_060997CE; break;
    case 28: c->r[3] = st251::F_06099804; break;
    case 29: c->r[3] = st251::F_06099898; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06099D0Cu);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_06099C40, 0x06099D1Au);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st251::SAVES_060995CE);
    RTS(c);
}

// 060997CE: motion mode 27 of actor R4: X moves in animation frame 1; action 18 once the animation has
// ended.
SH2_ENTRY void st251_060997CE(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 1) {
        const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    }
    st011_0609AFD8(c);
}

// 06099804: motion mode 28 of actor R4: the posture 0 up to frame 3; past it 1, and the speed runs on by
// the acceleration while positive (else held at 0); X moves; action 18 once the animation has ended.
SH2_ENTRY void st251_06099804(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + act::CROUCH, 0);
    if (rd8(a + act::FRAME) > 3) {
        wr8(a + act::CROUCH, 1);
        if ((int32_t)rd32(a + act::VX) <= 0) {
            c->r[0] = act::VX;
            c->r[5] = 0;
            st062_0609B552(c);
            return;
        }
        wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    }
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    st011_0609AFD8(c);
}
