// Fighter type 8AA0: motion mode 17, an effect sequence by animation frame that does not move the
// fighter. Frame 4 draws two jagged lines from 80.0 (times the height scale) above the fighter down to
// it; frame 5 pulls the base scale words (-2 wide, +2 tall) on every run, on its first tick requests the
// sounds 38 and 197 and makes the aura object (212 bytes, handler 06078DFE), every 20 ticks an effect at
// twice the scale and every 4 ticks a rising effect at a random point around the fighter in the ground
// plane. The end of the animation ends the fighter (task state 2) in action 0, motion mode 1.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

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

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

// One lightning line: colour 81 + |random % 6| (unsigned remainder), then the jagged line of the record.
bool bolt(sh2_ctx *c, const sh2_reloc *m, uint32_t at) {
    GCALL_BOOL(c, c->r[11], at);
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL_BOOL(c, k0::F_0601B86C, at + 8u);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, c->r[10], at + 12u);
    c->r[0] += 81;
    q16(c, 24, c->r[0]);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, img(m, vs::F_06070ABA), at + 22u);
    return true;
}

}  // namespace

// 060AB7D6: R14 the fighter, R12 = 0, R10 / R11 the kernel's absolute value and random number, R13 the
// line record (frame 4), the new aura object, then the effect request record (frame 5). The scatter
// request leaves through the effect spawner with the frame popped (R4 = the request).
// 060AB856: the lightning from its start depth on (R13 the line request, +0 and +4 written, R3 = z).
// 060AB924: the aura's set-up past its colour word (R13 the aura, R0 = 160, R12 = 0, R10 / R11 as above).
// 060AB972: the 20-tick effect from its scale on (R13 the spawn request, +4 .. +36 written, R3 = 2 x
// the scale). 060AB9D6: the same from its facing on (R13 = R4 = the request, +42 .. +54 written).
SH2_BODY(eng_060AB7D6, vs::F_060AB7D6, vs::F_060AB856, vs::F_060AB924, vs::F_060AB972, vs::F_060AB9D6)
void eng_060AB7D6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060AB856) goto e856;
    if (entry == vs::F_060AB924) goto e924;
    if (entry == vs::F_060AB972) goto e972;
    if (entry == vs::F_060AB9D6) goto e9D6;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (f8(c, act::ANIM_END) == 1) {
        c->r[3] = 2;
        wr16(c->r[14] + act::STATE, c->r[3]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060AB7FEu));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, 0x060AB804u));
        wr8(c->r[14] + act::ACTION, c->r[12]);
        c->r[3] = 1;
        c->r[0] = act::MOTION;
        wr8(c->r[14] + c->r[0], c->r[3]);
        return leave(c);
    }
    c->r[10] = k0::F_0601BBBC;
    c->r[11] = k0::F_06012336;
    if (f8(c, act::FRAME) == 4) {
        // The lightning: from 80.0 x the height scale above the fighter down to its position.
        c->r[13] = bss(m, vs::LINE_REQUEST);
        q32(c, 0, f32(c, act::X));
        c->macl = (uint32_t)((int32_t)f16(c, act::SCALE_Y) * 0x5000);
        q32(c, 4, f32(c, act::HEIGHT) - c->macl);
        c->r[0] = act::DEPTH;
        c->r[3] = rd32(c->r[14] + c->r[0]);
    e856:
        q32(c, 8, c->r[3]);
        q32(c, 12, f32(c, act::X));
        q32(c, 16, f32(c, act::HEIGHT));
        q32(c, 20, c->r[3]);
        q16(c, 26, 4);
        if (!bolt(c, m, img(m, 0x060AB870u))) return;
        if (!bolt(c, m, img(m, 0x060AB88Au))) return;
    }
    if (f8(c, act::FRAME) != 5) return leave(c);
    // Frame 5: the scale pull on every run.
    c->r[0] = act::STRETCH_X;
    wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) - 2u);
    c->r[0] = act::STRETCH_Y;
    wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) + 2u);
    if (f16(c, act::FRAME_TIMER) == 0) {
        c->r[4] = 38;
        GCALL(c, k0::F_060082B4, img(m, 0x060AB8CCu));
        c->r[4] = 197;
        GCALL(c, k0::F_060082B4, img(m, 0x060AB8D4u));
        GNEW_TASK(c, 212, 176, 528, img(m, vs::F_06078DFE), img(m, 0x060AB8DCu), img(m, 0x060AB8E8u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060AB8F4u));
            c->r[4] = c->r[13] + 76;
            GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060AB8FCu));
            c->r[4] = c->r[13] + 100;
            GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060AB904u));
            c->r[4] = c->r[13] + 120;
            GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060AB90Cu));
            q32(c, obj::X, f32(c, act::X));
            q32(c, obj::HEIGHT, f32(c, act::HEIGHT));
            q32(c, obj::DEPTH, f32(c, act::DEPTH));
            q16(c, obj::COLOUR, 0x1850);
        e924:
            q16(c, obj::SCALE, f16(c, act::SCALE) << 2);
            q8(c, obj::FACING, c->r[12]);
            q16(c, obj::DEPTH_BIAS, f16(c, act::DEPTH_BIAS) - 1u);
            q16(c, obj::COUNTER, 128);
        }
    }
    // Every 20 ticks (signed remainder): an effect at twice the scale on the fighter.
    c->r[1] = f16(c, act::FRAME_TIMER);
    c->r[0] = 20;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060AB94Au));
    if (c->r[0] == 0) {
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        q32(c, 4, f32(c, act::X));
        q32(c, 8, f32(c, act::HEIGHT));
        q32(c, 12, f32(c, act::DEPTH));
        q32(c, 36, c->r[12]);
        q32(c, 32, c->r[12]);
        q32(c, 28, c->r[12]);
        q32(c, 24, c->r[12]);
        q32(c, 20, c->r[12]);
        q32(c, 16, c->r[12]);
        c->r[3] = f16(c, act::SCALE) << 1;
    e972:
        q16(c, 42, c->r[3]);
        q8(c, 52, 65);
        q8(c, 54, c->r[12]);
        q16(c, 50, 0x1850);
    e9D6:
        q8(c, 55, f8(c, act::FACING));
        q16(c, 46, f16(c, act::DEPTH_BIAS));
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x060AB9ECu));
    }
    // Every 4 ticks: a rising effect at angle a, radius scale x 256 / (16384 / n) around the fighter.
    c->r[1] = f16(c, act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060AB9F6u));
    if (c->r[0] != 0) return leave(c);
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    GCALL(c, c->r[11], img(m, 0x060AB9FEu));
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL(c, c->r[10], img(m, 0x060ABA04u));
    c->r[9] = c->r[0];
    c->r[4] = c->r[9];
    GCALL(c, k0::F_06009764, img(m, 0x060ABA0Cu));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[9];
    GCALL(c, k0::F_06009772, img(m, 0x060ABA14u));
    wr16(c->r[15], c->r[0]);
    GCALL(c, c->r[11], img(m, 0x060ABA1Au));
    c->r[4] = c->r[0] & 0x3Fu;
    GCALL(c, c->r[10], img(m, 0x060ABA20u));
    c->r[1] = 0x4000;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060ABA28u));
    c->r[9] = c->r[0];
    q16(c, 42, 0x180);
    c->r[1] = (uint32_t)rds16(c->r[15] + 4);
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060ABA3Cu));
    c->r[1] = c->r[0];
    c->macl = (uint32_t)((int32_t)f16(c, act::SCALE) * (int32_t)c->r[1]);
    q32(c, 4, f32(c, act::X) + (c->macl << 8));
    q32(c, 8, f32(c, act::HEIGHT));
    c->r[1] = (uint32_t)rds16(c->r[15]);
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060ABA60u));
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
    c->r[3] = img(m, vs::F_060790F4);
    c->r[15] += 8;
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}
