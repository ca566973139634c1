// Object types 55 and 57: the ground moves with effect trails (a spreading pair every fourth tick,
// standing at the end; a random-speed piece with a sound every frame, falling at the end) and the fan
// throw (a thrown object every second tick of frame 2's first 20, in five directions taken in turn).
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace eng {
// The trail-and-fall mode's +4 store (R3 = x, R0 = 124, MACL = side x width), where a stage's copy is
// entered as well.
constexpr uint32_t F_060A6ABE = 0x060A6ABEu;
}  // namespace eng

namespace {

const sh2_saves &SP = vs::SAVES_0606E520;  // R14, R13, PR, MACL
const sh2_saves &ST = vs::SAVES_060767C6;  // R14, PR, MACL
const sh2_saves &SF = vs::SAVES_0607045C;  // R14, R13, R12 (before the timer test), R11, PR, MACL

uint32_t k55_mul(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)a * (int32_t)b);
    return c->macl;
}
// The side of fighter R14: 2 x facing - 1 (the facing read signed).
uint32_t k55_side(const sh2_ctx *c) {
    return ((uint32_t)rds8(c->r[14] + act::FACING) << 1) - 1u;
}
// The ground move: x along the facing by the x speed, then the speed under the x acceleration.
void k55_slide_speed(uint32_t p) {
    wr32(p + act::VX, rd32(p + act::VX) + rd32(p + act::AX));
}
void k55_slide(uint32_t p) {
    const uint32_t vx = rd32(p + act::VX);
    wr32(p + act::X, rd8(p + act::FACING) != 0 ? rd32(p + act::X) - vx : rd32(p + act::X) + vx);
    k55_slide_speed(p);
}
// A signed word halved toward zero.
uint32_t k55_half(uint32_t s) {
    return (uint32_t)((int32_t)(s + (s >> 31)) >> 1);
}

}  // namespace

// 060A6988: the paired-spread mode of fighter R4 (R14; R13 the request record). With the frame timer's
// signed remainder by 4 at 0 two pieces through 060794E4 at y, z and x + side x scale x 5120, then x -
// side x scale x 5120 (colour 0x1840, the scale, the facing, +174); then the ground move, and at the
// animation's end standing (0606BAF8), +274 = 1, +273 = 7. Inner entries (frame pushed): 060A69D2 the
// rest of the pair (R2 = 0x1840, +4..+12 filled); 060A6A1E the move (R0 = 136); 060A6A2A x += R4 with
// facing 0 (R0 = 124, R4 the x speed); in TVS.BIN's copy 060A6A50 the call of the stand and 060A6A56 the
// two stores after it (their values loaded again), then the return; 060A698A the rest of the prologue
// from R13's push (R14 pushed, R4 the fighter); 060A6A2E the facing-0 branch from the store of x (the
// branch's read of x and the speed, which change nothing, run again).
SH2_BODY(eng_060A6988, vs::F_060A6988, vs::F_060A69D2, vs::F_060A6A1E, vs::F_060A6A2A, vs::F_060A6A50,
         vs::F_060A6A56, vs::F_060A698A, vs::F_060A6A2E)
void eng_060A6988(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6A50) goto eA50;
    if (entry == vs::F_060A6A56) goto eA54;
    if (entry == vs::F_060A69D2) goto e9D2;
    if (entry == vs::F_060A6A1E) goto eA1E;
    if (entry == vs::F_060A6A2A) goto eA2A;
    if (entry == vs::F_060A698A) goto e98A;
    if (entry == vs::F_060A6A2E) goto eA2E;
    push(c, c->r[14]);
e98A:
    push_saves(c, SP, 1);
    c->r[14] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = act::FRAME_TIMER;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + c->r[0]), 4, img(m, 0x060A699Eu));
    if (c->r[0] != 0) {
        c->r[0] = act::VX;
        goto eA1E;
    }
    k55_mul(c, k55_side(c), (uint32_t)rds16(c->r[14] + act::SCALE));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + c->macl * 5120u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    c->r[2] = 0x1840;
e9D2:
    wr16(c->r[13] + 50, c->r[2]);
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    c->r[0] = act::FACING;
    wr8(c->r[13] + 55, rd8(c->r[14] + c->r[0]));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060794E4), img(m, 0x060A69EEu));
    k55_mul(c, k55_side(c), (uint32_t)rds16(c->r[14] + act::SCALE));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - c->macl * 5120u);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060794E4), img(m, 0x060A6A1Au));
    c->r[0] = act::VX;
eA1E:
    c->r[4] = rd32(c->r[14] + c->r[0]);
    if (rd8(c->r[14] + act::FACING) != 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - c->r[4]);
        goto speed;
    }
eA2E:  // the facing-0 branch: x and the speed read again up to the store
    c->r[4] = rd32(c->r[14] + act::VX);
    c->r[0] = act::X;
eA2A:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[4]);
speed:
    k55_slide_speed(c->r[14]);
    c->r[0] = act::ANIM_END;
    if (rd8(c->r[14] + c->r[0]) == 1) {
    eA50:
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x060A6A54u));
    eA54:
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
    pop_saves(c, SP);
    RTS(c);
}

// 060A6A6A: the trail-and-fall mode of fighter R4 (R14). At the animation's end the fall (0606BE84 by a
// jump with the frame popped), nothing else. Otherwise sound 54 and a piece through 0607989C 8.0 ahead
// (x - side x width x 2048) and 52.0 up (y - height x 0x3400), random speeds up to 1.0, the scale,
// action 66, +54 = 0, colour 0x1840, the facing, +174 - 1; then the ground move. Inner entries (frame
// pushed): 060A6AAA the sound's return; 060A6AAC the fill (R4 the request); 060A6AB8 from R2 = the side,
// R3 = the width; 060A6ABE the +4 store (R3 = x, MACL the product); 060A6AE8 from +16 (R0 = 132, R1 =
// 0x10000). TVS.BIN's copy lists three more, after the sound: 060A6AAE (after the sound request) and
// 060A6ABA (from the request's x) run the fill from the sound's return, whose loads and product before
// them change nothing; 060A6AE4 the speeds from R1 = 0x10000 on (R4 the request; +24 and +20 stored
// again with the same value).
SH2_BODY(eng_060A6A6A, vs::F_060A6A6A, vs::F_060A6AAA, vs::F_060A6AAC, vs::F_060A6AB8, eng::F_060A6ABE,
         vs::F_060A6AE8, vs::F_060A6AAE, vs::F_060A6ABA, vs::F_060A6AE4)
void eng_060A6A6A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6AAA || entry == vs::F_060A6AAE || entry == vs::F_060A6ABA) goto eAAA;
    if (entry == vs::F_060A6AE4) goto eAE4;
    if (entry == vs::F_060A6AAC) goto eAAC;
    if (entry == vs::F_060A6AB8) goto eAB8;
    if (entry == eng::F_060A6ABE) goto eABE;
    if (entry == vs::F_060A6AE8) goto eAE8;
    push_saves(c, ST);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, ST);
        GJUMP(c, img(m, vs::F_0606BE84));
        return;
    }
    c->r[4] = 54;
    GCALL(c, k0::F_060082B4, img(m, vs::F_060A6AAA));
eAAA:
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
eAAC:
    c->r[2] = k55_side(c);
    c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
eAB8:
    k55_mul(c, c->r[2], c->r[3]);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[14] + c->r[0]);
eABE:
    wr32(c->r[4] + 4, c->r[3] - (c->macl << 11));
    k55_mul(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), 0x3400);
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
eAE4:
    c->r[1] = 0x10000;
    wr32(c->r[4] + 24, c->r[1]);
    wr32(c->r[4] + 20, c->r[1]);
    c->r[0] = act::DEPTH;
eAE8:
    wr32(c->r[4] + 16, c->r[1]);
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[4] + 52, 66);
    wr8(c->r[4] + 54, 0);
    wr16(c->r[4] + 50, 0x1840);
    c->r[0] = act::FACING;
    wr8(c->r[4] + 55, rd8(c->r[14] + c->r[0]));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL(c, img(m, vs::F_0607989C), img(m, 0x060A6B18u));
    k55_slide(c->r[14]);
    pop_saves(c, ST);
    RTS(c);
}

// 060A6B60: the fan-throw mode of fighter R4 (R13; R12 the sine, R11 the cosine, R14 the thrown object).
// While the frame timer t is below 20 on frame 2 and t's signed remainder by 2 is 0: the angle a = 416 -
// 64 k (k = +180; 1024 - a with the facing), a 320-byte object under 0607C6E2 (type 1, action 11, mode
// 4, colour 0x1840, at x - side x width x 10240 + (width x sine / 256) x 64 and y - height x 0x4400 -
// (height x cosine / 256) x 64, speed (|sine x 32|, -cosine x 32), the facing, +174 + 1, half the
// scale, +182 = 16, +259, +261, the owner, the attributes), sound 22 and its launch effect through
// 060790F4 (at the object, still, half the scale, action 16, the object's colour | 0x1800, facing and
// +174); then, also when no records were free, +180 = (k + 1) % 5. At the animation's end standing
// (0606BAF8) by a jump with the frame popped. Inner entries: 060A6B6A the prologue's second half (R14,
// R13, R12 pushed; R0 = 84, R3 = 20); 060A6BCC the record count's slot alone (R0 the cosine, then the
// count); 060A6BD2 the allocation (R0 the count); 060A6C0A the object's fields; 060A6C84 the second
// division's slot alone (R2 the y so far, R4 = 256 stands for the quotient); 060A6D40 from +259 on
// (R0 = 182); 060A6D5C the sound's return; 060A6D62 the launch effect (R0 = 124, R3 = the object's x,
// R4 the request, R12 = 0). Further points of TVS.BIN's copy: 060A6B7A the frame test (R1 = the timer);
// 060A6D8A the launch effect's bytes on (R4 the request, R12 = 0); 060A6B64 from R13's push (R14
// pushed; TVS.BIN's copy pushes R13 there, so the two loads of R0 and R3 follow it); 060A6B98 the angle
// (R13 the fighter; a read of the counter and facing done before it changes nothing); 060A6BEC and
// 060A6BF6 the second set-up call and the third to fifth (R14 the object; the first two return there);
// 060A6C6A the y; 060A6C9C from z to the y acceleration (the absolute value's call after z); 060A6D1C
// the x acceleration (R12 = 0 again) and facing; 060A6D26 +174; 060A6D30 from the scale to the
// attribute copy; 060A6D56 the sound request (the copy returns there).
SH2_BODY(eng_060A6B60, vs::F_060A6B60, vs::F_060A6B6A, vs::F_060A6BCC, vs::F_060A6BD2, vs::F_060A6C0A,
         vs::F_060A6C84, vs::F_060A6D40, vs::F_060A6D5C, vs::F_060A6D62, vs::F_060A6B7A, vs::F_060A6D8A,
         vs::F_060A6B64, vs::F_060A6B98, vs::F_060A6BEC, vs::F_060A6BF6, vs::F_060A6C6A, vs::F_060A6C9C,
         vs::F_060A6D1C, vs::F_060A6D26, vs::F_060A6D30, vs::F_060A6D56)
void eng_060A6B60(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6B7A) goto eB7A;
    if (entry == vs::F_060A6D8A) goto eD8A;
    if (entry == vs::F_060A6B6A) goto eB6A;
    if (entry == vs::F_060A6BCC) {
        c->r[11] = c->r[0];
        goto eBCE;
    }
    if (entry == vs::F_060A6BD2) goto eBD2;
    if (entry == vs::F_060A6C0A) goto eC0A;
    if (entry == vs::F_060A6C84) {
        c->r[0] = c->r[4];
        goto eC86;
    }
    if (entry == vs::F_060A6D40) goto eD40;
    if (entry == vs::F_060A6D5C) goto eD5C;
    if (entry == vs::F_060A6D62) goto eD62;
    if (entry == vs::F_060A6B64) goto eB64;
    if (entry == vs::F_060A6B98) goto eB98;
    if (entry == vs::F_060A6BEC) goto eBEC;
    if (entry == vs::F_060A6BF6) goto eBF6;
    if (entry == vs::F_060A6C6A) goto eC6A;
    if (entry == vs::F_060A6C9C) goto eC9C;
    if (entry == vs::F_060A6D1C) {
        c->r[12] = 0;
        goto eD1C;
    }
    if (entry == vs::F_060A6D26) goto eD26;
    if (entry == vs::F_060A6D30) goto eD30;
    if (entry == vs::F_060A6D56) goto eD56;
    push(c, c->r[14]);
eB64:
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[0] = act::FRAME_TIMER;
    c->r[3] = 20;
eB6A:
    c->r[13] = c->r[4];
    push_saves(c, SF, 3);
    c->r[1] = (uint32_t)rds16(c->r[13] + c->r[0]);
    if (!((int32_t)c->r[1] < (int32_t)c->r[3])) goto end;
eB7A:
    if (rd8(c->r[13] + act::FRAME) != 2) goto end;
    GREMAINDER(c, c->r[1], 2, img(m, 0x060A6B86u));
    if (c->r[0] != 0) goto end;
eB98:
    // The direction: 416 - 64 k, mirrored by the facing; R14 holds the angle over the two calls.
    c->r[14] = 416u - ((uint32_t)rds16(c->r[13] + act::MODE_TIMER) << 6);
    if (rd8(c->r[13] + act::FACING) != 0) c->r[14] = 1024u - c->r[14];
    GCALL_ARGS(c, k0::F_06009764, img(m, 0x060A6BA8u), c->r[14]);
    c->r[12] = (uint32_t)(int32_t)(int16_t)c->r[0];
    GCALL_ARGS(c, k0::F_06009772, img(m, 0x060A6BB6u), c->r[14]);
    c->r[0] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = 320;
    c->r[11] = c->r[0];
    GCALL(c, k0::F_060094F4, img(m, 0x060A6BCEu));
eBCE:
    c->r[4] = 176;
    c->r[5] = 528;
eBD2:
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x060A6BDAu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto count;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, vs::F_060A6BEC), c->r[14]);
eBEC:
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, vs::F_060A6BF6), c->r[14] + obj::ANIM);
eBF6:
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A6BFEu), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060A6C04u), c->r[14] + obj::POS);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, vs::F_060A6C0A), c->r[14] + obj::STATE_BLOCK);
eC0A:
    wr8(c->r[14] + obj::KIND, 1);
    wr8(c->r[14] + obj::ANIMATION, 11);
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + obj::COLOUR, 0x1840);
    // x: X - side x width x 10240 + ((width x sine) / 256) x 64.
    c->r[1] = k55_mul(c, (uint32_t)rds16(c->r[13] + act::SCALE_X), c->r[12]);
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A6C3Eu));
    c->r[2] = rd32(c->r[13] + act::X) + (c->r[0] << 6);
    c->r[3] = ((uint32_t)rds8(c->r[13] + act::FACING) << 1) - 1u;
    k55_mul(c, c->r[3], (uint32_t)rds16(c->r[13] + act::SCALE_X));
    wr32(c->r[14] + obj::X, c->r[2] - c->macl * 10240u);
eC6A:
    // y: Y - height x 0x4400 - ((height x cosine) / 256) x 64; the divisor goes to R0 in the call's slot.
    k55_mul(c, (uint32_t)rds16(c->r[13] + act::SCALE_Y), 0x4400);
    c->r[2] = rd32(c->r[13] + act::HEIGHT) - c->macl;
    c->r[1] = k55_mul(c, (uint32_t)rds16(c->r[13] + act::SCALE_Y), c->r[11]);
    c->r[4] = 256;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A6C86u));
eC86:
    c->r[2] -= c->r[0] << 6;
    wr32(c->r[14] + obj::HEIGHT, c->r[2]);
eC9C:
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    GABS(c, c->r[12] << 5, img(m, 0x060A6CB0u));
    wr32(c->r[14] + obj::VX, c->r[0]);
    wr32(c->r[14] + obj::VHEIGHT, (uint32_t) - (int32_t)(c->r[11] << 5));
    c->r[12] = 0;
    wr32(c->r[14] + obj::VDEPTH, c->r[12]);
    wr32(c->r[14] + obj::ADEPTH, c->r[12]);
    wr32(c->r[14] + obj::AHEIGHT, c->r[12]);
eD1C:
    wr32(c->r[14] + obj::AX, c->r[12]);
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
eD26:
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1);
eD30:
    wr16(c->r[14] + obj::SCALE, k55_half((uint32_t)rds16(c->r[13] + act::SCALE)));
    c->r[0] = obj::LIFE;
    wr16(c->r[14] + c->r[0], 16);
eD40:
    c->r[0] = act::BIT;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
    c->r[0] = act::SAVED_SIDE;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, vs::F_060A6D56), c->r[13], c->r[14]);
eD56:
    GCALL_ARGS(c, k0::F_060082B4, img(m, vs::F_060A6D5C), 22);
eD5C:
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = obj::X;
    c->r[3] = rd32(c->r[14] + c->r[0]);
eD62:
    // The launch effect at the object, still, from the object's own fields.
    wr32(c->r[4] + 4, c->r[3]);
    wr32(c->r[4] + 8, rd32(c->r[14] + obj::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + obj::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[4] + o, c->r[12]);
    wr16(c->r[4] + 42, k55_half((uint32_t)rds16(c->r[13] + act::SCALE)));
eD8A:
    wr8(c->r[4] + 52, 16);
    wr8(c->r[4] + 54, c->r[12]);
    wr16(c->r[4] + 50, rd16(c->r[14] + obj::COLOUR) | 0x1800u);
    wr8(c->r[4] + 55, rd8(c->r[14] + obj::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + obj::DEPTH_BIAS));
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060A6DB6u));
count:
    c->r[0] = act::MODE_TIMER;
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + c->r[0]) + 1u, 5, img(m, 0x060A6DC4u));
    wr16(c->r[13] + act::MODE_TIMER, c->r[0]);
end:
    c->r[0] = act::ANIM_END;
    if (rd8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, SF);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    pop_saves(c, SF);
    RTS(c);
}
