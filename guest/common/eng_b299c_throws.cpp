// Fighter type B299C: motion modes 30 and 33, the moves that make objects of their own.
//
// Mode 30 (action 223): on the first tick the companion object (320 bytes, handler 0607D932, linked from
// +196); on frame 2 the straight dive, four sparks on every third tick of the frame timer (type-1 effect
// objects at twice the scale), and at the floor sound 23, the next frame and two bursts of three random
// debris pieces 8.0 and 64.0 ahead; standing at the end of the animation.
//
// Mode 33 (action 226, paid from the gauge): on the first tick of frame 2 a fan of n = k + 1 projectiles
// (k = +268 / 8, at most 6) at angles 256 - 32 k + 64 i (mirrored by the facing), each a 320-byte object
// under 0607C6E2 with its sound 29 and a launch effect; a projectile the task table has no room for is
// skipped with its sound and effect. At the end of the animation standing, or exhausted with the gauge
// below 0.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t b299c_mul(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)a * (int32_t)b);
    return c->macl;
}
// 2 x facing - 1 of fighter a (the facing read signed).
uint32_t b299c_side(uint32_t a) {
    return ((uint32_t)rds8(a + act::FACING) << 1) - 1u;
}

}  // namespace

// 060B30A8: mode 30 of fighter R4 (R14; R13 the companion, then the spawn request; R12 = side x width,
// R11 the debris count).
SH2_BODY(eng_060B30A8, vs::F_060B30A8)
void eng_060B30A8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B30A8;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    if (rd8(c->r[14] + act::FRAME) == 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607D932), img(m, 0x060B30D2u), img(m, 0x060B30DCu));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            ENG_RESET_BLOCKS(13, true, img(m, 0x060B30E6u));
            const uint32_t a = c->r[14], o = c->r[13];
            wr32(o + obj::PARENT, a);
            wr16(o + obj::FRAME_TIMER, 88);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B3148u), c->r[14], c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 2) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    // The dive at a constant speed.
    c->r[2] = rd32(c->r[14] + act::VX);
    c->r[3] = rd32(c->r[14] + act::X);
    wr32(c->r[14] + act::X, rd8(c->r[14] + act::FACING) != 0 ? c->r[3] - c->r[2] : c->r[3] + c->r[2]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    c->r[12] = b299c_mul(c, b299c_side(c->r[14]), (uint32_t)rds16(c->r[14] + act::SCALE_X));
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 3, img(m, 0x060B3180u));
    if (c->r[0] == 0) {
        // Four sparks: 72.0 ahead at the height, 24.0 ahead and 64.0 up, 64.0 up, 8.0 behind and 40.0 up.
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE) << 1);
        wr8(c->r[13] + 52, 8);
        wr8(c->r[13] + 54, 0);
        wr16(c->r[13] + 50, 0x1840);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - b299c_mul(c, c->r[12], 0x4800));
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060B31DEu), c->r[13]);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - b299c_mul(c, c->r[12], 0x1800));
        b299c_mul(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x4000);
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060B3206u), c->r[13]);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
        b299c_mul(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x4000);
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060B3226u), c->r[13]);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + b299c_mul(c, c->r[12], 0x800));
        b299c_mul(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x2800);
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060B324Eu), c->r[13]);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0);
        GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B3272u), 23);
        // The debris: random speeds within 0.75, three pieces 8.0 ahead, then three 64.0 ahead.
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        c->r[3] = 0x0000C000u;
        wr32(c->r[13] + 24, c->r[3]);
        wr32(c->r[13] + 20, c->r[3]);
        wr32(c->r[13] + 16, c->r[3]);
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE) << 1);
        wr8(c->r[13] + 52, 66);
        wr8(c->r[13] + 54, 0);
        wr16(c->r[13] + 50, 0x1840);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - b299c_mul(c, c->r[12], 0x800));
        for (c->r[11] = 0; c->r[11] < 3; c->r[11] += 1)
            GCALL_ARGS(c, img(m, vs::F_0607989C), img(m, 0x060B32DEu), c->r[13]);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - b299c_mul(c, c->r[12], 0x4000));
        for (c->r[11] = 0; c->r[11] < 3; c->r[11] += 1)
            GCALL_ARGS(c, img(m, vs::F_0607989C), img(m, 0x060B3300u), c->r[13]);
    }
    pop_saves(c, S);
    RTS(c);
}

// 060B33EC: mode 33 of fighter R4 (R12; R14 the angle a, R13 the projectile, R11 the cosine, R10 =
// +268, R9 the request record; the stack: n at +0, i at +4, the sine at +6).
SH2_BODY(eng_060B33EC, vs::F_060B33EC)
void eng_060B33EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B33EC;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[12] = c->r[4];
    if (rd16(c->r[12] + act::FRAME_TIMER) == 0 && rd8(c->r[12] + act::FRAME) == 2) {
        c->r[10] = rd8(c->r[12] + 268);
        c->r[3] = c->r[10] < 56 ? c->r[10] >> 3 : 6;
        wr32(c->r[15] + 0, c->r[3] + 1);
        c->r[14] = 256u - (c->r[3] << 5);
        for (wr16(c->r[15] + 4, 0); (int32_t)rds16(c->r[15] + 4) < (int32_t)rd32(c->r[15] + 0);
             wr16(c->r[15] + 4, rd16(c->r[15] + 4) + 1u), c->r[14] += 64) {
            c->r[4] = rd8(c->r[12] + act::FACING) == 0 ? c->r[14] : 1024u - c->r[14];
            c->r[8] = c->r[4];
            GCALL(c, k0::F_06009764, img(m, 0x060B3456u));
            wr16(c->r[15] + 6, c->r[0]);
            c->r[4] = c->r[8];
            GCALL(c, k0::F_06009772, img(m, 0x060B3460u));
            c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[0];
            ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607C6E2),
                              img(m, 0x060B3468u));
            if (c->r[13] == 0) continue;
            const uint32_t a = c->r[12], o = c->r[13];
            wr8(o + obj::KIND, 1);
            wr8(o + obj::ANIMATION, 7);
            wr8(o + obj::STEP, 5);
            wr16(o + obj::COLOUR, 64);
            // x: bx + 64 x ((sine x width) / 256), bx = x - side x width x 0x4800.
            c->r[1] = b299c_mul(c, (uint32_t)rds16(c->r[15] + 6), (uint32_t)rds16(a + act::SCALE_X));
            GDIVIDE(c, c->r[1], 256, img(m, 0x060B34CEu));
            b299c_mul(c, b299c_side(c->r[12]), (uint32_t)rds16(c->r[12] + act::SCALE_X));
            wr32(c->r[13] + obj::X, rd32(c->r[12] + act::X) - c->macl * 0x4800u + (c->r[0] << 6));
            // y: by - 64 x ((height x cosine) / 256), by = y - height x 0x3800.
            c->r[1] = b299c_mul(c, (uint32_t)rds16(c->r[12] + act::SCALE_Y), c->r[11]);
            GDIVIDE(c, c->r[1], 256, img(m, 0x060B34FAu));
            b299c_mul(c, (uint32_t)rds16(c->r[12] + act::SCALE_Y), 0x3800);
            wr32(c->r[13] + obj::HEIGHT, rd32(c->r[12] + act::HEIGHT) - c->macl - (c->r[0] << 6));
            {
                const uint32_t p = c->r[12], q = c->r[13];
                wr32(q + obj::DEPTH, rd32(p + act::DEPTH));
                wr32(q + obj::VX, (uint32_t)rds16(c->r[15] + 6) << 4);
                wr32(q + obj::VHEIGHT, 0u - (c->r[11] << 4));
                wr32(q + obj::VDEPTH, 0);
                c->r[3] = 0x4000u + (c->r[10] << 9);
                wr32(q + obj::AX, c->r[3]);
                wr32(q + obj::AHEIGHT, c->r[3]);
                wr32(q + obj::ADEPTH, c->r[3]);
                wr8(q + obj::FACING, rd8(p + act::FACING));
                wr16(q + obj::DEPTH_BIAS, rd16(p + act::DEPTH_BIAS) + 1u);
                wr16(q + obj::SCALE, rd16(p + act::SCALE));
                wr16(q + obj::LIFE, 128);
                wr8(q + obj::BIT, rd8(p + act::BIT));
                wr8(q + obj::SAVED_SIDE, rd8(p + act::SAVED_SIDE));
                wr32(q + obj::PARENT, p);
            }
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B3564u), c->r[12], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B356Cu), 29);
            // The launch effect at the projectile, still, from its own fields.
            c->r[9] = bss(m, vs::SPAWN_REQUEST);
            wr32(c->r[9] + 4, rd32(c->r[13] + obj::X));
            wr32(c->r[9] + 8, rd32(c->r[13] + obj::HEIGHT));
            wr32(c->r[9] + 12, rd32(c->r[13] + obj::DEPTH));
            for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[9] + off, 0);
            wr16(c->r[9] + 42, rd16(c->r[13] + obj::SCALE));
            wr8(c->r[9] + 52, 16);
            wr8(c->r[9] + 54, 0);
            wr16(c->r[9] + 50, rd16(c->r[13] + obj::COLOUR) | 0x1800u);
            wr8(c->r[9] + 55, rd8(c->r[13] + obj::FACING));
            wr16(c->r[9] + 46, rd16(c->r[13] + obj::DEPTH_BIAS));
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x060B35BEu), c->r[9]);
        }
    }
    if (rd8(c->r[12] + act::ANIM_END) == 1) {
        c->r[4] = c->r[12];
        c->r[3] = (int32_t)rds16(c->r[12] + act::GAUGE) < 0 ? img(m, vs::F_0606D5E4) : img(m, vs::F_0606BAF8);
        c->r[15] += 8;
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
