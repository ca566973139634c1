// The stage character's paid specials from the flight, motion modes 35 (the energy ball: the charge with
// its lightning, the ball, the throw) and 36 (the projectile stream), and motion mode 41 (the three-phase
// beam: the charge with sparks and glow, the beam with the camera's points, the fade).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST, REQ = game::EFFECT_REQUEST;
constexpr uint32_t PHASE = act::PHASE;       // u8 +282: the beam special's phase
constexpr uint32_t BEAM_MARK = 0x0601DD80u;  // kernel u32: bit 0 while the beam shows
constexpr uint32_t LOCAL_GROWTH = 0;         // the energy ball's local: the growth per frame

int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
int32_t s16_at(uint32_t a, uint32_t o) {
    return (int32_t)rds16(a + o);
}
// The ball's size: the growth's whole part times the scale / 256, toward zero.
uint32_t ball_size(uint32_t a) {
    const int32_t p = shar(rd32(a + act::MOTION_WORD), 16) * s16_at(a, act::SCALE);
    return (uint32_t)shar((uint32_t)(p < 0 ? p + 255 : p), 8);
}

#define CLEAR_BLOCKS(c, rn, ret)                                                                             \
    do {                                                                                                     \
        GCALL_ARGS(c, game::F_0606CCFC, (ret), (c)->r[rn]);                                                  \
        GCALL_ARGS(c, game::F_0606CD04, (ret) + 10, (c)->r[rn] + 76);                                        \
        GCALL_ARGS(c, game::F_0606CD3A, (ret) + 20, (c)->r[rn] + 100);                                       \
        GCALL_ARGS(c, game::F_0606CD5C, (ret) + 30, (c)->r[rn] + 120);                                       \
        GCALL_ARGS(c, game::F_0606CDB8, (ret) + 40, (c)->r[rn] + 196);                                       \
    } while (0)

}  // namespace

// 0609DF8C: motion mode 35, the energy ball of actor R4 (R14): back to the flight at the animation's end;
// on frame 0 the charge (the sound, two lightnings to the join point, a point paid, the growth, the end
// of the charge by a button from the third tick or by negative points); on frames 0 to 2 the ball at the
// join point; on frame 3's first tick the shot, then sound 29 as a tail call.
// 0609DF96: the saves' second part and the local growth (R0 = 88, R3 = 0x20000). 0609E0E8: the charge's
// end (T = the points not negative).
SH2_INNER(st291_energy_ball, 0x0609DF8Cu, 0x0609DF96u, 0x0609E0E8u)
void st291_energy_ball(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, o = 0;
    int32_t sx = 0, sy = 0, s = 0;
    switch (entry) {
    case 0x0609DF96u: goto second;
    case 0x0609E0E8u: goto charge_end;
    default: break;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    c->r[3] = 0x20000;
second:
    push_saves(c, st291::SAVES_0609DF8C, 2);
    push(c, c->r[3]);
    a = c->r[14];
    if (rd8(a + c->r[0]) == 1) {
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, st291::SAVES_0609DF8C);
        GJUMP(c, st291::F_0609C39E);
    }
    if (rd8(a + act::FRAME) != 0) goto ball;
    if (rd16(a + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609DFBCu, 0x2Eu);
    a = c->r[14], s = sign_of(a), sx = s16_at(a, act::SCALE_X), sy = s16_at(a, act::SCALE_Y);
    wr32(REQ + 0, rd32(a + act::X) + (uint32_t)(s * sx * 0x3C00));
    wr32(REQ + 4, rd32(a + act::HEIGHT) - (uint32_t)(sy * 0x4400));
    wr32(REQ + 8, rd32(a + act::DEPTH));
    wr32(REQ + 12, rd32(a + act::X) - (uint32_t)(s * sx * 0x400));
    wr32(REQ + 16, rd32(a + act::HEIGHT) - (uint32_t)(sy * 0x3000));
    wr32(REQ + 20, rd32(a + act::DEPTH));
    wr16(REQ + 26, 6);
    wr16(REQ + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609E03Au, REQ);
    a = c->r[14], s = sign_of(a), sx = s16_at(a, act::SCALE_X), sy = s16_at(a, act::SCALE_Y);
    wr32(REQ + 0, rd32(a + act::X) - (uint32_t)(s * sx * 0x3000));
    wr32(REQ + 4, rd32(a + act::HEIGHT) - (uint32_t)(sy * 0x4000));
    wr16(REQ + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609E07Au, REQ);
    GCALL_ARGS(c, game::F_0606D428, 0x0609E084u, c->r[14], 1u);
    a = c->r[14];
    wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + rd32(c->r[15] + LOCAL_GROWTH));
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005u)) {
        c->t = 0;
    } else {
        c->t = (int32_t)rds16(a + act::GAUGE) >= 0;
    }
charge_end:
    if (!c->t) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        goto done;
    }

    // The ball at the join point on frames 0 to 2; the shot on frame 3's first tick.
ball:
    a = c->r[14];
    if (rd8(a + act::FRAME) <= 2) {
        s = sign_of(a), sx = s16_at(a, act::SCALE_X), sy = s16_at(a, act::SCALE_Y);
        wr32(DESC + 4, rd32(a + act::X) - (uint32_t)(s * sx * 0x400));
        wr32(DESC + 8, rd32(a + act::HEIGHT) - (uint32_t)(sy * 0x3000));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        wr16(DESC + 42, ball_size(a));
        wr8(DESC + 52, 11);
        wr8(DESC + 54, 0);
        wr16(DESC + 50, 0x1840);
        wr8(DESC + 55, rd8(a + act::FACING));
        GCALL_ARGS(c, game::F_060780CA, 0x0609E132u, DESC);
    }
    a = c->r[14];
    if (rd8(a + act::FRAME) != 3 || rd16(a + act::FRAME_TIMER) != 0) goto done;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609E146u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609E156u, 176u, 528u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto done;
    c->r[13] = c->r[0];
    CLEAR_BLOCKS(c, 13, 0x0609E162u);
    a = c->r[14], o = c->r[13];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 11);
    wr8(o + act::MOTION, 8);
    wr16(o + act::COLOUR, 0x1840);
    wr32(o + act::X, rd32(a + act::X) - (uint32_t)(sign_of(a) * s16_at(a, act::SCALE_X) * 0x1000));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, 0x1C000);
    wr32(o + act::VHEIGHT, 0x80000);
    for (uint32_t f = act::VDEPTH; f <= act::MOTION_WORD; f += 4) wr32(o + f, 0);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, ball_size(a));
    wr16(o + 182, 0x3FFF);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609E1F6u, c->r[14], c->r[13]);
    c->r[4] = 29;
    c->r[15] += 4;
    pop_saves(c, st291::SAVES_0609DF8C);
    GJUMP(c, k0::F_060082B4);
done:
    c->r[15] += 4;
    pop_saves(c, st291::SAVES_0609DF8C);
    RTS(c);
}

// 0609E340: motion mode 36, the projectile stream of actor R4 (R13): on frame 4 every fourth tick a shot
// forward and down at an angle that swings with the phase (R14 the angle, the sine and cosine in halfword
// locals), the phase on by 32; back to the flight at the animation's end.
// 0609E36E: the angle (R3 = 1023). 0609E3AE: the shot and the phase step (R14 = the angle, R0 = its
// cosine, the sine at R15 + 4).
SH2_INNER(st291_stream, 0x0609E340u, 0x0609E36Eu, 0x0609E3AEu)
void st291_stream(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, o = 0;
    int32_t w = 0;
    switch (entry) {
    case 0x0609E36Eu: goto angle;
    case 0x0609E3AEu: goto shot;
    default: break;
    }
    push_saves(c, st291::SAVES_0609E340);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::FRAME) != 4) goto end_test;
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 4u, 0x0609E364u);
    if (c->r[0] != 0) goto end_test;
    c->r[3] = 1023;
angle:
    GCALL_ARGS(c, k0::F_06009764, 0x0609E376u, (uint32_t)s16_at(c->r[13], act::MODE_TIMER) & c->r[3]);
    w = (int32_t)c->r[0];
    c->r[14] = 384 + (uint32_t)(w / 128);
    if (rd8(c->r[13] + act::FACING) != 0) c->r[14] = 1024 - c->r[14];
    GCALL_ARGS(c, k0::F_06009764, 0x0609E39Cu, c->r[14]);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609E3A6u, c->r[14]);
shot:
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609E3B8u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609E3C8u, 176u, 528u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto phase;
    c->r[14] = c->r[0];
    GCALL_ARGS(c, k0::F_060082B4, 0x0609E3D4u, 0x36u);
    CLEAR_BLOCKS(c, 14, 0x0609E3DEu);
    a = c->r[13], o = c->r[14];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 1);
    wr8(o + act::MOTION, 10);
    wr16(o + act::COLOUR, 0x1840);
    wr32(o + act::X, rd32(a + act::X) - (uint32_t)(sign_of(a) * s16_at(a, act::SCALE_X) * 0x2400));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE_Y) * 0x2000));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    {
        const int32_t sn = (int32_t)rds16(c->r[15] + 4) * 6144;
        GDIVIDE(c, rd8(c->r[13] + act::FACING) != 0 ? (uint32_t)-sn : (uint32_t)sn, 256u, 0x0609E45Au);
    }
    wr32(c->r[14] + act::VX, c->r[0]);
    GDIVIDE(c, (uint32_t)(-((int32_t)rds16(c->r[15]) * 6144)), 256u, 0x0609E46Au);
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    o = c->r[14], a = c->r[13];
    wr32(o + act::VDEPTH, 0);
    wr32(o + act::MOTION_WORD, 0);
    wr32(o + act::AHEIGHT, 0);
    wr32(o + act::AX, 0);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    GDIVIDE(c, (uint32_t)(s16_at(c->r[13], act::SCALE) * 384), 256u, 0x0609E4A2u);
    o = c->r[14], a = c->r[13];
    wr16(o + act::SCALE, c->r[0]);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, 0x0609E4C2u, c->r[13], c->r[14]);
phase:
    wr16(c->r[13] + act::MODE_TIMER, rd16(c->r[13] + act::MODE_TIMER) + 32);
end_test:
    c->r[4] = c->r[13];
    c->r[15] += 8;
    pop_saves(c, st291::SAVES_0609E340);
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, st291::F_0609C39E);
    RTS(c);
}
