// Fighter kind 060B2D74's motion modes 30 (the diving strike of action 223) and 33 (the gauge volley of
// action 226), each run once per motion step with the fighter in R4. They do what VS.BIN's type B299C
// modes do, at TVS.BIN's own call sites (each call through the register the copy loads) and, for mode 33,
// with TVS.BIN's twelve bytes of locals: the sine word at the top, the loop index word at +4 and the loop
// count long at +8.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = tvs::EFFECT_REQUEST;

uint32_t mul(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)a * (int32_t)b);
    return c->macl;
}
// M = (2 x facing - 1) x word +166 of fighter a (the facing read signed).
uint32_t side_width(sh2_ctx *c, uint32_t a) {
    return mul(c, ((uint32_t)rds8(a + act::FACING) << 1) - 1u, (uint32_t)rds16(a + act::SCALE_X));
}
// A call through R11 with R4 = the effect request.
#define REQ_CALL(c, ret)                                                                                     \
    do {                                                                                                     \
        (c)->r[4] = REQ;                                                                                     \
        GCALL((c), (c)->r[11], (ret));                                                                       \
    } while (0)

}  // namespace

// 060B3480: at the animation's end standing (R2). On the action's first step (frame 0, timer 0) the
// companion object: a 320-byte run under 0607DD0A in records 176 to 528, set up, tied to the fighter
// (+196) and given its attribute bytes. On frame 2 the flight along the speeds, four trail effects on
// every third timer value (the remainder through R3; the spawner in R11), and on the ground the landing:
// the next frame, sound 23 and two bursts of three effects at random angles 8.0 and 64.0 ahead.
SH2_ENTRY void tvs_060B3480(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_060B30A8;  // R14, R13, R12, R11, PR, MACL
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = tvs::F_0606BED0;
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) == 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[3] = k0::F_060094F4;
        c->r[4] = 320;
        GCALL(c, c->r[3], 0x060B34E4u);
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = tvs::F_0607DD0A;
        c->r[2] = k0::F_06009478;
        GCALL(c, c->r[2], 0x060B34F0u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, tvs::F_0606E1CC, 0x060B34FCu);
            c->r[4] = c->r[13] + 76;
            GCALL(c, tvs::F_0606E1D4, 0x060B3504u);
            c->r[4] = c->r[13] + 100;
            GCALL(c, tvs::F_0606E20A, 0x060B350Cu);
            c->r[4] = c->r[13] + 120;
            GCALL(c, tvs::F_0606E22C, 0x060B3514u);
            c->r[4] = c->r[13] + 196;
            GCALL(c, tvs::F_0606E288, 0x060B351Cu);
            const uint32_t a = c->r[14], o = c->r[13];
            wr32(o + obj::PARENT, a);
            wr16(o + obj::FRAME_TIMER, 88);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            c->r[3] = tvs::F_06070904;
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, c->r[3], 0x060B354Eu);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 2) {
        c->r[2] = rd32(c->r[14] + act::VX);
        c->r[3] = rd32(c->r[14] + act::X);
        wr32(c->r[14] + act::X, rds8(c->r[14] + act::FACING) != 0 ? c->r[3] - c->r[2] : c->r[3] + c->r[2]);
        c->r[12] = 0;
        c->r[13] = REQ;
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        c->r[3] = k0::F_0601B7A4;
        c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 3;
        GCALL(c, c->r[3], 0x060B35BEu);
        if (c->r[0] == 0) {
            // The trail: 72.0 ahead at the height, 24.0 ahead and 64.0 up, 64.0 up, 8.0 behind and 40.0
            // up (at unit sizes, facing 0).
            wr32(REQ + 12, rd32(c->r[14] + act::DEPTH));
            wr16(REQ + 42, rd16(c->r[14] + act::SCALE) << 1);
            wr8(REQ + 52, 8);
            wr8(REQ + 54, 0);
            wr16(REQ + 50, 0x1840);
            wr8(REQ + 55, rd8(c->r[14] + act::FACING));
            wr16(REQ + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
            c->r[11] = tvs::F_0607959A;
            wr32(REQ + 4, rd32(c->r[14] + act::X) - mul(c, side_width(c, c->r[14]), 0x4800));
            wr32(REQ + 8, rd32(c->r[14] + act::HEIGHT));
            REQ_CALL(c, 0x060B3628u);
            wr32(REQ + 4, rd32(c->r[14] + act::X) - mul(c, side_width(c, c->r[14]), 0x1800));
            wr32(REQ + 8,
                 rd32(c->r[14] + act::HEIGHT) - mul(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x4000));
            REQ_CALL(c, 0x060B3664u);
            wr32(REQ + 4, rd32(c->r[14] + act::X));
            wr32(REQ + 8,
                 rd32(c->r[14] + act::HEIGHT) - mul(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x4000));
            REQ_CALL(c, 0x060B3684u);
            wr32(REQ + 4, rd32(c->r[14] + act::X) + mul(c, side_width(c, c->r[14]), 0x0800));
            wr32(REQ + 8,
                 rd32(c->r[14] + act::HEIGHT) - mul(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x2800));
            REQ_CALL(c, 0x060B36BEu);
        }
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
            c->r[3] = k0::F_060082B4;
            c->r[4] = 23;
            GCALL(c, c->r[3], 0x060B36E0u);
            // The landing bursts: random speeds within 0.75, at twice the scale.
            wr32(REQ + 12, rd32(c->r[14] + act::DEPTH));
            wr32(REQ + 24, 0x0000C000u);
            wr32(REQ + 20, 0x0000C000u);
            wr32(REQ + 16, 0x0000C000u);
            wr16(REQ + 42, rd16(c->r[14] + act::SCALE) << 1);
            wr8(REQ + 52, 66);
            wr8(REQ + 54, 0);
            wr16(REQ + 50, 0x1840);
            wr8(REQ + 55, rd8(c->r[14] + act::FACING));
            wr16(REQ + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            c->r[11] = tvs::F_06079C74;
            wr32(REQ + 4, rd32(c->r[14] + act::X) - mul(c, side_width(c, c->r[14]), 0x0800));
            wr32(REQ + 8, rd32(c->r[14] + act::HEIGHT));
            REQ_CALL(c, 0x060B3766u);
            REQ_CALL(c, 0x060B376Cu);
            REQ_CALL(c, 0x060B3772u);
            wr32(REQ + 4, rd32(c->r[14] + act::X) - mul(c, side_width(c, c->r[14]), 0x4000));
            wr32(REQ + 8, rd32(c->r[14] + act::HEIGHT));
            REQ_CALL(c, 0x060B379Eu);
            REQ_CALL(c, 0x060B37A4u);
            REQ_CALL(c, 0x060B37AAu);
        }
    }
    pop_saves(c, S);
    RTS(c);
}

// 060B37C4 (the fighter in R12): on the first step of frame 2 the fan of n + 1 projectiles (n = +268 / 8,
// at most 6), 64 angle steps apart from 256 - 32 n (R9; mirrored for facing 1), each a 320-byte run under
// 0607CABA in records 176 to 528 with sound 29 and a flash effect; a projectile without a free run is
// skipped. At the animation's end exhaustion with the gauge below 0, else standing (R2 the target).
SH2_ENTRY void tvs_060B37C4(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_060B33EC;  // R14 .. R8, PR, MACL
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    if (rd16(c->r[12] + act::FRAME_TIMER) == 0 && rd8(c->r[12] + act::FRAME) == 2) {
        const uint32_t b = rd8(c->r[12] + act::STATS + 2);
        const uint32_t n = b >= 56 ? 6 : b >> 3;
        c->r[11] = 0;
        c->r[10] = 256;
        c->r[13] = REQ;
        wr16(c->r[15] + 4, 0);
        c->r[9] = 256u - 32u * n;
        wr32(c->r[15] + 8, n + 1);
        do {
            c->r[4] = rds8(c->r[12] + act::FACING) == 0 ? c->r[9] : 1024u - c->r[9];
            c->r[2] = k0::F_06009764;
            GCALL(c, c->r[2], 0x060B3854u);
            wr16(c->r[15], c->r[0]);
            c->r[4] = rds8(c->r[12] + act::FACING) == 0 ? c->r[9] : 1024u - c->r[9];
            c->r[3] = k0::F_06009772;
            GCALL(c, c->r[3], 0x060B385Cu);
            c->r[8] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = 320;
            GCALL(c, k0::F_060094F4, 0x060B3864u);
            c->r[6] = c->r[0];
            c->r[4] = 176;
            c->r[5] = 528;
            c->r[7] = tvs::F_0607CABA;
            GCALL(c, k0::F_06009478, 0x060B3870u);
            c->r[14] = c->r[0];
            if (c->r[14] != 0) {
                c->r[4] = c->r[14];
                GCALL(c, tvs::F_0606E1CC, 0x060B3880u);
                c->r[4] = c->r[14] + 76;
                GCALL(c, tvs::F_0606E1D4, 0x060B3888u);
                c->r[4] = c->r[14] + 100;
                GCALL(c, tvs::F_0606E20A, 0x060B3890u);
                c->r[4] = c->r[14] + 120;
                GCALL(c, tvs::F_0606E22C, 0x060B3898u);
                c->r[4] = c->r[14] + 196;
                GCALL(c, tvs::F_0606E288, 0x060B38A0u);
                wr8(c->r[14] + obj::KIND, 1);
                wr8(c->r[14] + obj::ANIMATION, 7);
                wr8(c->r[14] + obj::STEP, 5);
                wr16(c->r[14] + obj::COLOUR, 64);
                // x: fighter x - M x 0x4800 + 64 x ((sine x W) / 256).
                c->r[3] = k0::F_0601B6A0;
                c->r[1] = mul(c, (uint32_t)rds16(c->r[15]), (uint32_t)rds16(c->r[12] + act::SCALE_X));
                c->r[0] = 256;
                GCALL(c, c->r[3], 0x060B38EAu);
                wr32(c->r[14] + obj::X,
                     rd32(c->r[12] + act::X) - mul(c, side_width(c, c->r[12]), 0x4800) + (c->r[0] << 6));
                // height: fighter height - H x 0x3800 - 64 x ((cosine x H) / 256).
                c->r[3] = k0::F_0601B6A0;
                c->r[1] = mul(c, c->r[8], (uint32_t)rds16(c->r[12] + act::SCALE_Y));
                c->r[0] = 256;
                GCALL(c, c->r[3], 0x060B3912u);
                wr32(c->r[14] + obj::HEIGHT, rd32(c->r[12] + act::HEIGHT) -
                                                 mul(c, (uint32_t)rds16(c->r[12] + act::SCALE_Y), 0x3800) -
                                                 (c->r[0] << 6));
                wr32(c->r[14] + obj::DEPTH, rd32(c->r[12] + act::DEPTH));
                wr32(c->r[14] + obj::VX, (uint32_t)rds16(c->r[15]) << 4);
                wr32(c->r[14] + obj::VHEIGHT, 0u - (c->r[8] << 4));
                wr32(c->r[14] + obj::VDEPTH, 0);
                c->r[3] = 0x4000u + (rd8(c->r[12] + act::STATS + 2) << 9);
                wr32(c->r[14] + obj::ADEPTH, c->r[3]);
                wr32(c->r[14] + obj::AHEIGHT, c->r[3]);
                wr32(c->r[14] + obj::AX, c->r[3]);
                wr8(c->r[14] + obj::FACING, rd8(c->r[12] + act::FACING));
                wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[12] + act::DEPTH_BIAS) + 1u);
                wr16(c->r[14] + obj::SCALE, rd16(c->r[12] + act::SCALE));
                wr16(c->r[14] + obj::LIFE, 128);
                wr8(c->r[14] + obj::BIT, rd8(c->r[12] + act::BIT));
                wr8(c->r[14] + obj::SAVED_SIDE, rd8(c->r[12] + act::SAVED_SIDE));
                wr32(c->r[14] + obj::PARENT, c->r[12]);
                c->r[3] = tvs::F_06070904;
                c->r[4] = c->r[12];
                c->r[5] = c->r[14];
                GCALL(c, c->r[3], 0x060B39D4u);
                c->r[2] = k0::F_060082B4;
                c->r[4] = 29;
                GCALL(c, c->r[2], 0x060B39DAu);
                // The flash at the projectile, still, from its own fields.
                wr32(c->r[13] + 4, rd32(c->r[14] + obj::X));
                wr32(c->r[13] + 8, rd32(c->r[14] + obj::HEIGHT));
                wr32(c->r[13] + 12, rd32(c->r[14] + obj::DEPTH));
                for (uint32_t o = 36; o >= 16; o -= 4) wr32(c->r[13] + o, c->r[11]);
                wr16(c->r[13] + 42, rd16(c->r[14] + obj::SCALE));
                wr8(c->r[13] + 52, 16);
                wr8(c->r[13] + 54, 0);
                wr16(c->r[13] + 50, rd16(c->r[14] + obj::COLOUR) | 0x1800u);
                wr8(c->r[13] + 55, rd8(c->r[14] + obj::FACING));
                wr16(c->r[13] + 46, rd16(c->r[14] + obj::DEPTH_BIAS));
                c->r[2] = tvs::F_060794CC;
                c->r[4] = c->r[13];
                GCALL(c, c->r[2], 0x060B3A2Eu);
            }
            wr16(c->r[15] + 4, rd16(c->r[15] + 4) + 1u);
            c->r[9] += 64;
        } while ((int32_t)rds16(c->r[15] + 4) < (int32_t)rd32(c->r[15] + 8));
    }
    if (rds8(c->r[12] + act::ANIM_END) == 1) {
        c->r[4] = c->r[12];
        c->r[2] = (int32_t)rds16(c->r[12] + act::GAUGE) < 0 ? tvs::F_0606D9BC : tvs::F_0606BED0;
        c->r[15] += 12;
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}

#undef REQ_CALL
