// Fighter kind of 060A1424: the airborne attacks (mode 37 drags a linked object while frame 2 lasts,
// mode 38 fires one at a random angle with an effect and allows a further jump; both fly under gravity
// and land at the ground line) and the attacks that end in free flight (mode 39 an object at height 0,
// mode 40 a fired object with its effect, mode 42 an effect every 20 calls before frame 16 and a rise of
// 8.0 on frame 16), each leaving at its animation's end through the flight starter 060A1874.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S4 = vs::SAVES_0606E520;   // R14, R13, PR, MACL
const sh2_saves &S5 = vs::SAVES_0606E5E0;   // R14, R13, R12, PR, MACL; then the two angle words
const sh2_saves &S42 = vs::SAVES_06085142;  // R14, PR
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

uint32_t k14_muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}
// A field of the fighter `p` copied to the object `o` at the same offset (R0 the offset).
void k14_copy8(sh2_ctx *c, uint32_t p, uint32_t o, uint32_t off) {
    c->r[0] = off;
    wr8(o + c->r[0], rd8(p + c->r[0]));
}
void k14_copy16(sh2_ctx *c, uint32_t p, uint32_t o, uint32_t off) {
    c->r[0] = off;
    wr16(o + c->r[0], rd16(p + c->r[0]));
}
// A signed word halved toward zero.
uint32_t k14_half(uint32_t s) {
    return (uint32_t)((int32_t)(s + (s >> 31)) >> 1);
}
// The flight step of modes 37 and 38 on the fighter `p`: x against the facing, the height speed under
// its acceleration, then the height.
void k14_fall(uint32_t p) {
    wr32(p + act::VHEIGHT, rd32(p + act::VHEIGHT) + rd32(p + act::AHEIGHT));
    wr32(p + act::HEIGHT, rd32(p + act::HEIGHT) + rd32(p + act::VHEIGHT));
}
void k14_fly(uint32_t p, uint32_t x, uint32_t vx) {
    wr32(p + act::X, rds8(p + act::FACING) != 0 ? x - vx : x + vx);
    k14_fall(p);
}
bool k14_landed(uint32_t p) {
    return (int32_t)rd32(p + act::HEIGHT) >= (int32_t)rd32(p + act::FLOOR);
}

// Longwords of the record `base` set to `v`, in the order given.
template <typename... T> void k14_fill(uint32_t base, uint32_t v, T... offs) {
    (wr32(base + offs, v), ...);
}

}  // namespace

// 060A27B0: mode 37, R4 = the fighter (R14; the linked object R13). The flight step; on frame 2 at tick
// 0 an object under 0607F138 whose address (or 0) goes to the fighter's +12: colour 0x1870, the facing,
// +174 - 4, half the scale (toward zero), +180 = 64, +176 = 0x160, the contact bytes, the owner and the
// attributes. While frame 2 lasts the linked object is placed at the fighter's offset point (x - side *
// x-scale << 14, y - y-scale << 12), the link dropped once its state word is 2 or more; landing then
// ends the object (state 2) and lands the fighter; landing on other frames only lands. Inner entries
// (frame pushed, R14 the fighter): 060A2834 the count, 060A283C the allocation (R0 the count); 060A286C
// the last set-up's call (R13 the object, the other four done); 060A28C0
// the frame-2 test on R0 = the frame; 060A28D8 the link dropped (R4 the object, R5 = 2); 060A292C the last
// pop and the jump through R3 (R4 set); 060A2934 the landing test; 060A293A its branch on T. Further
// points: 060A2828 the frame test on R0 = the frame; 060A28B0 the store of +261 from R3 (R0 = 261, R5 =
// R13 = the object); 060A28DC the placing, the facing read through R0 = 187 (R4 the object, R5 = 2);
// 060A2904 the height's store from R2 = the fighter's height and R3 = y-scale << 8 (R0 = 128).
SH2_BODY(eng_060A27B0, vs::F_060A27B0, vs::F_060A2828, vs::F_060A2834, vs::F_060A283C, vs::F_060A28B0,
         vs::F_060A28C0, vs::F_060A28D8, vs::F_060A28DC, vs::F_060A2904, vs::F_060A292C, vs::F_060A2934,
         vs::F_060A293A, vs::F_060A286C)
void eng_060A27B0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A2828) goto e828;
    if (entry == vs::F_060A2834) goto e834;
    if (entry == vs::F_060A283C) goto e83C;
    if (entry == vs::F_060A286C) goto e86C;
    if (entry == vs::F_060A28B0) goto e8B0;
    if (entry == vs::F_060A28C0) goto e8C0;
    if (entry == vs::F_060A28D8) goto e8D8;
    if (entry == vs::F_060A28DC) goto place;
    if (entry == vs::F_060A2904) goto e904;
    if (entry == vs::F_060A292C) goto e92C;
    if (entry == vs::F_060A2934) goto e934;
    if (entry == vs::F_060A293A) goto e93A;
    push_saves(c, S4);
    c->r[14] = c->r[4];
    k14_fly(c->r[14], rd32(c->r[14] + act::X), rd32(c->r[14] + act::VX));
    c->r[0] = rd8(c->r[14] + act::FRAME);
e828:
    if (c->r[0] != 2 || rds16(c->r[14] + act::FRAME_TIMER) != 0) {
        c->r[0] = rds8(c->r[14] + act::FRAME);
        goto e8C0;
    }
e834:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A283Au));
e83C:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607F138);
    GCALL(c, k0::F_06009478, img(m, 0x060A284Au));
    wr32(c->r[14] + obj::LINK, c->r[0]);
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A2858u), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060A2860u), c->r[13] + obj::ANIM);
        GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A2866u), c->r[13] + obj::BOXES);
        GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060A286Cu), c->r[13] + obj::POS);
    e86C:
        GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060A2874u), c->r[13] + obj::STATE_BLOCK);
        wr16(c->r[13] + obj::COLOUR, 0x1870);
        k14_copy8(c, c->r[14], c->r[13], act::FACING);
        wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
        wr16(c->r[13] + obj::SCALE, k14_half(rds16(c->r[14] + act::SCALE)));
        wr16(c->r[13] + obj::COUNTER, 0x0040);
        wr16(c->r[13] + obj::HEADING, 0x0160);
        k14_copy8(c, c->r[14], c->r[13], act::BIT);
        c->r[5] = c->r[13];
        c->r[0] = act::SAVED_SIDE;
        c->r[3] = rds8(c->r[14] + c->r[0]);
    e8B0:
        wr8(c->r[13] + c->r[0], c->r[3]);
        wr32(c->r[13] + obj::PARENT, c->r[14]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A28B8u));
    }
    c->r[0] = rds8(c->r[14] + act::FRAME);
e8C0:
    if (c->r[0] != 2) goto e934;
    c->r[4] = rd32(c->r[14] + obj::LINK);
    if (c->r[4] == 0) goto e934;
    c->r[5] = 2;
    c->r[0] = act::FACING;
    if (rd16(c->r[4] + obj::STATE) < 2) goto place;
e8D8:
    wr32(c->r[14] + obj::LINK, 0);
    c->r[0] = act::FACING;
place:
    k14_muls(c, rds8(c->r[14] + c->r[0]) * 2u - 1u, rd16(c->r[14] + act::SCALE_X));
    wr32(c->r[4] + obj::X, rd32(c->r[14] + act::X) - (c->macl << 14));
    c->r[0] = obj::HEIGHT;
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->r[3] = rds16(c->r[14] + act::SCALE_Y) << 8;
e904:
    wr32(c->r[4] + c->r[0], c->r[2] - (c->r[3] << 4));
    wr32(c->r[4] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    if (!k14_landed(c->r[14])) goto e934;
    wr16(c->r[4] + obj::STATE, c->r[5]);
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[4] = c->r[14];
    c->r[3] = img(m, vs::F_0606BDB8);
e92C:
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
    return;
e934:
    c->t = k14_landed(c->r[14]);
e93A:
    if (c->t) {
        c->r[4] = c->r[14];
        pop_saves(c, S4);
        GJUMP(c, img(m, vs::F_0606BDB8));
        return;
    }
    pop_saves(c, S4);
    RTS(c);
}

// 060A298E: mode 38, R4 = the fighter (R13; the angle and then the new object R14, R12 = 0 from the
// object's set-up on). The flight step; a newly pressed 0x10 with +278 set starts the directed jump
// 0606BCCE and the routine goes on; on frame 2 at tick 0 an angle of 320..383 from the random number, an
// object under 0607C6E2 (type 1, action 7, mode 4, colour 64, at x - side * x-scale << 14 and y - y-scale
// << 12, flying at (sine * 32, -cosine * 32), the facing, +174 + 1, the scale, +182 = 64, the contact
// bytes, the owner, the attributes), sound 29 and an effect of action 16 at the object through the
// spawn request; then the landing test. Inner entries (frame and the two angle words pushed, R13 the
// fighter): 060A29AE the x step of facing 0 (R5 = x, R4 = x speed as found); 060A29DA the jump test on R3
// = +278; 060A2A32 R14 = the run (R0); 060A2A50 the set-ups from the fourth on; 060A2AAC the height
// (R3 = the offset, R4 = 64, R12 = 0 as found); 060A2AC0 the x speed (R0); 060A2AC2 the rest; 060A2B04
// the last copies, the attributes and the sound; 060A2B66, 060A2B84, 060A2B8E the request (R4 the
// request, R12 = 0, R14 the object); 060A2BC4 the landing exit (R4 set); 060A2BCA the last pops and the
// jump through R3.
SH2_BODY(eng_060A298E, vs::F_060A298E, vs::F_060A29AE, vs::F_060A29DA, vs::F_060A2A32, vs::F_060A2A50,
         vs::F_060A2AAC, vs::F_060A2AC0, vs::F_060A2AC2, vs::F_060A2B04, vs::F_060A2B66, vs::F_060A2B84,
         vs::F_060A2B8E, vs::F_060A2BC4, vs::F_060A2BCA, vs::F_060A29B0, vs::F_060A29E6, vs::F_060A2A08,
         vs::F_060A2A22, vs::F_060A2A6C, vs::F_060A2A9E, vs::F_060A2ADE)
void eng_060A298E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A29AE) {
        wr32(c->r[13] + act::X, c->r[5] + c->r[4]);
        k14_fall(c->r[13]);
        goto e9C0;
    }
    if (entry == vs::F_060A29B0) {
        wr32(c->r[13] + c->r[0], c->r[5]);
        k14_fall(c->r[13]);
        goto e9C0;
    }
    if (entry == vs::F_060A29DA) goto e9DA;
    if (entry == vs::F_060A29E6) goto e9E6;
    if (entry == vs::F_060A2A08) goto eA08;
    if (entry == vs::F_060A2A22) goto eA22;
    if (entry == vs::F_060A2A6C) goto eA6C;
    if (entry == vs::F_060A2A9E) goto eA9E;
    if (entry == vs::F_060A2ADE) goto eADE;
    if (entry == vs::F_060A2A32) goto eA32;
    if (entry == vs::F_060A2A50) goto eA50;
    if (entry == vs::F_060A2AAC) goto eAAC;
    if (entry == vs::F_060A2AC0) goto eAC0;
    if (entry == vs::F_060A2AC2) goto eAC2;
    if (entry == vs::F_060A2B04) goto eB04;
    if (entry == vs::F_060A2B66) goto eB66;
    if (entry == vs::F_060A2B84) goto eB84;
    if (entry == vs::F_060A2B8E) goto eB8E;
    if (entry == vs::F_060A2BC4) goto eBC4;
    if (entry == vs::F_060A2BCA) goto eBCA;
    push_saves(c, S5);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[5] = rd32(c->r[13] + act::X);
    c->r[4] = rd32(c->r[13] + act::VX);
    k14_fly(c->r[13], c->r[5], c->r[4]);
e9C0:
    if (!(rd16(c->r[13] + act::PRESSED) & 0x10u)) goto e9E2;
    c->r[3] = rds8(c->r[13] + act::AIR_JUMPS);
e9DA:
    if (c->r[3] == 0) goto e9E2;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606BCCE), img(m, 0x060A29E6u));
e9E2:
e9E6:
    c->r[0] = act::FRAME;
    if (rds8(c->r[13] + c->r[0]) != 2 || rds16(c->r[13] + act::FRAME_TIMER) != 0) goto land;
    c->r[14] = 63;
    GRANDOM(c, img(m, 0x060A2A08u));
eA08:
    c->r[14] = (c->r[0] & c->r[14]) + 0x140u;
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, 0x060A2A12u));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(m, 0x060A2A1Cu));
    wr16(c->r[15], c->r[0]);
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
eA22:
    GCALL(c, c->r[3], img(m, 0x060A2A26u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x060A2A30u));
eA32:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto land;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A2A3Eu), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060A2A46u), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A2A4Eu), c->r[14] + obj::BOXES);
eA50:
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060A2A58u), c->r[14] + obj::POS);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060A2A62u), c->r[14] + obj::STATE_BLOCK);
    wr8(c->r[14] + obj::KIND, 1);
    c->r[4] = 0x40;
    c->r[3] = 7;
eA6C:
    wr8(c->r[14] + obj::ANIMATION, c->r[3]);
    wr8(c->r[14] + obj::STEP, 4);
    wr16(c->r[14] + obj::COLOUR, c->r[4]);
    k14_muls(c, rds8(c->r[13] + act::FACING) * 2u - 1u, rd16(c->r[13] + act::SCALE_X));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) - (c->macl << 14));
    c->r[0] = act::SCALE_Y;
    c->r[3] = rds16(c->r[13] + c->r[0]);
eA9E:
    // +182 takes R4 = 64 further down; the entry here is not said to find it, so it is loaded again
    c->r[4] = 0x40;
    c->r[3] <<= 12;
    c->r[12] = 0;
eAAC:
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT) - c->r[3]);
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    c->r[0] = rds16(c->r[15] + 4) << 5;
eAC0:
    wr32(c->r[14] + obj::VX, c->r[0]);
eAC2:
    wr32(c->r[14] + obj::VHEIGHT, rds16(c->r[15]) * (uint32_t)-32);
    wr32(c->r[14] + obj::VDEPTH, c->r[12]);
    k14_fill(c->r[14], c->r[12], 156u, 152u);
    c->r[0] = 148;
eADE:
    wr32(c->r[14] + c->r[0], c->r[12]);
    k14_copy8(c, c->r[13], c->r[14], act::FACING);
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1);
    k14_copy16(c, c->r[13], c->r[14], act::SCALE);
    wr16(c->r[14] + obj::LIFE, c->r[4]);
    k14_copy8(c, c->r[13], c->r[14], act::BIT);
eB04:
    k14_copy8(c, c->r[13], c->r[14], act::SAVED_SIDE);
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A2B5Au));
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, img(m, 0x060A2B62u));
    c->r[4] = bss(m, REQ);
eB66:
    wr32(c->r[4] + 4, rd32(c->r[14] + obj::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + obj::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + obj::DEPTH));
    k14_fill(c->r[4], c->r[12], 36u, 32u, 28u, 24u, 20u);
eB84:
    wr32(c->r[4] + 16, c->r[12]);
    wr16(c->r[4] + 42, rd16(c->r[14] + obj::SCALE));
eB8E:
    wr8(c->r[4] + 52, 16);
    wr8(c->r[4] + 54, c->r[12]);
    wr16(c->r[4] + 50, rd16(c->r[14] + obj::COLOUR) | 0x1800u);
    wr8(c->r[4] + 55, rd8(c->r[14] + obj::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + obj::DEPTH_BIAS));
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060A2BB2u));
land:
    if (!k14_landed(c->r[13])) {
        c->r[15] += 8;
        pop_saves(c, S5);
        RTS(c);
        return;
    }
    c->r[4] = c->r[13];
eBC4:
    c->r[3] = img(m, vs::F_0606BDB8);
    c->r[15] += 8;
    c->macl = pop(c);
eBCA:
    pop_saves(c, vs::SAVES_0606FE9C);
    GJUMP(c, c->r[3]);
}

// 060A2BE2: mode 39, R4 = the fighter (R13; the new object R14). At the animation's end free flight
// (060A1874); on frame 2 at tick 0 an object under 0607E3FE: colour 0x1860, x = fighter x - side * x-scale
// * 0x3000, height 0, the fighter's depth and facing, +174 + 1, the scale, +180 = 32, +176 = 0, the
// contact bytes, the owner and the attributes; then sound 32 by a jump with the frame popped. Inner
// entries (frame pushed, R13 the fighter, R14 the object): 060A2BEC the last push (MACL) with R14, R13
// and PR pushed, R13 the fighter, R0 = 88; 060A2C60 the fourth set-up on R4 = the object
// as found; 060A2C64 the fifth; 060A2C7C the side from R3 = the facing, 060A2C80 from R3 = twice it,
// 060A2C84 MACL from R2 = the x-scale and R3 = the side; 060A2C88 the place (MACL, R1 = fighter x and R4
// = 0 as found); 060A2CA0 the depth and words (R4 = 0); 060A2CC8 the contact bytes, owner, attributes and
// sound.
SH2_BODY(eng_060A2BE2, vs::F_060A2BE2, vs::F_060A2C60, vs::F_060A2C64, vs::F_060A2C7C, vs::F_060A2C80,
         vs::F_060A2C84, vs::F_060A2C88, vs::F_060A2CA0, vs::F_060A2CC8, vs::F_060A2BEC)
void eng_060A2BE2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A2C60) goto eC60;
    if (entry == vs::F_060A2C64) goto eC64;
    if (entry == vs::F_060A2C7C) goto eC7C;
    if (entry == vs::F_060A2C80) goto eC80;
    if (entry == vs::F_060A2C84) goto eC84;
    if (entry == vs::F_060A2C88) goto eC88;
    if (entry == vs::F_060A2CA0) goto eCA0;
    if (entry == vs::F_060A2CC8) goto eCC8;
    if (entry == vs::F_060A2BEC) {
        push_saves(c, S4, 3);
        goto eBEE;
    }
    push_saves(c, S4);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
eBEE:
    if (rds8(c->r[13] + c->r[0]) == 1) {
        c->macl = pop(c);
        c->r[4] = c->r[13];
        c->r[2] = img(m, vs::F_060A1874);
        pop_saves(c, vs::SAVES_0606BDB8);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[0] = act::FRAME;
    if (rds8(c->r[13] + c->r[0]) != 2 || rds16(c->r[13] + act::FRAME_TIMER) != 0) goto out;
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607E3FE), img(m, 0x060A2C1Cu), img(m, 0x060A2C28u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto out;
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060A2C40u), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060A2C4Au), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060A2C54u), c->r[14] + obj::BOXES);
    c->r[4] = c->r[14];
eC60:
    c->r[4] += obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A2C64u));
eC64:
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060A2C6Eu), c->r[14] + obj::STATE_BLOCK);
    c->r[4] = 0;
    wr16(c->r[14] + obj::COLOUR, 0x1860);
    c->r[3] = rds8(c->r[13] + act::FACING);
eC7C:
    c->r[2] = rds16(c->r[13] + act::SCALE_X);
    c->r[3] *= 2;
eC80:
    c->r[3] -= 1;
eC84:
    k14_muls(c, c->r[2], c->r[3]);
    c->r[1] = rd32(c->r[13] + act::X);
eC88:
    wr32(c->r[14] + obj::X, c->r[1] - c->macl * 0x3000u);
    wr32(c->r[14] + obj::HEIGHT, c->r[4]);
eCA0:
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    k14_copy8(c, c->r[13], c->r[14], act::FACING);
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1);
    c->r[5] = c->r[14];
    k14_copy16(c, c->r[13], c->r[14], act::SCALE);
    wr16(c->r[14] + obj::COUNTER, 32);
    wr16(c->r[14] + obj::HEADING, c->r[4]);
eCC8:
    k14_copy8(c, c->r[13], c->r[14], act::BIT);
    k14_copy8(c, c->r[13], c->r[14], act::SAVED_SIDE);
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A2CDCu));
    c->macl = pop(c);
    c->r[4] = 32;
    pop_saves(c, vs::SAVES_0606BDB8);
    GJUMP(c, k0::F_060082B4);
    return;
out:
    pop_saves(c, S4);
    RTS(c);
}

// 060A2CF0: mode 40, R4 = the fighter (R13; the angle and then the new object R14, R12 = 0 from the
// place on). At the animation's end free flight (060A1874); on frame 2 at tick 0 an angle of 320..383
// from the random number, an object under 0607C6E2 as mode 38's (type 1, action 7, mode 4, colour 64,
// at x - side * x-scale << 14 and y - y-scale << 12, flying at (sine << 5, (cosine << 4) * -2)), sound 29
// and the effect of action 16 at the object, requested by a jump with the frame popped. Inner entries
// (frame and the angle words pushed, R13 the fighter): 060A2D08 the end's exit (R4 set); 060A2D5C the
// tick test; 060A2D6E the angle from R0 = the random number; 060A2D88 the allocation; 060A2DE8 the
// place (R3 = the facing, R4 = 64 as found); 060A2E24 the x speed (R0 = the sine, R1 = object + 136);
// 060A2E34 the height speed (R3 = cosine << 4) and the rest; 060A2E84 and 060A2EB4 the request (R3 =
// object x at the first, R4 the request, R12 = 0); 060A2F16 its last word and the jump; 060A2F36 the
// last pop (R14) and the return.
SH2_BODY(eng_060A2CF0, vs::F_060A2CF0, vs::F_060A2D08, vs::F_060A2D5C, vs::F_060A2D6E, vs::F_060A2D88,
         vs::F_060A2DE8, vs::F_060A2E24, vs::F_060A2E34, vs::F_060A2E84, vs::F_060A2EB4, vs::F_060A2F16,
         vs::F_060A2F36, vs::F_060A2DE0, vs::F_060A2E42, vs::F_060A2EB6)
void eng_060A2CF0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A2D08) goto eD08;
    if (entry == vs::F_060A2D5C) goto eD5C;
    if (entry == vs::F_060A2D6E) goto eD6E;
    if (entry == vs::F_060A2D88) goto eD88;
    if (entry == vs::F_060A2DE0) goto eDE0;
    if (entry == vs::F_060A2DE8) goto eDE8;
    if (entry == vs::F_060A2E42) goto eE42;
    if (entry == vs::F_060A2EB6) goto eEB6;
    if (entry == vs::F_060A2E24) goto eE24;
    if (entry == vs::F_060A2E34) goto eE34;
    if (entry == vs::F_060A2E84) goto eE84;
    if (entry == vs::F_060A2EB4) goto eEB4;
    if (entry == vs::F_060A2F16) goto eF16;
    if (entry == vs::F_060A2F36) goto eF36;
    push_saves(c, S5);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[13] + c->r[0]) != 1) goto frame;
    c->r[4] = c->r[13];
eD08:
    c->r[2] = img(m, vs::F_060A1874);
    c->r[15] += 8;
    pop_saves(c, S5);
    GJUMP(c, c->r[2]);
    return;
frame:
    c->r[0] = act::FRAME;
    if (rds8(c->r[13] + c->r[0]) != 2) goto out;
eD5C:
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[13] + c->r[0]) != 0) goto out;
    GRANDOM(c, img(m, 0x060A2D6Au));
eD6E:
    c->r[14] = (c->r[0] & 0x3Fu) | 0x140u;
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, 0x060A2D7Au));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(m, 0x060A2D84u));
    wr16(c->r[15], c->r[0]);
eD88:
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x060A2D8Eu), img(m, 0x060A2D9Cu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto out;
    ENG_RESET_BLOCKS(14, true, img(m, 0x060A2DA6u));
    wr8(c->r[14] + obj::KIND, 1);
    wr8(c->r[14] + obj::ANIMATION, 7);
    c->r[0] = obj::STEP;
    wr8(c->r[14] + c->r[0], 4);
    c->r[4] = 0x40;
eDE0:
    wr16(c->r[14] + obj::COLOUR, c->r[4]);
    c->r[3] = rds8(c->r[13] + act::FACING);
eDE8:
    k14_muls(c, c->r[3] * 2u - 1u, rd16(c->r[13] + act::SCALE_X));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) - (c->macl << 14));
    c->r[12] = 0;
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT) - (rds16(c->r[13] + act::SCALE_Y) << 12));
    c->r[1] = c->r[14] + obj::VX;
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    c->r[0] = rds16(c->r[15] + 4);
eE24:
    wr32(c->r[1], c->r[0] << 5);
    c->r[0] = obj::VHEIGHT;
    c->r[3] = rds16(c->r[15]) << 4;
eE34:
    wr32(c->r[14] + obj::VHEIGHT, c->r[3] * (uint32_t)-2);
    wr32(c->r[14] + obj::VDEPTH, c->r[12]);
    c->r[0] = 156;
    wr32(c->r[14] + c->r[0], c->r[12]);
eE42:
    k14_fill(c->r[14], c->r[12], 152u, 148u);
    k14_copy8(c, c->r[13], c->r[14], act::FACING);
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1);
    k14_copy16(c, c->r[13], c->r[14], act::SCALE);
    wr16(c->r[14] + obj::LIFE, c->r[4]);
    k14_copy8(c, c->r[13], c->r[14], act::BIT);
    k14_copy8(c, c->r[13], c->r[14], act::SAVED_SIDE);
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A2E74u));
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, img(m, 0x060A2E7Cu));
    c->r[4] = bss(m, REQ);
    c->r[3] = rd32(c->r[14] + obj::X);
eE84:
    wr32(c->r[4] + 4, c->r[3]);
    wr32(c->r[4] + 8, rd32(c->r[14] + obj::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + obj::DEPTH));
    k14_fill(c->r[4], c->r[12], 36u, 32u, 28u, 24u, 20u, 16u);
    wr16(c->r[4] + 42, rd16(c->r[14] + obj::SCALE));
    wr8(c->r[4] + 52, 16);
    wr8(c->r[4] + 54, c->r[12]);
eEB4:
    c->r[2] = rds16(c->r[14] + obj::COLOUR);
    c->r[3] = 0x1800;
eEB6:
    wr16(c->r[4] + 50, c->r[2] | c->r[3]);
    wr8(c->r[4] + 55, rd8(c->r[14] + obj::FACING));
eF16:
    wr16(c->r[4] + 46, rd16(c->r[14] + obj::DEPTH_BIAS));
    c->r[2] = img(m, vs::F_060790F4);
    c->r[15] += 8;
    pop_saves(c, S5);
    GJUMP(c, c->r[2]);
    return;
out:
    c->r[15] += 8;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
eF36:
    c->r[14] = pop(c);
    RTS(c);
}

// 060A3224: mode 42, R4 = the fighter (R14). On frame 16 a rise of 8.0; before frame 16 (unsigned) the
// counter +156 advances on every call, an effect of action 65 at the fighter (scale + scale / 2, colour
// 0x1850) requested first whenever it is a multiple of 20; last, at the animation's end, free flight
// (060A1874). Inner entries (frame pushed, R14 the fighter): 060A3254 the count's test on R0 = the
// remainder; 060A3262 the request from +8 on (R4 the request, R5 = 0 as found); 060A329C its colour (R3 =
// 0x1850, R0 = 50), facing and +174, the spawn and the count; 060A32C2 the end's branch on T = (the end flag
// is 1); 060A32CE the common exit.
SH2_BODY(eng_060A3224, vs::F_060A3224, vs::F_060A3254, vs::F_060A3262, vs::F_060A329C, vs::F_060A32C2,
         vs::F_060A32CE)
void eng_060A3224(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A3254) goto e254;
    if (entry == vs::F_060A3262) goto e262;
    if (entry == vs::F_060A329C) goto e29C;
    if (entry == vs::F_060A32C2) goto e2C2;
    if (entry == vs::F_060A32CE) goto e2CE;
    push_saves(c, S42);
    c->r[14] = c->r[4];
    c->r[0] = act::FRAME;
    if (rds8(c->r[14] + c->r[0]) == 16)
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x00080000u);
    if (rd8(c->r[14] + act::FRAME) >= 16) goto end;
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = 20;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060A3252u));
e254:
    if (c->r[0] != 0) goto count;
    c->r[4] = bss(m, REQ);
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    c->r[5] = 0;
e262:
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    k14_fill(c->r[4], c->r[5], 36u, 32u, 28u, 24u, 20u, 16u);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    wr16(c->r[4] + 42, c->r[2] + k14_half(c->r[2]));
    wr8(c->r[4] + 52, 65);
    wr8(c->r[4] + 54, c->r[5]);
    c->r[3] = 0x1850;
    c->r[0] = 50;
e29C:
    wr16(c->r[4] + c->r[0], c->r[3]);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x060A32BAu));
count:
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 1);
end:
    c->r[0] = act::ANIM_END;
    c->t = rds8(c->r[14] + c->r[0]) == 1;
e2C2:
    if (c->t) {
        c->pr = pop(c);
        c->r[4] = c->r[14];
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_060A1874));
        return;
    }
e2CE:
    pop_saves(c, S42);
    RTS(c);
}
