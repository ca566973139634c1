// The first own kind's fan shot: on the even ticks below 20 of animation step 2, a projectile in one of
// five directions (the shot counter +180 turning 64 steps of 1024 per shot, mirrored by the facing), with
// sound 22 and a muzzle flash at it; the end of the animation stands the actor.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st272::SAVES_0609AD14;
constexpr uint32_t COUNTER = act::MODE_TIMER;  // s16: the shot counter, 0 to 4
constexpr uint32_t Q = game::SPAWN_REQUEST;

// The halving of a signed halfword the compiler makes inline (toward zero).
uint32_t half(uint32_t v) {
    return (uint32_t)((int32_t)v / 2);
}

}  // namespace

// 0609AD14: the fan shot, R4 = the actor (kept in R13); pushes R14, R13, R12, R11, PR and MACL. 0609AD60:
// the shot from its angle on (R13 = the actor, R14 = -64 * the counter, R3 = 416, R1 = the facing byte).
// Inside the shot R12 = the sine, R11 = the cosine and R14 = the projectile (registers of this body: the
// Part names only the frame and the shot's entry state).
SH2_INNER(st272_fan_shot, 0x0609AD14u, 0x0609AD60u)
void st272_fan_shot(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, p = 0, s = 0;
    if (e == 0x0609AD60u) goto shot;
    push_saves(c, S);
    c->r[13] = c->r[4];
    if ((int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 20 || rd8(c->r[13] + act::FRAME) != 2) goto end_test;
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[13] + act::FRAME_TIMER), 2u, 0x0609AD4Eu);
    if (c->r[0] != 0) goto end_test;
    c->r[14] = 0u - 64u * (uint32_t)(int32_t)rds16(c->r[13] + COUNTER);
    c->r[3] = 416;
    c->r[1] = rd8(c->r[13] + act::FACING);

shot:
    // The angle and its sine and cosine.
    a = c->r[3] + c->r[14];
    if (c->r[1] != 0) a = 1024u - a;
    c->r[14] = a;
    GCALL_ARGS(c, k0::F_06009764, 0x0609AD6Eu, c->r[14]);
    c->r[12] = (uint32_t)(int32_t)(int16_t)c->r[0];
    GCALL_ARGS(c, k0::F_06009772, 0x0609AD76u, c->r[14]);
    c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[0];

    // The projectile: 320 bytes among records 176 to 527.
    GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609AD7Eu, 0x0609AD8Cu);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto counter;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609AD94u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609AD9Cu, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609ADA4u, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609ADACu, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609ADB4u, c->r[14] + 196);
    p = c->r[14];
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 11);
    wr8(p + act::MOTION, 4);
    wr16(p + act::COLOUR, 0x1840);
    // X: the shooter's less s x +166 x 0x2800, plus (sine x +166 / 256) x 64.
    c->macl = c->r[12] * (uint32_t)rds16(c->r[13] + act::SCALE_X);
    GDIVIDE(c, c->macl, 256u, 0x0609ADE8u);
    s = 2u * (uint32_t)rds8(c->r[13] + act::FACING) - 1u;
    wr32(c->r[14] + act::X,
         rd32(c->r[13] + act::X) - s * (uint32_t)rds16(c->r[13] + act::SCALE_X) * 0x2800u + (c->r[0] << 6));
    // Height: the shooter's less +168 x 0x4400 and (cosine x +168 / 256) x 64.
    c->macl = c->r[11] * (uint32_t)rds16(c->r[13] + act::SCALE_Y);
    GDIVIDE(c, c->macl, 256u, 0x0609AE10u);
    wr32(c->r[14] + act::HEIGHT,
         rd32(c->r[13] + act::HEIGHT) - (uint32_t)rds16(c->r[13] + act::SCALE_Y) * 0x4400u - (c->r[0] << 6));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    GABS(c, c->r[12] * 32u, 0x0609AE20u);
    p = c->r[14];
    wr32(p + act::VX, c->r[0]);
    wr32(p + act::VHEIGHT, 0u - c->r[11] * 32u);
    for (uint32_t o : {act::VDEPTH, act::MOTION_WORD, act::AHEIGHT, act::AX}) wr32(p + o, 0);
    wr8(p + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
    wr16(p + act::SCALE, half((uint32_t)rds16(c->r[13] + act::SCALE)));
    wr16(p + 182, 16);
    wr8(p + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr32(p + obj::PARENT, c->r[13]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609AE70u, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609AE76u, 22u);

    // The muzzle flash at the projectile.
    p = c->r[14];
    wr32(Q + 4, rd32(p + act::X));
    wr32(Q + 8, rd32(p + act::HEIGHT));
    wr32(Q + 12, rd32(p + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(Q + o, 0);
    wr16(Q + 42, half((uint32_t)rds16(c->r[13] + act::SCALE)));
    wr8(Q + 52, 16);
    wr8(Q + 54, 0);
    wr16(Q + 50, rd16(p + act::COLOUR) | 0x1800u);
    wr8(Q + 55, rd8(p + act::FACING));
    wr16(Q + 46, rd16(p + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_06077FFC, 0x0609AEB6u, Q);

counter:
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[13] + COUNTER) + 1u, 5u, 0x0609AEC4u);
    wr16(c->r[13] + COUNTER, c->r[0]);

end_test:
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    pop_saves(c, S);
    RTS(c);
}
