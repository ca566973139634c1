// Behaviour steps of the effect object that divide, spawn or follow: a timed flight that shrinks, a
// piece riding on its parent that leaves a follow-up effect, a falling piece that breaks in two, and a
// piece that bounces once. The spawning ones fill the shared spawn request and call the plain spawner.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// X along the facing: the velocity +136 is subtracted while +187 is non-zero; then height and depth.
void move_mirrored(uint32_t a) {
    if (rd8(a + obj::FACING) != 0)
        wr32(a + obj::X, rd32(a + obj::X) - rd32(a + obj::VX));
    else
        wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
    wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
    wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
}

// The request fields the breaking piece writes for each half, but the sideways speeds.
void half_request(uint32_t q, uint32_t a) {
    wr32(q + 20, 0u - rd32(a + obj::VHEIGHT));
    wr32(q + 32, 0x3800);
    const int32_t s = (int16_t)rd16(a + obj::SCALE);
    wr16(q + 42, (uint32_t)(s / 2));
    wr8(q + 52, 70);
    wr8(q + 54, 13);
    wr16(q + 50, rd16(a + obj::COLOUR));
    wr8(q + 55, rd8(a + obj::FACING));
    wr16(q + 46, rd16(a + obj::DEPTH_BIAS));
}

}  // namespace

// 0607736A (canonical): timed flight of effect object R4: the lifetime +182 counts down (ending the
// record once negative), the scale loses a sixteenth per frame in the last 16, then ballistic motion.
SH2_BODY(eng_0607736A, vs::F_0607736A)
void eng_0607736A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607736A);
    wr16(c->r[4] + obj::LIFE, rd16(c->r[4] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[4] + obj::LIFE) < 0) {
        wr16(c->r[4] + obj::STATE, 2);
        pop_saves(c, vs::SAVES_0607736A);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[4] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[4] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06077398u));  // the divider leaves R4 alone
        wr16(c->r[4] + obj::SCALE, rd16(c->r[4] + obj::SCALE) - c->r[0]);
    }
    const uint32_t a = c->r[4];
    for (uint32_t o = 136; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
    move_mirrored(a);
    pop_saves(c, vs::SAVES_0607736A);
    RTS(c);
}

// 06077468 (canonical): effect object R4 riding on its parent +8 at the offset +136..+144; once the
// parent ends (state above 1) or is freed, one follow-up effect (animation 70, selector 12, falling
// from rest) is spawned at its place and the record ends. R14 = the record.
SH2_BODY(eng_06077468, vs::F_06077468)
void eng_06077468(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06077468);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], p = rd32(a + obj::PARENT);
    if (!(rd16(p + 2) > 1 || rd16(p + 0) == 0)) {
        wr32(a + obj::X, rd32(a + obj::VX) + rd32(p + 124));
        wr32(a + obj::HEIGHT, rd32(a + obj::VHEIGHT) + rd32(p + 128));
        wr32(a + obj::DEPTH, rd32(a + obj::VDEPTH) + rd32(p + 132));
        pop_saves(c, vs::SAVES_06077468);
        RTS(c);
    }
    const uint32_t q = bss(m, vs::SPAWN_REQUEST);
    wr32(q + 4, rd32(a + obj::X));
    wr32(q + 8, rd32(a + obj::HEIGHT));
    wr32(q + 12, rd32(a + obj::DEPTH));
    wr32(q + 16, 0);
    wr32(q + 20, 0);
    wr32(q + 24, 0);
    wr32(q + 32, 0x3800);
    wr16(q + 42, rd16(a + obj::SCALE));
    wr8(q + 52, 70);
    wr8(q + 54, 12);
    wr16(q + 50, rd16(a + obj::COLOUR));
    wr8(q + 55, rd8(a + obj::FACING));
    wr16(q + 46, rd16(a + obj::DEPTH_BIAS));
    c->r[4] = q;
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060774D2u));
    wr16(c->r[14] + 2, 2);
    pop_saves(c, vs::SAVES_06077468);
    RTS(c);
}

// 06077506 (canonical): falling piece R4 that breaks on the floor: sound 36 and two halves at half its
// scale, thrown apart by the random sideways speeds a (R12) and b (R11), both with its reversed
// vertical speed; then the record ends. R14 = the record, R13 = the request. 06077574 (TVS.BIN's) is
// the floor test, entered inside the frame with R0 = 128 and R1 = the floor.
SH2_BODY(eng_06077506, vs::F_06077506, vs::F_06077574)
void eng_06077506(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06077574) goto floor_test;
    push_saves(c, vs::SAVES_06077506);
    c->r[14] = c->r[4];
    wr32(c->r[14] + obj::VHEIGHT, rd32(c->r[14] + obj::VHEIGHT) + rd32(c->r[14] + obj::AHEIGHT));
    move_mirrored(c->r[14]);
    c->r[0] = obj::HEIGHT;
    c->r[1] = rd32(c->r[14] + obj::FLOOR);
floor_test:
    if ((int32_t)rd32(c->r[14] + c->r[0]) <= (int32_t)c->r[1]) {
        pop_saves(c, vs::SAVES_06077506);
        RTS(c);
    }
    c->r[4] = 36;
    GCALL(c, k0::F_060082B4, img(m, 0x06077580u));
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[13] + 4, rd32(c->r[14] + obj::X));
    wr32(c->r[13] + 8, rd32(c->r[14] + obj::HEIGHT));
    wr32(c->r[13] + 12, rd32(c->r[14] + obj::DEPTH));
    GCALL(c, k0::F_06012336, img(m, 0x06077598u));
    c->r[12] = (c->r[0] & 0x3FFFFu) - 0x20000u;
    GCALL(c, k0::F_06012336, img(m, 0x060775A4u));
    c->r[11] = (c->r[0] & 0x3FFFFu) - 0x20000u;
    wr32(c->r[13] + 16, c->r[12]);
    wr32(c->r[13] + 24, c->r[11]);
    half_request(c->r[13], c->r[14]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060775F6u));
    wr32(c->r[13] + 16, 0u - c->r[12]);
    wr32(c->r[13] + 24, 0u - c->r[11]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x06077604u));
    wr16(c->r[14] + obj::STATE, 2);
    pop_saves(c, vs::SAVES_06077506);
    RTS(c);
}

// 06077AE6 (canonical): falling piece R4 that bounces once: ends on the second downward floor contact
// or with its animation; the first downward contact keeps two thirds of each speed, the vertical one
// turned upward, and counts the bounce in +156.
SH2_BODY(eng_06077AE6, vs::F_06077AE6)
void eng_06077AE6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607736A);
    const uint32_t a = c->r[4];
    wr32(a + obj::VHEIGHT, rd32(a + obj::VHEIGHT) + rd32(a + obj::AHEIGHT));
    move_mirrored(a);
    const bool below = (int32_t)rd32(a + obj::HEIGHT) > (int32_t)rd32(a + obj::FLOOR);
    if ((below && (int32_t)rd32(a + obj::ADEPTH) > 0 && (int32_t)rd32(a + obj::VHEIGHT) > 0) ||
        rd8(a + obj::ANIM_END) != 0) {
        wr16(a + obj::STATE, 2);
        pop_saves(c, vs::SAVES_0607736A);
        RTS(c);
    }
    if (below && (int32_t)rd32(a + obj::VHEIGHT) > 0) {  // the divider leaves R4 alone
        c->r[1] = rd32(c->r[4] + obj::VX);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06077B7Au));
        wr32(c->r[4] + obj::VX, c->r[0] << 1);
        c->r[1] = 0u - rd32(c->r[4] + obj::VHEIGHT);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06077B8Eu));
        wr32(c->r[4] + obj::VHEIGHT, c->r[0] << 1);
        c->r[1] = rd32(c->r[4] + obj::VDEPTH);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06077BA0u));
        wr32(c->r[4] + obj::VDEPTH, c->r[0] << 1);
        wr32(c->r[4] + obj::ADEPTH, rd32(c->r[4] + obj::ADEPTH) + 1);
    }
    pop_saves(c, vs::SAVES_0607736A);
    RTS(c);
}

namespace {

// One axis of the steering toward an aim coordinate: below the aim the velocity grows by 0x8000 while
// it is below the limit; at or above it, it shrinks by 0x8000 while it is above minus the limit.
void steer(uint32_t a, uint32_t pos, uint32_t vel, uint32_t aim, uint32_t limit) {
    const int32_t p = (int32_t)rd32(a + pos), v = (int32_t)rd32(a + vel);
    if (p < (int32_t)aim) {
        if (v < (int32_t)limit) wr32(a + vel, (uint32_t)v + 0x8000u);
    } else if (v > -(int32_t)limit) {
        wr32(a + vel, (uint32_t)v - 0x8000u);
    }
}

void move_plain(uint32_t a) {
    wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
    wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
    wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
}

}  // namespace

// 06077668 (canonical): homing arc of effect object R4 toward the target +148/+152/+156, aiming above
// it by an eighth of the distance D = |length(|length(dx, dy)|, dz)|; it ends with its animation.
// R14 = the record; the locals hold dx, dy and dz.
// 060776F8 (VS.BIN's) is its second part, entered inside its frame with the distance in R4.
SH2_BODY(eng_06077668, vs::F_06077668, vs::F_060776F8)
void eng_06077668(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060776F8) {
        c->r[0] = c->r[4];
        goto steer_arc;
    }
    push_saves(c, vs::SAVES_06077668);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + obj::ANIM_END) != 0) {
        wr16(c->r[14] + obj::STATE, 2);
        c->r[15] += 12;
        pop_saves(c, vs::SAVES_06077668);
        RTS(c);
    }
    c->r[4] = rd32(c->r[14] + obj::X) - rd32(c->r[14] + obj::AX);
    GCALL(c, k0::F_0601BBBC, img(m, 0x060776B2u));
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + obj::HEIGHT) - rd32(c->r[14] + obj::AHEIGHT);
    GCALL(c, k0::F_0601BBBC, img(m, 0x060776C0u));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[4] = rd32(c->r[14] + obj::DEPTH) - rd32(c->r[14] + obj::ADEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x060776CEu));
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[15]);
    c->r[5] = rd32(c->r[15] + 4);
    GCALL(c, k0::F_060115A6, img(m, 0x060776DAu));
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x060776DEu));
    c->r[4] = c->r[0];
    c->r[5] = rd32(c->r[15] + 8);
    GCALL(c, k0::F_060115A6, img(m, 0x060776EAu));
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x060776EEu));
steer_arc : {
    const uint32_t a = c->r[14];
    const int32_t d = (int32_t)c->r[0];
    move_plain(a);
    steer(a, 124, 136, rd32(a + obj::AX), 0x30000);
    steer(a, 128, 140, rd32(a + obj::AHEIGHT) - (uint32_t)(d / 8), 0x30000);
    steer(a, 132, 144, rd32(a + obj::ADEPTH), 0x30000);
    wr16(a + obj::COUNTER, rd16(a + obj::COUNTER) + 1);
}
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_06077668);
    RTS(c);
}

// 060777F2 (canonical): homing flight of effect object R4 toward the target +148/+152/+156: lifetime
// +182 with the shrink of the last 16 frames, steering with the limit 0x80000, and the end once all
// three distances are below 32 pixels (each tested only after the one before held). R14 = the
// record, R12/R10/R11 = the target, R9 = 0x200000, R13 = the absolute-value routine.
// 0607794C (VS.BIN's, never reached) is the store closing the Z speed-up: R2 goes to R14 + R0, then the
// code after it runs: the Z slow-down's store when R7 > R6 (R4 = the step), the count and the arrival.
// 0607792E (TVS.BIN's) is the height slow-down's test and store (R0 = 140, R4 = the step, R5 and R6 =
// the limit and its negative, R10 / R11 / R12 = the target), then the depth's steering, the count and
// the arrival.
SH2_BODY(eng_060777F2, vs::F_060777F2, vs::F_0607794C, vs::F_0607792E)
void eng_060777F2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607792E) {
        const uint32_t a = c->r[14];
        if ((int32_t)rd32(a + c->r[0]) > (int32_t)c->r[6]) wr32(a + c->r[0], rd32(a + c->r[0]) - c->r[4]);
        steer(a, 132, 144, c->r[11], c->r[5]);
        wr16(a + obj::COUNTER, rd16(a + obj::COUNTER) + 1);
        c->r[9] = 0x200000;
        goto arrival;
    }
    if (entry == vs::F_0607794C) {
        wr32(c->r[14] + c->r[0], c->r[2]);
        if ((int32_t)c->r[7] > (int32_t)c->r[6]) wr32(c->r[14] + 144, rd32(c->r[14] + 144) - c->r[4]);
        wr16(c->r[14] + obj::COUNTER, rd16(c->r[14] + obj::COUNTER) + 1);
        goto arrival;
    }
    push_saves(c, vs::SAVES_060777F2);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        c->r[15] += 12;
        pop_saves(c, vs::SAVES_060777F2);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607782Eu));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    {
        const uint32_t a = c->r[14];
        c->r[12] = rd32(a + obj::AX);
        c->r[10] = rd32(a + obj::AHEIGHT);
        c->r[11] = rd32(a + obj::ADEPTH);
        c->r[9] = 0x200000;
        c->r[13] = k0::F_0601BBBC;
        move_plain(a);
        steer(a, 124, 136, c->r[12], 0x80000);
        steer(a, 128, 140, c->r[10], 0x80000);
        steer(a, 132, 144, c->r[11], 0x80000);
        wr16(a + obj::COUNTER, rd16(a + obj::COUNTER) + 1);
    }
arrival:
    c->r[4] = rd32(c->r[14] + obj::X) - c->r[12];
    GCALL(c, c->r[13], img(m, 0x0607796Cu));
    if ((int32_t)c->r[0] >= (int32_t)c->r[9]) goto done;
    c->r[4] = rd32(c->r[14] + obj::HEIGHT) - c->r[10];
    GCALL(c, c->r[13], img(m, 0x06077978u));
    if ((int32_t)c->r[0] >= (int32_t)c->r[9]) goto done;
    c->r[4] = rd32(c->r[14] + obj::DEPTH) - c->r[11];
    GCALL(c, c->r[13], img(m, 0x06077984u));
    if ((int32_t)c->r[0] < (int32_t)c->r[9]) wr16(c->r[14] + obj::STATE, 2);
done:
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_060777F2);
    RTS(c);
}

// 0607799E (canonical): streak R4: lifetime +182 with the shrink of the last 16 frames, the sprite at
// 1/16 width (+170 = 16, +172 = 256) on draw job 1, turned (+38) along the velocity before this
// frame's acceleration, then ballistic motion without the facing. R14 = the record.
SH2_BODY(eng_0607799E, vs::F_0607799E)
void eng_0607799E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607799E);
    c->r[14] = c->r[4];
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        pop_saves(c, vs::SAVES_0607799E);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x060779D2u));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    wr16(c->r[14] + obj::STRETCH_X, 16);
    wr16(c->r[14] + obj::STRETCH_Y, 256);
    wr16(c->r[14] + 18, 1);
    c->r[4] = sh2_shar_n(rd32(c->r[14] + obj::VX), 16);
    c->r[5] = sh2_shar_n(rd32(c->r[14] + obj::VHEIGHT), 16);
    GCALL(c, img(m, k0::F_06009784), img(m, 0x060779FCu));
    wr16(c->r[14] + 38, c->r[0]);
    {
        const uint32_t a = c->r[14];
        for (uint32_t o = 136; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
        move_plain(a);
    }
    pop_saves(c, vs::SAVES_0607799E);
    RTS(c);
}

// 06077BC8 (canonical): one orbit of effect object R4 around its parent +8 at the angle +180 (+16 per
// frame) while the angle is at most 1023, the parent's +250 is negative and the parent runs; the
// radius comes from the parent's parameter record (+24 halved, / 16384), scaled by +164, the height
// from its +28. R14 = the record, R13 = the parent, the sine in the local word, the cosine in R5.
// 06077C24 (TVS.BIN's) is the radius inside the frame: R5 = R7 = the halved width (T = not negative),
// R6 = the cosine.
SH2_BODY(eng_06077BC8, vs::F_06077BC8, vs::F_06077C24)
void eng_06077BC8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06077C24) {
        const int32_t h = (int32_t)c->r[5];
        c->r[2] = (uint32_t)((h + (c->t ? 0 : 0x3FFF)) >> 14);
        c->r[5] = c->r[6];
        goto radius;
    }
    push_saves(c, vs::SAVES_06077BC8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + obj::PARENT);
    c->r[4] = (uint32_t)(int32_t)(int16_t)rd16(c->r[14] + obj::COUNTER);
    if ((int32_t)c->r[4] > 1023 || (int16_t)rd16(c->r[13] + 250) >= 0 || rd16(c->r[13] + 2) >= 2 ||
        rd16(c->r[13] + 0) == 0) {
        wr16(c->r[14] + obj::STATE, 2);
        c->r[15] += 4;
        pop_saves(c, vs::SAVES_06077BC8);
        RTS(c);
    }
    GCALL(c, img(m, k0::F_06009764), img(m, 0x06077C04u));
    wr32(c->r[15], (uint32_t)(int32_t)(int16_t)c->r[0]);
    c->r[4] = rds16(c->r[14] + obj::COUNTER);
    GCALL(c, img(m, k0::F_06009772), img(m, 0x06077C0Eu));
    c->r[5] = (uint32_t)(int32_t)(int16_t)c->r[0];  // the cosine: the divider leaves R4..R14 alone
    {
        const int32_t k = (int32_t)rd32(rd32(c->r[13] + 208) + 24);
        const int32_t h = (k + (k < 0 ? 1 : 0)) >> 1;
        c->r[2] = (uint32_t)((h + (h < 0 ? 0x3FFF : 0)) >> 14);
    }
radius:
    c->r[1] = c->r[2] * rd32(c->r[15]);
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06077C52u));
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)c->r[0]);
    wr32(c->r[14] + obj::X, rd32(c->r[13] + 124) + c->macl);
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + 128) - rd32(rd32(c->r[13] + 208) + 28));
    {
        const int32_t k = (int32_t)rd32(rd32(c->r[13] + 208) + 24);
        const int32_t h = (k + (k < 0 ? 1 : 0)) >> 1;
        c->r[1] = (uint32_t)((h + (h < 0 ? 0x3FFF : 0)) >> 14) * c->r[5];
    }
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06077C84u));
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)c->r[0]);
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + 132) + c->macl);
    wr16(c->r[14] + obj::COUNTER, rd16(c->r[14] + obj::COUNTER) + 16);
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_06077BC8);
    RTS(c);
}
