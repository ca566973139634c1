// Two of fighter B's motion routines that place objects on chosen animation ticks and stand the fighter
// up at the animation's end (a tail jump, nothing else on that tick): the pairs of the stage's own
// effect objects on the first tick of frames 4, 6, 8 and 10 (060A2F16), and the two GAME.BIN objects of
// frame 1's first tick at one point before the fighter (060A3056). Each keeps the spawn description and
// the fighter in R13 and R14 under a frame of R14, R13 and PR.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// s * v: the facing's sign (2 * facing - 1) times the signed halfword at `factor` of fighter `f`.
uint32_t sided(uint32_t f, uint32_t factor) {
    return (2 * (uint32_t)(int32_t)rds8(f + act::FACING) - 1) * (uint32_t)(int32_t)rds16(f + factor);
}

void zero_motion(uint32_t v) {
    wr32(SPAWN + 36, v);
    wr32(SPAWN + 32, v);
    wr32(SPAWN + 28, v);
    wr32(SPAWN + 24, v);
    wr32(SPAWN + 20, v);
    wr32(SPAWN + 16, v);
}

}  // namespace

// 060A2F16: the pairs of actor R4. 060A2FBA: the tick test of a pair's frame (R3 the tick counter,
// R13 the description, R14 the fighter, the frame pushed).
SH2_INNER(st271_fighter_b_pairs, st271::F_060A2F16, st271::F_060A2FBA)
void st271_fighter_b_pairs(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st271::SAVES_060A2F16;
    if (entry == st271::F_060A2FBA) goto tick;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    {
        const uint32_t f = c->r[14];
        wr32(SPAWN + 12, rd32(f + act::DEPTH));
        zero_motion(0);
        wr16(SPAWN + 42, rd16(f + act::SCALE));
        wr8(SPAWN + 52, 0xFE);
        wr16(SPAWN + 50, (rd16(f + act::BASE_COLOUR) + 16) | 0x1800u);
        wr8(SPAWN + 55, rd8(f + act::FACING));
        wr16(SPAWN + 46, rd16(f + act::DEPTH_BIAS));
        wr32(SPAWN + 0, f);
        const uint32_t frame = rd8(f + act::FRAME);
        if (frame != 4 && frame != 6 && frame != 8 && frame != 10) {
            pop_saves(c, S);
            RTS(c);
            return;
        }
        c->r[3] = (uint32_t)(int32_t)rds16(f + act::FRAME_TIMER);
    }
tick:
    if (c->r[3] != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    {
        const uint32_t f = c->r[14];
        wr32(SPAWN + 4, rd32(f + act::X) - sided(f, act::SCALE_X) * 6144);
        wr32(SPAWN + 8, rd32(f + act::HEIGHT) - (uint32_t)(int32_t)rds16(f + act::SCALE_Y) * 0x3C00);
        wr16(SPAWN + 44, 255);
    }
    c->r[4] = c->r[13];
    GCALL(c, st271::F_060A5AB2, 0x060A3012u);
    {
        const uint32_t f = c->r[14];
        wr32(SPAWN + 4, rd32(f + act::X) - sided(f, act::SCALE_X) * 12288);
        wr32(SPAWN + 8, rd32(f + act::HEIGHT) - (uint32_t)(int32_t)rds16(f + act::SCALE_Y) * 0x3E00);
        wr16(SPAWN + 44, 255);
    }
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, st271::F_060A5AB2);
}

// 060A3056: the two objects of actor R4. 060A30C8: the record from +8 on (R13 the fighter, R14 the
// description, R3 the fighter's scale, signed, R4 = 0, R0 = 164, the frame pushed).
SH2_INNER(st271_fighter_b_twin_objects, st271::F_060A3056, st271::F_060A30C8)
void st271_fighter_b_twin_objects(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st271::SAVES_060A3056;
    if (entry == st271::F_060A30C8) goto rest;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = SPAWN;
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    wr32(SPAWN + 4, rd32(c->r[13] + act::X) - sided(c->r[13], act::SCALE) * 0x3800);
    c->r[0] = act::SCALE;
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[13] + c->r[0]);
    c->r[4] = 0;
rest : {
    const uint32_t f = c->r[13];
    c->macl = c->r[3] * 0x4400;
    wr32(SPAWN + 8, rd32(f + act::HEIGHT) - c->macl);
    wr32(SPAWN + 12, rd32(f + act::DEPTH));
    zero_motion(c->r[4]);
    wr16(SPAWN + 42, c->r[3]);
    wr8(SPAWN + 52, 17);
    wr8(SPAWN + 54, c->r[4]);
    wr16(SPAWN + 50, 0x1850);
    wr8(SPAWN + 55, rd8(f + act::FACING));
    wr16(SPAWN + 46, rd16(f + act::DEPTH_BIAS) - 1);
}
    c->r[4] = c->r[14];
    GCALL(c, game::F_06077FFC, 0x060A3130u);
    wr8(SPAWN + 52, 5);
    wr16(SPAWN + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_060780CA);
}
