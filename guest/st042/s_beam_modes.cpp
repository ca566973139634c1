// The beam kind's motion modes 17 (the defeat burst: sparks and debris, then one large object) and
// 26 (the forward effect wave of action 161). Its mode 27 is held (guest/common/stage_held_st042_beam.cpp).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C9FE, demo_0606285C)

namespace {

// dir = 2 x facing - 1; W = dir x the X size word, H = the height size word.
uint32_t wave_w(uint32_t a) {
    return (2u * rd8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
}
uint32_t wave_h(uint32_t a) {
    return (uint32_t)rds16(a + act::SCALE_Y);
}

// The fields every effect sprite of the wave and the trail shares; `colour` = the actor's halfword
// that gives +50.
void effect_common(uint32_t a, uint32_t colour) {
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(q + off, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    wr16(q + 50, rd16(a + colour) | 0x1800u);
    wr8(q + 52, 0xFF);
    wr8(q + 55, rd8(a + act::FACING));
}

// One spawn's place and angle.
void effect_at(uint32_t a, uint32_t ka, uint32_t kb, uint32_t angle) {
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X) - wave_w(a) * ka);
    wr32(q + 8, rd32(a + act::HEIGHT) - wave_h(a) * kb);
    wr16(q + 44, angle);
}

struct wave_spawn {
    uint32_t a, b, angle;
};
constexpr wave_spawn WAVE[8][4] = {
    {{0, 5120, 0x180}, {10240, 5120, 0x180}, {5120, 0, 0}, {16384, 0, 0}},
    {{0, 5120, 0x180}, {10240, 5120, 0x180}, {8192, 0, 0}, {20480, 0, 0}},
    {{4096, 6144, 0x140}, {14336, 6144, 0x140}, {18432, 0, 0}, {28672, 0, 0}},
    {{4096, 6144, 0x140}, {14336, 6144, 0x140}, {24576, 0, 0}, {36864, 0, 0}},
    {{5120, 11264, 0x100}, {15360, 11264, 0x100}, {}, {}},
    {{5120, 11264, 0x100}, {15360, 11264, 0x100}, {}, {}},
    {{5120, 15360, 0x00C0}, {15360, 15360, 0x00C0}, {}, {}},
    {{5120, 15360, 0x00C0}, {15360, 15360, 0x00C0}, {}, {}},
};

// The wave's spawns of frame R12 from spawn R11 on (R14 = the actor, its frame pushed); the first
// when `placed` is already in spawn_desc. Frames 7 and 8 make their last spawn as a tail call.
void wave_spawns(sh2_ctx *c, bool placed) {
    while (true) {
        const uint32_t frame = c->r[12], i = c->r[11], n = frame <= 4 ? 4 : 2;
        if (i >= n) break;
        if (!placed) {
            const wave_spawn &s = WAVE[frame - 1][i];
            effect_at(c->r[14], s.a, s.b, s.angle);
        }
        placed = false;
        c->r[4] = game::SPAWN_REQUEST;
        if (frame >= 7 && i == n - 1) {
            pop_saves(c, st042::SAVES_0609CA50);
            GJUMP(c, st042::F_0609E278);
        }
        GCALL(c, st042::F_0609E278, 0x0609CB00u + 8 * (4 * (frame - 1) + i));
        c->r[11] += 1;
    }
    pop_saves(c, st042::SAVES_0609CA50);
    RTS(c);
}

}  // namespace

// 0609CA50: motion mode 26: the wave's effect sprites at the first tick of each of the frames 1 to 8;
// standing once the animation ends.
SH2_ENTRY void st042_0609CA50(sh2_ctx *c) {
    push_saves(c, st042::SAVES_0609CA50);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st042::SAVES_0609CA50);
        GJUMP(c, game::F_0606AA00);
    }
    effect_common(c->r[14], act::BASE_COLOUR);
    c->r[12] = rd8(c->r[14] + act::FRAME);
    c->r[11] = 0;
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0 || c->r[12] < 1 || c->r[12] > 8) c->r[11] = 4;
    wave_spawns(c, false);
}
// 0609CCB0: frame 3 of the wave, R2 = X and R3 = W << 8: its first spawn's place, then its spawns.
SH2_ENTRY void st042_0609CCB0(sh2_ctx *c) {
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, c->r[2] - (c->r[3] << 4));
    wr32(q + 8, rd32(c->r[14] + act::HEIGHT) - wave_h(c->r[14]) * 6144u);
    wr16(q + 44, 0x140);
    c->r[12] = 3;
    c->r[11] = 0;
    wave_spawns(c, true);
}
// 0609CDD6: frame 4 of the wave with its first spawn placed: its spawns.
SH2_ENTRY void st042_0609CDD6(sh2_ctx *c) {
    c->r[12] = 4;
    c->r[11] = 0;
    wave_spawns(c, true);
}
// 0609CE74: frame 4's last spawn, R1 = X and R2 = W x 2304.
SH2_ENTRY void st042_0609CE74(sh2_ctx *c) {
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, c->r[1] - (c->r[2] << 4));
    wr32(q + 8, rd32(c->r[14] + act::HEIGHT));
    wr16(q + 44, 0);
    c->r[12] = 4;
    c->r[11] = 3;
    wave_spawns(c, true);
}

namespace {

// The defeat's exit: the debris offset's word dropped, PR, MACL, R10 and R11 restored, then R12 to
// R14 through the shared tail.
void defeat_return(sh2_ctx *c) {
    c->r[15] += 4;
    c->r[4] = c->r[14];
    pop_saves(c, st042::SAVES_DEFEAT_FIRST);
    demo_0606285C(c);
}

}  // namespace

// 0609C734: motion mode 17, the defeat: ending at the animation's end; in frame 0 random sparks, an
// occasional sound and debris around the actor; at the first tick of frame 1 one large object and
// sound 24.
SH2_ENTRY void st042_0609C734(sh2_ctx *c) {
    push_saves(c, st042::SAVES_0609C734);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = game::EFFECT_REQUEST;
    c->r[12] = game::SPAWN_REQUEST;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        return defeat_return(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        {
            const uint32_t a = c->r[14], q = c->r[13], half = (uint32_t)rds16(a + act::SCALE_Y) << 13;
            wr32(q + 0, rd32(a + act::X));
            wr32(q + 4, rd32(a + act::HEIGHT) - half);
            wr32(q + 8, rd32(a + act::DEPTH));
            wr32(q + 12, rd32(a + act::X));
            wr32(q + 16, rd32(a + act::HEIGHT) + half);
            wr32(q + 20, rd32(a + act::DEPTH));
            wr16(q + 26, 4);
        }
        for (c->r[11] = 0; c->r[11] < 2; c->r[11]++) {
            GRANDOM(c, 0x0609C792u + 0x20 * c->r[11]);
            if ((c->r[0] & 15u) == 0) {
                GBINARY(c, k0::F_0601B86C, c->r[0], 6u, 0x0609C79Eu + 0x20 * c->r[11]);
                wr16(c->r[13] + 24, c->r[0] + 81);
                GCALL_ARGS(c, game::F_0606F9C2, 0x0609C7A8u + 0x20 * c->r[11], c->r[13]);
            }
        }
        GRANDOM(c, 0x0609C7E0u);
        if ((c->r[0] & 7u) == 0) {
            c->r[10] = c->r[0];
            GCALL_ARGS(c, k0::F_060082B4, 0x0609C7EEu, 30u);
            wr16(c->r[15], (c->r[10] & 0x3Fu) - 32u);
            GBINARY(c, k0::F_0601B86C, c->r[10], 24u, 0x0609C800u);
            {
                const uint32_t a = c->r[14], q = c->r[12];
                const uint32_t dir = 2u * rd8(a + act::FACING) - 1u, o = (uint32_t)rds16(c->r[15]);
                wr32(q + 4, rd32(a + act::X) - (((uint32_t)rds16(a + act::SCALE_X) * dir * o) << 8));
                wr32(q + 8, rd32(a + act::HEIGHT) - ((c->r[0] * (uint32_t)rds16(a + act::SCALE_Y)) << 8));
                wr32(q + 12, rd32(a + act::DEPTH));
                wr16(q + 42, rd16(a + act::SCALE));
            }
            GRANDOM(c, 0x0609C852u);
            {
                const uint32_t a = c->r[14], q = c->r[12];
                wr8(q + 52, (c->r[0] & 1u) ? 9 : 4);
                wr8(q + 54, 0);
                wr16(q + 50, 0x1850);
                wr8(q + 55, rd8(a + act::FACING));
                wr16(q + 46, rd16(a + act::DEPTH_BIAS) + 1);
            }
            GCALL_ARGS(c, game::F_060780CA, 0x0609C880u, c->r[12]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609C8A0u, 0x0609C8AEu);
        if (c->r[0] == 0) return defeat_return(c);
        c->r[13] = c->r[0];
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609C8BAu, c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609C8C4u, c->r[13] + 76u);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609C8CEu, c->r[13] + 100u);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609C8D8u, c->r[13] + 120u);
        GCALL_ARGS(c, game::F_0606CDB8, 0x0609C8E2u, c->r[13] + 196u);
        stage_burst_object_fields(c->r[13], c->r[14]);
        GCALL_ARGS(c, game::F_0606F434, 0x0609C97Cu, c->r[14], c->r[13]);
        c->r[15] += 4;
        pop_saves(c, st042::SAVES_0609C734);
        c->r[4] = 24;
        GJUMP(c, k0::F_060082B4);
    }
    defeat_return(c);
}
