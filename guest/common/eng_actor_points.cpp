// Points of an actor: spending from points A or the gauge, experience from gauge spending scaled by two
// stats and a random spread, and the level rise with its sound, its rising display and the new maxima.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0606E4C4: spend R5 (low 16 bits, signed) from points A +242 of actor R4: refused (R0 = 1, nothing
// changed) when half the amount (toward zero) is at least the points; else the points fall by it, not
// below 0 (R0 = 0). R3 is left at the half, R2 at the points before the spend.
void vs_0606E4C4(sh2_ctx *c) {
    c->r[3] = sx16(c->r[5]);
    c->r[3] = shar(c->r[3] + (c->r[3] >> 31), 1);
    c->r[0] = 242;
    c->r[2] = rds16(c->r[4] + c->r[0]);
    if ((int32_t)c->r[3] >= (int32_t)c->r[2]) {
        c->r[0] = 1;
        RTS(c);
    }
    c->r[1] = sx16(c->r[2] - c->r[5]);
    if ((int32_t)c->r[1] < 0) c->r[1] = 0;
    wr16(c->r[4] + c->r[0], c->r[1]);
    c->r[0] = 0;
    RTS(c);
}

// 0606E520 (canonical): spend R5 (low 16 bits, signed; the whole register is subtracted) from the gauge
// +246 of actor R4, which may go negative; refused (R0 = 1, nothing changed, no draw) when the gauge is
// at most half the amount. The experience gained: p = (16 x stat +268 + 256) x amount / 256, then
// p x (8 x v + 256) / 256 with v = |random % stat +271| (both divisions toward zero, 16-bit factors);
// R0 = 0. R14 = the actor, R13 = the amount.
SH2_BODY(eng_0606E520, vs::F_0606E520)
void eng_0606E520(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606E520);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[3] = sx16(c->r[13]);
    c->r[3] = shar(c->r[3] + (c->r[3] >> 31), 1);
    c->r[2] = rds16(c->r[14] + act::GAUGE);
    if ((int32_t)c->r[2] <= (int32_t)c->r[3]) {
        c->r[0] = 1;
        goto done;
    }
    wr16(c->r[14] + act::GAUGE, c->r[2] - c->r[13]);
    GRANDOM_MOD_ABS(c, rd8(c->r[14] + 271), img(m, 0x0606E54Au), img(m, 0x0606E554u), img(m, 0x0606E55Au));
    c->r[3] = c->r[0];
    c->r[2] = (rd8(c->r[14] + 268) << 4) + 256;
    sh2_muls_w(c, c->r[2], c->r[13]);
    c->r[1] = (uint32_t)((int32_t)c->macl / 256);
    c->r[2] = (c->r[3] << 3) + 256;
    sh2_muls_w(c, c->r[1], c->r[2]);
    c->r[5] = (uint32_t)((int32_t)c->macl / 256);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606E5E0), img(m, 0x0606E5A2u));
    c->r[0] = 0;
done:
    pop_saves(c, vs::SAVES_0606E520);
    RTS(c);
}

// 0606E5E0 (canonical): experience R5 (low 16 bits, signed) for actor R4, nothing for a kind whose
// parameter block starts with 85. The level +265 rises while the experience reaches 16 x L x L (signed,
// at most 64 steps); a rise plays sound 48, starts the rising display (a 212-byte task in slots 176 to
// 527; none when no run is free) and sets the maxima of points A and the gauge from the new level, their
// values moving by the change, and points C to the sum of stats +267, +269 and the level. R14 = the
// actor, R13 = the experience, R12 = the steps.
// 0606E650 (inside the frame, R14 = the actor): past the level loop, T = 1 when no level was gained.
SH2_BODY(eng_0606E5E0, vs::F_0606E5E0, vs::F_0606E650)
void eng_0606E5E0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606E650) {
        if (c->t) goto done;
        goto rise;
    }
    push_saves(c, vs::SAVES_0606E5E0);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    if (rd32(rd32(c->r[14] + act::PARAMS)) == 85) goto done;
    wr32(c->r[14] + act::EXP, rd32(c->r[14] + act::EXP) + sx16(c->r[13]));
    for (c->r[12] = 0; (int32_t)c->r[12] < 64; ++c->r[12]) {
        c->r[2] = rd8(c->r[14] + act::LEVEL);
        sh2_mul_l(c, c->r[2], c->r[2]);
        c->r[3] = c->macl << 4;
        if ((int32_t)rd32(c->r[14] + act::EXP) < (int32_t)c->r[3]) break;
        wr8(c->r[14] + act::LEVEL, c->r[2] + 1);
    }
    if (c->r[12] == 0) goto done;
rise:
    c->r[4] = 48;
    GCALL(c, k0::F_060082B4, img(m, 0x0606E62Eu));
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, img(m, 0x0606E636u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_060787F0);
    GCALL(c, k0::F_06009478, img(m, 0x0606E646u));
    if (c->r[0] != 0) {
        c->r[1] = 0;
        wr8(c->r[0] + 91, 48);
        wr32(c->r[0] + 124, rd32(c->r[14] + act::X));
        c->r[3] = rd32(rd32(c->r[14] + act::PARAMS) + 28);
        c->r[3] = shar(c->r[3] + (c->r[3] >> 31), 1);
        wr32(c->r[0] + 128, rd32(c->r[14] + act::HEIGHT) - c->r[3]);
        wr32(c->r[0] + 132, rd32(c->r[14] + act::DEPTH) - 0x80000u);
        wr32(c->r[0] + 136, c->r[1]);
        wr32(c->r[0] + 140, 0xFFFF0000u);
        wr32(c->r[0] + 144, c->r[1]);
        wr32(c->r[0] + 148, c->r[1]);
        wr32(c->r[0] + 152, c->r[1]);
        wr32(c->r[0] + 156, c->r[1]);
        wr16(c->r[0] + 160, 64);
        wr16(c->r[0] + 164, 0x100);
        wr16(c->r[0] + 174, 4);
        wr16(c->r[0] + 180, 64);
        wr8(c->r[0] + 186, c->r[1]);
        wr8(c->r[0] + 187, c->r[1]);
    }
    // The maxima of the new level.
    c->r[12] = rd8(c->r[14] + act::LEVEL);
    c->r[2] = rds16(c->r[14] + act::POINTS_MAX);
    c->r[3] = c->r[12] * 10 + rd8(c->r[14] + 267) * 20;
    wr16(c->r[14] + act::POINTS_MAX, c->r[3]);
    wr16(c->r[14] + act::POINTS,
         rd16(c->r[14] + act::POINTS) + (rds16(c->r[14] + act::POINTS_MAX) - c->r[2]));
    c->r[2] = rds16(c->r[14] + act::GAUGE_MAX);
    c->r[3] = c->r[12] * 10 + rd8(c->r[14] + 269) * 20;
    wr16(c->r[14] + act::GAUGE_MAX, c->r[3]);
    wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + act::GAUGE) + (rds16(c->r[14] + act::GAUGE_MAX) - c->r[2]));
    c->r[3] = rd8(c->r[14] + 267) + rd8(c->r[14] + 269) + c->r[12];
    wr16(c->r[14] + act::STUN_MAX, c->r[3]);
    wr16(c->r[14] + act::STUN, c->r[3]);
done:
    pop_saves(c, vs::SAVES_0606E5E0);
    RTS(c);
}
