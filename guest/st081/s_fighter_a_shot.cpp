// Fighter A's motion mode 28, the projectile move: a particle per animation frame on a path around the
// actor (a ring above it for the frames 0 to 8, then an arc that ends ahead of it), the effect burst on
// frame 1, and on frame 14 the travelling projectile (a 320-byte object of GAME.BIN's projectile routine),
// fast or slow by the actor's +148; standing once the animation has ended. The actor does not move.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

// The particle path by animation frame: X ahead (times the X scale), height above (times the height
// scale) and depth (times the scale), 8.8 units.
struct point {
    int32_t kx, ky, kz;
};
constexpr point PATH[15] = {
    {0, 0x3000, -0x2000},      {-0x4000, 0x3000, 0},      {-0x3000, 0x3000, 0x1000},
    {-0x1800, 0x3000, 0x1800}, {0, 0x3000, 0x2000},       {0x3000, 0x3000, 0x1000},
    {0x4000, 0x3000, 0},       {0x2000, 0x3000, -0x1000}, {0, 0x3000, -0x2000},
    {-0x3000, 0x5000, 0},      {-0x1800, 0x5800, 0},      {0, 0x6000, 0},
    {0x5000, 0x4000, 0},       {0x7000, 0x2000, 0},       {0x7800, 0, 0},
};

constexpr uint32_t CLEARS[5] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                game::F_0606CDB8};
constexpr uint32_t CLEAR_AT[5] = {0, 76, 100, 120, 196};
constexpr uint32_t CLEAR_RETS[5] = {0x0609B3F0u, 0x0609B3FAu, 0x0609B404u, 0x0609B40Eu, 0x0609B418u};

enum step { S_START, S_PARTICLE_AT, S_VARIANT, S_SCALE, S_END };

void particle_at(sh2_ctx *c, uint32_t f) {
    const uint32_t a = c->r[14], q = c->r[13];
    const uint32_t d = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
    c->macl = (uint32_t)rds16(a + act::SCALE_X) * (uint32_t)PATH[f].kx;
    wr32(q + 4, rd32(a + act::X) - d * c->macl);
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * (uint32_t)PATH[f].ky;
    wr32(q + 8, rd32(a + act::HEIGHT) - c->macl);
    c->macl = (uint32_t)rds16(a + act::SCALE) * (uint32_t)PATH[f].kz;
    wr32(q + 12, rd32(a + act::DEPTH) + c->macl);
}

// R14 = the actor, R13 = the description (then the projectile), R12 = 0. `frame`: the path frame of
// S_PARTICLE_AT.
void shot(sh2_ctx *c, step e, uint32_t frame = 0) {
    switch (e) {
    case S_START: break;
    case S_PARTICLE_AT: particle_at(c, frame); goto particle;
    case S_VARIANT: goto variant;
    case S_SCALE: goto scale;
    case S_END: goto end;
    }
    push_saves(c, st081::SAVES_0609AE7C);
    c->r[14] = c->r[4];
    c->r[13] = game::SPAWN_REQUEST;
    c->r[12] = 0;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 1 && rd8(c->r[14] + act::FRAME) < 15) {
        {
            const uint32_t a = c->r[14], q = c->r[13];
            for (uint32_t f = 16; f <= 24; f += 4) wr32(q + f, 0x10000u);
            for (uint32_t f = 28; f <= 36; f += 4) wr32(q + f, c->r[12]);
            wr16(q + 42, rd16(a + act::SCALE) << 1);
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            wr16(q + 50, 0x1840);
            wr8(q + 52, 1);
            wr8(q + 54, 0);
            wr8(q + 55, rd8(a + act::FACING));
        }
        particle_at(c, rd8(c->r[14] + act::FRAME));
    particle:
        c->r[4] = c->r[13];
        GCALL(c, game::F_060787A4, 0x0609B18Au);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 1) {
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t f = 16; f <= 36; f += 4) wr32(q + f, c->r[12]);
        wr16(q + 42, rd16(a + act::SCALE) << 1);
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        wr16(q + 50, 128);
        wr8(q + 52, 65);
        wr8(q + 54, 0);
        wr8(q + 55, 1u - rd8(a + act::FACING));
        c->r[4] = q;
        GCALL(c, game::F_06077FFC, 0x0609B1EEu);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 14) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, 0x0609B3C6u);
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[6] = c->r[0];
        c->r[7] = game::F_0607BA42;
        GCALL(c, k0::F_06009478, 0x0609B3D8u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            for (uint32_t b = 0; b < 5; ++b) {
                c->r[4] = c->r[13] + CLEAR_AT[b];
                GCALL(c, CLEARS[b], CLEAR_RETS[b]);
            }
            {
                const uint32_t a = c->r[14], o = c->r[13];
                const uint32_t d = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
                wr8(o + 186, 0);
                wr8(o + 86, 71);
                wr8(o + 263, 6);
                wr16(o + 160, 0x1840);
                c->macl = (uint32_t)rds16(a + act::SCALE) * 0x4800u;
                wr32(o + 124, rd32(a + act::X) - d * c->macl);
                wr32(o + 128, rd32(a + act::HEIGHT));
                wr32(o + 132, rd32(a + act::DEPTH));
            }
        variant : {
            const uint32_t a = c->r[14], o = c->r[13];
            const bool fast = rd32(a + act::AX) != 0;
            wr32(o + 136, fast ? 0x80000u : 0x40000u);
            wr8(o + 92, fast ? 3 : 6);
            wr16(o + 182, fast ? 128 : 256);
            c->r[1] = (uint32_t)(int32_t)rds16(a + act::SCALE);
            c->r[0] = 4;
        }
            GCALL(c, k0::F_0601B6A0, 0x0609B4F2u);
        scale : {
            const uint32_t a = c->r[14], o = c->r[13];
            wr16(o + 164, 3u * c->r[0]);
            for (uint32_t f = 156; f >= 140; f -= 4) wr32(o + f, c->r[12]);
            wr8(o + 187, rd8(a + act::FACING));
            wr16(o + 174, rd16(a + act::DEPTH_BIAS));
            wr8(o + 259, rd8(a + act::BIT));
            wr8(o + 261, rd8(a + act::SAVED_SIDE));
        }
        }
    }
end:
    c->r[4] = c->r[14];
    const bool ended = rds8(c->r[14] + act::ANIM_END) == 1;
    pop_saves(c, st081::SAVES_0609AE7C);
    if (ended) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609AE7C: motion mode 28 of actor R4 (R14 = the actor, R13 = the description record, then the
// projectile, R12 = 0).
SH2_ENTRY void st081_0609AE7C(sh2_ctx *c) {
    shot(c, S_START);
}
// 0609AFD8: the particle of frame 3 from its position on, then the rest (R14, R13, R12 and the frame in
// place, the description's other fields written).
SH2_ENTRY void st081_0609AFD8(sh2_ctx *c) {
    shot(c, S_PARTICLE_AT, 3);
}
// 0609B03E: the particle of frame 4 from its position on, then the rest (as above).
SH2_ENTRY void st081_0609B03E(sh2_ctx *c) {
    shot(c, S_PARTICLE_AT, 4);
}
// 0609B0E4: the particle of frame 6 from its position on, then the rest (as above).
SH2_ENTRY void st081_0609B0E4(sh2_ctx *c) {
    shot(c, S_PARTICLE_AT, 6);
}
// 0609B138: the particle of frame 7 from its position on, then the rest (as above).
SH2_ENTRY void st081_0609B138(sh2_ctx *c) {
    shot(c, S_PARTICLE_AT, 7);
}
// 0609B480: the projectile's variant by the actor's +148 (speed, hit period, lifetime), then its scale
// and the rest (R13 = the projectile, its kind, action, mode and position written).
SH2_ENTRY void st081_0609B480(sh2_ctx *c) {
    shot(c, S_VARIANT);
}
// 0609B4F2: the projectile's scale 3 x R0 (R0 = the actor's scale / 4), its still speeds, facing, depth
// bias and the actor's bytes +259 and +261, then the end test.
SH2_ENTRY void st081_0609B4F2(sh2_ctx *c) {
    shot(c, S_SCALE);
}
// 0609B526: the end test: standing once the animation has ended (a tail jump), else the return.
SH2_ENTRY void st081_0609B526(sh2_ctx *c) {
    shot(c, S_END);
}
