// The stage character's paid specials from the flight, motion modes 35 (the energy ball: the charge with
// its lightning, the ball, the throw) and 36 (the projectile stream), and motion mode 41 (the three-phase
// beam: the charge with sparks and glow, the beam with the camera's points, the fade).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/camera.h"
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
    GOBJECT_CLEAR(c, (c)->r[13], 10u, 0x0609E162u);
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
    GOBJECT_CLEAR(c, (c)->r[14], 10u, 0x0609E3DEu);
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

namespace {

constexpr uint32_t CAMERA = game::CAMERA;

}  // namespace

// 0609EC7C: motion mode 41, the three-phase beam of actor R4 (R14), R11 = 0x1840, R12 = 0, by the phase
// byte: the charge (144 frames: sparks every second frame around the centre, the glow growing then
// shrinking), the beam (256 frames: the brightening, a beam object every frame sized by the growth, two
// camera points at the beam's ends while the actor is on screen), the fade (64 frames, then standing).
// In the charge R10 = 0x3800, R8 and R9 the absolute-value and random routines; a temporary local.
// 0609EF50: the beam object's set-up from +259 on (R13 = R5 = the object, R0 = 259, R3 = the byte), the
// camera points and the end of the beam frame.
SH2_INNER(st291_beam_special, 0x0609EC7Cu, 0x0609EF50u)
void st291_beam_special(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, o = 0, w = 0, x = 0, ch = 0, edge = 0;
    if (entry == 0x0609EF50u) goto beam_rest;
    push_saves(c, st291::SAVES_0609EC7C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[11] = 0x1840;
    c->r[12] = 0;
    a = c->r[14];
    switch (rd8(a + PHASE)) {
    case 0: break;
    case 1: goto beam;
    case 2: goto fade;
    default: goto done;
    }

    // The charge.
    c->r[10] = 0x3800;
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = k0::F_06012336;
    if (rd16(a + act::MODE_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609ECA8u, 0x2Eu);
    GREMAINDER(c, (uint32_t)s16_at(c->r[14], act::MODE_TIMER), 2u, 0x0609ECB4u);
    if (c->r[0] == 0) {
        static constexpr uint32_t AT[3] = {4, 8, 12};
        for (uint32_t k = 0; k < 3; ++k) {
            GCALL(c, c->r[9], 0x0609ECBEu + 0x14 * k);
            GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, 0x0609ECC6u + 0x14 * k);
            GCALL_ARGS(c, c->r[8], 0x0609ECCEu + 0x14 * k, c->r[0]);
            a = c->r[14];
            const uint32_t base =
                k == 0   ? rd32(a + act::X)
                : k == 1 ? rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE) * (int32_t)c->r[10])
                         : rd32(a + act::DEPTH);
            wr32(c->r[15], base + c->r[0] - 0x600000);
            wr32(DESC + AT[k], rd32(c->r[15]));
        }
        a = c->r[14], ch = rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE) * (int32_t)c->r[10]);
        wr32(DESC + 24, c->r[12]);
        wr32(DESC + 20, c->r[12]);
        wr32(DESC + 16, c->r[12]);
        wr32(DESC + 28, rd32(a + act::X));
        wr32(DESC + 32, ch);
        wr32(DESC + 36, rd32(a + act::DEPTH));
        wr16(DESC + 42, 64);
        wr8(DESC + 52, 17);
        wr8(DESC + 54, 19);
        wr16(DESC + 50, c->r[11]);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
        wr32(DESC + 0, a);
        GCALL_ARGS(c, game::F_06077FFC, 0x0609EDB2u, DESC);
    }
    a = c->r[14], ch = rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE) * 0x3800);
    wr32(DESC + 4, rd32(a + act::X));
    wr32(DESC + 8, ch);
    wr32(DESC + 12, rd32(a + act::DEPTH));
    {
        const int32_t p = (int32_t)rd32(a + act::MOTION_WORD) * s16_at(a, act::SCALE);
        wr16(DESC + 42, shar((uint32_t)(p < 0 ? p + 255 : p), 8));
    }
    wr8(DESC + 52, 11);
    wr8(DESC + 54, 0);
    wr16(DESC + 50, c->r[11]);
    wr8(DESC + 55, rd8(a + act::FACING));
    wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609EDFEu, DESC);
    a = c->r[14];
    wr32(a + act::MOTION_WORD,
         s16_at(a, act::MODE_TIMER) < 128 ? rd32(a + act::MOTION_WORD) + 4 : rd32(a + act::MOTION_WORD) - 32);
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1);
    if (rds16(a + act::MODE_TIMER) == 144) {
        wr16(a + act::MODE_TIMER, 0);
        wr8(a + PHASE, rd8(a + PHASE) + 1);
    }
    goto done;

    // The beam.
beam:
    if (s16_at(a, act::MODE_TIMER) == 40) wr32(BEAM_MARK, rd32(BEAM_MARK) | 1);
    if (s16_at(a, act::MODE_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609EE40u, 0x26u);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x6300);
        GCALL_ARGS(c, game::F_06063760, 0x0609EE54u, 200u, 200u, 200u);
        GCALL_ARGS(c, game::F_06063796, 0x0609EE62u, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    }
    GCALL_ARGS(c, k0::F_060094F4, 0x0609EE6Au, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609EE7Au, 176u, 528u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto points;
    c->r[13] = c->r[0];
    GOBJECT_CLEAR(c, (c)->r[13], 10u, 0x0609EE86u);
    a = c->r[14], o = c->r[13];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 12);
    wr8(o + act::MOTION, c->r[12]);
    wr16(o + act::COLOUR, c->r[11]);
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VDEPTH, c->r[12]);
    wr32(o + act::VHEIGHT, c->r[12]);
    wr32(o + act::VX, c->r[12]);
    wr32(o + act::MOTION_WORD, c->r[12]);
    wr32(o + act::AHEIGHT, c->r[12]);
    wr32(o + act::AX, c->r[12]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1);
    wr16(o + act::SCALE, rd16(a + act::SCALE) + rd16(a + act::MOTION_WORD + 2));
    c->r[5] = c->r[13];
    c->r[0] = act::BIT;
    c->r[3] = rd8(a + act::BIT);
beam_rest:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609EF6Cu, c->r[14], c->r[13]);
    w = (uint32_t)s16_at(c->r[13], act::SCALE);
    goto camera;
points:
    // No beam object on this frame: the width the object would have had.
    a = c->r[14];
    w = (uint32_t)(int32_t)(int16_t)(rd16(a + act::SCALE) + rd16(a + act::MOTION_WORD + 2));
camera:
    a = c->r[14], x = rd32(a + act::X);
    if ((int32_t)rd32(CAMERA + cam::EDGE_L) < (int32_t)x &&
        (int32_t)x < (int32_t)rd32(CAMERA + cam::EDGE_R)) {
        uint32_t px = x + w * 0x2000;
        edge = rd32(CAMERA + cam::EDGE_R) - 0x100000;
        if ((int32_t)px >= (int32_t)edge) px = edge;
        st291::camera_point(px, rd32(a + act::HEIGHT), rd32(a + act::DEPTH));
        px = x - w * 0x2000;
        edge = rd32(CAMERA + cam::EDGE_L) + 0x100000;
        if ((int32_t)edge >= (int32_t)px) px = edge;
        st291::camera_point(px, rd32(a + act::HEIGHT), rd32(a + act::DEPTH));
    }
    if ((int32_t)rd32(a + act::MOTION_WORD) < 6144)
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + 32);
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1);
    if (rds16(a + act::MODE_TIMER) == 256) {
        wr16(a + act::MODE_TIMER, 0);
        wr8(a + PHASE, rd8(a + PHASE) + 1);
    }
    goto done;

    // The fade.
fade:
    if (s16_at(a, act::MODE_TIMER) == 40) wr32(BEAM_MARK, rd32(BEAM_MARK) & ~1u);
    if (s16_at(a, act::MODE_TIMER) == 0) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x6300);
        GCALL_ARGS(c, game::F_06063760, 0x0609EFF2u, 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, 0x0609F000u, 0u, 60u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    }
    a = c->r[14];
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1);
    if (rds16(a + act::MODE_TIMER) == 64) {
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, st291::SAVES_0609EC7C);
        GJUMP(c, game::F_0606AA00);
    }
done:
    c->r[15] += 4;
    pop_saves(c, st291::SAVES_0609EC7C);
    RTS(c);
}
