// Fighter kind 9B480's held charge: at the animation's end standing; on frames 3 and 4, every tick, a
// spark at the hand point sized by the charge (the fighter's long +156) and three jagged lines through
// it along y, as long as the charge; sound 46 on frame 3's first tick and the charge grown by 8 on its
// first 16 ticks; on frame 4's first tick a held object kept in the fighter's long +12, which every
// frame-4 tick moves to the hand point until its own state word reaches 2.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SC = vs::SAVES_0607045C;  // R14, R13, R12, R11, PR, MACL
constexpr uint32_t HELD_OBJECT = 12;       // u32 the fighter's held object (0 = none)
constexpr uint32_t CHARGE = act::MOTION_WORD;

// The hand point's x and y of the fighter R14: 12.0 in front, 72.0 up, by the x and y scales (MACL
// left with the y product).
inline uint32_t hand_x(sh2_ctx *c) {
    sh2_muls_w(c, 2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u, rd16(c->r[14] + act::SCALE_X));
    return rd32(c->r[14] + act::X) - c->macl * 0xC00u;
}
inline uint32_t hand_y(sh2_ctx *c) {
    sh2_muls_w(c, rd16(c->r[14] + act::SCALE_Y), 0x4800);
    return rd32(c->r[14] + act::HEIGHT) - c->macl;
}

}  // namespace

// 0609C9FE (R4 the fighter). R14 holds the fighter, R11 = 256 from the frame test on, R13 the spawn
// request during the spark, the line drawer during the lines and the new object during its set-up,
// R12 the line request from the spark's return on, R4 the held object during the hold step.
// Inner entries: 0609CA02 and 0609CA04 inside the pushes (R0 = 88; R14 set at 0609CA04); 0609CA0E the
// end flag's load at R14 + R0, 0609CA10 its test and 0609CA12 the branch on T; 0609CA14 (the first
// pops, R4 and R2 the standing setter) and 0609CA1E (the last pops and the jump to R2) the end path;
// 0609CA46..0609CA56 the frame-3 sound; 0609CA5C..0609CA64 the frame test (R2 the frame at 0609CA60);
// 0609CA6C the creation test; 0609CA78..0609CAE8 the spark (0609CA8E the size's division, 0609CAC4 its
// delay slot with R1 the product); 0609CAEE..0609CB4C the lines' points and the first line (0609CB54
// its delay slot), 0609CB56 the other two; 0609CB74..0609CB7E the charge's growth; 0609CB94..0609CBD6
// the allocation (0609CBCA with R0 the run), 0609CBDC..0609CBE8 the set-up calls of the object R13,
// 0609CBE8..0609CC36 its fields; 0609CC40..0609CCA0 the hold step (the object in R4 from 0609CC50 on);
// 0609CCA6 and 0609CCAA the epilogue's last pops.
// Points inside a step with no call, store of another value or draw before them, run from the step's
// entry again (what they repeat stores the same values): 0609CA88 inside the spark's point (from
// 0609CA84), 0609CA90, 0609CA94 and 0609CA9A inside the size's division set-up before its call (from
// 0609CA8E), 0609CC48 inside the hold test (from 0609CC40), 0609CC54, 0609CC60 and 0609CC6A inside the
// state word's test (from 0609CC50, the object in R4).
SH2_BODY(eng_0609C9FE, vs::F_0609C9FE, vs::F_0609CA02, vs::F_0609CA04, vs::F_0609CA0E, vs::F_0609CA10,
         vs::F_0609CA12, vs::F_0609CA14, vs::F_0609CA1E, vs::F_0609CA46, vs::F_0609CA4A, vs::F_0609CA4C,
         vs::F_0609CA50, vs::F_0609CA54, vs::F_0609CA56, vs::F_0609CA5C, vs::F_0609CA60, vs::F_0609CA64,
         vs::F_0609CA6C, vs::F_0609CA78, vs::F_0609CA7A, vs::F_0609CA84, vs::F_0609CA8E, vs::F_0609CAC4,
         vs::F_0609CACC, vs::F_0609CAD4, vs::F_0609CAD6, vs::F_0609CAD8, vs::F_0609CADA, vs::F_0609CAE0,
         vs::F_0609CAE8, vs::F_0609CAEE, vs::F_0609CAF4, vs::F_0609CB04, vs::F_0609CB10, vs::F_0609CB14,
         vs::F_0609CB1E, vs::F_0609CB20, vs::F_0609CB30, vs::F_0609CB42, vs::F_0609CB4A, vs::F_0609CB4C,
         vs::F_0609CB54, vs::F_0609CB56, vs::F_0609CB74, vs::F_0609CB78, vs::F_0609CB7E, vs::F_0609CB94,
         vs::F_0609CBCA, vs::F_0609CBD6, vs::F_0609CBDC, vs::F_0609CBE6, vs::F_0609CBE8, vs::F_0609CC10,
         vs::F_0609CC18, vs::F_0609CC1C, vs::F_0609CC1E, vs::F_0609CC20, vs::F_0609CC34, vs::F_0609CC36,
         vs::F_0609CC40, vs::F_0609CC50, vs::F_0609CC6C, vs::F_0609CC6E, vs::F_0609CC82, vs::F_0609CCA0,
         vs::F_0609CCA6, vs::F_0609CCAA, vs::F_0609CA88, vs::F_0609CA90, vs::F_0609CA94, vs::F_0609CA9A,
         vs::F_0609CC48, vs::F_0609CC54, vs::F_0609CC60, vs::F_0609CC6A)
void eng_0609C9FE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609CA02) {
        c->r[14] = c->r[4];
        push_saves(c, SC, 1);
        goto eCA0E;
    }
    if (entry == vs::F_0609CA04) {
        push_saves(c, SC, 1);
        goto eCA0E;
    }
    if (entry == vs::F_0609CA0E) goto eCA0E;
    if (entry == vs::F_0609CA10) goto eCA10;
    if (entry == vs::F_0609CA12) goto eCA12;
    if (entry == vs::F_0609CA14) goto eCA14;
    if (entry == vs::F_0609CA1E) goto eCA1E;
    if (entry == vs::F_0609CA46) goto eCA46;
    if (entry == vs::F_0609CA4A) goto eCA4A;
    if (entry == vs::F_0609CA4C) goto eCA4C;
    if (entry == vs::F_0609CA50) goto eCA50;
    if (entry == vs::F_0609CA54) goto eCA54;
    if (entry == vs::F_0609CA56) goto eCA56;
    if (entry == vs::F_0609CA5C) goto eCA5C;
    if (entry == vs::F_0609CA60) goto eCA60;
    if (entry == vs::F_0609CA64) goto eCA64;
    if (entry == vs::F_0609CA6C) goto eCA6C;
    if (entry == vs::F_0609CA78) goto eCA78;
    if (entry == vs::F_0609CA7A) goto eCA7A;
    if (entry == vs::F_0609CA84 || entry == vs::F_0609CA88) goto eCA84;
    if (entry == vs::F_0609CA8E || entry == vs::F_0609CA90 || entry == vs::F_0609CA94 ||
        entry == vs::F_0609CA9A)
        goto eCA8E;
    if (entry == vs::F_0609CAC4) {
        c->r[0] = c->r[11];
        goto eCAC6;
    }
    if (entry == vs::F_0609CACC) goto eCACC;
    if (entry == vs::F_0609CAD4) goto eCAD4;
    if (entry == vs::F_0609CAD6) goto eCAD6;
    if (entry == vs::F_0609CAD8) goto eCAD8;
    if (entry == vs::F_0609CADA) goto eCADA;
    if (entry == vs::F_0609CAE0) goto eCAE0;
    if (entry == vs::F_0609CAE8) goto eCAE8;
    if (entry == vs::F_0609CAEE) goto eCAEE;
    if (entry == vs::F_0609CAF4) goto eCAF4;
    if (entry == vs::F_0609CB04) goto eCB04;
    if (entry == vs::F_0609CB10) goto eCB10;
    if (entry == vs::F_0609CB14) goto eCB14;
    if (entry == vs::F_0609CB1E) goto eCB1E;
    if (entry == vs::F_0609CB20) goto eCB20;
    if (entry == vs::F_0609CB30) goto eCB30;
    if (entry == vs::F_0609CB42) goto eCB42;
    if (entry == vs::F_0609CB4A) goto eCB4A;
    if (entry == vs::F_0609CB4C) goto eCB4C;
    if (entry == vs::F_0609CB54) {
        c->r[4] = c->r[12];
        goto eCB56;
    }
    if (entry == vs::F_0609CB56) goto eCB56;
    if (entry == vs::F_0609CB74) goto eCB74;
    if (entry == vs::F_0609CB78) goto eCB78;
    if (entry == vs::F_0609CB7E) goto eCB7E;
    if (entry == vs::F_0609CB94) goto eCB94;
    if (entry == vs::F_0609CBCA) goto eCBCA;
    if (entry == vs::F_0609CBD6) goto eCBD6;
    if (entry == vs::F_0609CBDC) goto eCBDC;
    if (entry == vs::F_0609CBE6) goto eCBE6;
    if (entry == vs::F_0609CBE8) goto eCBE8;
    if (entry == vs::F_0609CC10) goto eCC10;
    if (entry == vs::F_0609CC18) goto eCC18;
    if (entry == vs::F_0609CC1C) goto eCC1C;
    if (entry == vs::F_0609CC1E) goto eCC1E;
    if (entry == vs::F_0609CC20) goto eCC20;
    if (entry == vs::F_0609CC34) goto eCC34;
    if (entry == vs::F_0609CC36) goto eCC36;
    if (entry == vs::F_0609CC40 || entry == vs::F_0609CC48) goto eCC40;
    if (entry == vs::F_0609CC50 || entry == vs::F_0609CC54 || entry == vs::F_0609CC60 ||
        entry == vs::F_0609CC6A)
        goto eCC50;
    if (entry == vs::F_0609CC6C) goto eCC6C;
    if (entry == vs::F_0609CC6E) goto eCC6E;
    if (entry == vs::F_0609CC82) goto eCC82;
    if (entry == vs::F_0609CCA0) goto eCCA0;
    if (entry == vs::F_0609CCA6) goto eCCA6;
    if (entry == vs::F_0609CCAA) goto eCCAA;
    // The prologue: R0 = 88 after the first push, R14 the fighter.
    push_saves(c, SC);
    c->r[0] = act::ANIM_END;
    c->r[14] = c->r[4];
eCA0E:  // the end test
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
eCA10:
    c->t = c->r[0] == 1;
eCA12:
    if (!c->t) goto eCA46;
eCA14:
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[11] = pop(c);
    c->r[4] = c->r[14];
    c->r[2] = img(m, vs::F_0606BAF8);
eCA1E:
    pop_saves(c, vs::SAVES_0606D78A);
    GJUMP(c, c->r[2]);
eCA46:  // sound 46 on frame 3's first tick
    c->r[0] = act::FRAME;
eCA4A:
    c->r[2] = rd8(c->r[14] + c->r[0]);
eCA4C:
    if (c->r[2] != 3) goto eCA5C;
eCA50:
    c->r[0] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
eCA54:
    if (c->r[0] != 0) goto eCA5C;
eCA56:
    c->r[4] = 46;
    GCALL(c, k0::F_060082B4, img(m, 0x0609CA5Cu));
eCA5C:  // frames 3 and 4
    c->r[11] = 256;
    c->r[2] = rd8(c->r[14] + act::FRAME);
    if (c->r[2] == 3) goto eCA64;
eCA60:
    if (c->r[2] != 4) goto eCA6C;
eCA64:  // the spark at the hand point
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[3] = 2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u;
eCA78:
    sh2_muls_w(c, c->r[3], rd16(c->r[14] + act::SCALE_X));
eCA7A:
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - c->macl * 0xC00u);
eCA84:
    wr32(c->r[13] + 8, hand_y(c));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
eCA8E:  // its size: scale * charge / 256
    sh2_mul_l(c, (uint32_t)rds16(c->r[14] + act::SCALE), rd32(c->r[14] + CHARGE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CAC6u));
eCAC6:
    wr16(c->r[13] + 42, c->r[0]);
eCACC:
    wr8(c->r[13] + 52, 11);
eCAD4:
    wr8(c->r[13] + 54, 0);
eCAD6:
    wr16(c->r[13] + 50, 0x1880);
eCAD8:
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
eCADA:
    c->r[3] = rd16(c->r[14] + act::DEPTH_BIAS);
eCAE0:
    c->r[3] += 1;
eCAE8:
    wr16(c->r[13] + 46, c->r[3]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x0609CAEEu));
eCAEE:  // the lines: along y through the hand point, 2 * (charge * y scale / 256) * 8192 long
    c->r[12] = bss(m, vs::LINE_REQUEST);
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
eCAF4:
    wr32(c->r[12] + 0, rd32(c->r[13] + 4));
eCB04:
    sh2_mul_l(c, rd32(c->r[14] + CHARGE), (uint32_t)rds16(c->r[14] + act::SCALE_Y));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CB10u));
eCB10:
    wr32(c->r[12] + 4, rd32(c->r[13] + 8) - (c->r[0] << 13));
eCB14:
    wr32(c->r[12] + 8, rd32(c->r[13] + 12));
eCB1E:
    wr32(c->r[12] + 12, rd32(c->r[13] + 4));
eCB20:
    sh2_mul_l(c, rd32(c->r[14] + CHARGE), (uint32_t)rds16(c->r[14] + act::SCALE_Y));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CB30u));
eCB30:
    wr32(c->r[12] + 16, rd32(c->r[13] + 8) + (c->r[0] << 13));
eCB42:
    wr32(c->r[12] + 20, rd32(c->r[13] + 12));
eCB4A:
    wr16(c->r[12] + 26, 6);
eCB4C:
    c->r[13] = img(m, vs::F_06070ABA);
    wr16(c->r[12] + 24, 0x1882);
    c->r[4] = c->r[12];
    GCALL(c, c->r[13], img(m, 0x0609CB56u));
eCB56:
    wr16(c->r[12] + 24, 0x1884);
    c->r[4] = c->r[12];
    GCALL(c, c->r[13], img(m, 0x0609CB64u));
    wr16(c->r[12] + 24, 0x1886);
    c->r[4] = c->r[12];
    GCALL(c, c->r[13], img(m, 0x0609CB74u));
eCB74:  // the charge grows by 8 on frame 3's first 16 ticks
    c->r[2] = rd8(c->r[14] + act::FRAME);
    if (c->r[2] != 3) goto eCA6C;
eCB78:
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 16) goto eCA6C;
eCB7E:
    wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + 8u);
eCA6C:  // the held object on frame 4's first tick
    if (rd8(c->r[14] + act::FRAME) != 4 || rds16(c->r[14] + act::FRAME_TIMER) != 0) goto eCC40;
eCB94:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609CB9Cu));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607F138);
    GCALL(c, k0::F_06009478, img(m, 0x0609CBCAu));
eCBCA:
    wr32(c->r[14] + HELD_OBJECT, c->r[0]);
    c->r[13] = c->r[0];
eCBD6:
    if (c->r[13] == 0) goto eCC40;
eCBDC:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609CBE6u));
eCBE6:
    c->r[4] = c->r[13] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609CBE8u));
eCBE8:
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609CBF2u));
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609CBFCu));
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609CC06u));
    wr16(c->r[13] + obj::COLOUR, 0x1880);
eCC10:
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
eCC18:
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 4u);
eCC1C:
    wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE) << 1);
eCC1E:
    wr16(c->r[13] + act::MODE_TIMER, 64);
eCC20:
    wr16(c->r[13] + obj::HEADING, c->r[11]);
eCC34:
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
eCC36:
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609CC40u));
eCC40:  // the hold on frame 4
    if (rd8(c->r[14] + act::FRAME) != 4) goto leave;
    c->r[4] = rd32(c->r[14] + HELD_OBJECT);
    if (c->r[4] == 0) goto leave;
eCC50:
    if (rd16(c->r[4] + obj::STATE) < 2) goto eCC6E;
eCC6C:
    wr32(c->r[14] + HELD_OBJECT, 0);
eCC6E:
    wr32(c->r[4] + act::X, hand_x(c));
eCC82:
    wr32(c->r[4] + act::HEIGHT, hand_y(c));
eCCA0:
    wr32(c->r[4] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
leave:
    c->macl = pop(c);
    c->pr = pop(c);
eCCA6:
    c->r[11] = pop(c);
    c->r[12] = pop(c);
eCCAA:
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
