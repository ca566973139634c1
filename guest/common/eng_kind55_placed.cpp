// Object types 55 and 57: the two standing motion routines that leave an object behind. The placed shot
// puts a still shot 64.0, 192.0 or 320.0 ahead on the first tick of frame 4; the line column draws 16
// upright segments rising 512.0 above the fighter through frame 1 and drops a delayed beam spawner
// 512.0 above the ground ahead of it on tick 16. Neither moves the fighter; both stand it at the
// animation's end.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SP = vs::SAVES_0606BDB8;  // R14, R13, PR
const sh2_saves &SC = vs::SAVES_060A885E;  // R14..R8, PR, MACL; then the counter's local

// muls.w: the low words of both registers, signed.
void muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

void leave_shot(sh2_ctx *c) {
    pop_saves(c, SP);
    RTS(c);
}

// The line column's exits: the local dropped, the frame popped.
void leave_column(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, SC);
    RTS(c);
}
void jump_column(sh2_ctx *c, uint32_t to) {
    c->r[15] += 4;
    pop_saves(c, SC);
    GJUMP(c, to);
}

// The segment counter: the upper word of the local, read signed; R3 = the new count.
void count_up(sh2_ctx *c) {
    c->r[3] = (uint32_t)rds16(c->r[15]) + 1;
    wr16(c->r[15], c->r[3]);
}

// The column's base: R5 = Y = y - word +168 x R10 (86.0 x scale up).
void column_y(sh2_ctx *c) {
    c->r[0] = act::SCALE_Y;
    muls(c, (uint32_t)rds16(c->r[14] + c->r[0]), c->r[10]);
    c->r[0] = act::HEIGHT;
    c->r[5] = rd32(c->r[14] + c->r[0]) - c->macl;
}

// R4 = X = x + (2 x facing - 1) x word +166 x 6.0 (6.0 x scale behind).
void column_x(sh2_ctx *c) {
    c->r[0] = act::FACING;
    c->r[4] = ((uint32_t)rds8(c->r[14] + c->r[0]) << 1) - 1u;
    c->r[0] = act::SCALE_X;
    muls(c, c->r[4], (uint32_t)rds16(c->r[14] + c->r[0]));
    c->r[4] = c->macl * 0x600u;
    c->r[0] = act::X;
    c->r[4] += rd32(c->r[14] + c->r[0]);
}

// A segment's record from +8: R3 = z into +8, +12 = X, +16 = the lower end (R5 the base less the offset).
void segment_from_z(sh2_ctx *c) {
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    wr32(c->r[13] + 8, c->r[3]);
    wr32(c->r[13] + 12, c->r[4]);
    c->r[0] = act::AHEIGHT;
    wr32(c->r[13] + 16, c->r[5] - rd32(c->r[14] + c->r[0]));
}

// A segment's record from +4 to +16 (R3 = z): R4 = X, R5 = Y, R12 the offset, L = +152; the start 2L
// lower than the end.
void segment_head(sh2_ctx *c) {
    c->r[5] -= c->r[12];
    c->r[0] = act::AHEIGHT;
    wr32(c->r[13] + 4, c->r[5] + rd32(c->r[14] + c->r[0]));
    segment_from_z(c);
}

// The whole record: +20 = z, the colour R9.
void segment(sh2_ctx *c) {
    segment_head(c);
    wr32(c->r[13] + 20, c->r[3]);
    c->r[0] = c->r[9];
    wr16(c->r[13] + 24, c->r[0]);
}

}  // namespace

// 060A7B0E: the placed shot, R4 = the fighter (R13). At the animation's end standing; on frame 4, tick 0
// a 320-byte shot under the large-object handler (type 3, action 253, mode 0, colour from +162, the
// fighter's y, z, scale and facing, no speeds) at x + s x 64.0 / 192.0 / 320.0 by the selector +148 (0,
// 1, 2; any other leaves x as the set-up did), s = 1 - 2 x facing, then the attribute copy. 060A7B0C is
// the slot before it (R14 popped) run alone; 060A7B24 the standing jump with R14 still pushed;
// 060A7B76 the set-up calls of the shot R14 from R3 on; 060A7C32, 060A7C3A the zero speeds from R4 at
// +R0 (152, 144); 060A7C4C the fields from +174 on (R0 = 174). TVS.BIN's copy lists eight more, each
// run from the named step's start where the part before it only reads, tests or stores the same
// values: 060A7B1C the end test from the flag's read; 060A7B44 the frame and timer tests on; 060A7B86
// the last three set-up calls (the second's return); 060A7B90, listed as the slot of the fourth set-up
// call run alone, the fifth call on (the slot's own instruction is not described: it is taken as the
// fourth call's argument, which the fifth's replaces); 060A7BDC, 060A7BEC, 060A7C0A the shot's fields
// from the type on (the selector read again); 060A7C20 the fields from y on; 060A7C4E from +174's read.
SH2_BODY(eng_060A7B0E, vs::F_060A7B0E, vs::F_060A7B0C, vs::F_060A7B24, vs::F_060A7B76, vs::F_060A7C32,
         vs::F_060A7C3A, vs::F_060A7C4C, vs::F_060A7B1C, vs::F_060A7B44, vs::F_060A7B86, vs::F_060A7BDC,
         vs::F_060A7BEC, vs::F_060A7C0A, vs::F_060A7C20, vs::F_060A7C4E, vs::F_060A7B90)
void eng_060A7B0E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A7B1C) goto e1C;
    if (entry == vs::F_060A7B44) goto e44;
    if (entry == vs::F_060A7B86) goto e86;
    if (entry == vs::F_060A7B90) goto e90;
    if (entry == vs::F_060A7BDC || entry == vs::F_060A7BEC || entry == vs::F_060A7C0A) goto eBDC;
    if (entry == vs::F_060A7C20) goto eC20;
    if (entry == vs::F_060A7C4E) goto eC4E;
    if (entry == vs::F_060A7B24) goto e24;
    if (entry == vs::F_060A7B76) goto e76;
    if (entry == vs::F_060A7C32) goto eC32;
    if (entry == vs::F_060A7C3A) goto eC3A;
    if (entry == vs::F_060A7C4C) goto eC4C;
    if (entry == vs::F_060A7B0C) c->r[14] = pop(c);
    push_saves(c, SP);
    c->r[13] = c->r[4];
e1C:
    c->r[0] = act::ANIM_END;
    if (rd8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
        c->pr = pop(c);
        c->r[13] = pop(c);
    e24:
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
e44:
    c->r[0] = act::FRAME;
    if (rd8(c->r[13] + c->r[0]) != 4 || rds16(c->r[13] + act::FRAME_TIMER) != 0) return leave_shot(c);
    GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, 0x060A7B4Au), img(m, 0x060A7B5Cu));
    if (c->r[0] == 0) return leave_shot(c);
    c->r[14] = c->r[0];
    c->r[3] = img(m, vs::F_0606DDF4);
e76:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A7B7Cu));
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A7B86u));
e86:
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A7B90u));
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A7B9Au));
e90:
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A7BA4u));
eBDC:
    c->r[2] = 3;
    c->r[0] = act::KIND;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[2] = 253;
    c->r[0] = act::ACTION;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[2] = 0;
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::BASE_COLOUR;
    c->r[2] = rd16(c->r[13] + c->r[0]);
    c->r[0] = act::COLOUR;
    wr16(c->r[14] + c->r[0], c->r[2]);
    // x by the selector, s = 1 - 2 x facing
    c->r[0] = act::AX;
    c->r[2] = rd32(c->r[13] + c->r[0]);
    c->r[1] = c->r[2] == 0 ? 0x00400000u : c->r[2] == 1 ? 0x00C00000u : c->r[2] == 2 ? 0x01400000u : 0u;
    if (c->r[1] != 0) {
        c->r[0] = act::FACING;
        c->r[3] = 1u - ((uint32_t)rds8(c->r[13] + c->r[0]) << 1);
        c->r[0] = act::X;
        wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]) + c->r[3] * c->r[1]);
    }
eC20:
    c->r[0] = act::HEIGHT;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[0] = act::DEPTH;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[4] = 0;
    c->r[0] = act::MOTION_WORD;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::AHEIGHT;
eC32:
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::AX;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::VDEPTH;
eC3A:
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::VHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
eC4E:
    c->r[0] = act::DEPTH_BIAS;
eC4C:
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]) + 1);
    c->r[0] = act::SCALE;
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
    c->r[0] = act::BIT;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
    c->r[0] = act::SAVED_SIDE;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
    wr32(c->r[14] + 8, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    pop_saves(c, SP);
    GJUMP(c, img(m, vs::F_0607052C));
}

// 060A7CB4: the line column, R4 = the fighter (R14), the frame of R14..R8, PR, MACL and a local whose
// upper word counts the segments. At the animation's end standing, or with the gauge below 0 action 9
// from the gauge. In frame 1 four passes of four segments, each a straight line (R8 the line routine,
// R13 its record) of length 2L (L = +152) centred 32.0 x k (R11, R12 the offset) above a base 86.0 x
// scale (R10 = 0x5600) above the fighter and 6.0 x scale behind it, colour R9 = 0x1854; then L grows by
// 2.0 on ticks below 8 and shrinks by 1.0 above 16, and tick 16 drops a delayed beam spawner (R13) 64.0
// x scale ahead and 512.0 up (count 192, scale 2.0, colour 0x1870), ending in the attribute copy.
// 060A7CC8 pushes MACL and the local (R0 = 88); 060A7D28 takes R8 and 060A7D2A the rest of the column
// registers from R2 = the first offset; 060A7D6C is the pass head (R0 = 152, R3 = L, R4 = X, R6 = Y);
// 060A7D9E, 060A7DB6, 060A7DCC, 060A7DDE, 060A7DEC the second segment of a pass from R4 = 2 x facing,
// R2 = x and R4 the product, R4 = X and R5 = Y, R5 = Y - offset, R3 = z and R0 = the colour; 060A7E06,
// 060A7E0C, 060A7E10, 060A7E1C the third from R3 = word +166 and R4 = the sign, MACL, R3 = R4 = MACL,
// R4 = X; 060A7E78 the fourth from R2 = x and R4 = the product x 768; 060A7EB8 the count with R2 = 16,
// 060A7EBE the pass test on R3 = the counter; 060A7EF4 the shrink and the spawn test; 060A7F1C,
// 060A7F1E the allocation (R0 = the records, R4 = 176, R5 = 528, R7 the handler); 060A7F5E, 060A7F68,
// 060A7FB4, 060A7FC4 the spawn's fields (R2 = word +166 and R3 = facing; R2 = x, R13 = the spawn; R0 =
// 174, R2 = 512; R0 = 259, R4 = the fighter, R5 = the spawn). 060A7FE2 is the slot of the closing jump
// (R14 popped) run on into the return: 44 bytes off the stack. TVS.BIN's copy lists three more: 060A7E4C
// the third segment's +20 from R3 = z, the colour and the draw, R12 advanced in the call's slot;
// 060A7E58 that draw's return, the count on; 060A7F48 the fifth set-up call (the fourth's return); and
// nine further: 060A7E22 the third segment's +0 and base (R4 = X), 060A7E30 its +4 (R5 = the base less
// the offset), 060A7E36 its +8 to +16; 060A7EE0 and 060A7EE4 the grow test, before and after its two
// loads; 060A7F50 the fifth set-up call's return, the fields from +160; 060A7F92 and 060A7F9A the
// spawn's zeros from +148 and from +144; 060A7FBE bytes +259, +261 and the owner (R4, R5).
SH2_BODY(eng_060A7CB4, vs::F_060A7CB4, vs::F_060A7CC8, vs::F_060A7D28, vs::F_060A7D2A, vs::F_060A7D6C,
         vs::F_060A7D9E, vs::F_060A7DB6, vs::F_060A7DCC, vs::F_060A7DDE, vs::F_060A7DEC, vs::F_060A7E06,
         vs::F_060A7E0C, vs::F_060A7E10, vs::F_060A7E1C, vs::F_060A7E78, vs::F_060A7EB8, vs::F_060A7EBE,
         vs::F_060A7EF4, vs::F_060A7F1C, vs::F_060A7F1E, vs::F_060A7F5E, vs::F_060A7F68, vs::F_060A7FB4,
         vs::F_060A7FC4, vs::F_060A7FE2, vs::F_060A7E4C, vs::F_060A7E58, vs::F_060A7F48, vs::F_060A7E22,
         vs::F_060A7E30, vs::F_060A7E36, vs::F_060A7EE0, vs::F_060A7EE4, vs::F_060A7F50, vs::F_060A7F92,
         vs::F_060A7F9A, vs::F_060A7FBE)
void eng_060A7CB4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A7CC8) goto eCC8;
    if (entry == vs::F_060A7D28) goto eD28;
    if (entry == vs::F_060A7D2A) goto eD2A;
    if (entry == vs::F_060A7D6C) goto eD6C;
    if (entry == vs::F_060A7D9E) goto eD9E;
    if (entry == vs::F_060A7DB6) goto eDB6;
    if (entry == vs::F_060A7DCC) goto eDCC;
    if (entry == vs::F_060A7DDE) goto eDDE;
    if (entry == vs::F_060A7DEC) goto eDEC;
    if (entry == vs::F_060A7E06) goto eE06;
    if (entry == vs::F_060A7E0C) goto eE0C;
    if (entry == vs::F_060A7E10) goto eE10;
    if (entry == vs::F_060A7E1C) goto eE1C;
    if (entry == vs::F_060A7E78) goto eE78;
    if (entry == vs::F_060A7EB8) goto eEB8;
    if (entry == vs::F_060A7EBE) goto eEBE;
    if (entry == vs::F_060A7E4C) goto eE4C;
    if (entry == vs::F_060A7E58) goto eE58;
    if (entry == vs::F_060A7F48) goto eF48;
    if (entry == vs::F_060A7E22) goto eE22;
    if (entry == vs::F_060A7E30) goto eE30;
    if (entry == vs::F_060A7E36) goto eE36;
    if (entry == vs::F_060A7EE0) goto eEE0;
    if (entry == vs::F_060A7EE4) goto eEE4;
    if (entry == vs::F_060A7F50) goto eF50;
    if (entry == vs::F_060A7F92) goto eF92;
    if (entry == vs::F_060A7F9A) goto eF9A;
    if (entry == vs::F_060A7FBE) goto eFBE;
    if (entry == vs::F_060A7EF4) goto eEF4;
    if (entry == vs::F_060A7F1C) goto eF1C;
    if (entry == vs::F_060A7F1E) goto eF1E;
    if (entry == vs::F_060A7F5E) goto eF5E;
    if (entry == vs::F_060A7F68) goto eF68;
    if (entry == vs::F_060A7FB4) goto eFB4;
    if (entry == vs::F_060A7FC4) goto eFC4;
    if (entry == vs::F_060A7FE2) {
        c->r[14] = pop(c);
        return leave_column(c);
    }
    push_saves(c, vs::SAVES_06070E98);  // R14..R8, PR: the first eight of the frame
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
eCC8:
    push(c, c->macl);
    c->r[15] -= 4;
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        c->r[0] = act::GAUGE;
        if ((int32_t)rds16(c->r[14] + c->r[0]) < 0) return jump_column(c, img(m, vs::F_0606D5E4));
        return jump_column(c, img(m, vs::F_0606BAF8));
    }
    c->r[0] = act::FRAME;
    if (rd8(c->r[14] + c->r[0]) != 1) return leave_column(c);
    c->r[2] = 0;
eD28:
    c->r[8] = img(m, vs::F_06070E98);
eD2A:
    c->r[12] = c->r[2];
    wr16(c->r[15], c->r[2]);
    c->r[9] = 0x1854;
    c->r[10] = 0x5600;
    c->r[11] = 0x200000;
    c->r[13] = bss(m, vs::LINE_REQUEST);
    column_x(c);
    column_y(c);
    c->r[6] = c->r[5];
    wr32(c->r[13] + 0, c->r[4]);
    c->r[0] = act::AHEIGHT;
    c->r[3] = rd32(c->r[14] + c->r[0]);
eD6C:  // the first segment of a pass
    c->r[5] = c->r[6] - c->r[12];
    wr32(c->r[13] + 4, c->r[5] + c->r[3]);
    c->r[0] = act::DEPTH;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    wr32(c->r[13] + 8, c->r[2]);
    wr32(c->r[13] + 12, c->r[4]);
    wr32(c->r[13] + 16, c->r[5] - c->r[3]);
    wr32(c->r[13] + 20, c->r[2]);
    c->r[0] = c->r[9];
    wr16(c->r[13] + 24, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[8], img(m, 0x060A7D8Eu));
    count_up(c);
    c->r[12] += c->r[11];
    c->r[0] = act::FACING;
    c->r[4] = (uint32_t)rds8(c->r[14] + c->r[0]) << 1;
eD9E:  // the second
    c->r[4] -= 1;
    c->r[0] = act::SCALE_X;
    muls(c, c->r[4], (uint32_t)rds16(c->r[14] + c->r[0]));
    c->r[4] = c->macl * 0x600u;
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
eDB6:
    c->r[4] += c->r[2];
    column_y(c);
    wr32(c->r[13] + 0, c->r[4]);
    c->r[0] = act::AHEIGHT;
eDCC:
    c->r[5] -= c->r[12];
    wr32(c->r[13] + 4, c->r[5] + rd32(c->r[14] + c->r[0]));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, c->r[4]);
    c->r[0] = act::AHEIGHT;
eDDE:
    wr32(c->r[13] + 16, c->r[5] - rd32(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = c->r[9];
eDEC:
    wr32(c->r[13] + 20, c->r[3]);
    wr16(c->r[13] + 24, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[8], img(m, 0x060A7DF6u));
    count_up(c);
    c->r[12] += c->r[11];
    c->r[0] = act::SCALE_X;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = act::FACING;
    c->r[4] = ((uint32_t)rds8(c->r[14] + c->r[0]) << 1) - 1u;
eE06:  // the third
    muls(c, c->r[3], c->r[4]);
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
eE0C:
    c->r[3] = c->macl;
    c->r[4] = c->r[3];
eE10:
    c->r[4] = (c->r[4] << 1) + c->r[3];
    c->r[4] = (c->r[4] << 9) + c->r[2];
    c->r[0] = act::SCALE_Y;
eE1C:
    muls(c, (uint32_t)rds16(c->r[14] + c->r[0]), c->r[10]);
    goto third_base;
eE22:  // +0 = X and the base from the start of that store: the product word +168 x R10 is formed again
       // (MACL only, which the frame restores; no call made since the last)
    muls(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y), c->r[10]);
third_base:
    wr32(c->r[13] + 0, c->r[4]);
    c->r[0] = act::HEIGHT;
    c->r[5] = rd32(c->r[14] + c->r[0]) - c->macl - c->r[12];
eE30:  // +4 from R5 = the base less the offset, R4 = X
    c->r[0] = act::AHEIGHT;
    wr32(c->r[13] + 4, c->r[5] + rd32(c->r[14] + c->r[0]));
eE36:  // +8 = z (R3), +12 = X, +16 the lower end
    segment_from_z(c);
eE4C:  // +20 from R3 = z, the colour, the draw (R12 advanced in its slot)
    wr32(c->r[13] + 20, c->r[3]);
    c->r[0] = c->r[9];
    wr16(c->r[13] + 24, c->r[0]);
    c->r[4] = c->r[13];
    c->r[12] += c->r[11];
    GCALL(c, c->r[8], img(m, vs::F_060A7E58));
eE58:
    count_up(c);
    c->r[0] = act::FACING;
    c->r[4] = ((uint32_t)rds8(c->r[14] + c->r[0]) << 1) - 1u;
    c->r[0] = act::SCALE_X;
    muls(c, c->r[4], (uint32_t)rds16(c->r[14] + c->r[0]));
    c->r[4] = c->macl * 768u;
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
eE78:  // the fourth
    c->r[4] = (c->r[4] << 1) + c->r[2];
    wr32(c->r[13] + 0, c->r[4]);
    column_y(c);
    segment(c);
    c->r[4] = c->r[13];
    GCALL(c, c->r[8], img(m, 0x060A7EB4u));
    c->r[2] = 16;
eEB8:
    count_up(c);
eEBE:
    c->r[12] += c->r[11];
    if ((int32_t)c->r[3] < (int32_t)c->r[2]) {
        column_x(c);
        column_y(c);
        c->r[6] = c->r[5];
        c->r[0] = act::AHEIGHT;
        c->r[3] = rd32(c->r[14] + c->r[0]);
        wr32(c->r[13] + 0, c->r[4]);
        goto eD6C;
    }
eEE0:  // the grow test: R0 = 84 and the bound 8 loaded; from eEE4 they are loaded again (nothing else
eEE4:  // seen: two constants into scratch registers the test overwrites before any call)
    c->r[0] = act::FRAME_TIMER;
    if ((int32_t)rds16(c->r[14] + c->r[0]) < 8)
        wr32(c->r[14] + act::AHEIGHT, rd32(c->r[14] + act::AHEIGHT) + 0x20000u);
eEF4:
    c->r[0] = act::FRAME_TIMER;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] > 16) wr32(c->r[14] + act::AHEIGHT, rd32(c->r[14] + act::AHEIGHT) - 0x10000u);
    if (c->r[2] != 16) return leave_column(c);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A7F16u));
    c->r[4] = 176;
    c->r[5] = 528;
eF1C:
    c->r[7] = img(m, vs::F_0607CFBE);
eF1E:
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, img(m, 0x060A7F24u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave_column(c);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A7F30u));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A7F3Au));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A7F44u));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, vs::F_060A7F48));
eF48:
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, vs::F_060A7F50));
eF50:  // the fields from +160 on (R13 = the spawn, R14 = the fighter)
    c->r[2] = 0x1870;
    c->r[0] = act::COLOUR;
    wr16(c->r[13] + c->r[0], c->r[2]);
    c->r[0] = act::SCALE_X;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[0] = act::SCALE_X;
eF5E:
    c->r[3] = (c->r[3] << 1) - 1u;
    muls(c, c->r[3], c->r[2]);
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
eF68:
    c->r[3] = c->macl << 14;
    wr32(c->r[13] + c->r[0], c->r[2] - c->r[3]);
    c->r[0] = act::HEIGHT;
    wr32(c->r[13] + c->r[0], rd32(c->r[14] + c->r[0]) - 0x2000000u);
    c->r[0] = act::DEPTH;
    wr32(c->r[13] + c->r[0], rd32(c->r[14] + c->r[0]));
    c->r[2] = 0;
    wr32(c->r[13] + act::MOTION_WORD, c->r[2]);
    wr32(c->r[13] + act::MOTION_WORD - 4, c->r[2]);
eF92:  // +148 = 0 on; the zero is loaded again (R2, which the body overwrites before it is seen)
    c->r[2] = 0;
    wr32(c->r[13] + act::MOTION_WORD - 8, c->r[2]);
eF9A:  // +144 to +136 = 0, then the facing, +174, +164 and +180
    c->r[2] = 0;
    for (uint32_t o = act::MOTION_WORD - 12; o >= act::VX; o -= 4) wr32(c->r[13] + o, c->r[2]);
    c->r[0] = act::FACING;
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    c->r[0] = act::DEPTH_BIAS;
    wr16(c->r[13] + c->r[0], rd16(c->r[14] + c->r[0]) + 1);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[2] = 512;
eFB4:
    c->r[0] -= 10;
    wr16(c->r[5] + c->r[0], c->r[2]);
    c->r[2] = 192;
    c->r[0] = act::MODE_TIMER;
    wr16(c->r[5] + c->r[0], c->r[2]);
eFBE:  // bytes +259 and +261 and the owner from R4 = the fighter, R5 = the spawn, then the tail
    c->r[0] = act::BIT;
    wr8(c->r[5] + c->r[0], rd8(c->r[4] + c->r[0]));
eFC4:
    c->r[0] += 2;
    wr8(c->r[5] + c->r[0], rd8(c->r[4] + c->r[0]));
    wr32(c->r[5] + 8, c->r[4]);
    return jump_column(c, img(m, vs::F_0607052C));
}
