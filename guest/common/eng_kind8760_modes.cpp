// Fighter type 8760: motion modes 17 (the break-up after an impact landing: bolts and sparks while
// frame 0 shows, a 320-byte child on the first tick of frame 1, the block ended with the animation), 26
// (the volley of action 161: sprite children in front of the fighter on the first tick of frames 1 to
// 8) and 27 (the air attack of action 176: the jump carried on, one sprite child on frames 1 to 4, the
// landing on the floor), the spawner of the sprite children from the spawn request, and their handler.
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// d x w166 of the fighter at `a` (d = 2 x facing - 1, the facing read signed).
uint32_t side_x(uint32_t a) {
    return af_side(a) * (uint32_t)rds16(a + act::SCALE_X);
}

}  // namespace

// 060BCA44: R4 = the fighter in mode 17. R14 the fighter, R13 the line request, the spawn request or the
// child, R10 = 0; the spark's x offset is the stack word. `abs_depth`: the spark's height draw (r % 24)
// goes through the absolute value in place of its offset draw (r & 63), as TVS.BIN's copy does it.
void eng_8760_mode17(sh2_ctx *c, const sh2_reloc *m, bool abs_depth) {
    const sh2_saves &S = vs::SAVES_060BCA44;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + tsk::STATE, 2);
        return af_leave(c, S, 4);
    }
    c->r[10] = 0;
    if (rd8(c->r[14] + act::FRAME) == 0) {
        {
            // The bolts' line: 32.0 above to 32.0 below the fighter (at scale 0x100).
            const uint32_t a = c->r[14], l = bss(m, vs::LINE_REQUEST);
            const uint32_t up = (uint32_t)rds16(a + act::SCALE_Y) << 13;
            c->r[13] = l;
            wr32(l + 0, rd32(a + act::X));
            wr32(l + 4, rd32(a + act::HEIGHT) - up);
            wr32(l + 8, rd32(a + act::DEPTH));
            wr32(l + 12, rd32(a + act::X));
            wr32(l + 16, rd32(a + act::HEIGHT) + up);
            wr32(l + 20, rd32(a + act::DEPTH));
            wr16(l + 26, 4);
        }
        // Two bolts, each 1 in 16, of colour 81 to 86.
        GRANDOM(c, img(m, 0x060BCA9Cu));
        GABS(c, c->r[0] & 15u, img(m, 0x060BCAA2u));
        if (c->r[0] == 0) {
            GRANDOM_MOD_ABS(c, 6u, img(m, 0x060BCAAAu), img(m, 0x060BCAB2u), img(m, 0x060BCAB8u));
            wr16(c->r[13] + 24, c->r[0] + 81u);
            GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060BCAC2u), c->r[13]);
        }
        GRANDOM(c, img(m, 0x060BCACCu));
        GABS(c, c->r[0] & 15u, img(m, 0x060BCAD2u));
        if (c->r[0] == 0) {
            GRANDOM_MOD_ABS(c, 6u, img(m, 0x060BCADAu), img(m, 0x060BCAE2u), img(m, 0x060BCAE8u));
            wr16(c->r[13] + 24, c->r[0] + 81u);
            GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060BCAF2u), c->r[13]);
        }
        // A spark, 1 in 8, somewhere on the fighter's upper body, with sound 30.
        GRANDOM(c, img(m, 0x060BCAFCu));
        GABS(c, c->r[0] & 7u, img(m, 0x060BCB02u));
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060BCB0Cu), 30u);
            if (abs_depth) {
                GRANDOM(c, img(m, 0x060BCB12u));
                wr16(c->r[15], (c->r[0] & 63u) - 32u);
                GRANDOM_MOD_ABS(c, 24u, img(m, 0x060BCB1Au), img(m, 0x060BCB22u), img(m, 0x060BCB28u));
            } else {
                GRANDOM(c, img(m, 0x060BCB12u));
                GABS(c, c->r[0] & 63u, img(m, 0x060BCB18u));
                wr16(c->r[15], c->r[0] - 32u);
                GRANDOM_MOD(c, 24u, img(m, 0x060BCB20u), img(m, 0x060BCB28u));
            }
            {
                const uint32_t a = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
                const uint32_t s = (uint32_t)rds16(c->r[15]);
                c->r[13] = q;
                c->macl = (uint32_t)rds16(a + act::SCALE_Y) * c->r[0];
                wr32(q + 4, rd32(a + act::X) - (((uint32_t)rds16(a + act::SCALE_X) * (s * af_side(a))) << 8));
                wr32(q + 8, rd32(a + act::HEIGHT) - (c->macl << 8));
                wr32(q + 12, rd32(a + act::DEPTH));
                wr16(q + 42, rd16(a + act::SCALE));
            }
            GRANDOM(c, img(m, 0x060BCB66u));
            {
                const uint32_t a = c->r[14], q = c->r[13];
                wr8(q + 52, (c->r[0] & 1u) == 1 ? 9 : 4);
                wr8(q + 54, 0);
                wr16(q + 50, 0x1850);
                wr8(q + 55, rd8(a + act::FACING));
                wr16(q + 46, rd16(a + act::DEPTH_BIAS) + 1u);
            }
            GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060BCB94u), c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return af_leave(c, S, 4);
    // The child left behind at the fighter, with sound 24.
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x060BCBB0u), img(m, 0x060BCBBEu));
    if (c->r[0] == 0) return af_leave(c, S, 4);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060BCBCAu), c->r[13]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060BCBD2u), c->r[13] + 76u);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060BCBDAu), c->r[13] + 100u);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060BCBE2u), c->r[13] + 120u);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060BCBEAu), c->r[13] + 196u);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 12);
        wr8(o + act::MOTION, 44);
        wr16(o + act::COLOUR, 0x1840);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        af_fill(o, {act::VDEPTH, act::VHEIGHT, act::VX, act::AHEIGHT, act::AX}, c->r[10]);
        wr32(o + act::MOTION_WORD, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 16) / 256));
        wr16(o + 182, 64);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, 254);
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060BCC6Au), c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, S);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}

SH2_BODY(eng_060BCA44, vs::F_060BCA44)
void eng_060BCA44(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_8760_mode17(c, m, false);
}

namespace {

// One sprite child of the volley: x - p x kx, y - h x ky, angle; its spawner's return point.
struct volley_child {
    uint32_t kx, ky, angle, ret;
};
struct volley_frames {
    uint8_t lo, hi;  // the frames it serves
    uint8_t n;
    volley_child child[4];
};
constexpr volley_frames VOLLEY[] = {
    {1,
     1,
     4,
     {{0, 5120, 384, 0x060BCDE2u},
      {10240, 5120, 384, 0x060BCE0Au},
      {5120, 0, 0, 0x060BCE32u},
      {16384, 0, 0, 0x060BCE4Au}}},
    {2,
     2,
     4,
     {{0, 5120, 384, 0x060BCE88u},
      {10240, 5120, 384, 0x060BCEB0u},
      {8192, 0, 0, 0x060BCED8u},
      {20480, 0, 0, 0x060BCEF0u}}},
    {3,
     3,
     4,
     {{4096, 6144, 320, 0x060BCF34u},
      {14336, 6144, 320, 0x060BCF5Cu},
      {18432, 0, 0, 0x060BCF84u},
      {28672, 0, 0, 0x060BCF9Cu}}},
    {4,
     4,
     4,
     {{4096, 6144, 320, 0x060BCFDAu},
      {14336, 6144, 320, 0x060BD002u},
      {24576, 0, 0, 0x060BD02Au},
      {36864, 0, 0, 0x060BD042u}}},
    {5, 6, 2, {{5120, 11264, 256, 0x060BD1E2u}, {15360, 11264, 256, 0x060BD1FEu}}},
    {7, 8, 2, {{5120, 15360, 192, 0x060BD24Au}, {15360, 15360, 192, 0}}},  // the last by a tail call
};

// The request's point and angle for child `k` of the fighter R14 (R13 = the request).
void volley_place(sh2_ctx *c, const volley_child &k) {
    const uint32_t a = c->r[14], q = c->r[13];
    c->macl = side_x(a) * k.kx;
    wr32(q + 4, rd32(a + act::X) - c->macl);
    wr32(q + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * k.ky);
    wr16(q + 44, k.angle);
}

}  // namespace

// 060BCD60: R4 = the fighter in mode 26. R14 the fighter, R13 the spawn request.
SH2_BODY(eng_060BCD60, vs::F_060BCD60)
void eng_060BCD60(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060BCD60;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    {
        // The part of the request every child of the volley shares: still, action 255.
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 12, rd32(a + act::DEPTH));
        af_fill(q, {36u, 32u, 28u, 24u, 20u, 16u}, 0);
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 52, 255);
        wr16(q + 50, rd16(a + act::BASE_COLOUR) | 0x1800u);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) return af_leave(c, S, 0);
    const uint32_t frame = rd8(c->r[14] + act::FRAME);
    for (const volley_frames &v : VOLLEY) {
        if (frame < v.lo || frame > v.hi) continue;
        for (uint8_t i = 0; i < v.n; ++i) {
            volley_place(c, v.child[i]);
            if (v.child[i].ret == 0) {
                c->r[4] = c->r[13];
                pop_saves(c, S);
                GJUMP(c, img(m, vs::F_060BE588));
                return;
            }
            GCALL_ARGS(c, img(m, vs::F_060BE588), img(m, v.child[i].ret), c->r[13]);
        }
        break;
    }
    af_leave(c, S, 0);
}

// 060BD2EE: R4 = the fighter in mode 27. R14 the fighter.
SH2_BODY(eng_060BD2EE, vs::F_060BD2EE)
void eng_060BD2EE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060BD2EE;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
        const uint32_t vx = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? rd32(a + act::X) - vx : rd32(a + act::X) + vx);
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        af_fill(q, {36u, 32u, 28u, 24u, 20u, 16u}, 0);
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 52, 255);
        wr16(q + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        const uint32_t f = rd8(a + act::FRAME);
        if (f >= 1 && f <= 4 && rd16(a + act::FRAME_TIMER) == 0) {
            // One child 32.0 ahead and 32.0 up (at scale 0x100).
            wr32(q + 4, rd32(a + act::X) - (side_x(a) << 13));
            wr32(q + 8, rd32(a + act::HEIGHT) - ((uint32_t)rds16(a + act::SCALE_Y) << 13));
            wr16(q + 44, 320);
            GCALL_ARGS(c, img(m, vs::F_060BE588), img(m, 0x060BD39Cu), q);
        }
    }
    c->r[4] = c->r[14];
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BDB8));
        return;
    }
    af_leave(c, S, 0);
}

// 060BE588: R4 = the request; R0 = a new sprite child (212 bytes, records 176 to 527) carrying the
// request's fields, or 0 when no run is free. R13 the request, R14 the child.
SH2_BODY(eng_060BE588, vs::F_060BE588)
void eng_060BE588(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060BE588;
    push_saves(c, S);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212u, 176u, 528u, img(m, vs::F_060BE3A8), img(m, 0x060BE598u), img(m, 0x060BE5A4u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return af_leave(c, S, 0);
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060BE5B4u), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060BE5BCu), c->r[14] + 76u);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060BE5C4u), c->r[14] + 100u);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060BE5CCu), c->r[14] + 120u);
    const uint32_t o = c->r[14], q = c->r[13];
    wr16(o + act::COLOUR, rd16(q + 50));
    wr32(o + act::X, rd32(q + 4));
    wr32(o + act::HEIGHT, rd32(q + 8));
    wr32(o + act::DEPTH, rd32(q + 12));
    wr16(o + act::SCALE, rd16(q + 42));
    for (uint32_t i = 0; i < 6; ++i) wr32(o + act::VX + 4 * i, rd32(q + 16 + 4 * i));
    wr8(o + act::ACTION, rd8(q + 52));
    wr8(o + 196, rd8(q + 54));
    wr8(o + act::FACING, rd8(q + 55));
    wr16(o + 176, rd16(q + 44));
    wr16(o + act::DEPTH_BIAS, rd16(q + 46));
    wr32(o + obj::PARENT, rd32(q + 0));
    c->r[0] = o;
    af_leave(c, S, 0);
}

// 060BE3A8: R4 = a sprite child. R14 the child, R13 = 0, R12 = 0x100. State 0 waits while the objects
// are frozen, then sets the sprite up from the type's sprite tables and runs state 1 in the same call.
// State 1 scales the sizes, advances the animation unless frozen (its end: state 3, nothing drawn),
// decodes the frame, mirrors it for facing bit 0, places the sprite and draws it by a jump when it
// lies on the widened screen (x inside -64 - w .. 384 + w, y inside -64 - w .. 480). State 2 becomes 3;
// state 3 draws and frees the run by a jump; other states do nothing.
SH2_BODY(eng_060BE3A8, vs::F_060BE3A8)
void eng_060BE3A8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060BE3A8;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0x100;
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) return af_leave(c, S, 0);
        GCALL_ARGS(c, k0::F_06005C04, img(m, 0x060BE3FCu), c->r[14] + obj::DRAW);
        const uint32_t o = c->r[14], set = bss(m, vs::SPRITES_8760);
        wr16(o + obj::DRAW_JOB, 1);
        wr32(o + obj::PATTERN_TABLE, rd32(set));
        wr16(o + obj::PATTERN, c->r[13]);
        wr32(o + obj::ANIM, rd32(set + 4));
        wr32(o + obj::BOXES, rd32(set + 8));
        wr16(o + obj::FRAME_TIMER, 0xFFFF);
        wr8(o + obj::FRAME_LEN, 8);
        wr8(o + obj::FRAME, c->r[13]);
        wr8(o + obj::ANIM_END, c->r[13]);
        wr8(o + obj::LAST_FRAME, c->r[13]);
        wr8(o + act::NUDGE_X, c->r[13]);
        wr8(o + act::NUDGE_Y, c->r[13]);
        wr16(o + act::STRETCH_X, c->r[12]);
        wr16(o + act::STRETCH_Y, c->r[12]);
        wr32(o + obj::FLOOR, c->r[13]);
        wr16(o + tsk::STATE, rd16(o + tsk::STATE) + 1u);
        break;
    }
    case 1: break;
    case 2: wr16(c->r[14] + tsk::STATE, 3); return af_leave(c, S, 0);
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, img(m, 0x060BE56Cu), c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return af_leave(c, S, 0);
    }
    af_mul(c, (uint32_t)rds16(c->r[14] + act::STRETCH_X), (uint32_t)rds16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060BE45Au));
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    af_mul(c, (uint32_t)rds16(c->r[14] + act::STRETCH_Y), (uint32_t)rds16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060BE472u));
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, img(m, vs::F_0606E766), img(m, 0x060BE488u), c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + tsk::STATE, 3);
            return af_leave(c, S, 0);
        }
    }
    GCALL_ARGS(c, img(m, vs::F_0606E7D6), img(m, 0x060BE49Cu), c->r[14] + obj::ANIM);
    {
        const uint32_t o = c->r[14];
        if (rd8(o + act::FACING) & 1) wr16(o + obj::FRAME_X, 0u - rd16(o + obj::FRAME_X));
        wr16(o + obj::FLIP, ((rd8(o + act::FACING) ^ rd8(o + obj::FRAME_FLIP)) & 0xFFu) << 4);
        wr16(o + obj::PATTERN, rd8(o + obj::FRAME_PATTERN));
    }
    GCALL_ARGS(c, img(m, vs::F_0606E3B4), img(m, 0x060BE4D8u), c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    {
        const uint32_t o = c->r[14];
        wr16(o + obj::DRAW_WORD, rd16(o + act::COLOUR));
        wr16(o + obj::ANGLE, rd8(o + act::FACING) == 0 ? rd16(o + 176) : 0x400u - rd16(o + 176));
        const int32_t x = rds16(o + obj::SCREEN_X), y = rds16(o + obj::SCREEN_Y), w = sh2_wide_x;
        if (x > -64 - w && x < 384 + w && y > -64 - w && y < 480) {
            c->r[4] = o + obj::DRAW;
            pop_saves(c, S);
            GJUMP(c, k0::F_0600F0A8);
            return;
        }
    }
    af_leave(c, S, 0);
}
