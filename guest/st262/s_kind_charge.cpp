// The stage kind's motion mode 33, the charge and ring burst: in step 2 the charge grows (a point spent
// a frame, a particle drawn toward the emission point every other frame) until a button or the points
// end it; in steps 2 and 3 a ball at the emission point sized by the charge; on step 4's first tick a
// ring of 16 projectiles about a point ahead, its radius by the charge; the animation's end hands the
// actor to GAME.BIN's standing action (or action 9 below zero points).
//
// Frame: R14 to R8, PR and MACL pushed, then four local longwords: +0 the burst angle (halfword), +4
// the charge's increment or the burst counter, +8 and +12 the sine and cosine (swapped in the second of
// each four projectiles). R12 = 0, R10 = 0x1840, R11 = the object description (the projectile in the
// burst), R13 = 256. The listing gives no return points of the calls: the ones below are chosen inside
// the routine.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t LOOK = 0x1840;
constexpr uint32_t CHARGE = act::MOTION_WORD;  // s32 the charge, 16.16
constexpr uint32_t STATS_268 = 268;
constexpr uint32_t PROJECTILE = 0x0607B5EAu;  // GAME.BIN's handler of the ring's projectiles

enum entry_point : uint32_t {
    // 0609AABC: motion mode 33 for actor R4. 0609AC00: the third draw's delay slot (R0 the particle's start
    // height, taken as the third draw too). 0609AC66: the particle request's last fields from R4, its spawn,
    // the point and the charge. 0609AD0C: the ball by the step in R0. 0609AD60: the far emission point.
    // 0609AFD8: a projectile's fifth block at R4 + R11, then its fields. 0609B0E4: its size from R0.
    // 0609B138:
    // the third projectile's allocation through R2 (R5 = R9).
    E_START = 0x0609AABCu,
    E_PARTICLE_Z = 0x0609AC00u,
    E_PARTICLE_END = 0x0609AC66u,
    E_BALL = 0x0609AD0Cu,
    E_BALL_FAR = 0x0609AD60u,
    E_BLOCK5 = 0x0609AFD8u,
    E_SIZE = 0x0609B0E4u,
    E_ALLOC3 = 0x0609B138u,
};

// s x h166 (s = -1 for facing 0, +1 for facing 1), shifted; its product left in MACL.
uint32_t side(sh2_ctx *c, int shift) {
    c->macl =
        (uint32_t)((int32_t)(2 * rds8(c->r[14] + act::FACING) - 1) * (int32_t)rds16(c->r[14] + act::SCALE_X));
    return c->macl << shift;
}
uint32_t times(sh2_ctx *c, uint32_t field, int32_t k) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + field) * k);
    return c->macl;
}
// Return points of the burst's calls: per copy of the loop body, 0x50 apart.
uint32_t ret_at(uint32_t copy, uint32_t i) {
    return 0x0609AE80u + 0x50u * copy + 4u * i;
}

}  // namespace

SH2_INNER(st262_charge, 0x0609AABCu, 0x0609AC00u, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD60u, 0x0609AFD8u,
          0x0609B0E4u, 0x0609B138u)
void st262_charge(sh2_ctx *c, uint32_t e) {
    uint32_t copy = 0;
    switch (e) {
    case E_START: break;
    case E_PARTICLE_Z: goto particle_z;
    case E_PARTICLE_END: goto particle_end;
    case E_BALL: goto ball;
    case E_BALL_FAR: goto ball_far;
    case E_BLOCK5: copy = 1; goto block5;
    case E_SIZE: copy = 1; goto size;
    case E_ALLOC3: copy = 2; goto alloc3;
    }
    push_saves(c, st262::SAVES_0609A7BE);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[15] -= 16;
    wr16(c->r[15], c->r[12]);
    wr32(c->r[15] + 4, (rd8(c->r[14] + STATS_268) + 1) * 0x2000u);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 16;
        pop_saves(c, st262::SAVES_0609A7BE);
        if ((int32_t)rds16(c->r[4] + act::GAUGE) < 0) GJUMP(c, game::F_0606C4EC);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[10] = LOOK;
    c->r[11] = DESC;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        // The charge: the sound on its first tick, a particle every other frame.
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609AAFAu, 0x2Eu);
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, 0x0609AB0Au);
        if (c->r[0] == 0) {
            c->r[8] = 0xC00000u;
            c->r[9] = 0xFFA00000u;
            GRANDOM(c, 0x0609AB1Cu);
            c->r[1] = c->r[0], c->r[0] = c->r[8];
            GCALL(c, k0::F_0601B86C, 0x0609AB24u);
            GABS(c, c->r[0], 0x0609AB2Cu);
            wr32(c->r[11] + 4, rd32(c->r[14] + act::X) - side(c, 11) + c->r[0] + c->r[9]);
            GRANDOM(c, 0x0609AB6Eu);
            c->r[1] = c->r[0], c->r[0] = c->r[8];
            GCALL(c, k0::F_0601B86C, 0x0609AB76u);
            GABS(c, c->r[0], 0x0609AB7Eu);
            c->r[0] = rd32(c->r[14] + act::HEIGHT) - times(c, act::SCALE, 0x5800) + c->r[0] + c->r[9];
            // The third draw's delay slot stores the height.
        particle_z:
            wr32(c->r[11] + 8, c->r[0]);
            if (e != E_PARTICLE_Z) GRANDOM(c, 0x0609AC02u);
            c->r[1] = c->r[0], c->r[0] = c->r[8];
            GCALL(c, k0::F_0601B86C, 0x0609AC0Au);
            GABS(c, c->r[0], 0x0609AC12u);
            wr32(c->r[11] + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] + c->r[9]);
            for (uint32_t o : {16u, 20u, 24u}) wr32(c->r[11] + o, c->r[12]);
            wr32(c->r[11] + 28, rd32(c->r[14] + act::X) - side(c, 11));
            wr32(c->r[11] + 32, rd32(c->r[14] + act::HEIGHT) - times(c, act::SCALE_Y, 0x5800));
            wr32(c->r[11] + 36, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[11] + 42, 64);
            wr8(c->r[11] + 52, 17);
            c->r[4] = c->r[11];
        particle_end:
            wr8(c->r[4] + 54, 19);
            wr16(c->r[4] + 50, c->r[10]);
            wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            wr32(c->r[4] + 0, c->r[14]);
            GCALL(c, game::F_06077FFC, 0x0609AC80u);
        }
        // A point spent, the charge grown, the step's end by a button past its second frame or below
        // zero points.
        GCALL_ARGS(c, game::F_0606D428, 0x0609AC8Cu, c->r[14], 1u);
        wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + rd32(c->r[15] + 4));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
             (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
    }
    c->r[13] = 256;
    c->r[4] = rds8(c->r[14] + act::FRAME);
    c->r[0] = c->r[4] & 0xFFu;

    // The ball at the emission point, sized by the charge.
ball:
    if (c->r[0] == 2 || c->r[0] == 3) {
        if (c->r[0] == 2) {
            wr32(c->r[11] + 4, rd32(c->r[14] + act::X) - side(c, 11));
            wr32(c->r[11] + 8, rd32(c->r[14] + act::HEIGHT) - times(c, act::SCALE_Y, 0x5800));
        } else {
            c->r[0] = act::FACING;
            c->r[2] = rds8(c->r[14] + c->r[0]);
        ball_far:
            wr32(c->r[11] + 4, rd32(c->r[14] + act::X) - side(c, 13));
            wr32(c->r[11] + 8, rd32(c->r[14] + act::HEIGHT) - times(c, act::SCALE_Y, 0x2400));
        }
        wr32(c->r[11] + 12, rd32(c->r[14] + act::DEPTH));
        c->r[1] = rd32(c->r[14] + CHARGE);
        c->r[0] = rds16(c->r[14] + act::SCALE);
        GCALL(c, k0::F_0601B6A0, 0x0609AD9Eu);
        c->r[1] = c->r[0], c->r[0] = c->r[13];
        GCALL(c, k0::F_0601B6A0, 0x0609ADA6u);
        wr16(c->r[11] + 42, c->r[0]);
        wr8(c->r[11] + 52, 11);
        wr8(c->r[11] + 54, c->r[12]);
        wr16(c->r[11] + 50, c->r[10]);
        wr8(c->r[11] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[11] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060780CA, 0x0609ADCEu, c->r[11]);
    }

    // The ring burst on step 4's first tick: 16 projectiles, four to each pass of the guest's loop.
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 4) goto leave;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609ADE6u, 0x18u);
    c->r[9] = 528;
    c->r[8] = 72;
    wr16(c->r[15] + 4, c->r[12]);
    for (;;) {
        copy = rd16(c->r[15] + 4) & 3u;
        {
            const uint32_t sin_at = copy == 1 ? 12u : 8u, cos_at = copy == 1 ? 8u : 12u;
            GCALL_ARGS(c, k0::F_06009764, ret_at(copy, 0), rd16(c->r[15]));
            wr32(c->r[15] + sin_at, c->r[0]);
            GCALL_ARGS(c, k0::F_06009772, ret_at(copy, 1), rd16(c->r[15]));
            wr32(c->r[15] + cos_at, c->r[0]);
        }
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, ret_at(copy, 2));
        c->r[6] = c->r[0];
        c->r[2] = k0::F_06009478;
        c->r[4] = 176;
        c->r[7] = PROJECTILE;
    alloc3:
        c->r[5] = c->r[9];
        GCALL(c, c->r[2], ret_at(copy, 3));
        c->r[11] = c->r[0];
        if (c->r[11] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, ret_at(copy, 4), c->r[11]);
            GCALL_ARGS(c, game::F_0606CD04, ret_at(copy, 5), c->r[11] + obj::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, ret_at(copy, 6), c->r[11] + obj::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, ret_at(copy, 7), c->r[11] + obj::POS);
            c->r[4] = obj::STATE_BLOCK;
        block5:
            c->r[4] += c->r[11];
            GCALL(c, game::F_0606CDB8, ret_at(copy, 8));
            {
                const uint32_t o = c->r[11], a = c->r[14];
                const uint32_t sin_at = copy == 1 ? 12u : 8u, cos_at = copy == 1 ? 8u : 12u;
                wr8(o + obj::KIND, c->r[12]);
                wr8(o + act::ACTION, c->r[8]);
                wr8(o + act::MOTION, 6);
                wr16(o + obj::COLOUR, c->r[10]);
                // The ring's radius: twice the charge's whole part.
                c->r[1] = (uint32_t)(shar(rd32(a + CHARGE), 16) * 512);
                c->r[0] = c->r[13];
                GCALL(c, k0::F_0601B6A0, ret_at(copy, 9));
                const int32_t k = (int16_t)c->r[0];
                c->r[1] = (uint32_t)((int32_t)rd32(c->r[15] + sin_at) * (int32_t)rds16(a + act::SCALE_X));
                c->r[0] = c->r[13];
                GCALL(c, k0::F_0601B6A0, ret_at(copy, 10));
                wr32(o + obj::X, rd32(a + act::X) - (uint32_t)((int32_t)side(c, 0) * 0x1C00) +
                                     (uint32_t)(k * (int32_t)c->r[0]));
                wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
                c->r[1] = (uint32_t)((int32_t)rd32(c->r[15] + cos_at) * (int32_t)rds16(a + act::SCALE_Y));
                c->r[0] = c->r[13];
                GCALL(c, k0::F_0601B6A0, ret_at(copy, 11));
                wr32(o + obj::DEPTH, rd32(a + act::DEPTH) - (uint32_t)(k * (int32_t)c->r[0]));
                for (uint32_t f : {136u, 140u, 144u, 148u, 152u, 156u}) wr32(o + f, c->r[12]);
                wr8(o + obj::FACING, rd8(a + act::FACING));
                wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
                c->r[1] = rd32(a + CHARGE);
                c->r[0] = rds16(a + act::SCALE);
                GCALL(c, k0::F_0601B6A0, ret_at(copy, 12));
            }
        size:
            c->r[1] = c->r[0], c->r[0] = c->r[13];
            GCALL(c, k0::F_0601B6A0, ret_at(copy, 13));
            wr16(c->r[11] + obj::SCALE, c->r[0]);
            wr8(c->r[11] + 259, rd8(c->r[14] + 259));
            wr8(c->r[11] + 261, rd8(c->r[14] + 261));
            GCALL_ARGS(c, game::F_0606F434, ret_at(copy, 14), c->r[14], c->r[11]);
        }
        wr16(c->r[15], (rd16(c->r[15]) + 64) & 1023u);
        wr16(c->r[15] + 4, rd16(c->r[15] + 4) + 1);
        if (copy == 3 && (int32_t)rds16(c->r[15] + 4) >= 16) break;
    }

leave:
    c->r[15] += 16;
    pop_saves(c, st262::SAVES_0609A7BE);
    RTS(c);
}
