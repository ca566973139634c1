// Fighter B's fan volley (its motion routine 060A2C84): on the even ticks 0 to 18 of animation frame 2
// one large GAME.BIN object launched in the next of five directions (the counter +180, 0 to 4), with
// sound 22 and a small object at its launch point; standing once the animation has played out. The
// frame keeps the fighter in R13, the object in R14, the direction's sine and cosine in R12 and R11.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/large_child.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_060A2C84;

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

uint32_t muls16(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}

}  // namespace

// 060A2C84: the volley of actor R4 (from fighter B's motion table). 060A2CF0: the delay slot of the
// record count's call (R11 = R0), R0 then taken as the count for the allocation and the rest. 060A2D66:
// the object's position on (R1 = the fighter's X, R3 = s * w * 5120, R4 = 0x100, R5 = w).
SH2_INNER(st271_fighter_b_fan, st271::F_060A2C84, 0x060A2CF0u, 0x060A2D66u)
void st271_fighter_b_fan(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A2CF0u) {
        c->r[11] = c->r[0];
        goto counted;
    }
    if (entry == 0x060A2D66u) goto position;
    push_saves(c, S);
    c->r[13] = c->r[4];
    if ((int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 20 || rd8(c->r[13] + act::FRAME) != 2) goto end;
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[13] + act::FRAME_TIMER), 2, 0x060A2CAAu);
    if (c->r[0] != 0) goto end;
    {
        // The direction: 0x1A0 - 64k, mirrored for facing 1.
        uint32_t a = 0x1A0u - 64u * (uint32_t)(int32_t)rds16(c->r[13] + act::MODE_TIMER);
        if (rd8(c->r[13] + act::FACING) != 0) a = 0x400u - a;
        c->r[14] = a;
    }
    GCALL_ARGS(c, k0::F_06009764, 0x060A2CD6u, c->r[14]);
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_06009772, 0x060A2CE2u, c->r[14]);
    c->r[11] = c->r[0];
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x060A2CF2u);
counted:
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, 0x060A2CFEu);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto step;
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A2D0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A2D16u, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A2D22u, c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A2D2Eu, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A2D3Au, c->r[14] + 196);
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::ACTION, 11);
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + act::COLOUR, 0x1840);
    // The launch point: 40.0 ahead and 68.0 up at factors 0x100, moved along the direction.
    {
        const uint32_t f = c->r[13];
        const uint32_t s = 2 * (uint32_t)(int32_t)rds8(f + act::FACING) - 1;
        c->r[1] = rd32(f + act::X);
        c->r[3] = muls16(c, s, rd16(f + act::SCALE_X)) * 5120;
        c->r[4] = 0x100;
        c->r[5] = (uint32_t)(int32_t)rds16(f + act::SCALE_X);
    }
position : {
    const uint32_t x = c->r[1] - c->r[3] * 2;
    GDIVIDE(c, muls16(c, c->r[12], c->r[5]), c->r[4], 0x060A2D80u);
    wr32(c->r[14] + act::X, x + c->r[0] * 64);
}
    GDIVIDE(c, muls16(c, c->r[11], rd16(c->r[13] + act::SCALE_Y)), 0x100, 0x060A2DA6u);
    {
        const uint32_t f = c->r[13];
        const uint32_t up = muls16(c, rd16(f + act::SCALE_Y), 0x4400);
        wr32(c->r[14] + act::HEIGHT, rd32(f + act::HEIGHT) - up - c->r[0] * 64);
        wr32(c->r[14] + act::DEPTH, rd32(f + act::DEPTH));
    }
    GABS(c, c->r[12] * 32, 0x060A2DC4u);
    {
        const uint32_t o = c->r[14], f = c->r[13];
        wr32(o + act::VX, c->r[0]);
        wr32(o + act::VHEIGHT, 0u - c->r[11] * 32);
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::MOTION_WORD, 0);
        wr32(o + act::AHEIGHT, 0);
        wr32(o + act::AX, 0);
        wr8(o + act::FACING, rd8(f + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(f + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, (uint32_t)((int32_t)rds16(f + act::SCALE) / 2));  // truncated toward zero
        wr16(o + obj::LIFE, 16);
        wr8(o + act::BIT, rd8(f + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(f + act::SAVED_SIDE));
        wr32(o + obj::PARENT, f);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x060A2E1Eu, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A2E26u, 0x16);
    {
        const uint32_t o = c->r[14], f = c->r[13];
        wr32(SPAWN + 4, rd32(o + act::X));
        wr32(SPAWN + 8, rd32(o + act::HEIGHT));
        wr32(SPAWN + 12, rd32(o + act::DEPTH));
        wr32(SPAWN + 36, 0);
        wr32(SPAWN + 32, 0);
        wr32(SPAWN + 28, 0);
        wr32(SPAWN + 24, 0);
        wr32(SPAWN + 20, 0);
        wr32(SPAWN + 16, 0);
        wr16(SPAWN + 42, (uint32_t)((int32_t)rds16(f + act::SCALE) / 2));
        wr8(SPAWN + 52, 16);
        wr8(SPAWN + 54, 0);
        wr16(SPAWN + 50, rd16(o + act::COLOUR) | 0x1800u);
        wr8(SPAWN + 55, rd8(o + act::FACING));
        wr16(SPAWN + 46, rd16(o + act::DEPTH_BIAS));
    }
    GCALL_ARGS(c, game::F_06077FFC, 0x060A2E7Cu, SPAWN);
step:
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[13] + act::MODE_TIMER) + 1, 5, 0x060A2E8Cu);
    wr16(c->r[13] + act::MODE_TIMER, c->r[0]);
end:
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    pop_saves(c, S);
    RTS(c);
}
