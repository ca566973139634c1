// Character kind A's two specials, driven by the actor's animation and counters; the actor itself
// does not move. Mode 28, the paid special: fifteen sparks on a path around and over the actor, the
// standing specials' burst at frame 1 and, at frame 14, a moving emitter that drops stationary
// objects along the ground (fast or slow by +148). Mode 29, the full-gauge special: a 144-frame charge
// with sparks gathering on the actor and a growing glow, a 256-frame release with an after-image every
// frame, the colour-offset ramp and two camera focus points, and a 64-frame recovery.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)sx16(a) * (int32_t)sx16(b));
}
uint32_t div256(uint32_t v) {
    return shar((int32_t)v < 0 ? v + 255 : v, 8);
}

// The spark path of mode 28 by frame: the X step (times the side 2 x facing - 1 and the X scale),
// the rise (times the Y scale) and the depth step (times the scale), all 16.16 per 8.8 unit.
struct path_point {
    int32_t x, rise, z;
};
const path_point PATH[15] = {
    {0, 0x3000, -0x2000}, {0x4000, 0x3000, 0},       {0x3000, 0x3000, 0x1000}, {0x1800, 0x3000, 0x1800},
    {0, 0x3000, 0x2000},  {-0x3000, 0x3000, 0x1000}, {-0x4000, 0x3000, 0},     {-0x2000, 0x3000, -0x1000},
    {0, 0x3000, -0x2000}, {0x3000, 0x5000, 0},       {0x1800, 0x5800, 0},      {0, 0x6000, 0},
    {-0x5000, 0x4000, 0}, {-0x7000, 0x2000, 0},      {-0x7800, 0, 0},
};

const uint32_t CLEARS[5] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0};
const uint32_t CLEAR_AT[5] = {0, 76, 100, 120, 196};
const uint32_t EMITTER_CLEAR_RETS[5] = {0x06080B00u, 0x06080B08u, 0x06080B10u, 0x06080B18u, 0x06080B20u};
const uint32_t IMAGE_CLEAR_RETS[5] = {0x06080FB4u, 0x06080FBCu, 0x06080FC4u, 0x06080FCCu, 0x06080FD4u};
const uint32_t STILL[6] = {144, 140, 136, 156, 152, 148};  // the after-image's speeds and accelerations

// The spark's position (R13 = the request, R14 = the actor) from the point of the path where the
// entry comes in: 060806B4 and 06080720 test the frame against 0 to 14 and writes that frame's point;
// 0608077A is frame 1 past its X step (R2 + R3); 06080808 is frame 3 with R2 = the side; 0608085C is frame
// 3's depth, R1 + (R3 << 11) with R1 = the depth and R3 = three times the scale.
void spark_position(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[14], q = c->r[13];
    if (entry != vs::F_0608077A && entry != vs::F_06080808 && entry != vs::F_0608085C) {
        const uint32_t frame = rd8(a + act::FRAME);
        if (frame >= 15) return;
        const path_point &p = PATH[frame];
        const uint32_t side = 2 * (uint32_t)(int32_t)rds8(a + act::FACING) - 1;
        wr32(q + 4, rd32(a + act::X) + side * rds16(a + act::SCALE_X) * (uint32_t)p.x);
        wr32(q + 8, rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * (uint32_t)p.rise);
        wr32(q + 12, rd32(a + act::DEPTH) + rds16(a + act::SCALE) * (uint32_t)p.z);
        return;
    }
    if (entry == vs::F_0608077A) {
        wr32(q + 4, c->r[2] + c->r[3]);
        wr32(q + 8, rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * 0x3000u);
        wr32(q + 12, rd32(a + act::DEPTH));
        return;
    }
    if (entry == vs::F_06080808) {
        wr32(q + 4, rd32(a + act::X) + c->r[2] * rds16(a + act::SCALE_X) * 0x1800u);
        wr32(q + 8, rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * 0x3000u);
        c->r[1] = rd32(a + act::DEPTH);
        c->r[3] = 3 * (uint32_t)rds16(a + act::SCALE);
    }
    wr32(q + 12, c->r[1] + (c->r[3] << 11));
}

}  // namespace

// 060806B4 (canonical): motion mode 28 of a kind-A actor R4, the paid special: the spark of frames 0
// to 14 on timer 1, the burst of frame 1 and the emitter of frame 14 on timer 0, then the standing
// action once the animation has ended (a tail call). R14 = the actor, R13 = the spawn request (then
// the emitter), R12 = 0. 06080BC8 is the rest of the frame-1 burst's request (+4 to +54 written, R3 = 0x80)
// with the frame built.
SH2_BODY(eng_060806B4, vs::F_060806B4, vs::F_06080720, vs::F_0608077A, vs::F_06080808, vs::F_0608085C,
         vs::F_06080BC8)
void eng_060806B4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06080BC8) goto burst_tail;
    if (entry != vs::F_060806B4) {
        spark_position(c, entry);
        goto spark_call;
    }
    push_saves(c, vs::SAVES_060806B4);
    c->r[14] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[12] = 0;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 1 && (int8_t)rd8(c->r[14] + act::FRAME) < 15) {
        {
            const uint32_t a = c->r[14], q = c->r[13];
            for (uint32_t f = 16; f <= 24; f += 4) wr32(q + f, 0x10000);
            for (uint32_t f = 28; f <= 36; f += 4) wr32(q + f, 0);
            wr16(q + 42, rd16(a + act::SCALE) << 1);
            wr8(q + 52, 1);
            wr8(q + 54, 0);
            wr16(q + 50, 0x1840);
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        }
        spark_position(c, entry);
    spark_call:
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0607989C), img(m, 0x06080A5Au));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 1) {
        {
            const uint32_t a = c->r[14], q = c->r[13];
            wr32(q + 4, rd32(a + act::X));
            wr32(q + 8, rd32(a + act::HEIGHT));
            wr32(q + 12, rd32(a + act::DEPTH));
            for (uint32_t f = 36; f >= 16; f -= 4) wr32(q + f, 0);
            wr16(q + 42, rd16(a + act::SCALE) << 1);
            wr8(q + 52, 65);
            wr8(q + 54, 0);
        }
    burst_tail:
        wr16(c->r[13] + 50, 128);
        wr8(c->r[13] + 55, 1u - rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x06080AD2u));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 14) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x06080AE6u));
        c->r[4] = 0xB0;
        c->r[5] = 0x210;
        c->r[6] = c->r[0];
        c->r[7] = img(m, vs::F_0607CB3A);
        GCALL(c, k0::F_06009478, img(m, 0x06080AF4u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            for (uint32_t b = 0; b < 5; ++b) {
                c->r[4] = c->r[13] + CLEAR_AT[b];
                GCALL(c, img(m, CLEARS[b]), img(m, EMITTER_CLEAR_RETS[b]));
            }
            {
                const uint32_t a = c->r[14], e = c->r[13];
                const uint32_t side = 2 * (uint32_t)(int32_t)rds8(a + act::FACING) - 1;
                wr8(e + 186, 0);
                wr8(e + 86, 71);
                wr8(e + 263, 6);
                wr16(e + 160, 0x1840);
                wr32(e + 124, rd32(a + act::X) - side * rds16(a + act::SCALE) * 0x4800u);
                wr32(e + 128, rd32(a + act::HEIGHT));
                wr32(e + 132, rd32(a + act::DEPTH));
                const bool fast = rd32(a + act::AX) != 0;
                wr32(e + 136, fast ? 0x80000u : 0x40000u);
                wr8(e + 92, fast ? 3 : 6);
                wr16(e + 182, fast ? 128 : 256);
                c->r[1] = rds16(a + act::SCALE);
                c->r[0] = 4;
            }
            GCALL(c, k0::F_0601B6A0, img(m, 0x06080B8Au));
            {
                const uint32_t a = c->r[14], e = c->r[13];
                wr16(e + 164, 3 * c->r[0]);
                for (uint32_t f = 156; f >= 140; f -= 4) wr32(e + f, 0);
                wr8(e + 187, rd8(a + act::FACING));
                wr16(e + 174, rd16(a + act::DEPTH_BIAS));
                wr8(e + 259, rd8(a + act::BIT));
                wr8(e + 261, rd8(a + act::SAVED_SIDE));
                c->r[4] = a;
                c->r[5] = e;
            }
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x06080BE0u));
        }
    }
    c->r[4] = c->r[14];
    const bool ended = (int8_t)rd8(c->r[14] + act::ANIM_END) == 1;
    pop_saves(c, vs::SAVES_060806B4);
    if (ended) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

namespace {

void gauge_out(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_06080DA0);
    RTS(c);
}

// One offset of an incoming spark: |random % 0xC00000| - 0x600000, through R9, R10 and R8.
#define GAUGE_OFFSET(c, r_rand, r_mod, r_abs)                                                                \
    do {                                                                                                     \
        GCALL(c, c->r[9], r_rand);                                                                           \
        c->r[1] = c->r[0];                                                                                   \
        c->r[0] = c->r[10];                                                                                  \
        GCALL(c, k0::F_0601B86C, r_mod);                                                                     \
        c->r[4] = c->r[0];                                                                                   \
        GCALL(c, c->r[8], r_abs);                                                                            \
    } while (0)

// Stage 0, the charge: sound 46 first, an incoming spark on even counters, the glow every frame.
void gauge_charge(sh2_ctx *c, const sh2_reloc *m) {
    if (rd16(c->r[14] + act::MODE_TIMER) == 0) {
        c->r[4] = 46;
        GCALL(c, k0::F_060082B4, img(m, 0x06080DD2u));
    }
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = k0::F_06012336;
    c->r[10] = 0xC00000;
    c->r[1] = rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x06080DEAu));
    if (c->r[0] == 0) {
        GAUGE_OFFSET(c, img(m, 0x06080DF2u), img(m, 0x06080DFAu), img(m, 0x06080E02u));
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + c->r[0] - 0x600000u);
        GAUGE_OFFSET(c, img(m, 0x06080E1Eu), img(m, 0x06080E26u), img(m, 0x06080E2Eu));
        wr32(c->r[13] + 8,
             rd32(c->r[14] + act::HEIGHT) - mul16(rd16(c->r[14] + act::SCALE), 0x3800) + c->r[0] - 0x600000u);
        GAUGE_OFFSET(c, img(m, 0x06080E40u), img(m, 0x06080E48u), img(m, 0x06080E50u));
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 12, rd32(a + act::DEPTH) + c->r[0] - 0x600000u);
        for (uint32_t f = 24; f >= 16; f -= 4) wr32(q + f, 0);
        wr32(q + 28, rd32(a + act::X));
        wr32(q + 32, rd32(a + act::HEIGHT) - mul16(rd16(a + act::SCALE), 0x3800));
        wr32(q + 36, rd32(a + act::DEPTH));
        wr16(q + 42, 64);
        wr8(q + 52, 17);
        wr8(q + 54, 19);
        wr16(q + 50, c->r[11]);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        wr32(q + 0, a);
        c->r[4] = q;
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x06080EA6u));
    }
    {
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT) - mul16(rd16(a + act::SCALE), 0x3800));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, div256(rds16(a + act::SCALE) * rd32(a + act::MOTION_WORD)));
        wr8(q + 52, 11);
        wr8(q + 54, 0);
        wr16(q + 50, c->r[11]);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
        c->r[4] = q;
    }
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x06080EEEu));
    {
        const uint32_t a = c->r[14];
        if ((int16_t)rd16(a + act::MODE_TIMER) >= 128)
            wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - 32);
        else
            wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + 4);
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1);
        if ((int16_t)rd16(a + act::MODE_TIMER) < 144) {
            gauge_out(c);
            return;
        }
        c->r[4] = a;
    }
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x06080F22u));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x06080F2Au));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 221);
    wr16(a + act::MODE_TIMER, 0);
    wr8(a + act::PHASE, rd8(a + act::PHASE) + 1);
    gauge_out(c);
}

// The colour-offset ramp of the release and the recovery: the zfx2 copy, the targets, the ramp.
#define GAUGE_RAMP(c, m, zfx, target, frames, r_publish, r_ramp)                                             \
    do {                                                                                                     \
        wr16(k0::ZFX2_OFFSET_ENABLE, zfx);                                                                   \
        c->r[4] = c->r[5] = c->r[6] = (target);                                                              \
        GCALL(c, img(m, vs::F_06064084), r_publish);                                                         \
        c->r[4] = 0;                                                                                         \
        c->r[5] = (frames);                                                                                  \
        c->r[6] = k0::COLOUR_OFFSET_A;                                                                       \
        c->r[7] = k0::COLOUR_OFFSET_TARGET;                                                                  \
        GCALL(c, img(m, vs::F_060640BA), r_ramp);                                                            \
    } while (0)

void release_points(sh2_ctx *c, const sh2_reloc *m, bool stored);

// Stage 1, the release: the glow flag at 40, the ramp and sound 38 at 0, an after-image every frame
// and the two focus points while the actor lies between the camera's edges.
void gauge_release(sh2_ctx *c, const sh2_reloc *m, uint32_t zfx) {
    if (rd16(c->r[14] + act::MODE_TIMER) == 40) wr8(k0::FLAGS_DD80 + 3, rd8(k0::FLAGS_DD80 + 3) | 1);
    if (rd16(c->r[14] + act::MODE_TIMER) == 0) {
        GAUGE_RAMP(c, m, zfx, 200, 120, img(m, 0x06080F6Au), img(m, 0x06080F7Eu));
        c->r[4] = 38;
        GCALL(c, k0::F_060082B4, img(m, 0x06080F8Eu));
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x06080F9Au));
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x06080FA8u));
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        for (uint32_t b = 0; b < 5; ++b) {
            c->r[4] = c->r[13] + CLEAR_AT[b];
            GCALL(c, img(m, CLEARS[b]), img(m, IMAGE_CLEAR_RETS[b]));
        }
        const uint32_t a = c->r[14], e = c->r[13];
        wr8(e + 186, 1);
        wr8(e + 86, 12);
        wr8(e + 263, 0);
        wr16(e + 160, c->r[11]);
        wr32(e + 124, rd32(a + act::X));
        wr32(e + 128, rd32(a + act::HEIGHT));
        wr32(e + 132, rd32(a + act::DEPTH));
        for (uint32_t f : STILL) wr32(e + f, 0);
        wr8(e + 187, rd8(a + act::FACING));
        wr16(e + 174, rd16(a + act::DEPTH_BIAS) - 1);
        wr16(e + 164, rd16(a + act::SCALE) + rd16(a + 158));
        wr8(e + 259, rd8(a + act::BIT));
        wr8(e + 261, rd8(a + act::SAVED_SIDE));
        wr32(e + 8, a);
        c->r[4] = a;
        c->r[5] = e;
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x0608105Eu));
    }
    release_points(c, m, false);
}

// The release's two focus points while the actor lies between the camera's edges (`stored`: the first
// point's clamped x is in place already, R13 = the after-image), then the motion word and the counter.
void release_points(sh2_ctx *c, const sh2_reloc *m, bool stored) {
    const uint32_t a = c->r[14], cam = bss(m, vs::CAMERA);
    const int32_t x = (int32_t)rd32(a + act::X), left = (int32_t)rd32(cam + cam::EDGE_L),
                  right = (int32_t)rd32(cam + cam::EDGE_R);
    if (stored || (left < x && x < right)) {
        // With no after-image this frame the offset comes from the empty slot's address.
        const int32_t d = (int32_t)(rds16(c->r[13] + 164) << 13);
        for (int side = 0; side < 2; ++side) {
            const uint32_t i = rd8(cam + cam::COUNT);
            // The point lists hold 32 points: a full list takes no more (the guest appends past the
            // end).
            if (i >= 32) break;
            if (!(stored && side == 0)) {
                int32_t p = side == 0 ? x + d : x - d;
                if (side == 0 && p >= right - 0x100000) p = right - 0x100000;
                if (side == 1 && p <= left + 0x100000) p = left + 0x100000;
                wr32(cam + cam::POINT_X + 4 * i, (uint32_t)p);
            }
            wr32(cam + cam::POINT_H + 4 * i, rd32(a + act::HEIGHT));
            wr32(cam + cam::POINT_Z + 4 * i, rd32(a + act::DEPTH));
            wr8(cam + cam::COUNT, i + 1);
        }
    }
    if ((int32_t)rd32(a + act::MOTION_WORD) < 0x1800)
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + 32);
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1);
    if ((int16_t)rd16(a + act::MODE_TIMER) >= 256) {
        wr16(a + act::MODE_TIMER, 0);
        wr8(a + act::PHASE, rd8(a + act::PHASE) + 1);
    }
    gauge_out(c);
}

// Stage 2, the recovery: the glow flag cleared at 40, the ramp back at 0, standing after 64 frames.
void gauge_recovery(sh2_ctx *c, const sh2_reloc *m, uint32_t zfx) {
    if (rd16(c->r[14] + act::MODE_TIMER) == 40) wr8(k0::FLAGS_DD80 + 3, rd8(k0::FLAGS_DD80 + 3) & 0xFEu);
    if (rd16(c->r[14] + act::MODE_TIMER) == 0)
        GAUGE_RAMP(c, m, zfx, 0, 60, img(m, 0x0608119Au), img(m, 0x060811AEu));
    const uint32_t a = c->r[14];
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1);
    if ((int16_t)rd16(a + act::MODE_TIMER) >= 64) {
        c->r[4] = a;
        pop_saves(c, vs::SAVES_06080DA0);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    gauge_out(c);
}

}  // namespace

// 06080DA0 (canonical): motion mode 29 of a kind-A actor R4, the full-gauge special, by its stage
// +282 and the stage's counter +180. R14 = the actor, R11 = 0x1840, R12 = 0; in the charge R13 = the
// spawn request, R8, R9 = the absolute value and the random routine, R10 = 0xC00000; in the release
// R13 = the after-image. `zfx` is the value the release and the recovery write into the zfx2 copy:
// GAME.BIN writes 0x6300 there, VS.BIN 0x0063.
void eng_full_gauge_special(sh2_ctx *c, const sh2_reloc *m, uint32_t zfx) {
    push_saves(c, vs::SAVES_06080DA0);
    c->r[14] = c->r[4];
    c->r[11] = 0x1840;
    c->r[12] = 0;
    switch (rd8(c->r[14] + act::PHASE)) {
    case 0: gauge_charge(c, m); return;
    case 1: gauge_release(c, m, zfx); return;
    case 2: gauge_recovery(c, m, zfx); return;
    default: gauge_out(c);
    }
}

// 06081174 (canonical): inside the release, the first focus point's clamped x stored (R1 = its place,
// R5 = the right edge less 16.0), then the rest of the frame; the frame and R14, R13 in place.
void eng_full_gauge_point1(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(bss(m, vs::CAMERA) + cam::COUNT) < 32) wr32(c->r[1], c->r[5]);  // a full list takes none
    release_points(c, m, true);
}

#undef GAUGE_OFFSET
#undef GAUGE_RAMP
