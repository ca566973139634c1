// Kind B's motion mode 33 (action 225): the charged shot. Frame 0 charges as the beam does (sound 46 on
// its first tick, a particle drawn toward the hands on even ticks, one gauge point and the charge rate
// from the stat +268 per tick, a glow at the hands) until a button from timer 2 on or an empty gauge
// releases it; frames 1 to 4 carry the glow along the throw; the first tick of frame 5 throws a 320-byte
// projectile of GAME.BIN's large-object handler, sized by the charge, with sound 29. At the end of the
// animation standing, or the exhausted action with the gauge below 0.
//
// Frame: R14 to R8, PR and MACL pushed, then one longword: the charge rate. R14 = the actor, R11 =
// 0x1840, R12 = 0, R13 = the description record (then the projectile); in a particle R8 = -96.0, R9 =
// 0x00C00000, R10 = the random routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;
// The saves below R12: popped here before the exhausted end, whose last pops are the shared epilogue.
constexpr sh2_saves SAVES_BELOW_R12{11, 10, 9, 8, SH2_PR, SH2_MACL};

enum entry_point : uint32_t {
    E_START = 0x0609F1D6u,
    E_CHARGE = 0x0609F282u,
    E_PARTICLE_DEPTH = 0x0609F328u,
    E_PARTICLE_END = 0x0609F392u,
    E_GLOW_FACING = 0x0609F5FCu,
    E_PROJECTILE = 0x0609F65Au,
};

uint32_t sign_of(uint32_t a) {
    return 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
}
uint32_t h166(uint32_t a) {
    return (uint32_t)(int32_t)rds16(a + act::SCALE_X);
}
uint32_t h168(uint32_t a) {
    return (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
}
// The charge's whole part x the scale / 256, truncated toward zero.
uint32_t charge_size(uint32_t a) {
    return (uint32_t)((int32_t)(int16_t)(rd32(a + act::MOTION_WORD) >> 16) * (int32_t)rds16(a + act::SCALE) /
                      256);
}
// The hands' offsets per frame, 0 to 4: X + s x h166 x dx, height - h168 x dh.
struct hand {
    int32_t dx;
    uint32_t dh;
};
constexpr hand GLOW[5] = {
    {-0x4400, 0x4200}, {-0xC00, 0x2200}, {0x2200, 0x2200}, {0x2800, 0x3000}, {0x1A00, 0x4A00}};

}  // namespace

// 0609F1D6: motion mode 33, R4 = the actor. 0609F282: the charge frame (R2 = the timer). 0609F328: an
// even tick's particle from its depth draw on (R0 = the draw's remainder, R2 = the actor's depth, R8 =
// -96.0). 0609F392: the particle's facing byte (R0 = 187) and on. 0609F5FC: the glow's facing byte
// (R0 = 55, R3 = the facing) and on. 0609F65A: the projectile's last block (R13 = the projectile) and on.
SH2_INNER(st091_kind_b_shot, 0x0609F1D6u, 0x0609F282u, 0x0609F328u, 0x0609F392u, 0x0609F5FCu, 0x0609F65Au)
void st091_kind_b_shot(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_CHARGE: goto charge;
    case E_PARTICLE_DEPTH: goto particle_depth;
    case E_PARTICLE_END: goto particle_end;
    case E_GLOW_FACING: goto glow_facing;
    case E_PROJECTILE: goto projectile;
    }
    push_saves(c, st091::SAVES_0609F1D6);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, ((uint32_t)rd8(c->r[14] + act::STATS + 2) + 1u) * 0x80000u, 24u, 0x0609F1EEu);
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        if ((int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            pop_saves(c, SAVES_BELOW_R12);
            c->r[2] = game::F_0606C4EC;
            GJUMP(c, st091::F_0609F224);
        }
        pop_saves(c, st091::SAVES_0609F1D6);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[11] = 0x1840;
    c->r[12] = 0;
    c->r[13] = SPAWN;
    {
        const uint32_t f = rd8(c->r[14] + act::FRAME);
        if (f > 4) goto projectile_test;
        if (f != 0) goto glow;
    }
    c->r[2] = rd16(c->r[14] + act::FRAME_TIMER);

    // The charge.
charge:
    if ((c->r[2] & 0xFFFFu) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609F28Cu, 0x2Eu);
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609F29Au);
    if (c->r[0] != 0) goto spend;
    // Three draws in -96.0 to 96.0 around the target point, in the order X, height, depth.
    c->r[8] = 0xFFA00000u;
    c->r[9] = 0x00C00000u;
    c->r[10] = k0::F_06012336;
    GCALL(c, c->r[10], 0x0609F2AAu);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], 0x0609F2B2u);
    GABS(c, c->r[0], 0x0609F2B8u);
    wr32(c->r[13] + 4,
         rd32(c->r[14] + act::X) - sign_of(c->r[14]) * h166(c->r[14]) * 0x4400u + c->r[0] + c->r[8]);
    GCALL(c, c->r[10], 0x0609F2D6u);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], 0x0609F2DEu);
    GABS(c, c->r[0], 0x0609F2E4u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) -
                           (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * 0x4200u + c->r[0] + c->r[8]);
    GCALL(c, c->r[10], 0x0609F300u);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], 0x0609F308u);
    c->r[2] = rd32(c->r[14] + act::DEPTH);
particle_depth:
    GABS(c, c->r[0], 0x0609F32Eu);
    {
        const uint32_t a = c->r[14], d = c->r[13];
        wr32(d + 12, rd32(a + act::DEPTH) + c->r[0] + c->r[8]);
        wr32(d + 24, c->r[12]);
        wr32(d + 20, c->r[12]);
        wr32(d + 16, c->r[12]);
        wr32(d + 28, rd32(a + act::X) - sign_of(a) * h166(a) * 0x4400u);
        wr32(d + 32, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE) * 0x4200u);
        wr32(d + 36, rd32(a + act::DEPTH));
        wr16(d + 42, 0x40);
        wr8(d + 52, 17);
        wr8(d + 54, 19);
        wr16(d + 50, c->r[11]);
    }
    c->r[0] = act::FACING;
particle_end:
    wr8(c->r[13] + 55, rd8(c->r[14] + c->r[0]));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    wr32(c->r[13] + 0, c->r[14]);
    GCALL_ARGS(c, game::F_06077FFC, 0x0609F3A6u, c->r[13]);
spend:
    GCALL_ARGS(c, game::F_0606D428, 0x0609F3B2u, c->r[14], 1u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
    if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 &&
         (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
        (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        goto exit;
    }

    // The glow at the hands of frames 0 to 4.
glow : {
    const uint32_t a = c->r[14], d = c->r[13];
    const hand &g = GLOW[rd8(a + act::FRAME)];
    wr32(d + 4, rd32(a + act::X) + sign_of(a) * h166(a) * (uint32_t)g.dx);
    wr32(d + 8, rd32(a + act::HEIGHT) - h168(a) * g.dh);
    wr16(d + 46, rd16(a + act::DEPTH_BIAS));
    wr32(d + 12, rd32(a + act::DEPTH));
    wr16(d + 42, charge_size(a));
    wr8(d + 52, 11);
    wr8(d + 54, 0);
    wr16(d + 50, c->r[11]);
    c->r[3] = rd8(a + act::FACING);
    c->r[0] = 55;
}
glow_facing:
    wr8(c->r[13] + c->r[0], c->r[3]);
    GCALL_ARGS(c, game::F_060780CA, 0x0609F604u, c->r[13]);

    // The throw on frame 5's first tick.
projectile_test:
    if (rd8(c->r[14] + act::FRAME) != 5 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto exit;
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609F620u, 0x0609F62Eu);
    if (c->r[0] == 0) goto exit;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609F63Au, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609F642u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609F64Au, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609F652u, c->r[13] + act::POS);
projectile:
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609F662u, c->r[13] + act::STATUS_OBJ);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 11);
        wr8(o + act::MOTION, 8);
        wr16(o + act::COLOUR, c->r[11]);
        wr32(o + act::X, rd32(a + act::X) - sign_of(a) * h166(a) * 0x3000u);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - h168(a) * 0x5000u);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, 0x00040000u);
        wr32(o + act::VHEIGHT, 0xFFFC0000u);
        wr32(o + act::VDEPTH, c->r[12]);
        wr32(o + act::AX, c->r[12]);
        wr32(o + act::AHEIGHT, 0x00002000u);
        wr32(o + act::MOTION_WORD, c->r[12]);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + act::SCALE, charge_size(a));
        wr16(o + 182, 0x3FFF);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609F6F2u, c->r[14], c->r[13]);
    c->r[4] = 29;
    c->r[15] += 4;
    pop_saves(c, st091::SAVES_0609F1D6);
    GJUMP(c, k0::F_060082B4);

exit:
    c->r[15] += 4;
    pop_saves(c, st091::SAVES_0609F1D6);
    RTS(c);
}
