// The second stage kind's motion modes 27, the airborne shot (a ballistic path with one effect object
// on the first tick of each of the steps 1 to 4, landing on the floor), the motion step that picks the
// kind's own modes, and the reaction step.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;
constexpr uint32_t REGEN = 250, REGEN_MAX = 252;  // s16 regenerating gauge and its maximum

// The landing test and the exit of the shot.
void shot_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    c->r[4] = a;
    const bool landed = (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
    pop_saves(c, st013::SAVES_0609CACE);
    if (landed) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}

}  // namespace

// 0609CACE: motion mode 27 of actor R4 (R14 = the actor).
SH2_ENTRY void st013_0609CACE(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609CACE);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14];
        const uint32_t vx = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        wr32(D + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(D + off, 0);
        wr16(D + 42, rd16(a + act::SCALE));
        wr8(D + 52, 0xFF);
        wr16(D + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(D + 55, rd8(a + act::FACING));
        wr16(D + 46, rd16(a + act::DEPTH_BIAS));
        const uint32_t step = rd8(a + act::FRAME);
        if (step < 1 || step > 4 || rd16(a + act::FRAME_TIMER) != 0) {
            shot_end(c);
            return;
        }
        c->macl = (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(D + 4, rd32(a + act::X) - (c->macl << 13));
        wr32(D + 8, rd32(a + act::HEIGHT) - ((uint32_t)rds16(a + act::SCALE_Y) << 13));
        wr16(D + 44, 0x140);
    }
    c->r[4] = D;
    GCALL(c, st013::F_0609DD68, 0x0609CB9Eu);
    shot_end(c);
}

// 0609D634: the kind's motion step: its own modes 17 and 26 to 28, GAME.BIN's common step for the rest,
// then the move-input check again when the actor asks for it.
SH2_ENTRY void st013_0609D634(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609D634);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: GCALL(c, st013::F_0609C224, 0x0609D654u); break;
    case 26: GCALL(c, st013::F_0609C540, 0x0609D65Cu); break;
    case 27: GCALL(c, st013::F_0609CACE, 0x0609D664u); break;
    case 28: GCALL(c, st013::F_0609CBD8, 0x0609D66Cu); break;
    default: GCALL(c, game::F_0606943C, 0x0609D674u); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st013::F_0609D5BC, 0x0609D686u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st013::SAVES_0609D634);
    RTS(c);
}

namespace {

// The reaction itself (R0 = 275 for the pending reaction), as a tail call.
void reaction_tail(sh2_ctx *c) {
    const uint32_t reaction = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    pop_saves(c, st013::SAVES_0609D634);
    GJUMP(c, reaction == 184 ? st013::F_0609C15A : game::F_06069540);
}

}  // namespace

// 0609D696: the kind's reaction step: the regenerating gauge kept full, a held-back action cancelled
// into action 192 by a new 0x0004, then the pending reaction (184 the kind's own). 0609D6D2: from the
// reaction on (R0 = 275).
SH2_ENTRY void st013_0609D696(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609D634);
    c->r[14] = c->r[4];
    wr16(c->r[14] + REGEN_MAX, 9999);
    wr16(c->r[14] + REGEN, 9999);
    {
        const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 &&
            (rd16(a + act::PRESSED) & 0x0004u)) {
            c->r[4] = a;
            GCALL(c, game::F_0606B144, 0x0609D6D0u);
        }
    }
    c->r[0] = act::REACTION;
    reaction_tail(c);
}
SH2_ENTRY void st013_0609D6D2(sh2_ctx *c) {
    reaction_tail(c);
}
