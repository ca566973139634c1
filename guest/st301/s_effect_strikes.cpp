// The stage kind's strikes with effect objects: the two paired strikes (two of the stage's own effect
// objects playing action 254 of the actor's animation on the first tick of their frames), the effect
// pair in front (actions 17 and 5) and the throw of an object in front.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// p = (2 x facing - 1) x the scaled width, a 16 x 16 signed product.
uint32_t side_of(uint32_t a) {
    return (uint32_t)((2 * (int32_t)rd8(a + act::FACING) - 1) * (int32_t)rds16(a + act::SCALE_X));
}
uint32_t height_by(uint32_t a, int32_t k) {
    return rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * k);
}

// The paired strikes' common fields of the spawn request (R13), R14 = the actor.
void strike_fields(sh2_ctx *c) {
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(q + o, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 52, 254);
    wr16(q + 50, (rd16(a + 162) + 16) | 0x1800u);
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    wr32(q + 0, a);
}

bool strikes_on(uint32_t frame, uint32_t first) {
    return frame == first || frame == first + 2 || frame == first + 4 || frame == first + 6;
}

// The point P in front of the actor by its scale: two signed products, the first taken as a halfword.
uint32_t front_point(uint32_t a) {
    const int32_t p = (int16_t)((2 * (int32_t)rd8(a + act::FACING) - 1) * (int32_t)rds16(a + act::SCALE));
    return rd32(a + act::X) - (uint32_t)(p * 0x3800);
}

}  // namespace

SH2_SAME(0x0609AD60, vs_0609A572)  // R14 popped, on into the routine at R3

// 0609AC2E: the first paired strike, R4 = the actor: frames 4, 6, 8 and 10, both points in front; the
// standing action at the end. R14 = the actor, R13 = the spawn request. 0609AD0C: the first point's
// height from R1, both effect objects and the end through 0609AD60.
SH2_INNER(st301_strike_a, st301::F_0609AC2E, st301::F_0609AD0C)
void st301_strike_a(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609AD0C) goto height;
    push_saves(c, st301::SAVES_0609AC2E);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609AC2E);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    strike_fields(c);
    if (!strikes_on(rd8(c->r[14] + act::FRAME), 4) || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st301::SAVES_0609AC2E);
        RTS(c);
        return;
    }
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - 3u * (side_of(c->r[14]) << 11));
    c->r[1] = height_by(c->r[14], 0x3C00);
height:
    wr32(c->r[13] + 8, c->r[1]);
    wr16(c->r[13] + 44, 255);
    GCALL_ARGS(c, st301::F_0609D7CA, 0x0609AD22u, c->r[13]);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - 3u * (side_of(c->r[14]) << 12));
    wr32(c->r[13] + 8, height_by(c->r[14], 0x3E00));
    wr16(c->r[13] + 44, 255);
    c->r[4] = c->r[13];
    c->r[3] = st301::F_0609D7CA;
    c->pr = pop(c);
    c->r[13] = pop(c);
    GJUMP(c, st301::F_0609AD60);
}

// 0609AF7A: the second paired strike, R4 = the actor: frames 2, 4, 6 and 8, a point behind and one in
// front; action 18 at the end. 0609AFD8: from the common fields on (R14 = the actor); 0609B03E: from the
// frame test (R3 = the frame timer).
SH2_INNER(st301_strike_b, st301::F_0609AF7A, st301::F_0609AFD8, st301::F_0609B03E)
void st301_strike_b(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609AFD8) goto fields;
    if (entry == st301::F_0609B03E) goto frame_test;
    push_saves(c, st301::SAVES_0609AF7A);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609AF7A);
        GJUMP(c, game::F_0606AA36);
        return;
    }
fields:
    c->r[13] = SPAWN;
    strike_fields(c);
    c->r[3] = rd16(c->r[14] + act::FRAME_TIMER);
frame_test:
    if (!strikes_on(rd8(c->r[14] + act::FRAME), 2) || (c->r[3] & 0xFFFFu) != 0) {
        pop_saves(c, st301::SAVES_0609AF7A);
        RTS(c);
        return;
    }
    c->r[13] = SPAWN;
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + (side_of(c->r[14]) << 10));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - 3u * ((uint32_t)rds16(c->r[14] + act::SCALE_Y) << 11));
    wr16(c->r[13] + 44, 255);
    GCALL_ARGS(c, st301::F_0609D7CA, 0x0609B0A4u, c->r[13]);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - 3u * (side_of(c->r[14]) << 11));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - 3u * ((uint32_t)rds16(c->r[14] + act::SCALE_Y) << 11));
    wr16(c->r[13] + 44, 255);
    c->r[4] = c->r[13];
    pop_saves(c, st301::SAVES_0609AF7A);
    GJUMP(c, st301::F_0609D7CA);
}

// 0609AD6E: the effect pair, R4 = the actor: on the first tick of frame 1 actions 17 and 5 at one point
// in front, the first one drawn below; the standing action at the end.
SH2_ENTRY void st301_0609AD6E(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609AD6E);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609AD6E);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st301::SAVES_0609AD6E);
        RTS(c);
        return;
    }
    {
        const uint32_t a = c->r[14], q = c->r[13];
        const uint32_t s = rds16(a + act::SCALE);
        wr32(q + 4, front_point(a));
        wr32(q + 8, rd32(a + act::HEIGHT) - (((s << 4) + s) << 10));
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 16; o <= 36; o += 4) wr32(q + o, 0);
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 52, 17);
        wr8(q + 54, 0);
        wr16(q + 50, 0x1850);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
    }
    GCALL_ARGS(c, game::F_06077FFC, 0x0609AE36u, c->r[13]);
    wr8(c->r[13] + 52, 5);
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[4] = c->r[13];
    pop_saves(c, st301::SAVES_0609AD6E);
    GJUMP(c, game::F_060780CA);
}

// 0609AE70: the throw, R4 = the actor: on the first tick of frame 4 an object from the point in front at
// 8.0 along the facing; action 18 at the end. R14 = the actor, R13 = the object.
SH2_ENTRY void st301_0609AE70(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609AE70);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 4) goto end;
    GNEW_TASK(c, 320u, 176u, 528u, game::LINE_SHOT_HANDLER, 0x0609AE86u, 0x0609AE94u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto end;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609AEA0u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609AEAAu, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609AEB4u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609AEBEu, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609AEC8u, c->r[13] + act::STATUS_OBJ);
    {
        const uint32_t o = c->r[13], a = c->r[14];
        wr8(o + act::KIND, 0);
        wr8(o + act::ACTION, 66);
        wr8(o + act::MOTION, 0);
        wr16(o + act::COLOUR, 0x1850);
        wr32(o + act::X, front_point(a));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, 0x00080000u);
        wr8(o + act::FRAME_LEN, 3);
        wr16(o + 182, 64);
        wr16(o + act::SCALE, (uint32_t)rds16(a + act::SCALE) * 2u);
        wr32(o + 156, 0);
        wr32(o + act::AHEIGHT, 0);
        wr32(o + act::AX, 0);
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::VHEIGHT, 0);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + 261, rd8(a + 261));
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609AF4Eu, c->r[14], c->r[13]);
end:
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609AE70);
        GJUMP(c, game::F_0606AA36);
        return;
    }
    pop_saves(c, st301::SAVES_0609AE70);
    RTS(c);
}
