// The special actor kind's simplest motion cases: the lane change's motion (the code other stages
// hold), the recovery into GAME.BIN's action 114 and the gauge charge.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/special.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

// 0609F14A: the lane change's motion: standing at the animation's end, the depth from the target on
// frame 3's first tick.
SH2_SAME(0x0609F14A, st043_060A03B6)

namespace {
const sh2_saves &S = st082::SAVES_0609F194;
}  // namespace

// 0609F194: the recovery: at the end of the animation action 114 in GAME.BIN's mode 17, speeds cleared.
SH2_ENTRY void st082_0609F194(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        GCALL(c, game::F_0606C5F0, 0x0609F1A8u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609F1AEu);
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 114);
        wr8(a + act::MOTION, 17);
        wr8(a + act::CROUCH, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609F508: the gauge charge: the points rise by a 256th of the maximum (truncated toward zero; an
// increase of 0 becomes 1) every frame, never past the maximum. At the animation's end standing, with
// the movement, command and special-command checks selected and run again this frame; on the
// animation's first tick the charge effect requested from the actor.
SH2_ENTRY void st082_0609F508(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    int32_t inc = (int32_t)rds16(a + act::GAUGE_MAX) / 256;
    if (inc == 0) inc = 1;
    wr16(a + act::GAUGE, rd16(a + act::GAUGE) + (uint32_t)inc);
    if ((int32_t)rds16(a + act::GAUGE) > (int32_t)rds16(a + act::GAUGE_MAX))
        wr16(a + act::GAUGE, rd16(a + act::GAUGE_MAX));
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        GCALL(c, game::F_0606AA00, 0x0609F544u);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    if (sp_at(a, 0, 0)) {
        const uint32_t s = game::SPAWN_REQUEST;
        wr32(s + 4, rd32(a + act::X));
        wr32(s + 8, rd32(a + act::HEIGHT));
        wr32(s + 12, rd32(a + act::DEPTH));
        for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(s + off, 0);
        wr16(s + 42, rd16(a + act::SCALE));
        wr8(s + 52, 255);
        wr16(s + 50, (rd16(a + act::COLOUR) + 16u) | 0x1800u);
        wr8(s + 55, rd8(a + act::FACING));
        wr16(s + 44, 0);
        wr16(s + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        pop_saves(c, S);
        c->r[4] = s;
        c->r[5] = 0;
        GJUMP(c, st082::F_060A354C);
        return;
    }
    pop_saves(c, S);
    RTS(c);
}
