// Fighter kind A's motion mode 33: at animation frame 2 the charge (points spent, the charge +156
// grown by the stat byte +268, a particle on even ticks, sound 46 on the first), ended by a pressed
// 0x1005 button after the second tick or by negative points; at frames 2 and 3 a glow scaled by the
// charge; on the first tick of frame 4 sound 24 and sixteen ring objects on a circle the charge widens.
// At the animation's end action 9 when the points went negative, else standing.
//
// Frame: R14 to R8, PR and MACL pushed, then 16 bytes: +0 the ring angle, +4 the charge step (the ring's
// object counter as a halfword), +8 and +12 the sine and cosine. R14 = the actor, R12 = 0, R10 = the
// colour 0x1840, R11 = the description record (a ring object in the ring), R13 = 256 from the frame
// tests on; in the ring R8 = the action 72, R9 = the record search's end 528.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;

void leave(sh2_ctx *c) {
    c->r[15] += 16;
    pop_saves(c, st183::SAVES_0609CDEC);
}

// The facing's factor (-1 for facing 0, +1 for facing 1) times the halfword at `off` times n, wrapping.
uint32_t facing_times(uint32_t a, uint32_t off, uint32_t n) {
    return (2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u) * (uint32_t)(int32_t)rds16(a + off) * n;
}
uint32_t ahead_x(uint32_t a, uint32_t n) {
    return rd32(a + act::X) - facing_times(a, act::SCALE_X, n);
}
uint32_t raised(uint32_t a, uint32_t off, uint32_t n) {
    return rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + off) * n;
}

// The return points of one of the ring's four copies of the object's code, and where it keeps the sine
// and the cosine.
struct ring_copy {
    uint32_t sine, cosine, size, alloc, clear[5], q, x, depth, scale1, scale2, stats;
    uint32_t sine_at, cosine_at;
};
constexpr ring_copy RING[4] = {
    {0x0609D13Cu,
     0x0609D146u,
     0x0609D150u,
     0x0609D15Cu,
     {0x0609D16Cu, 0x0609D174u, 0x0609D1BEu, 0x0609D1C6u, 0x0609D1CEu},
     0x0609D1F2u,
     0x0609D21Eu,
     0x0609D242u,
     0x0609D286u,
     0x0609D28Eu,
     0x0609D2A8u,
     8,
     12},
    {0x0609D2BEu,
     0x0609D2C8u,
     0x0609D2D2u,
     0x0609D2DEu,
     {0x0609D2EEu, 0x0609D2F6u, 0x0609D2FEu, 0x0609D306u, 0x0609D30Eu},
     0x0609D380u,
     0x0609D3ACu,
     0x0609D3D0u,
     0x0609D414u,
     0x0609D41Cu,
     0x0609D436u,
     12,
     8},
    {0x0609D44Cu,
     0x0609D456u,
     0x0609D460u,
     0x0609D46Cu,
     {0x0609D47Cu, 0x0609D484u, 0x0609D48Cu, 0x0609D494u, 0x0609D49Cu},
     0x0609D4C0u,
     0x0609D53Au,
     0x0609D55Eu,
     0x0609D5A2u,
     0x0609D5AAu,
     0x0609D5C4u,
     8,
     12},
    {0x0609D5DAu,
     0x0609D5E4u,
     0x0609D5EEu,
     0x0609D5FAu,
     {0x0609D60Au, 0x0609D612u, 0x0609D61Au, 0x0609D622u, 0x0609D62Au},
     0x0609D64Eu,
     0x0609D67Au,
     0x0609D6ECu,
     0x0609D730u,
     0x0609D738u,
     0x0609D752u,
     8,
     12},
};

// The particle's request of an even tick at frame 2 past its three random offsets (R1 = the depth's).
void particle_fields(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr32(REQ + 24, c->r[12]);
    wr32(REQ + 20, c->r[12]);
    wr32(REQ + 16, c->r[12]);
    wr32(REQ + 28, ahead_x(a, 2048));
    wr32(REQ + 32, raised(a, act::SCALE_Y, 0x5800));
    wr32(REQ + 36, rd32(a + act::DEPTH));
    wr16(REQ + 42, 64);
    wr8(REQ + 52, 17);
    wr8(REQ + 54, 19);
    wr16(REQ + 50, c->r[10]);
    wr8(REQ + 55, rd8(a + act::FACING));
    wr16(REQ + 46, rd16(a + act::DEPTH_BIAS));
    wr32(REQ + 0, a);
}

}  // namespace

// 0609CDEC: motion mode 33 of actor R4. 0609D088: the glow, R0 = the animation frame (2 or 3), the
// frame pushed, R13 = 256. The rest lie in the ring's copies of the object's code: 0609D1E8 the radius
// factor (copy 1, R1 = the charge's upper halfword, R3 = the division), 0609D24C the depth's store
// (copy 1, R0 = the offset, R2 = the actor's depth field), 0609D2FA the third clear (copy 2, R3 = it,
// R4 = the object), 0609D4C8 X onward (copy 3, R4 = the factor, R2 = the facing, R3 = 0x1C00),
// 0609D5C0 the stat copy's call (copy 3, R3 = it, R5 = the object), 0609D718 the last speed cleared
// (copy 4, R0 = its offset).
SH2_INNER(st183_kind_a_charge, st183::F_0609CDEC, 0x0609D088u, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu,
          0x0609D4C8u, 0x0609D5C0u, 0x0609D718u)
void st183_kind_a_charge(sh2_ctx *c, uint32_t e) {
    int k = 0;  // the copy of the ring's object code running
    switch (e) {
    case 0x0609D088u: goto glow;
    case 0x0609D1E8u: goto radius;
    case 0x0609D24Cu: goto depth;
    case 0x0609D2FAu: k = 1; goto clear3;
    case 0x0609D4C8u: k = 2; goto place;
    case 0x0609D5C0u: k = 2; goto stats;
    case 0x0609D718u: k = 3; goto last_speed;
    default: break;
    }
    push_saves(c, st183::SAVES_0609CDEC);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    wr16(c->r[15], 0);
    wr32(c->r[15] + 4, (rd8(c->r[14] + act::STATS + 2) + 1u) * 0x2000u);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        const uint32_t to = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[4] = c->r[14];
        leave(c);
        GJUMP(c, to);
    }
    c->r[10] = 0x1840;
    c->r[11] = REQ;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609CEBCu, 46u);
        GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609CEC6u);
        if (c->r[0] == 0) {
            // The particle: a spot within 96.0 of the point ahead, each offset pushed around its draw.
            c->r[8] = 0xC00000u;
            c->r[9] = 0xFFA00000u;
            c->r[13] = k0::F_06012336;
            push(c, ahead_x(c->r[14], 2048));
            GCALL(c, c->r[13], 0x0609CEF0u);
            GBINARY(c, k0::F_0601B86C, c->r[0], c->r[8], 0x0609CEF8u);
            GABS(c, c->r[0], 0x0609CEFEu);
            c->r[1] = pop(c);
            wr32(REQ + 4, c->r[1] + c->r[0] + c->r[9]);
            push(c, raised(c->r[14], act::SCALE, 0x5800));
            GCALL(c, c->r[13], 0x0609CF1Au);
            GBINARY(c, k0::F_0601B86C, c->r[0], c->r[8], 0x0609CF22u);
            GABS(c, c->r[0], 0x0609CF28u);
            c->r[1] = pop(c);
            wr32(REQ + 8, c->r[1] + c->r[0] + c->r[9]);
            GCALL(c, c->r[13], 0x0609CF32u);
            GBINARY(c, k0::F_0601B86C, c->r[0], c->r[8], 0x0609CF3Au);
            GABS(c, c->r[0], 0x0609CF40u);
            wr32(REQ + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] + c->r[9]);
            particle_fields(c);
            GCALL_ARGS(c, game::F_06077FFC, 0x0609CFB6u, REQ);
        }
        GCALL_ARGS(c, game::F_0606D428, 0x0609CFBEu, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15] + 4));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
             (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFFu);
        }
    }
    c->r[13] = 256;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        wr32(REQ + 4, ahead_x(c->r[14], 2048));
        wr32(REQ + 8, raised(c->r[14], act::SCALE_Y, 0x5800));
    }
    if (rd8(c->r[14] + act::FRAME) != 2 && rd8(c->r[14] + act::FRAME) != 3) goto gate;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::FRAME);
glow:
    if (c->r[0] == 3) {
        wr32(REQ + 4, ahead_x(c->r[14], 8192));
        wr32(REQ + 8, raised(c->r[14], act::SCALE_Y, 9216));
    }
    wr32(REQ + 12, rd32(c->r[14] + act::DEPTH));
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE),
            0x0609D0D8u);
    GDIVIDE(c, c->r[0], c->r[13], 0x0609D0E0u);
    wr16(REQ + 42, c->r[0]);
    wr8(REQ + 52, 11);
    wr8(REQ + 54, c->r[12]);
    wr16(REQ + 50, c->r[10]);
    wr8(REQ + 55, rd8(c->r[14] + act::FACING));
    wr16(REQ + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    GCALL_ARGS(c, game::F_060780CA, 0x0609D10Cu, c->r[11]);
gate:
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 4) {
        leave(c);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x0609D12Cu, 24u);
    c->r[9] = 528;
    wr16(c->r[15] + 4, c->r[12]);
    c->r[8] = 72;
ring:
    // One ring object at the angle R15+0 (a 320-byte object from record 176 below 528).
    GCALL_ARGS(c, k0::F_06009764, RING[k].sine, (uint32_t)(int32_t)rds16(c->r[15]));
    wr16(c->r[15] + RING[k].sine_at, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, RING[k].cosine, (uint32_t)(int32_t)rds16(c->r[15]));
    wr16(c->r[15] + RING[k].cosine_at, c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, RING[k].size, 320u);
    GCALL_ARGS(c, k0::F_06009478, RING[k].alloc, 176u, c->r[9], c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto next;
    c->r[11] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, RING[k].clear[0], c->r[11]);
    GCALL_ARGS(c, game::F_0606CD04, RING[k].clear[1], c->r[11] + obj::ANIM);
    c->r[3] = game::F_0606CD3A;
    c->r[4] = c->r[11];
clear3:
    c->r[4] += obj::BOXES;
    GCALL(c, c->r[3], RING[k].clear[2]);
    GCALL_ARGS(c, game::F_0606CD5C, RING[k].clear[3], c->r[11] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, RING[k].clear[4], c->r[11] + 196);
    wr8(c->r[11] + act::KIND, c->r[12]);
    wr8(c->r[11] + act::ACTION, c->r[8]);
    wr8(c->r[11] + act::MOTION, 6);
    wr16(c->r[11] + obj::COLOUR, c->r[10]);
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD) >> 16;
    c->r[3] = k0::F_0601B6A0;
radius:
    // q = (the charge's integer part, signed) x 512 / 256.
    c->r[1] = (uint32_t)(int32_t)(int16_t)c->r[1] << 9;
    c->r[0] = c->r[13];
    GCALL(c, c->r[3], RING[k].q);
    c->r[4] = c->r[0];
    c->r[0] = act::FACING;
    c->r[2] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
    c->r[3] = 0x1C00;
place:
    // X: the centre 28.0 ahead plus k x (sine x sx / 256); k (the factor's low half) stays in R4, the
    // centre in R5.
    c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[4];
    c->r[5] = rd32(c->r[14] + act::X) -
              c->r[3] * ((2u * c->r[2] - 1u) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_X));
    GDIVIDE(c,
            (uint32_t)(int32_t)rds16(c->r[15] + RING[k].sine_at) *
                (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_X),
            c->r[13], RING[k].x);
    wr32(c->r[11] + obj::X, c->r[5] + c->r[4] * c->r[0]);
    wr32(c->r[11] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    GDIVIDE(c,
            (uint32_t)(int32_t)rds16(c->r[15] + RING[k].cosine_at) *
                (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_Y),
            c->r[13], RING[k].depth);
    c->r[0] = c->r[4] * c->r[0];
    c->r[2] = c->r[14] + act::DEPTH;
depth:
    wr32(c->r[11] + obj::DEPTH, rd32(c->r[2]) - c->r[0]);
    wr32(c->r[11] + obj::VDEPTH, c->r[12]);
    wr32(c->r[11] + obj::VHEIGHT, c->r[12]);
    wr32(c->r[11] + obj::VX, c->r[12]);
    wr32(c->r[11] + act::MOTION_WORD, c->r[12]);
    wr32(c->r[11] + obj::AHEIGHT, c->r[12]);
    c->r[0] = obj::AX;
last_speed:
    wr32(c->r[11] + c->r[0], c->r[12]);
    wr8(c->r[11] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[11] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE),
            RING[k].scale1);
    GDIVIDE(c, c->r[0], c->r[13], RING[k].scale2);
    wr16(c->r[11] + obj::SCALE, c->r[0]);
    wr8(c->r[11] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[11] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    c->r[3] = game::F_0606F434;
    c->r[5] = c->r[11];
stats:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], RING[k].stats);
next:
    wr16(c->r[15], (rd16(c->r[15]) + 64u) & 1023u);
    wr16(c->r[15] + 4, rd16(c->r[15] + 4) + 1u);
    if (k < 3) {
        ++k;
        goto ring;
    }
    if ((int32_t)rds16(c->r[15] + 4) < 16) {
        k = 0;
        goto ring;
    }
    leave(c);
    RTS(c);
}
