// The stage fighter's own motion modes: 26, the leap with its landing dust; 29, the charged blast with its
// charge objects and sparks, the blast sized by the charge and the recoil slide. Mode 28, the double shot,
// is a body other stages hold (guest/common/stage_held_st292_double_shot.cpp, held through bodies.inc).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CHARGE = act::MOTION_WORD;
constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the object description record
constexpr uint32_t REQ = game::EFFECT_REQUEST;  // the effect request record

// The facing's sign: -1 for facing 0, +1 for facing 1 (the byte taken signed).
int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
int32_t scale_of(uint32_t a) {
    return (int32_t)rds16(a + act::SCALE);
}

// A 320-byte attack object's first writes (kind byte, action, motion mode, display word).
void attack_head(uint32_t o, uint32_t action, uint32_t mode, uint32_t word) {
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, action);
    wr8(o + act::MOTION, mode);
    wr16(o + act::COLOUR, word);
}

}  // namespace

// 0609A858: motion mode 26, the leap (guest/common/stage_st292.cpp, which other stages hold too).
// 0609A860: the movement part, the landing count 0.
SH2_SAME(0x0609A858, st292_0609A858)
SH2_SAME(0x0609A860, st292_0609A860)

// 0609AC5C: motion mode 29, the charged blast, actor R4 (R14): on frame 1 the charge (two charge objects,
// four sparks, a point paid, the charge up by 4, the recoil worked out, an early release by a button
// from the third tick on); on frame 2 the blast on its first tick, then the recoil slide until the speed
// has run out; at the animation's end standing, or the exhausted action with the points below 0.
// Registers: R8 = 0, R9 = 256, R10 and R11 the charge point's height and X, R13 the description record
// or the blast, R12 the sparks' reach; the sine in a halfword local across the cosine call.
// 0609AC66: the second part of the saves and the tests, R0 = 88. 0609AD0C: the charge step, R0 = 164,
// R1 = 0x2C00. 0609AD60: past the first charge object. 0609AFD8: the blast's fields from +144 on, R0 =
// 144, R3 = 0x1000. 0609B03E: the slide, R4 = the recoil speed, R0 = 187.
SH2_INNER(st292_charged_blast, 0x0609AC5Cu, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD60u, 0x0609AFD8u, 0x0609B03Eu)
void st292_charged_blast(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, o = 0;
    switch (entry) {
    case 0x0609AC66u: goto tests;
    case 0x0609AD0Cu: goto charge;
    case 0x0609AD60u: goto second_object;
    case 0x0609AFD8u: goto blast_rest;
    case 0x0609B03Eu: goto slide_by_r4;
    default: break;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
tests:
    push_saves(c, st292::SAVES_0609AC5C, 3);
    c->r[15] -= 4;
    c->r[8] = 0;
    c->r[9] = 256;
    a = c->r[14];
    if (rd8(a + c->r[0]) == 1) {
        c->r[4] = a;
        c->r[3] = (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, st292::SAVES_0609AC5C);
        GJUMP(c, c->r[3]);
    }
    c->r[11] = rd32(a + act::X) - (uint32_t)(sign_of(a) * scale_of(a) * 0x3C00);
    if (rd8(a + act::FRAME) == 2) goto release;
    if (rd8(a + act::FRAME) != 1) goto done;
    c->r[13] = DESC;
    c->r[0] = act::SCALE;
    c->r[1] = 0x2C00;

    // The charge: the first charge object at the charge point, sized by the charge.
charge:
    a = c->r[14];
    c->r[10] = rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + c->r[0]) * (int32_t)c->r[1]);
    wr32(c->r[13] + 4, c->r[11]);
    wr32(c->r[13] + 8, c->r[10]);
    wr32(c->r[13] + 12, rd32(a + act::DEPTH));
    c->macl = (uint32_t)(scale_of(a) * (int32_t)rd32(a + CHARGE));
    GDIVIDE(c, c->macl, c->r[9], 0x0609AD32u);
    a = c->r[14];
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, c->r[8]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    wr16(c->r[13] + 46, rd16(a + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609AD60u, c->r[13]);

    // The second at a random angle around it, at a distance by the charge.
second_object:
    GRANDOM_MASK_ABS(c, 1023u, 0x0609AD66u, 0x0609AD70u);
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, 0x0609AD78u, c->r[12]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609AD80u, c->r[12]);
    c->r[12] = c->r[0];
    a = c->r[14];
    c->macl = (uint32_t)(scale_of(a) * (int32_t)rd32(a + CHARGE));
    GDIVIDE(c, c->macl, c->r[9], 0x0609AD90u);
    wr16(c->r[13] + 42, c->r[0]);
    GDIVIDE(c, (uint32_t)rds16(c->r[15]), 512u, 0x0609ADA0u);
    wr32(c->r[13] + 4, c->r[11] + (uint32_t)((int32_t)rds16(c->r[13] + 42) * (int32_t)c->r[0]) * c->r[9]);
    GDIVIDE(c, (uint32_t)(int32_t)(int16_t)c->r[12], 512u, 0x0609ADBAu);
    wr32(c->r[13] + 8, c->r[10] - (uint32_t)((int32_t)rds16(c->r[13] + 42) * (int32_t)c->r[0]) * c->r[9]);
    a = c->r[14];
    wr32(c->r[13] + 12, rd32(a + act::DEPTH));
    wr8(c->r[13] + 52, 9);
    wr8(c->r[13] + 54, c->r[8]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    wr16(c->r[13] + 46, rd16(a + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, 0x0609ADEEu, c->r[13]);

    // Four sparks: across the charge point, then along it.
    c->r[12] = (uint32_t)(int32_t)rds16(c->r[13] + 42) << 12;
    a = c->r[14];
    for (uint32_t pair = 0; pair < 2; ++pair) {
        const uint32_t dx = pair == 0 ? c->r[12] : 0, dy = pair == 0 ? 0 : c->r[12];
        wr32(REQ + 0, c->r[11] + dx);
        wr32(REQ + 4, c->r[10] - dy);
        wr32(REQ + 8, rd32(c->r[14] + act::DEPTH));
        wr32(REQ + 12, c->r[11] - dx);
        wr32(REQ + 16, c->r[10] + dy);
        wr32(REQ + 20, rd32(c->r[14] + act::DEPTH));
        wr16(REQ + 26, 4);
        wr16(REQ + 24, 0x1852);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609AE3Au + 0x40 * pair, REQ);
        wr16(REQ + 24, 0x1854);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609AE46u + 0x40 * pair, REQ);
    }

    // A point paid, the charge up by 4, the recoil: -1.0 per full 32 of charge.
    GCALL_ARGS(c, game::F_0606D428, 0x0609AECEu, c->r[14], 1u);
    a = c->r[14];
    wr32(a + CHARGE, rd32(a + CHARGE) + 4);
    wr32(a + act::VX, 0u - ((uint32_t)((int32_t)rd32(a + CHARGE) / 32) << 16));
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005u)) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0xFFFFu);
    }
    goto done;

    // The release: the blast on the first tick of frame 2.
release:
    if (rd16(a + act::FRAME_TIMER) != 0) goto slide;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609AF46u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609AF56u, 176u, 528u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto slide;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609AF62u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609AF6Cu, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609AF76u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609AF80u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609AF8Au, c->r[13] + 196);
    a = c->r[14], o = c->r[13];
    attack_head(o, 15, 43, 0x1850);
    wr32(o + act::X, rd32(a + act::X) - (uint32_t)(sign_of(a) * scale_of(a) * 0x3C00));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(scale_of(a) * 0x2C00));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    c->r[0] = act::VDEPTH;
    c->r[3] = 0x1000;
blast_rest:
    a = c->r[14], o = c->r[13];
    wr32(o + c->r[0], c->r[8]);
    wr32(o + act::VHEIGHT, c->r[8]);
    wr32(o + act::VX, c->r[8]);
    wr32(o + act::AX, c->r[3]);
    wr32(o + act::MOTION_WORD, c->r[8]);
    wr32(o + act::AHEIGHT, c->r[8]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    c->macl = (uint32_t)(scale_of(a) * (int32_t)rd32(a + CHARGE));
    GDIVIDE(c, c->macl, c->r[9], 0x0609AFF6u);
    a = c->r[14], o = c->r[13];
    wr16(o + act::SCALE, c->r[0]);
    wr16(o + 182, 128);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B02Cu, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B034u, 29u);

    // The slide back by the recoil speed, slowing by 0.25 a tick; frame 3 once it has run out.
slide:
    c->r[4] = rd32(c->r[14] + act::VX);
    c->r[0] = act::FACING;
slide_by_r4:
    a = c->r[14];
    wr32(a + act::X, rd8(a + c->r[0]) == 0 ? rd32(a + act::X) + c->r[4] : rd32(a + act::X) - c->r[4]);
    wr32(a + act::VX, rd32(a + act::VX) + 0x4000);
    if (rds16(a + act::VX) == 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0xFFFFu);
    }
done:
    c->r[15] += 4;
    pop_saves(c, st292::SAVES_0609AC5C);
    RTS(c);
}
