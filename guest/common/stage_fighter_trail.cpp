// A fighter kind's motion mode 30, the afterimage trail, that several stages hold at their own addresses
// (at = the routine's start; the returns of its two calls lie 0x38 and 0xA6 past it, the counter's store
// 0xAC): every third frame an afterimage object of the actor's picture where it stands, then the straight
// move by its velocities; at the animation's end falling above the floor, else standing. Frame: R14, then
// PR; R14 = the actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr sh2_saves SAVES{14, SH2_PR};
}  // namespace

void stage_fighter_trail_step(sh2_ctx *c);

// From the start (R4 = the actor), or with `last_fields` from the afterimage's last fields (the frame
// pushed, R4 = the description record, R1 = the facing sign-extended).
void stage_fighter_trail(sh2_ctx *c, uint32_t at, bool last_fields) {
    constexpr uint32_t Q = game::SPAWN_REQUEST;
    if (last_fields) goto last_fields;
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        const uint32_t to = (int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)
                                ? game::F_0606AD8C
                                : game::F_0606AA00;
        pop_saves(c, SAVES);
        GJUMP(c, to);
    }
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B7A4, at + 0x38u);
    if (c->r[0] == 0) {
        wr32(Q + 4, rd32(c->r[14] + act::X));
        wr32(Q + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(Q + 12, rd32(c->r[14] + act::DEPTH));
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(Q + o, 0);
        wr16(Q + 42, rd16(c->r[14] + act::SCALE));
        wr16(Q + 48, 8);
        wr8(Q + 52, rd8(c->r[14] + act::ACTION));
        wr8(Q + 53, rd8(c->r[14] + act::FRAME));
        wr8(Q + 54, 59);
        wr16(Q + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
        c->r[4] = Q;
        c->r[1] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
    last_fields:
        wr8(c->r[4] + 55, c->r[1]);
        wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
        wr32(c->r[4] + 0, c->r[14]);
        GCALL(c, game::F_060782CC, at + 0xA6u);
    }
    c->r[3] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER) + 1u;
    c->r[0] = act::MODE_TIMER;
    stage_fighter_trail_step(c);
}

// From the counter's store (the frame pushed, R14 = the actor, R0 = 180, R3 = the new counter): the
// straight move, then the return.
void stage_fighter_trail_step(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr16(a + c->r[0], c->r[3]);
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    pop_saves(c, SAVES);
    RTS(c);
}
