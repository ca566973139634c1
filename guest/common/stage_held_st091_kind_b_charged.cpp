// ST091.BIN's kind B's two charged moves, written once against ST091.BIN's addresses for the stages
// that hold them (ST091.BIN in place, ST092.BIN's fighter B 0x241C lower and its fighter C 0x38 higher).
//
// Motion mode 32 (action 224), the charged beam: frame 0 charges (sound 46 on its first tick, a particle
// drawn toward the hands on even ticks, one gauge point and the charge rate from the stat +268 per tick,
// a glow at the hands) until a button from timer 2 on or an empty gauge releases it; frame 1 carries the
// glow; frame 2 fires: the glow, three lightning effects along the beam, the 320-byte beam object on the
// first tick, driven at the hands while the actor holds it, a camera point running ahead by the lead
// +148, and a countdown from the charge that fades the charge in its last eight ticks. Its frame: R14 to
// R8, PR and MACL pushed, then one longword, the charge rate; R14 = the actor, R11 = 0, R12 = 0x1840,
// R13 = the description record (then the effect request, then the beam), R10 = 0x2C00 (8 in the firing
// part); R8 = 0x3C00 and R9 = 0x3E00 from the glow on.
//
// Motion mode 33 (action 225), the charged shot: frame 0 charges as the beam does; frames 1 to 4 carry
// the glow along the throw; the first tick of frame 5 throws a 320-byte projectile of GAME.BIN's
// large-object handler, sized by the charge, with sound 29. Its frame is the beam's; R11 = 0x1840, R12 =
// 0, R13 = the description record (then the projectile); in a particle R8 = -96.0, R9 = 0x00C00000, R10
// = the random routine.
//
// Both end, at the end of the animation, in standing, or in the exhausted action with the gauge below 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

void tvs_06064BAA(sh2_ctx *c);  // R12 to R14 popped, then a jump to R2 (guest/common/leaf.cpp)

namespace {

constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
// The saves below R12: popped before the shot's exhausted end, whose last pops are the shared epilogue.
constexpr sh2_saves SAVES_BELOW_R12{11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t SPAWN = game::SPAWN_REQUEST, BOLT = game::EFFECT_REQUEST, CAM = game::CAMERA;
constexpr uint32_t BEAM = 12;           // u32 of the actor: the beam while the actor drives it, 0 = none
constexpr uint32_t CAMERA_POINTS = 32;  // the entries of each camera point list

uint32_t sign_of(uint32_t a) {
    return 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
}
uint32_t h166(uint32_t a) {
    return (uint32_t)(int32_t)rds16(a + act::SCALE_X);
}
uint32_t h168(uint32_t a) {
    return (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
}
// The firing hand: X - s x h166 x 0x3C00 (R8), height - h168 x 0x3E00 (R9).
uint32_t fire_x(const sh2_ctx *c, uint32_t a) {
    return rd32(a + act::X) - sign_of(a) * h166(a) * c->r[8];
}
uint32_t fire_h(const sh2_ctx *c, uint32_t a) {
    return rd32(a + act::HEIGHT) - h168(a) * c->r[9];
}
// The glow's and the beam's size: the charge's whole part x the scale / 256, truncated toward zero.
uint32_t charge_size(uint32_t charge, uint32_t scale) {
    return (uint32_t)((int32_t)(int16_t)(charge >> 16) * (int32_t)(int16_t)scale / 256);
}
// The shot's glow and projectile size: the same of the actor's charge +156 and scale +164.
uint32_t shot_size(uint32_t a) {
    return charge_size(rd32(a + act::MOTION_WORD), rd16(a + act::SCALE));
}
// A glow's fields past its hands and word +46: depth, size, action 11, behaviour 0, pattern R12, facing.
void glow_rest(const sh2_ctx *c, uint32_t a, uint32_t d) {
    wr32(d + 12, rd32(a + act::DEPTH));
    wr16(d + 42, charge_size(rd32(a + act::MOTION_WORD), rd16(a + act::SCALE)));
    wr8(d + 52, 11);
    wr8(d + 54, 0);
    wr16(d + 50, c->r[12]);
    wr8(d + 55, rd8(a + act::FACING));
}
// The shot's hands per frame, 0 to 4: X + s x h166 x dx, height - h168 x dh.
struct hand {
    int32_t dx;
    uint32_t dh;
};
constexpr hand GLOW[5] = {
    {-0x4400, 0x4200}, {-0xC00, 0x2200}, {0x2200, 0x2200}, {0x2800, 0x3000}, {0x1A00, 0x4A00}};

}  // namespace

// 0609EB18: motion mode 32, R4 = the actor. 0609EBB8: the frame test past the end test (R0 = 87, R10 =
// 0x2C00, R12 = 0x1840, R13 = the description record; R11 = 0 is set again there). 0609EBF0: an even charge
// tick's particle (R0 = 166, R1 = the random routine, R3 = 2 x facing - 1, R8 = the absolute value, R9 =
// -96.0). 0609EF18: the return from the second lightning (R8 = 0x3C00, R9 = 0x3E00, R10 = the effect routine,
// R11 = 0, R12 = 0x1840, R13 = the effect request). 0609EF50: the beam's fade step and allocation (R10 = 8).
// 0609EF82: the return from the beam's first clearing (R2 = the next clearing routine, R10 = 8, R13 = the
// beam). 0609EFBA: the beam's size and the rest of its fields (R2 = the actor's scale, R3 = the charge, R13 =
// the beam).
//
// 0609EE1A: frame 2's glow from its word +46 on (the hands written) and the firing; 0609F0CC: the camera
// point with T = the actor's X at or past the right edge (the beam driven, the left edge tested), then
// the countdown. Fighter B (ST092.BIN) is entered at both; the registers its points are not described
// with are the body's own there (R8 = 0x3C00, R9 = 0x3E00, R10 = 0x2C00, R11 = 0, R12 = 0x1840, R13 = the
// description record; then R10 = 8, R11 = 0, R13 = the beam): its move is entered from outside only at
// its head, its other points are rows, and only the move's own frame tests reach these two. Frame 2's
// glow call returns past 0609EE1A.
SH2_BODY(stg_0609EB18, st091::F_0609EB18, st091::F_0609EBB8, st091::F_0609EBF0, st091::F_0609EE1A,
         st091::F_0609EF18, st091::F_0609EF50, st091::F_0609EF82, st091::F_0609EFBA, st091::F_0609F0CC)
void stg_0609EB18(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st091::F_0609EBB8) goto frame_test;
    if (entry == st091::F_0609EE1A) goto fire_glow;
    if (entry == st091::F_0609F0CC) goto camera;
    if (entry == st091::F_0609EBF0) goto particle;
    if (entry == st091::F_0609EF18) goto third_bolt;
    if (entry == st091::F_0609EF50) goto beam;
    if (entry == st091::F_0609EF82) goto beam_blocks;
    if (entry == st091::F_0609EFBA) goto beam_fields;
    push_saves(c, SAVES);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, ((uint32_t)rd8(c->r[14] + act::STATS + 2) + 1u) * 0x80000u, 24u, img(m, 0x0609EB30u));
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, SAVES);
        GJUMP(c, c->r[2]);
    }
    c->r[10] = 0x2C00;
    c->r[12] = 0x1840;
    c->r[13] = SPAWN;
    c->r[0] = act::FRAME;
frame_test:
    c->r[11] = 0;
    if (rd8(c->r[14] + c->r[0]) != 0) goto glow;

    // The charge.
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609EB8Cu), 0x2Eu);
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x0609EB9Au));
    if (c->r[0] != 0) goto spend;
    c->r[0] = act::SCALE_X;
    c->r[1] = k0::F_06012336;
    c->r[3] = sign_of(c->r[14]);
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = 0xFFA00000u;
particle:
    // Three draws in -96.0 to 96.0 around the target point, in the order X, height, depth.
    wr32(c->r[13] + 28,
         rd32(c->r[14] + act::X) + c->r[3] * (uint32_t)(int32_t)rds16(c->r[14] + c->r[0]) * 0x800u);
    GCALL(c, c->r[1], img(m, 0x0609EC02u));
    GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, img(m, 0x0609EC0Au));
    GCALL_ARGS(c, c->r[8], img(m, 0x0609EC10u), c->r[0]);
    wr32(c->r[13] + 4, rd32(c->r[13] + 28) + c->r[0] + c->r[9]);
    GCALL(c, k0::F_06012336, img(m, 0x0609EC1Cu));
    GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, img(m, 0x0609EC24u));
    GCALL_ARGS(c, c->r[8], img(m, 0x0609EC2Au), c->r[0]);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) -
                           (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * c->r[10] + c->r[0] + c->r[9]);
    GCALL(c, k0::F_06012336, img(m, 0x0609EC42u));
    GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, img(m, 0x0609EC4Au));
    GCALL_ARGS(c, c->r[8], img(m, 0x0609EC50u), c->r[0]);
    {
        const uint32_t a = c->r[14], d = c->r[13];
        wr32(d + 12, rd32(a + act::DEPTH) + c->r[0] + c->r[9]);
        wr32(d + 24, c->r[11]);
        wr32(d + 20, c->r[11]);
        wr32(d + 16, c->r[11]);
        wr32(d + 28, rd32(a + act::X) + sign_of(a) * h166(a) * 0x800u);
        wr32(d + 32, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE) * c->r[10]);
        wr32(d + 36, rd32(a + act::DEPTH));
        wr16(d + 42, 0x40);
        wr8(d + 52, 17);
        wr8(d + 54, 19);
        wr16(d + 50, c->r[12]);
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        wr32(d + 0, a);
    }
    GCALL_ARGS(c, game::F_06077FFC, img(m, 0x0609ECB6u), c->r[13]);
spend:
    GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609ECC2u), c->r[14], 1u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
    if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 &&
         (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
        (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        goto exit;
    }

    // The glow at the hands of frames 0 to 2; frames 0 and 1 end with it.
glow:
    c->r[8] = 0x3C00;
    c->r[9] = 0x3E00;
    {
        const uint32_t a = c->r[14], d = c->r[13], f = rd8(a + act::FRAME);
        if (f > 2) goto exit;
        const uint32_t x = rd32(a + act::X), h = rd32(a + act::HEIGHT), s = sign_of(a);
        if (f == 2) {
            wr32(d + 4, fire_x(c, a));
            wr32(d + 8, fire_h(c, a));
            goto fire_glow;
        }
        if (f == 0) {
            wr32(d + 4, x + s * h166(a) * 0x800u);
            wr32(d + 8, h - h168(a) * c->r[10]);
        } else {
            wr32(d + 4, x - s * h166(a) * 0xC00u);
            wr32(d + 8, h - h168(a) * 0x3800u);
        }
        wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        glow_rest(c, a, d);
    }
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609EE0Au), c->r[13]);
    goto exit;
    // Frame 2's glow from its word +46 on, then the firing: three lightning effects from the hands
    // along the beam's reach.
fire_glow:
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    glow_rest(c, c->r[14], c->r[13]);
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609EE3Eu), c->r[13]);
    c->r[13] = BOLT;
    {
        const uint32_t a = c->r[14], r = c->r[13];
        wr32(r + 0, fire_x(c, a));
        wr32(r + 4, fire_h(c, a));
        wr32(r + 8, rd32(a + act::DEPTH));
        const uint32_t reach = (uint32_t)((int32_t)rd32(a + act::MOTION_WORD) >> 18);
        wr32(r + 12, rd32(r + 0) + sign_of(a) * reach * h166(a) * 256u);
        wr32(r + 16, rd32(r + 4));
        wr32(r + 20, rd32(a + act::DEPTH));
        wr16(r + 26, 6);
        wr16(r + 24, 0x1842);
    }
    c->r[10] = game::F_0606F9C2;
    GCALL_ARGS(c, c->r[10], img(m, 0x0609EF0Eu), c->r[13]);
    wr16(c->r[13] + 24, 0x1844);
    GCALL_ARGS(c, c->r[10], img(m, 0x0609EF18u), c->r[13]);
third_bolt:
    wr16(c->r[13] + 24, 0x1846);
    GCALL_ARGS(c, c->r[10], img(m, 0x0609EF22u), c->r[13]);
    c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto drive;
    {
        // The countdown: the charge / 4.0 (rounded toward zero), at most 254.
        const uint32_t q = rd32(c->r[14] + act::MOTION_WORD);
        wr16(c->r[14] + act::MODE_TIMER, (uint32_t)(((int32_t)q < 0 ? (int32_t)(q + 3u) : (int32_t)q) >> 18));
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 254) wr16(c->r[14] + act::MODE_TIMER, 254);
    }
beam:
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), 8u, img(m, 0x0609EF5Cu));
    wr32(c->r[14] + act::AHEIGHT, c->r[0]);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607E040, img(m, 0x0609EF6Cu), img(m, 0x0609EF7Au));
    wr32(c->r[14] + BEAM, c->r[0]);
    if (c->r[0] == 0) goto drive;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609EF82u), c->r[13]);
    c->r[2] = game::F_0606CD04;
beam_blocks:
    GCALL_ARGS(c, c->r[2], img(m, 0x0609EF8Au), c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609EF9Au), c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609EFA2u), c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609EFAAu), c->r[13] + act::STATUS_OBJ);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr16(o + act::COLOUR, c->r[12]);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4u);
    }
    c->r[2] = rd16(c->r[14] + act::SCALE);
    c->r[3] = rd32(c->r[14] + act::MOTION_WORD);
beam_fields : {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + act::SCALE, charge_size(c->r[3], c->r[2]));
    wr16(o + act::MODE_TIMER, 0x100);
    wr16(o + 176, 255);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609EFE6u), c->r[14], c->r[13]);

    // The beam driven at the hands while the actor holds it; the camera point ahead of the actor.
drive:
    c->r[13] = rd32(c->r[14] + BEAM);
    if (c->r[13] == 0) goto fade;
    if (rd16(c->r[13] + act::STATE) >= 2) wr32(c->r[14] + BEAM, c->r[11]);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + act::X, fire_x(c, a));
        wr32(o + act::HEIGHT, fire_h(c, a));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        if ((int32_t)rds16(a + act::MODE_TIMER) == (int32_t)c->r[10]) wr16(o + act::MODE_TIMER, c->r[10]);
        wr32(a + act::AX, rd32(a + act::AX) + 0x100000u);
        if (rd8(k0::STORY_EVENT) != 0) goto fade;
        const int32_t x = (int32_t)rd32(a + act::X);
        if (!((int32_t)rd32(CAM + cam::EDGE_L) < x)) goto fade;
        c->t = x >= (int32_t)rd32(CAM + cam::EDGE_R);
    }
    // The camera point ahead when the actor is inside the right edge too (T clear).
camera:
    if (c->t) goto fade;
    {
        const uint32_t a = c->r[14];
        const int32_t x = (int32_t)rd32(a + act::X);
        const int32_t left = (int32_t)rd32(CAM + cam::EDGE_L), right = (int32_t)rd32(CAM + cam::EDGE_R);
        const uint32_t n = rd8(CAM + cam::COUNT);
        // The point lists hold 32 points: a full list takes no more (the guest appends past the end).
        if (n >= CAMERA_POINTS) goto fade;
        const uint32_t lead = rd32(a + act::AX);
        int32_t px = (int32_t)(rd8(a + act::FACING) == 0 ? (uint32_t)x + lead : (uint32_t)x - lead);
        if (px >= (int32_t)((uint32_t)right - 0x100000u)) px = (int32_t)((uint32_t)right - 0x100000u);
        if (px <= (int32_t)((uint32_t)left + 0x100000u)) px = (int32_t)((uint32_t)left + 0x100000u);
        wr32(CAM + cam::POINT_X + 4 * n, (uint32_t)px);
        wr32(CAM + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
        wr32(CAM + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
        wr8(CAM + cam::COUNT, n + 1u);
    }
fade:
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < (int32_t)c->r[10])
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - rd32(c->r[14] + act::AHEIGHT));
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1u);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }
exit:
    c->r[15] += 4;
    pop_saves(c, SAVES);
    RTS(c);
}
// 0609F1D6: motion mode 33, R4 = the actor. 0609F1EC: past the pushes and the actor's copy in R14
// (R0 = 268, the stat's offset): the local, the charge rate and on. 0609F1F2: the charge rate from the
// stat in R1 (the local reserved). 0609F282: the charge frame (R2 = the
// timer). 0609F328: an
// even tick's particle from its depth draw on (R0 = the draw's remainder, R2 = the actor's depth, R8 =
// -96.0). 0609F392: the particle's facing byte (R0 = 187) and on. 0609F5C4: the glow's size (R2 = the
// charge >> 16, R3 = the scale +164) and on. 0609F5FC: the glow's facing byte (R0 = 55, R3 = the facing)
// and on. 0609F604: the frame-5 test past the glow (R11 = 0x1840 and R12 = 0 are set again there).
// 0609F622: the projectile's allocation (R3 = the count routine, R4 = 320, frame 5's first tick).
// 0609F65A: the projectile's last block (R13 = the projectile) and on.
// 0609F290: inside the charge frame's even-tick test, past the sound 46 (whose call returns ahead of it);
// before it in the test lies no call, so the row runs the test from its remainder's operands. 0609F4A4:
// the glow of frame 1 at its start. 0609F668: inside the projectile's fields, past its last block's
// clear: before it lie only stores of constants and of the actor's fields, so the row stores them again
// from the first. These take R11 = 0x1840, R12 = 0 and R13 = the spawn request (the routine's constants,
// set at its start) again.
SH2_BODY(stg_0609F1D6, st091::F_0609F1D6, st091::F_0609F1EC, st091::F_0609F1F2, st091::F_0609F282,
         st091::F_0609F328, st091::F_0609F392, st091::F_0609F5C4, st091::F_0609F5FC, st091::F_0609F604,
         st091::F_0609F622, st091::F_0609F65A, st091::F_0609F290, st091::F_0609F4A4, st091::F_0609F668)
void stg_0609F1D6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st091::F_0609F1EC) goto rate;
    if (entry == st091::F_0609F1F2) goto rate_from_stat;
    if (entry == st091::F_0609F282) goto charge;
    if (entry == st091::F_0609F328) goto particle_depth;
    if (entry == st091::F_0609F392) goto particle_end;
    if (entry == st091::F_0609F5C4) goto glow_size;
    if (entry == st091::F_0609F5FC) goto glow_facing;
    if (entry == st091::F_0609F604) goto projectile_test;
    if (entry == st091::F_0609F622) goto allocate;
    if (entry == st091::F_0609F65A) goto projectile;
    if (entry == st091::F_0609F290 || entry == st091::F_0609F4A4) {
        c->r[11] = 0x1840;
        c->r[12] = 0;
        c->r[13] = SPAWN;
        if (entry == st091::F_0609F290) goto even_tick;
        goto glow;
    }
    if (entry == st091::F_0609F668) {
        c->r[11] = 0x1840;
        c->r[12] = 0;
        goto projectile_fields;
    }
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    c->r[0] = act::STATS + 2;
rate:
    c->r[15] -= 4;
    c->r[1] = rd8(c->r[14] + c->r[0]);
rate_from_stat:
    c->r[1] &= 0xFFu;
    GDIVIDE(c, (c->r[1] + 1u) * 0x80000u, 24u, img(m, 0x0609F202u));
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        if ((int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            pop_saves(c, SAVES_BELOW_R12);
            c->r[2] = game::F_0606C4EC;
            // The last pops and the jump through R2: the shared epilogue, run in place (ST091.BIN jumps
            // to its copy at 0609F224; the other holders have no entry there).
            tvs_06064BAA(c);
            return;
        }
        pop_saves(c, SAVES);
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
    if ((c->r[2] & 0xFFFFu) == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609F28Cu), 0x2Eu);
even_tick:
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x0609F29Au));
    if (c->r[0] != 0) goto spend;
    // Three draws in -96.0 to 96.0 around the target point, in the order X, height, depth.
    c->r[8] = 0xFFA00000u;
    c->r[9] = 0x00C00000u;
    c->r[10] = k0::F_06012336;
    GCALL(c, c->r[10], img(m, 0x0609F2AAu));
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], img(m, 0x0609F2B2u));
    GABS(c, c->r[0], img(m, 0x0609F2B8u));
    wr32(c->r[13] + 4,
         rd32(c->r[14] + act::X) - sign_of(c->r[14]) * h166(c->r[14]) * 0x4400u + c->r[0] + c->r[8]);
    GCALL(c, c->r[10], img(m, 0x0609F2D6u));
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], img(m, 0x0609F2DEu));
    GABS(c, c->r[0], img(m, 0x0609F2E4u));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) -
                           (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * 0x4200u + c->r[0] + c->r[8]);
    GCALL(c, c->r[10], img(m, 0x0609F300u));
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], img(m, 0x0609F308u));
    c->r[2] = rd32(c->r[14] + act::DEPTH);
particle_depth:
    GABS(c, c->r[0], img(m, 0x0609F32Eu));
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
    GCALL_ARGS(c, game::F_06077FFC, img(m, 0x0609F3A6u), c->r[13]);
spend:
    GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609F3B2u), c->r[14], 1u);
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
    c->r[2] = rd32(a + act::MOTION_WORD) >> 16;
    c->r[3] = (uint32_t)(int32_t)rds16(a + act::SCALE);
}
glow_size : {
    const uint32_t a = c->r[14], d = c->r[13];
    wr16(d + 42, charge_size(c->r[2] << 16, c->r[3]));
    wr8(d + 52, 11);
    wr8(d + 54, 0);
    wr16(d + 50, c->r[11]);
    c->r[3] = rd8(a + act::FACING);
    c->r[0] = 55;
}
glow_facing:
    wr8(c->r[13] + c->r[0], c->r[3]);
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609F604u), c->r[13]);

    // The throw on frame 5's first tick.
projectile_test:
    c->r[11] = 0x1840;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) != 5 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto exit;
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
allocate:
    GNEW_TASK_VIA(c, c->r[3], k0::F_06009478, c->r[4], 0xB0u, 0x210u, game::F_0607B5EA, img(m, 0x0609F626u),
                  img(m, 0x0609F634u));
    if (c->r[0] == 0) goto exit;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609F640u), c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609F648u), c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609F650u), c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609F658u), c->r[13] + act::POS);
projectile:
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609F662u), c->r[13] + act::STATUS_OBJ);
projectile_fields : {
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
    wr16(o + act::SCALE, shot_size(a));
    wr16(o + 182, 0x3FFF);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609F6F2u), c->r[14], c->r[13]);
    c->r[4] = 29;
    c->r[15] += 4;
    pop_saves(c, SAVES);
    GJUMP(c, k0::F_060082B4);

exit:
    c->r[15] += 4;
    pop_saves(c, SAVES);
    RTS(c);
}
