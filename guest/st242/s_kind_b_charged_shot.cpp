// Kind B's charged shot (action 222, motion mode 35): in animation frame 0 the actor charges (two
// particles a tick towards its hand, a point spent, the charge +156 up by 2.0) until a release bit after
// the first two ticks or negative points; a ball sized by the charge at the hand in frames 0 to 2; on the
// first tick of frame 3 a projectile of that size; at the animation's end the flight's setter. Frame:
// R14, R13, R12, PR, MACL, then the charge step as a longword; R14 = the actor, R13 = the effect request
// (charging) or the projectile. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP = 0x00020000u;

// X moved k (16.16 per unit of the offset scale) towards the facing of actor a.
uint32_t ahead(uint32_t a, int32_t k) {
    const int32_t s = 2 * (int32_t)rd8(a + act::FACING) - 1;
    return rd32(a + act::X) - (uint32_t)(s * (int32_t)rds16(a + act::SCALE_X) * k);
}
uint32_t above(uint32_t a, int32_t k) {
    return rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * k);
}
// The charge's integer part times the scale word, a 16 x 16 product, over 256 toward zero.
uint16_t charged_size(uint32_t a) {
    const int32_t p = (int32_t)(int16_t)(rd32(a + act::MOTION_WORD) >> 16) * (int32_t)rds16(a + act::SCALE);
    return (uint16_t)(p / 256);
}
void leave(sh2_ctx *c, const sh2_saves &S) {
    c->r[15] += 4;
    pop_saves(c, S);
}

}  // namespace

SH2_INNER(st242_kind_b_charged_shot, st242::F_0609EEA8, 0x0609EF50u, 0x0609EFBAu, 0x0609F224u)
void st242_kind_b_charged_shot(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609EC58;
    switch (entry) {
    case 0x0609EF50u: goto hand;
    case 0x0609EFBAu: goto second;
    case 0x0609F224u: goto tail;
    default: break;
    }
    push_saves(c, S);
    r[15] -= 4;
    wr32(r[15], STEP);
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        leave(c, S);
        GJUMP(c, st242::F_0609CF72);
    }
    if (rd8(r[14] + act::FRAME) != 0) goto ball;
    if (rd16(r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609EEDAu, 46u);
    r[13] = game::EFFECT_REQUEST;
    {
        const uint32_t a = r[14], q = r[13];
        wr32(q + 0, ahead(a, -0x3C00));
        wr32(q + 4, above(a, 0x4400));
        wr32(q + 8, rd32(a + act::DEPTH));
        wr16(q + 26, 6);
    }
hand : {
    const uint32_t a = r[14], q = r[13];
    wr32(q + 12, ahead(a, 0x400));
    wr32(q + 16, above(a, 0x3000));
    wr32(q + 20, rd32(a + act::DEPTH));
    wr16(q + 24, 0x1846);
}
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609EF9Cu, r[13]);
    wr32(r[13] + 0, ahead(r[14], 0x3000));
second:
    wr32(r[13] + 4, above(r[14], 0x4000));
    wr16(r[13] + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609EFD0u, r[13]);
    GCALL_ARGS(c, game::F_0606D428, 0x0609EFDCu, r[14], 1u);
    wr32(r[14] + act::MOTION_WORD, rd32(r[14] + act::MOTION_WORD) + rd32(r[15]));
    if (((int32_t)rds16(r[14] + act::FRAME_TIMER) > 1 && (rd16(r[14] + act::PRESSED) & 0x1005u)) ||
        (int32_t)rds16(r[14] + act::GAUGE) < 0) {
        wr8(r[14] + act::FRAME, rd8(r[14] + act::FRAME) + 1u);
        wr16(r[14] + act::FRAME_TIMER, 0xFFFF);
        leave(c, S);
        RTS(c);
        return;
    }
ball:
    if ((int32_t)rds8(r[14] + act::FRAME) <= 2) {
        const uint32_t a = r[14], q = game::SPAWN_REQUEST;
        wr32(q + 4, ahead(a, 0x400));
        wr32(q + 8, above(a, 0x3000));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        wr16(q + 42, charged_size(a));
        wr8(q + 52, 11);
        wr8(q + 54, 0);
        wr16(q + 50, 0x1840);
        wr8(q + 55, rd8(a + act::FACING));
        GCALL_ARGS(c, game::F_060780CA, 0x0609F0A0u, q);
    }
    if (rd8(r[14] + act::FRAME) != 3 || rd16(r[14] + act::FRAME_TIMER) != 0) {
        leave(c, S);
        RTS(c);
        return;
    }
    GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609F0C4u, 0x0609F0D4u);
    r[13] = r[0];
    if (r[13] == 0) {
        leave(c, S);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609F0E2u, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609F0ECu, r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609F0F6u, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609F100u, r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609F10Au, r[13] + 196);
    {
        const uint32_t o = r[13], a = r[14];
        wr8(o + obj::KIND, 1);
        wr8(o + act::ACTION, 11);
        wr8(o + act::MOTION, 8);
        wr16(o + obj::COLOUR, 0x1840);
        wr32(o + obj::X, ahead(a, 0x1000));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, 0x0001C000);
        wr32(o + act::VHEIGHT, 0x00080000);
        for (uint32_t f = act::VDEPTH; f <= act::MOTION_WORD; f += 4) wr32(o + f, 0);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, charged_size(a));
        wr16(o + obj::LIFE, 0x3FFF);
        wr8(o + act::BIT, rd8(a + act::BIT));
    }
    r[0] = act::SAVED_SIDE, r[5] = r[13];
tail:
    wr8(r[13] + act::SAVED_SIDE, rd8(r[14] + act::SAVED_SIDE));
    wr32(r[13] + 8, r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609F236u, r[14], r[13]);
    leave(c, S);
    r[4] = 29;
    GJUMP(c, k0::F_060082B4);
}
