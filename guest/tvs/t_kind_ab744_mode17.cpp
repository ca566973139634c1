// Fighter kind 060AB744's motion mode 17 (action 114, the defeat that common code starts): the effect
// sequence of VS.BIN's type 8AA0 mode 17 at TVS.BIN's own call sites. Frame 4 draws two jagged lines
// from word +168 x 0x5000 above the fighter down to it; frame 5 pulls the size words (+170 - 2, +172 + 2)
// on every run, on its first tick requests the sounds 38 and 197 and makes the child effect object (212
// bytes, handler 060791D6), every 20 ticks an effect at twice the scale and every 4 ticks a rising spark
// at a random point around the fighter in the ground plane. The end of the animation takes the fighter
// out of play (state 2) in action 0, motion mode 1. R14 the fighter, R12 = 0, R10 / R11 the kernel's
// absolute value and random number, R13 the line record, the child, then the effect request record;
// every exit but the spark's leaves through the common pop of R9 to R14 (060ABE9E).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const M = &tvs_reloc;
const sh2_saves &S = vs::SAVES_060893EC;  // R14 .. R9, PR, MACL; then two words: cosine, sine

// The record in R13.
void q8(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr8(c->r[13] + off, v);
}
void q16(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr16(c->r[13] + off, v);
}
void q32(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[13] + off, v);
}
// The fighter's fields (R14), through R0 = the offset.
uint32_t f8(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    return rd8(c->r[14] + c->r[0]);
}
uint32_t f16(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    return (uint32_t)rds16(c->r[14] + c->r[0]);
}
uint32_t f32(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    return rd32(c->r[14] + c->r[0]);
}

// The locals dropped, MACL and PR popped, then the pops of R9 to R14 and the return.
void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

// A line's colour 81 + R0 into the record, then the jagged line of the record.
bool bolt_draw(sh2_ctx *c, uint32_t ret) {
    c->r[0] += 81;
    q16(c, 24, c->r[0]);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, img(M, vs::F_06070ABA), ret);
    return true;
}
// One line: |random % 6| (unsigned remainder), the colour and the line; `at` the random call's return.
bool bolt(sh2_ctx *c, uint32_t at) {
    GCALL_BOOL(c, c->r[11], at);
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL_BOOL(c, k0::F_0601B86C, at + 8);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, c->r[10], at + 12);
    return bolt_draw(c, at + 22);
}

}  // namespace

SH2_SAME(0x060ABE9E, vs_0609F8B0)

namespace {

enum entry_at { E_HEAD, E_END, E_COLOUR, E_DEPTH };

void mode17(sh2_ctx *c, entry_at entry) {
    if (entry == E_END) goto end;
    if (entry == E_COLOUR) goto colour;
    if (entry == E_DEPTH) goto depth;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (f8(c, act::ANIM_END) == 1) {
    end:
        c->r[12] = 0;
        c->r[3] = 2;
        wr16(c->r[14] + act::STATE, c->r[3]);
        c->r[4] = c->r[14];
        GCALL(c, img(M, vs::F_0606D6E8), 0x060ABBD6u);
        c->r[4] = c->r[14];
        GCALL(c, img(M, vs::F_0606D70A), 0x060ABBDCu);
        wr8(c->r[14] + act::ACTION, c->r[12]);
        c->r[3] = 1;
        c->r[0] = act::MOTION;
        wr8(c->r[14] + c->r[0], c->r[3]);
        return leave(c);
    }
    c->r[10] = k0::F_0601BBBC;
    c->r[11] = k0::F_06012336;
    if (f8(c, act::FRAME) == 4) {
        // The lightning: from word +168 x 0x5000 above the fighter down to its position, twice.
        c->r[13] = bss(M, vs::LINE_REQUEST);
        q32(c, 0, f32(c, act::X));
        c->macl = (uint32_t)((int32_t)f16(c, act::SCALE_Y) * 0x5000);
        q32(c, 4, f32(c, act::HEIGHT) - c->macl);
        c->r[0] = act::DEPTH;
        c->r[3] = rd32(c->r[14] + c->r[0]);
        q32(c, 8, c->r[3]);
        q32(c, 12, f32(c, act::X));
        q32(c, 16, f32(c, act::HEIGHT));
        q32(c, 20, c->r[3]);
        q16(c, 26, 4);
        GCALL(c, c->r[11], 0x060ABC48u);
        c->r[1] = c->r[0];
        c->r[0] = 6;
        GCALL(c, k0::F_0601B86C, 0x060ABC50u);
        c->r[4] = c->r[0];
        GCALL(c, c->r[10], 0x060ABC54u);
        if (false) {
        colour:
            // Entered in the absolute-value call's delay slot: R4 = R0 and no call.
            c->r[4] = c->r[0];
        }
        if (!bolt_draw(c, 0x060ABC5Eu)) return;
        if (!bolt(c, 0x060ABC62u)) return;
    }
    if (f8(c, act::FRAME) != 5) return leave(c);
    // Frame 5: the size pull on every run.
    c->r[0] = act::STRETCH_X;
    wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) - 2u);
    c->r[0] = act::STRETCH_Y;
    wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) + 2u);
    if (f16(c, act::FRAME_TIMER) == 0) {
        c->r[4] = 38;
        GCALL(c, k0::F_060082B4, 0x060ABCA4u);
        c->r[4] = 197;
        GCALL(c, k0::F_060082B4, 0x060ABCACu);
        GNEW_TASK(c, 212, 176, 528, img(M, vs::F_06078DFE), 0x060ABCB4u, 0x060ABCC0u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(M, vs::F_0606DDF4), 0x060ABCCCu);
            c->r[4] = c->r[13] + 76;
            GCALL(c, img(M, vs::F_0606DDFC), 0x060ABCD4u);
            c->r[4] = c->r[13] + 100;
            GCALL(c, img(M, vs::F_0606DE32), 0x060ABCDCu);
            c->r[4] = c->r[13] + 120;
            GCALL(c, img(M, vs::F_0606DE54), 0x060ABCE4u);
            q32(c, obj::X, f32(c, act::X));
            q32(c, obj::HEIGHT, f32(c, act::HEIGHT));
            q32(c, obj::DEPTH, f32(c, act::DEPTH));
            q16(c, obj::COLOUR, 0x1850);
            q16(c, obj::SCALE, f16(c, act::SCALE) << 2);
            q8(c, obj::FACING, c->r[12]);
            q16(c, obj::DEPTH_BIAS, f16(c, act::DEPTH_BIAS) - 1u);
            q16(c, obj::COUNTER, 128);
        }
    }
    // Every 20 ticks (signed remainder): an effect at twice the scale on the fighter.
    c->r[13] = bss(M, vs::SPAWN_REQUEST);
    c->r[1] = f16(c, act::FRAME_TIMER);
    c->r[0] = 20;
    GCALL(c, k0::F_0601B7A4, 0x060ABD22u);
    if (c->r[0] == 0) {
        q32(c, 4, f32(c, act::X));
        q32(c, 8, f32(c, act::HEIGHT));
        q32(c, 12, f32(c, act::DEPTH));
        q32(c, 16, c->r[12]);
        q32(c, 20, c->r[12]);
        q32(c, 24, c->r[12]);
        q32(c, 28, c->r[12]);
        q32(c, 32, c->r[12]);
        q32(c, 36, c->r[12]);
        q16(c, 42, f16(c, act::SCALE) << 1);
        q8(c, 52, 65);
        q8(c, 54, c->r[12]);
        q16(c, 50, 0x1850);
        q8(c, 55, f8(c, act::FACING));
        q16(c, 46, f16(c, act::DEPTH_BIAS));
        c->r[4] = c->r[13];
        GCALL(c, img(M, vs::F_060790F4), 0x060ABDC4u);
    }
    // Every 4 ticks: a rising spark at angle a, offset (sine, -cosine) / (0x4000 / n) x the scale.
    c->r[1] = f16(c, act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x060ABDCEu);
    if (c->r[0] != 0) return leave(c);
    GCALL(c, c->r[11], 0x060ABDD6u);
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL(c, c->r[10], 0x060ABDDCu);
    c->r[9] = c->r[0];
    c->r[4] = c->r[9];
    GCALL(c, k0::F_06009764, 0x060ABDE4u);
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[9];
    GCALL(c, k0::F_06009772, 0x060ABDECu);
    wr16(c->r[15], c->r[0]);
    GCALL(c, c->r[11], 0x060ABDF2u);
    c->r[4] = c->r[0] & 0x3Fu;
    GCALL(c, c->r[10], 0x060ABDF8u);
    c->r[1] = 0x4000;
    c->r[3] = k0::F_0601B6A0;
    GCALL(c, c->r[3], 0x060ABE00u);
    q16(c, 42, 0x0180);
    c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[1] = (uint32_t)rds16(c->r[15] + 4);
    c->r[0] = c->r[4];
    c->r[3] = k0::F_0601B6A0;
    GCALL(c, c->r[3], 0x060ABE14u);
    c->r[1] = c->r[0];
    c->macl = (uint32_t)((int32_t)f16(c, act::SCALE) * (int32_t)c->r[1]);
    q32(c, 4, f32(c, act::X) + (c->macl << 8));
    q32(c, 8, f32(c, act::HEIGHT));
    c->r[3] = k0::F_0601B6A0;
depth:
    c->r[1] = (uint32_t)rds16(c->r[15]);
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], 0x060ABE38u);
    c->r[1] = c->r[0];
    c->macl = (uint32_t)((int32_t)f16(c, act::SCALE) * (int32_t)c->r[1]);
    q32(c, 12, f32(c, act::DEPTH) - (c->macl << 8));
    q32(c, 16, c->r[12]);
    q32(c, 20, c->r[12]);
    q32(c, 24, c->r[12]);
    q32(c, 28, c->r[12]);
    q32(c, 32, 0xFFFFE000u);
    q32(c, 36, c->r[12]);
    q16(c, 40, 64);
    q8(c, 52, 69);
    q8(c, 54, 2);
    q16(c, 50, 0x1890);
    q8(c, 55, f8(c, act::FACING));
    q16(c, 46, c->r[12]);
    c->r[4] = c->r[13];
    c->r[15] += 8;
    pop_saves(c, S);
    GJUMP(c, img(M, vs::F_060790F4));
}

}  // namespace

// 060ABBAE: the routine, from the motion-step runner (R4 = the fighter).
SH2_ENTRY void tvs_060ABBAE(sh2_ctx *c) {
    mode17(c, E_HEAD);
}
// 060ABBCA: the end of the action (the frame pushed, R14 = the fighter).
SH2_ENTRY void tvs_060ABBCA(sh2_ctx *c) {
    mode17(c, E_END);
}
// 060ABC52: the first line's colour from R0 (the frame pushed, R13 = the filled line record).
SH2_ENTRY void tvs_060ABC52(sh2_ctx *c) {
    mode17(c, E_COLOUR);
}
// 060ABE32: the spark's depth (the frame pushed, R3 = the division, R4 = q, R13 = the request with +4,
// +8 and +42 filled, the cosine at [R15]).
SH2_ENTRY void tvs_060ABE32(sh2_ctx *c) {
    mode17(c, E_DEPTH);
}
