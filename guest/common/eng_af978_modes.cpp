// Fighter type AF978: the small motion modes. Mode 26 throws a child object 88.0 ahead (times the
// width) with four random sparks on the first tick of frame 17; mode 27 stands until a contact turns it
// into action 219; mode 29 dives until the ground, drops the landing dust and rebounds from one twentieth
// of its start height (the rebounding dive ignores contacts); mode 30 throws a projectile that takes
// over the fighter's x speed on the first tick of frame 2; mode 38 counts +156 down and then starts the
// gauge move that +180 names.
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060AFFD8: R13 the fighter, R14 the child (R12 = 0), then R12 the spawn request.
SH2_BODY(eng_060AFFD8, vs::F_060AFFD8)
void eng_060AFFD8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060AFFD8;
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rds16(c->r[13] + act::FRAME_TIMER) == 0 && rd8(c->r[13] + act::FRAME) == 17) {
        GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, 0x060B0006u), img(m, 0x060B0012u));
        c->r[14] = c->r[0];
        c->r[12] = 0;
        if (c->r[14] != 0) {
            ENG_RESET_BLOCKS(14, true, img(m, 0x060B0020u));
            const uint32_t a = c->r[13], o = c->r[14];
            wr8(o + act::KIND, 0);
            wr8(o + act::ACTION, 71);
            wr8(o + act::MOTION, 6);
            wr16(o + act::COLOUR, 0x1840);
            af_mul(c, af_side(a), (uint32_t)rds16(a + act::SCALE_X));
            wr32(o + act::X, rd32(a + act::X) - c->macl * 0x5800u);
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            af_fill(o, {156u, 152u, 148u, 144u, 140u, 136u}, c->r[12]);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            const int32_t w = rds16(a + act::SCALE);
            wr16(o + act::SCALE, (uint32_t)((w / 4) * 3));
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B00D0u), c->r[13], c->r[14]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B00D6u), 23u);
        }
        // The sparks, also without the child.
        c->r[12] = bss(m, vs::SPAWN_REQUEST);
        const uint32_t a = c->r[13], q = c->r[12];
        af_mul(c, af_side(a), (uint32_t)rds16(a + act::SCALE_X));
        wr32(q + 4, rd32(a + act::X) - c->macl * 0x5800u);
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        af_fill(q, {24u, 20u, 16u}, 0x10000u);
        wr16(q + 42, (uint32_t)rds16(a + act::SCALE) << 1);
        wr8(q + 52, 66);
        wr8(q + 54, 0);
        wr16(q + 50, 0x1840);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        GCALL_ARGS(c, img(m, vs::F_0607989C), img(m, 0x060B0138u), c->r[12]);
        GCALL_ARGS(c, img(m, vs::F_0607989C), img(m, 0x060B018Cu), c->r[12]);
        GCALL_ARGS(c, img(m, vs::F_0607989C), img(m, 0x060B0192u), c->r[12]);
        GCALL_ARGS(c, img(m, vs::F_0607989C), img(m, 0x060B0198u), c->r[12]);
    }
    if (rd8(c->r[13] + act::ANIM_END) == 1) return af_end(c, m, S, 0, c->r[13]);
    af_leave(c, S, 0);
}

// 060B01D4: a contact (bit 0 of +284) ends the stand in action 219, mode 2, speeds 0; else the
// animation's end stands (a jump with the frame popped).
SH2_BODY(eng_060B01D4, vs::F_060B01D4)
void eng_060B01D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085142;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::CONTACTS) & 1u) {
        GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060B01E8u), c->r[14]);
        wr8(c->r[14] + act::ACTION, 219);
        wr8(c->r[14] + act::MOTION, 2);
        c->r[2] = 0;
        wr8(c->r[14] + act::CROUCH, c->r[2]);
        wr32(c->r[14] + act::VX, c->r[2]);
        wr32(c->r[14] + act::VHEIGHT, c->r[2]);
        return af_leave(c, S, 0);
    }
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[3] = img(m, vs::F_0606BAF8);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    af_leave(c, S, 0);
}

// 060B032C: R14 the fighter, R13 = 0. The dive moves on frame 1 and on waiting frames (length 255).
SH2_BODY(eng_060B032C, vs::F_060B032C)
void eng_060B032C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B032C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) == 1 || rd8(a + act::FRAME_LEN) == 255) {
        if (rd32(a + act::AX) == 0 && (rd8(a + act::CONTACTS) & 7u) != 0) {
            // Knocked back out of the dive.
            GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060B0362u), c->r[14]);
            const uint32_t b = c->r[14];
            wr8(b + act::ACTION, 221);
            wr8(b + act::MOTION, 5);
            wr8(b + act::CROUCH, c->r[13]);
            wr8(b + act::AIR_JUMPS, c->r[13]);
            wr32(b + act::VX, 0x28000u);
            wr32(b + act::VHEIGHT, 0xFFFC0000u);
            wr32(b + act::AHEIGHT, 0x4000u);
            return af_leave(c, S, 0);
        }
        const uint32_t vx = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? rd32(a + act::X) - vx : rd32(a + act::X) + vx);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, c->r[13]);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            wr32(c->r[4] + 4, rd32(a + act::X));
            wr32(c->r[4] + 8, rd32(a + act::HEIGHT));
            wr32(c->r[4] + 12, rd32(a + act::DEPTH));
            wr16(c->r[4] + 42, rd16(a + act::SCALE));
            wr8(c->r[4] + 55, rd8(a + act::FACING));
            wr16(c->r[4] + 46, rd16(a + act::DEPTH_BIAS));
            GCALL(c, img(m, vs::F_06079724), img(m, 0x060B0430u));
        }
    }
    if (rd8(c->r[14] + act::ANIM_END) != 1) return af_leave(c, S, 0);
    if (rd32(c->r[14] + act::AX) != 1) {
        c->r[3] = img(m, vs::F_0606BAF8);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    // The rebound: one twentieth of the start height, at least 2.0 upwards.
    GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060B0446u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 223);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, c->r[13]);
    wr32(c->r[14] + act::VX, 0x40000u);
    GDIVIDE(c, rd32(c->r[14] + act::AHEIGHT), 20u, img(m, 0x060B0466u));
    if ((int32_t)c->r[0] > (int32_t)0xFFFE0000u) c->r[0] = 0xFFFE0000u;
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    af_leave(c, S, 0);
}

// 060B04C4: R13 the fighter, R14 the projectile (type 1, action 10, its own mode 35) 64.0 ahead and
// 56.0 up (times the scale), one and a half times the fighter's size, with the fighter's x speed.
SH2_BODY(eng_060B04C4, vs::F_060B04C4)
void eng_060B04C4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B04C4;
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::FRAME) == 2 && rds16(c->r[13] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, 0x060B04ECu), img(m, 0x060B04F8u));
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            ENG_RESET_BLOCKS(14, true, img(m, 0x060B0504u));
            const uint32_t a = c->r[13], p = c->r[14];
            wr8(p + act::KIND, 1);
            wr8(p + act::ACTION, 10);
            wr8(p + act::MOTION, 35);
            wr16(p + act::COLOUR, 0x1880);
            const uint32_t w = (uint32_t)rds16(a + act::SCALE);
            af_mul(c, af_side(a), w);
            wr32(p + act::X, rd32(a + act::X) - c->macl * 0x4000u);
            af_mul(c, w, 0x3800u);
            wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
            wr32(p + act::DEPTH, rd32(a + act::DEPTH));
            wr32(p + act::VX, rd32(a + act::VX));
            af_fill(p, {144u, 140u, 156u, 152u, 148u}, 0);
            wr8(p + act::FACING, rd8(a + act::FACING));
            wr16(p + 176, 960);
            wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            const int32_t sw = (int32_t)w;
            wr16(p + act::SCALE, (uint32_t)(sw + sw / 2));
            wr16(p + 182, 64);
            wr8(p + act::BIT, rd8(a + act::BIT));
            wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(p + 8, a);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B05D0u), c->r[13], c->r[14]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B05D6u), 34u);
        }
    }
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[3] = img(m, vs::F_0606BAF8);
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    af_leave(c, S, 0);
}

// 060AFF52: +156 counts down; at 0 or below standing (0606BAF8), then the gauge move of +180 (0 the gauge
// fan, 1 the rays, 2 the fan, 3 the circle, 4 the beam) by a jump with the frame popped; any other value
// stays standing.
SH2_BODY(eng_060AFF52, vs::F_060AFF52)
void eng_060AFF52(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085142;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION_WORD;
    c->r[3] = rd32(c->r[14] + c->r[0]) - 1u;
    wr32(c->r[14] + c->r[0], c->r[3]);
    if ((int32_t)c->r[3] > 0) return af_leave(c, S, 0);
    GCALL_ARGS(c, img(m, vs::F_0606BAF8), img(m, 0x060AFF6Cu), c->r[14]);
    switch (rds16(c->r[14] + act::MODE_TIMER)) {
    case 0: c->r[3] = img(m, vs::F_060AFE4C); break;
    case 1: c->r[3] = img(m, vs::F_060AFE86); break;
    case 2: c->r[3] = img(m, vs::F_060AFE12); break;
    case 3: c->r[3] = img(m, vs::F_060AFEEC); break;
    case 4: c->r[3] = img(m, vs::F_060AFDD2); break;
    default: return af_leave(c, S, 0);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}
