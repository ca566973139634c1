// Two of fighter B's motion routines that set one large GAME.BIN object on a chosen tick and end with
// the fighter's standing (or exhausted) action: the strike object (060A3C32) on the first tick of frame
// 4 at 64.0, 192.0 or 320.0 before the fighter by the selector in +148, and the rising column
// (060A3DD8): 16 beam segments every tick of frame 1, their half-height in +152 grown and shrunk by the
// tick, and on tick 16 the falling object 512.0 above the fighter.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/large_child.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EFFECT = game::EFFECT_REQUEST;

uint32_t sign_of(uint32_t f) {
    return 2 * (uint32_t)(int32_t)rds8(f + act::FACING) - 1;
}

void clear_motion(uint32_t o) {
    wr32(o + act::MOTION_WORD, 0);
    wr32(o + act::AHEIGHT, 0);
    wr32(o + act::AX, 0);
    wr32(o + act::VDEPTH, 0);
    wr32(o + act::VHEIGHT, 0);
    wr32(o + act::VX, 0);
}

}  // namespace

// 060A3C32: the strike object of actor R4 (from fighter B's motion table). A selector other than 0, 1
// and 2 leaves the object's X as the records held it. 060A3CDC: the object's placing on (R13 the
// fighter, R14 the object, R4 = 0, R1 = the selector).
SH2_INNER(st271_fighter_b_strike, st271::F_060A3C32, 0x060A3CDCu)
void st271_fighter_b_strike(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st271::SAVES_060A3C32;
    if (entry == 0x060A3CDCu) goto place;
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    ST271_NEW_LARGE_OBJECT(14, game::F_0607B5EA, 0x060A3C60u);
    if (c->r[14] == 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    {
        const uint32_t o = c->r[14], f = c->r[13];
        wr8(o + act::KIND, 3);
        wr8(o + act::ACTION, 0xFD);
        wr8(o + act::MOTION, 0);
        wr16(o + act::COLOUR, rd16(f + act::BASE_COLOUR));
        c->r[4] = 0;
        c->r[1] = rd32(f + act::AX);
    }
place : {
    const uint32_t o = c->r[14], f = c->r[13];
    if (c->r[1] == 0) wr32(o + act::X, rd32(f + act::X) - sign_of(f) * 0x00400000u);
    if (c->r[1] == 1) wr32(o + act::X, rd32(f + act::X) - sign_of(f) * 0x00C00000u);
    if (c->r[1] == 2) wr32(o + act::X, rd32(f + act::X) - sign_of(f) * 0x01400000u);
    wr32(o + act::HEIGHT, rd32(f + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(f + act::DEPTH));
    clear_motion(o);
    wr8(o + act::FACING, rd8(f + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(f + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, rd16(f + act::SCALE));
    wr8(o + act::BIT, rd8(f + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(f + act::SAVED_SIDE));
    wr32(o + obj::PARENT, f);
}
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
}

// 060A3DD8: the rising column of actor R4 (from fighter B's motion table). The frame keeps the fighter
// in R14, the request in R13, the beam routine in R8, the pattern, the base offset and the segment step
// in R9 to R11, the step offset in R12, and the segment count in a word on the stack. 060A3F08: the
// segments after the first, inside that frame with those registers (R12 already stepped, the count
// already 1), then the half-height and the object.
SH2_INNER(st271_fighter_b_column, st271::F_060A3DD8, 0x060A3F08u)
void st271_fighter_b_column(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st271::SAVES_060A3DD8;
    if (entry == 0x060A3F08u) goto segment;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        const uint32_t to = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, to);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) != 1) goto done;
    c->r[13] = EFFECT;
    c->r[8] = game::F_0606FDA0;
    c->r[9] = 0x1854;
    c->r[10] = 0x5600;
    c->r[11] = 0x00200000;
    c->r[12] = 0;
    wr16(c->r[15], 0);
    do {
    segment:
        const uint32_t f = c->r[14];
        const uint32_t x = rd32(f + act::X) + sign_of(f) * (uint32_t)(int32_t)rds16(f + act::SCALE_X) * 1536;
        const uint32_t base = rd32(f + act::HEIGHT) - (uint32_t)(int32_t)rds16(f + act::SCALE_Y) * c->r[10];
        const uint32_t w = rd32(f + act::AHEIGHT);
        wr32(EFFECT + 0, x);
        wr32(EFFECT + 4, base - c->r[12] + w);
        wr32(EFFECT + 8, rd32(f + act::DEPTH));
        wr32(EFFECT + 12, x);
        wr32(EFFECT + 16, base - c->r[12] - rd32(f + act::AHEIGHT));
        wr32(EFFECT + 20, rd32(f + act::DEPTH));
        wr16(EFFECT + 24, c->r[9]);
        c->r[4] = c->r[13];
        GCALL(c, c->r[8], 0x060A3EF8u);
        c->r[12] += c->r[11];
        wr16(c->r[15], rd16(c->r[15]) + 1);
    } while ((int32_t)rds16(c->r[15]) < 16);
    {
        const uint32_t f = c->r[14];
        const int32_t tick = (int32_t)rds16(f + act::FRAME_TIMER);
        if (tick < 8) wr32(f + act::AHEIGHT, rd32(f + act::AHEIGHT) + 0x20000);
        if (tick > 16) wr32(f + act::AHEIGHT, rd32(f + act::AHEIGHT) - 0x10000);
        if (tick != 16) goto done;
    }
    ST271_NEW_LARGE_OBJECT(13, game::F_0607BEC6, 0x060A3F92u);
    if (c->r[13] == 0) goto done;
    {
        const uint32_t o = c->r[13], f = c->r[14];
        wr16(o + act::COLOUR, 0x1870);
        wr32(o + act::X, rd32(f + act::X) - sign_of(f) * (uint32_t)(int32_t)rds16(f + act::SCALE_X) * 0x4000);
        wr32(o + act::HEIGHT, rd32(f + act::HEIGHT) - 0x02000000u);
        wr32(o + act::DEPTH, rd32(f + act::DEPTH));
        clear_motion(o);
        wr8(o + act::FACING, rd8(f + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(f + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, 0x200);
        wr16(o + act::MODE_TIMER, 192);
        wr8(o + act::BIT, rd8(f + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(f + act::SAVED_SIDE));
        wr32(o + obj::PARENT, f);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
    return;
done:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
