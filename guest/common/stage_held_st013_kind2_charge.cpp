// ST013.BIN's second stage kind's motion mode 28, the charge and release, written once against ST013.BIN's
// addresses for the stages that hold the kind (ST222.BIN's kind B, 0x50 lower): in animation step 4 the
// charge grows by a rate from a stat byte while sparks converge on the hand and a glow sits on it; step 5
// releases it (three effects a frame, a release record kept at the hand, a reach the camera follows) and
// counts down to step 6; the animation's end returns to standing. One frame serves every entry: R14 to R8,
// PR, MACL and the charge increment as a local; R9 = 0x100, R11 = 0x1840, R12 = 0, R13 = the spawn
// description, R14 = the actor.
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CAMERA_POINTS = 32;  // the entries of each camera point list
constexpr uint32_t D = stg13k2::SPAWN_REQUEST;
constexpr uint32_t E = stg13k2::EFFECT_REQUEST;
constexpr uint32_t RELEASE = 12;     // u32 of the actor: its release record, 0 = none
constexpr uint32_t STAT_RATE = 268;  // u8 stat byte that sets the charge rate
const sh2_saves &S = stg13k2::SAVES_0609CBD8;

uint32_t facing_d(uint32_t a) {
    return 2u * (uint32_t)rds8(a + act::FACING) - 1u;
}
uint32_t hand_x(uint32_t a) {
    return rd32(a + act::X) - ((facing_d(a) * (uint32_t)rds16(a + act::SCALE_X)) << 13);
}
uint32_t glow_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u;
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// Step 6 of the release part: the fade, the countdown and the exit.
void countdown(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if ((int32_t)rds16(a + act::MODE_TIMER) < 8)
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1u);
    if ((int32_t)rds16(a + act::MODE_TIMER) < 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
    leave(c);
}

// The camera tip from 0609D088 on (R2 = the right edge's address), then the countdown.
void tip(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    const int32_t x = (int32_t)rd32(a + act::X), right = (int32_t)rd32(c->r[2]);
    const uint32_t i = rd8(stg13k2::CAMERA + cam::COUNT);
    // The point lists hold 32 points: a full list takes no more (the guest appends past the end).
    if (x < right && i < CAMERA_POINTS) {
        const int32_t left = (int32_t)rd32(stg13k2::CAMERA + cam::EDGE_L);
        const uint32_t reach = rd32(a + act::AX);
        int32_t p = (int32_t)(rd8(a + act::FACING) != 0 ? (uint32_t)x - reach : (uint32_t)x + reach);
        if (p >= (int32_t)((uint32_t)right - c->r[5])) p = (int32_t)((uint32_t)right - c->r[5]);
        if (p <= (int32_t)((uint32_t)left + c->r[5])) p = (int32_t)((uint32_t)left + c->r[5]);
        wr32(stg13k2::CAMERA + cam::POINT_X + 4 * i, (uint32_t)p);
        wr32(stg13k2::CAMERA + cam::POINT_H + 4 * i, rd32(a + act::HEIGHT));
        wr32(stg13k2::CAMERA + cam::POINT_Z + 4 * i, rd32(a + act::DEPTH));
        wr8(stg13k2::CAMERA + cam::COUNT, i + 1u);
    }
    countdown(c);
}

// The release part from 0609CE74 on.
void release(sh2_ctx *c, const sh2_reloc *m) {
    {
        const uint32_t a = c->r[14];
        wr32(E + 0, hand_x(a));
        wr32(E + 4, glow_height(a));
        wr32(E + 8, rd32(a + act::DEPTH));
        c->macl = (uint32_t)(shar(rd32(a + act::MOTION_WORD), 18) * facing_d(a)) *
                  (uint32_t)rds16(a + act::SCALE_X);
        wr32(E + 12, rd32(E + 0) + (c->macl << 8));
        wr32(E + 16, rd32(E + 4));
        wr32(E + 20, rd32(a + act::DEPTH));
        wr16(E + 26, 6);
    }
    wr16(E + 24, 0x1842);
    c->r[4] = E;
    GCALL(c, stg13k2::F_0606F9C2, img(m, 0x0609CEDEu));
    wr16(E + 24, 0x1844);
    c->r[4] = E;
    GCALL(c, stg13k2::F_0606F9C2, img(m, 0x0609CEE8u));
    wr16(E + 24, 0x1846);
    c->r[4] = E;
    GCALL(c, stg13k2::F_0606F9C2, img(m, 0x0609CEF2u));
    c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        {
            const uint32_t a = c->r[14];
            const uint32_t n = (uint32_t)((int32_t)rd32(a + act::MOTION_WORD) / 4) >> 16;
            wr16(a + act::MODE_TIMER, n);
            if ((int32_t)rds16(a + act::MODE_TIMER) >= 0xFE) wr16(a + act::MODE_TIMER, 0xFE);
        }
        c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B6A0, img(m, 0x0609CF1Cu));
        wr32(c->r[14] + act::AHEIGHT, c->r[0]);
        c->r[4] = 0x140;
        GCALL(c, k0::F_060094F4, img(m, 0x0609CF26u));
        c->r[6] = c->r[0];
        c->r[4] = 0xB0;
        c->r[5] = 0x210;
        c->r[7] = stg13k2::F_0607E040;
        GCALL(c, k0::F_06009478, img(m, 0x0609CF34u));
        c->r[13] = c->r[0];
        wr32(c->r[14] + RELEASE, c->r[13]);
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, stg13k2::F_0606CCFC, img(m, 0x0609CF44u));
            c->r[4] = c->r[13] + obj::ANIM;
            GCALL(c, stg13k2::F_0606CD04, img(m, 0x0609CF4Cu));
            c->r[4] = c->r[13] + obj::BOXES;
            GCALL(c, stg13k2::F_0606CD3A, img(m, 0x0609CF54u));
            c->r[4] = c->r[13] + obj::POS;
            GCALL(c, stg13k2::F_0606CD5C, img(m, 0x0609CF5Cu));
            c->r[4] = c->r[13] + obj::STATE_BLOCK;
            GCALL(c, stg13k2::F_0606CDB8, img(m, 0x0609CF64u));
            wr16(c->r[13] + obj::COLOUR, c->r[11]);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 4u);
            c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
            c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
            GCALL(c, k0::F_0601B6A0, img(m, 0x0609CF84u));
            c->r[1] = c->r[0];
            c->r[0] = c->r[9];
            GCALL(c, k0::F_0601B6A0, img(m, 0x0609CF8Cu));
            {
                const uint32_t n = c->r[13], a = c->r[14];
                wr16(n + obj::SCALE, c->r[0]);
                wr16(n + obj::COUNTER, c->r[9]);
                wr16(n + obj::HEADING, 0xFF);
                wr8(n + obj::BIT, rd8(a + act::BIT));
                wr8(n + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                wr32(n + obj::PARENT, a);
            }
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, stg13k2::F_0606F434, img(m, 0x0609CFB4u));
        }
    }
    c->r[13] = rd32(c->r[14] + RELEASE);
    if (c->r[13] == 0) {
        countdown(c);
        return;
    }
    {
        const uint32_t a = c->r[14], n = c->r[13];
        if (rd16(n + obj::STATE) >= 2) wr32(a + RELEASE, 0);
        wr32(n + obj::X, hand_x(a));
        wr32(n + obj::HEIGHT, glow_height(a));
        wr32(n + obj::DEPTH, rd32(a + act::DEPTH));
        if (rds16(a + act::MODE_TIMER) == 8) wr16(n + obj::COUNTER, 8);
        c->r[5] = 0x100000;
        wr32(a + act::AX, rd32(a + act::AX) + c->r[5]);
        if (rd8(k0::STORY_EVENT) != 0 ||
            (int32_t)rd32(a + act::X) <= (int32_t)rd32(stg13k2::CAMERA + cam::EDGE_L)) {
            countdown(c);
            return;
        }
    }
    c->r[0] = 0x7C;
    c->r[2] = stg13k2::CAMERA + cam::EDGE_R;
    tip(c);
}

// The glow from 0609CDD6 on, then the release part in step 5.
void glow(sh2_ctx *c, const sh2_reloc *m) {
    {
        const uint32_t step = rd8(c->r[14] + act::FRAME);
        if (step != 4 && step != 5) {
            leave(c);
            return;
        }
    }
    {
        const uint32_t a = c->r[14];
        wr32(D + 4, hand_x(a));
        wr32(D + 8, glow_height(a));
        wr32(D + 12, rd32(a + act::DEPTH));
    }
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CE04u));
    c->r[1] = c->r[0];
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CE0Cu));
    wr16(D + 42, c->r[0]);
    wr8(D + 52, 0x0B);
    wr8(D + 54, c->r[12]);
    wr16(D + 50, c->r[11]);
    wr8(D + 55, rd8(c->r[14] + act::FACING));
    wr16(D + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[13];
    GCALL(c, stg13k2::F_060780CA, img(m, 0x0609CE3Au));
    if (rd8(c->r[14] + act::FRAME) != 5) {
        leave(c);
        return;
    }
    release(c, m);
}

// The rest of the charge phase after the spark's spawn: a point spent, the charge grown, the end test.
void charge_rest(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    c->r[5] = 1;
    GCALL(c, stg13k2::F_0606D428, img(m, 0x0609CD6Au));
    {
        const uint32_t a = c->r[14];
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(a + act::FRAME_TIMER) >= 2 && (rd16(a + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(a + act::GAUGE) < 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
            leave(c);
            return;
        }
    }
    c->r[0] = 0x57;
    c->r[9] = 0x100;
    glow(c, m);
}

// The spark from 0609CCB0 on: R8 = R1 (the hand height), R0 the height draw; R9 = the absolute value,
// R10 = the random routine.
void spark_height(sh2_ctx *c, const sh2_reloc *m) {
    c->r[8] = c->r[1];
    c->r[1] = c->r[0];
    c->r[0] = 0xC00000;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609CCBAu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[9], img(m, 0x0609CCC0u));
    wr32(D + 8, c->r[8] + c->r[0] - 0x600000u);
    GCALL(c, c->r[10], img(m, 0x0609CCCCu));
    c->r[1] = c->r[0];
    c->r[0] = 0xC00000;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609CCD6u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[9], img(m, 0x0609CCDCu));
    {
        const uint32_t a = c->r[14];
        wr32(D + 12, rd32(a + act::DEPTH) + c->r[0] - 0x600000u);
        wr32(D + 16, c->r[12]);
        wr32(D + 20, c->r[12]);
        wr32(D + 24, c->r[12]);
        wr32(D + 28, hand_x(a));
        wr32(D + 32, c->r[8]);
        wr32(D + 36, rd32(a + act::DEPTH));
        wr16(D + 42, 0x40);
        wr8(D + 52, 0x11);
        wr8(D + 54, 0x13);
        wr16(D + 50, c->r[11]);
        wr8(D + 55, rd8(a + act::FACING));
        wr16(D + 46, rd16(a + act::DEPTH_BIAS));
        wr32(D + 0, a);
    }
    c->r[4] = c->r[13];
    GCALL(c, stg13k2::F_06077FFC, img(m, 0x0609CD50u));
    charge_rest(c, m);
}

// The charge phase's spark test and spark from its start.
void spark(sh2_ctx *c, const sh2_reloc *m) {
    c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609CC52u));
    if (c->r[0] != 0) {
        charge_rest(c, m);
        return;
    }
    c->r[9] = k0::F_0601BBBC;
    c->r[10] = k0::F_06012336;
    GCALL(c, c->r[10], img(m, 0x0609CC62u));
    c->r[1] = c->r[0];
    c->r[0] = 96;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609CC6Cu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[9], img(m, 0x0609CC72u));
    {
        const uint32_t a = c->r[14];
        const uint32_t k = (uint32_t)(int16_t)c->r[0] + 32u;
        c->macl = facing_d(a) * k * (uint32_t)rds16(a + act::SCALE_X);
        wr32(D + 4, rd32(a + act::X) - (c->macl << 8));
        c->r[1] = rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE) * 0x3000u;
    }
    GCALL(c, c->r[10], img(m, 0x0609CCB2u));
    spark_height(c, m);
}

}  // namespace

// 0609CBD8: motion mode 28 of actor R4.
// 0609CCB0: inside the spark, at the copy of the hand height into R8 (R0 = the height draw).
// 0609CDD6: the glow (R0 = 0x57).
// 0609CE74: the release part.
// 0609D088: the camera tip (R2 = the right edge's address, R5 = 0x100000, R10 = 8).
// 0609CBF8: the charge increment from R1 = the rate byte + 1 on (the frame and the local in place).
SH2_BODY(stg_0609CBD8, stg13k2::F_0609CBD8, stg13k2::F_0609CBF8, stg13k2::F_0609CCB0, stg13k2::F_0609CDD6,
         stg13k2::F_0609CE74, stg13k2::F_0609D088)
void stg_0609CBD8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg13k2::F_0609CCB0) {
        spark_height(c, m);
        return;
    }
    if (entry == stg13k2::F_0609CDD6) {
        glow(c, m);
        return;
    }
    if (entry == stg13k2::F_0609CE74) {
        release(c, m);
        return;
    }
    if (entry == stg13k2::F_0609D088) {
        tip(c);
        return;
    }
    if (entry == stg13k2::F_0609CBF8) {
        c->r[1] <<= 19;
        goto increment;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[1] = (rd8(c->r[14] + STAT_RATE) + 1u) << 19;
increment:
    c->r[0] = 24;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CBF2u));
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, stg13k2::F_0606AA00);
    }
    c->r[11] = 0x1840;
    c->r[13] = D;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) != 4) {
        c->r[0] = 0x57;
        c->r[9] = 0x100;
        glow(c, m);
        return;
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 0x2E;
        GCALL(c, k0::F_060082B4, img(m, 0x0609CC3Eu));
    }
    spark(c, m);
}
