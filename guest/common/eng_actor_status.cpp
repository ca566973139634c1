// Stats and status of an actor: the set-up of a fresh actor's level, stats and points (the level scaled
// by the difficulty, bonus points spent on the stats at random), the luck roll, the store of a player
// character's status into its 36-byte character record between stages and its load back, the copy of
// the six stats and the test of the animation's last frame.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060703DA (canonical): luck roll of size R4 (low 8 bits): k = the non-zero bounded random values before
// the first zero one, at most 16; R0 = 2048 + 128 k, 1248 + 102 k or 416 + 102 k by the difficulty 0, 1
// or 2, the difficulty byte itself for any other value. R14 = the size, R13 = k, R12 = the draws left.
SH2_BODY(eng_060703DA, vs::F_060703DA)
void eng_060703DA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060703DA);
    c->r[14] = c->r[4] & 0xFFu;
    c->r[13] = 0;
    for (c->r[12] = 16; c->r[12] != 0; --c->r[12]) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06063E28), img(m, 0x060703F2u));
        if (c->r[0] == 0) break;
        ++c->r[13];
    }
    c->r[0] = rds8(k0::DIFFICULTY);
    if (c->r[0] == 0) {
        c->r[0] = 2048 + (c->r[13] << 7);
    } else if (c->r[0] == 1) {
        sh2_mul_l(c, c->r[13], 102);
        c->r[0] = 1248 + c->macl;
    } else if (c->r[0] == 2) {
        sh2_mul_l(c, c->r[13], 102);
        c->r[0] = 416 + c->macl;
    }
    pop_saves(c, vs::SAVES_060703DA);
    RTS(c);
}

// 0607045C (canonical): the status of player actor R4 into its character record (slot +258): the score
// +254 rises by 10 and is stored with the level and the experience; each point pair is stored refilled
// by a luck roll of size stat +271 + 1 (gap x fraction / 4096 by the kernel's division, capped at the
// maximum), with its maximum. The actor's own points are left. R14 = the actor, R13 = the record, R12 and
// R11 = the first and second gaps, then the refilled values.
// 06070462, 06070464, 06070466 and 06070468 are its push chain: R14, then R13, R12 and R11 already
// pushed, R14 = the actor and R0 = the offset of its slot byte.
SH2_BODY(eng_0607045C, vs::F_0607045C, vs::F_06070462, vs::F_06070464, vs::F_06070466, vs::F_06070468)
void eng_0607045C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607045C) {
        push_saves(c, vs::SAVES_0607045C);
        c->r[14] = c->r[4];
        c->r[0] = 258;
    } else {
        push_saves(c, vs::SAVES_0607045C,
                   entry == vs::F_06070462   ? 1
                   : entry == vs::F_06070464 ? 2
                   : entry == vs::F_06070466 ? 3
                                             : 4);
    }
    wr16(c->r[14] + act::SCORE, rd16(c->r[14] + act::SCORE) + 10);
    sh2_mulu_w(c, rd8(c->r[14] + c->r[0]), 36);
    c->r[13] = k0::CHAR_RECORDS + c->macl;
    wr16(c->r[13] + 12, rd16(c->r[14] + act::SCORE));
    wr8(c->r[13] + 14, rd8(c->r[14] + act::LEVEL));
    wr32(c->r[13], rd32(c->r[14] + act::EXP));
    c->r[12] = rds16(c->r[14] + act::POINTS_MAX) - rds16(c->r[14] + act::POINTS);
    c->r[11] = rds16(c->r[14] + act::GAUGE_MAX) - rds16(c->r[14] + act::GAUGE);
    c->r[4] = rds8(c->r[14] + 271) + 1;
    GCALL(c, img(m, vs::F_060703DA), img(m, 0x06070496u));
    sh2_mul_l(c, c->r[12], c->r[0]);
    c->r[1] = c->macl;
    c->r[0] = 4096;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060704A0u));
    c->r[12] = c->r[0] + rds16(c->r[14] + act::POINTS);
    c->r[4] = rds8(c->r[14] + 271) + 1;
    GCALL(c, img(m, vs::F_060703DA), img(m, 0x060704AEu));
    sh2_mul_l(c, c->r[11], c->r[0]);
    c->r[1] = c->macl;
    c->r[0] = 4096;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060704B8u));
    c->r[11] = c->r[0] + rds16(c->r[14] + act::GAUGE);
    c->r[3] = rds16(c->r[14] + act::POINTS_MAX);
    if ((int32_t)c->r[12] > (int32_t)c->r[3]) c->r[12] = c->r[3];
    c->r[2] = rds16(c->r[14] + act::GAUGE_MAX);
    if ((int32_t)c->r[11] > (int32_t)c->r[2]) c->r[11] = c->r[2];
    wr16(c->r[13] + 4, c->r[12]);
    wr16(c->r[13] + 8, c->r[11]);
    wr16(c->r[13] + 6, c->r[3]);
    wr16(c->r[13] + 10, c->r[2]);
    pop_saves(c, vs::SAVES_0607045C);
    RTS(c);
}

// 0607056C (canonical): level, stats and points of a freshly set-up actor R4. Unless the kernel's byte
// 0601DD6C is set, the level is scaled by 120 / 100 at difficulty 1 and by 140 / 100 at difficulty 2
// (the kernel's division, the low byte kept). The stats +266..+271 take the low bytes of the parameter
// block's longwords +36..+56; the level (as a signed byte, its low 8 bits tested) is then spent as bonus
// points: a random share (unsigned remainder by the points left, made absolute) for each of the first
// five stats while points are left, the last stat taking the rest, each capped at 32 - the base longword.
// Unset maxima (0xFFFF) of points A and the gauge are set with their values; points C always. R14 = the
// actor, R13 = the parameter block, R12 = the points left, R11 = the stat's index.
SH2_BODY(eng_0607056C, vs::F_0607056C)
void eng_0607056C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607045C);
    c->r[14] = c->r[4];
    if (rds8(k0::GAME_TYPE) == 0) {
        if (rds8(k0::DIFFICULTY) == 1) {
            sh2_mulu_w(c, rd8(c->r[14] + act::LEVEL), 120);
            c->r[1] = c->macl;
            c->r[0] = 100;
            GCALL(c, k0::F_0601B6A0, img(m, 0x0607058Cu));
            wr8(c->r[14] + act::LEVEL, c->r[0]);
        }
        if (rds8(k0::DIFFICULTY) == 2) {
            sh2_mulu_w(c, rd8(c->r[14] + act::LEVEL), 140);
            c->r[1] = c->macl;
            c->r[0] = 100;
            GCALL(c, k0::F_0601B6A0, img(m, 0x060705A8u));
            wr8(c->r[14] + act::LEVEL, c->r[0]);
        }
    }
    c->r[13] = rd32(c->r[14] + act::PARAMS);
    for (c->r[0] = 0; c->r[0] < 6; ++c->r[0])
        wr8(c->r[14] + act::STATS + c->r[0], rd32(c->r[13] + 36 + 4 * c->r[0]));
    c->r[12] = rds8(c->r[14] + act::LEVEL);
    if ((c->r[12] & 0xFFu) == 0) goto maxima;
    for (c->r[11] = 0; c->r[11] < 5; ++c->r[11]) {
        GRANDOM_MOD_ABS(c, c->r[12] & 0xFFu, img(m, 0x060705F0u), img(m, 0x060705FAu), img(m, 0x06070600u));
        c->r[3] = 32 - rd32(c->r[13] + 36 + 4 * c->r[11]);
        if ((int32_t)c->r[0] > (int32_t)c->r[3]) c->r[0] = c->r[3];
        c->r[12] -= c->r[0];
        wr8(c->r[14] + act::STATS + c->r[11], rds8(c->r[14] + act::STATS + c->r[11]) + c->r[0]);
        if ((c->r[12] & 0xFFu) == 0) goto maxima;
    }
    c->r[3] = 32 - rd32(c->r[13] + 56);
    c->r[0] = c->r[12];
    if ((int32_t)(c->r[12] & 0xFFu) > (int32_t)c->r[3]) c->r[0] = c->r[3];
    wr8(c->r[14] + 271, rds8(c->r[14] + 271) + c->r[0]);
maxima:
    c->r[2] = rd8(c->r[14] + act::LEVEL);
    if (rd16(c->r[14] + act::POINTS_MAX) == 0xFFFFu) {
        c->r[3] = c->r[2] * 10 + rd8(c->r[14] + 267) * 20;
        wr16(c->r[14] + act::POINTS_MAX, c->r[3]);
        wr16(c->r[14] + act::POINTS, c->r[3]);
    }
    if (rd16(c->r[14] + act::GAUGE_MAX) == 0xFFFFu) {
        c->r[3] = c->r[2] * 10 + rd8(c->r[14] + 269) * 20;
        wr16(c->r[14] + act::GAUGE_MAX, c->r[3]);
        wr16(c->r[14] + act::GAUGE, c->r[3]);
    }
    c->r[3] = rd8(c->r[14] + 267) + c->r[2] + rd8(c->r[14] + 269);
    wr16(c->r[14] + act::STUN_MAX, c->r[3]);
    wr16(c->r[14] + act::STUN, c->r[3]);
    pop_saves(c, vs::SAVES_0607045C);
    RTS(c);
}

// 060701E0: the status of player actor R4 back from its character record (slot +258): experience, level
// and score; the record's base stats +15..+20 refreshed from the parameter block's longwords +36..+56;
// each stat the byte sum of the base and the two bonus groups +21..+26 and +27..+32; the maxima from
// the level and stats +267 and +269, each value taken from the record when its stored maximum is set,
// else full (and stored into the record's value); points C full. R7 is left at the record, R6 at the
// parameter block.
void vs_060701E0(sh2_ctx *c) {
    c->r[0] = 258;
    c->r[1] = rd8(c->r[4] + c->r[0]);
    c->r[7] = k0::CHAR_RECORDS + (c->r[1] << 5) + (c->r[1] << 2);
    wr32(c->r[4] + act::EXP, rd32(c->r[7]));
    wr8(c->r[4] + act::LEVEL, rd8(c->r[7] + 14));
    c->r[6] = rd32(c->r[4] + act::PARAMS);
    for (c->r[0] = 0; c->r[0] < 6; ++c->r[0]) wr8(c->r[7] + 15 + c->r[0], rd32(c->r[6] + 36 + 4 * c->r[0]));
    for (c->r[0] = 0; c->r[0] < 6; ++c->r[0]) {
        c->r[1] = rd8(c->r[7] + 15 + c->r[0]) + rd8(c->r[7] + 21 + c->r[0]) + rd8(c->r[7] + 27 + c->r[0]);
        wr8(c->r[4] + act::STATS + c->r[0], c->r[1]);
    }
    wr16(c->r[4] + act::SCORE, rd16(c->r[7] + 12));
    c->r[2] = rd8(c->r[4] + act::LEVEL);
    c->r[3] = (c->r[2] << 3) + (c->r[2] << 1);
    c->r[1] = rd8(c->r[4] + 267);
    c->r[1] = c->r[3] + (c->r[1] << 4) + (c->r[1] << 2);
    wr16(c->r[4] + act::POINTS_MAX, c->r[1]);
    if (rd16(c->r[7] + 6) != 0) {
        wr16(c->r[4] + act::POINTS, rd16(c->r[7] + 4));
    } else {
        wr16(c->r[4] + act::POINTS, c->r[1]);
        wr16(c->r[7] + 4, c->r[1]);
    }
    c->r[1] = rd8(c->r[4] + 269);
    c->r[1] = c->r[3] + (c->r[1] << 4) + (c->r[1] << 2);
    wr16(c->r[4] + act::GAUGE_MAX, c->r[1]);
    if (rd16(c->r[7] + 10) != 0) {
        wr16(c->r[4] + act::GAUGE, rd16(c->r[7] + 8));
    } else {
        wr16(c->r[4] + act::GAUGE, c->r[1]);
        wr16(c->r[7] + 8, c->r[1]);
    }
    c->r[1] = rd8(c->r[4] + 267) + rd8(c->r[4] + 269) + c->r[2];
    wr16(c->r[4] + act::STUN_MAX, c->r[1]);
    wr16(c->r[4] + act::STUN, c->r[1]);
    RTS(c);
}

// 0607052C: the six stats +266..+271 of R4 copied to R5 (R4 and R5 kept). R0 is left at 272, R1 at the
// last stat.
void vs_0607052C(sh2_ctx *c) {
    for (c->r[0] = 266; c->r[0] < 272; ++c->r[0]) {
        c->r[1] = rd8(c->r[4] + c->r[0]);
        wr8(c->r[5] + c->r[0], c->r[1]);
    }
    RTS(c);
}

// 060700B0: R0 = 1 when the animation of R4 ends on its next tick: its frame timer +84 (signed) + 1 has
// reached the frame length +92 (unsigned) and the last-frame flag +89 is set; else R0 = 0.
void vs_060700B0(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[1] = rds16(c->r[4] + act::FRAME_TIMER) + 1;
    c->r[2] = rd8(c->r[4] + act::FRAME_LEN);
    if ((int32_t)c->r[1] < (int32_t)c->r[2]) RTS(c);
    if (rd8(c->r[4] + act::LAST_FRAME) == 0) RTS(c);
    c->r[0] = 1;
    RTS(c);
}
