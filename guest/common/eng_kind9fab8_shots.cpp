// Fighter kind of 0609FAB8: the three shots, motion routines that on one animation frame make a
// 320-byte object under the large-object handler in front of and above the fighter R4: the single
// shot in flight (mode 29) with its effect, the shot burst in flight (mode 30) swinging along a sine,
// and the ground shot (mode 31) that takes the fighter's x speed.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The signed 16-bit product the guest forms with muls.w (into MACL).
uint32_t k9f_muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}
// The 32-bit product of mul.l (into MACL).
uint32_t k9f_mull(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = a * b;
    return c->macl;
}
// The direction factor 2 * facing - 1 from the fighter R13's sign-extended facing byte.
uint32_t k9f_side(sh2_ctx *c) {
    c->r[0] = act::FACING;
    return (uint32_t)rds8(c->r[13] + c->r[0]) * 2u - 1u;
}
// A byte, word or long of the fighter R13 copied to the new object R14 at the same offset.
void k9f_copy8(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    c->r[2] = rd8(c->r[13] + c->r[0]);
    wr8(c->r[14] + c->r[0], c->r[2]);
}
void k9f_copy16(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    c->r[2] = rd16(c->r[13] + c->r[0]);
    wr16(c->r[14] + c->r[0], c->r[2]);
}
void k9f_copy32(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    c->r[2] = rd32(c->r[13] + c->r[0]);
    wr32(c->r[14] + c->r[0], c->r[2]);
}

const sh2_saves &S29 = vs::SAVES_0606E5E0;  // R14, R13, R12, PR, MACL; then the two angle words
const sh2_saves &S30 = vs::SAVES_0606E520;  // R14, R13, PR, MACL; then the two angle words
const sh2_saves &S31 = vs::SAVES_0606E520;  // R14, R13, PR, MACL

}  // namespace

// 0609FDF6: the single shot. At the animation's end the flight starter; on frame 2 at tick 0 an angle
// of 320..383, a new object with type 1, action 7, mode 4, 96 in +160, placed 20.0 x the x scale in
// front and 56.0 x the y scale above, flying at (sine << 5, -(cosine << 5)), the facing, +174 + 1, the
// scale, +182 = 64, the contact bytes, the owner and the attributes; sound 29, then the effect of action
// 16 at the object's place requested through the spawn request by a jump with the frame popped.
// Inner entries, in the order of the steps: 0609FE00 and 0609FE02 in the pushes (R13 the fighter, R0 =
// 88); 0609FE0A the end test on R0; 0609FE16 and 0609FE18 the last pops before the flight starter (R4
// the fighter); 0609FE28 and 0609FE34 the frame and tick tests; 0609FE3C, 0609FE3E and 0609FE4A the
// random angle into R14; 0609FE4C the angle words; 0609FE56 the cosine's call (R3 its address, the sine
// stored); 0609FE5E..0609FE68 the allocation (R0 the count at 0609FE64, R5 and R6 at 0609FE66, R4 too at
// 0609FE68); 0609FE84..0609FE9C the block set-ups (0609FE96 the fourth's slot alone); 0609FEA4..0609FF44 the
// fields (R2 the side from 0609FEC2, R3 the offset being built at 0609FEC6..0609FED4, R12 = 0 from 0609FEDC,
// R0 the offset at 0609FEF0 and 0609FEF2, R2 the speed being built at 0609FEFC..0609FF0A); 0609FF4E the
// attribute copy's slot alone; 0609FF52 the sound; 0609FF58..0609FFEC the request (R4 the request, R2 the
// value at 0609FF5E, 0609FF66 and 0609FF6C); 0609FFF4 the jump; 060A0008 the return. 0609FFE0 and 0609FFF0
// lie in the request's fill at instructions not known: the fill runs again from 0609FF58 (stores of the
// object's values into the same fields, no call before the jump).
SH2_BODY(eng_0609FDF6, vs::F_0609FDF6, vs::F_0609FE00, vs::F_0609FE02, vs::F_0609FE0A, vs::F_0609FE16,
         vs::F_0609FE18, vs::F_0609FE28, vs::F_0609FE34, vs::F_0609FE3C, vs::F_0609FE3E, vs::F_0609FE4A,
         vs::F_0609FE4C, vs::F_0609FE56, vs::F_0609FE5E, vs::F_0609FE64, vs::F_0609FE66, vs::F_0609FE68,
         vs::F_0609FE84, vs::F_0609FE88, vs::F_0609FE8E, vs::F_0609FE96, vs::F_0609FE98, vs::F_0609FE9A,
         vs::F_0609FE9C, vs::F_0609FEA4, vs::F_0609FEC2, vs::F_0609FEC6, vs::F_0609FEC8, vs::F_0609FED4,
         vs::F_0609FEDC, vs::F_0609FEEE, vs::F_0609FEF0, vs::F_0609FEF2, vs::F_0609FEFA, vs::F_0609FEFC,
         vs::F_0609FF00, vs::F_0609FF02, vs::F_0609FF0A, vs::F_0609FF12, vs::F_0609FF14, vs::F_0609FF26,
         vs::F_0609FF30, vs::F_0609FF40, vs::F_0609FF44, vs::F_0609FF4E, vs::F_0609FF52, vs::F_0609FF58,
         vs::F_0609FF5E, vs::F_0609FF62, vs::F_0609FF66, vs::F_0609FF68, vs::F_0609FF6C, vs::F_0609FF70,
         vs::F_0609FF74, vs::F_0609FF78, vs::F_0609FF7A, vs::F_0609FF80, vs::F_0609FF88, vs::F_0609FFE0,
         vs::F_0609FFE6, vs::F_0609FFEC, vs::F_0609FFF0, vs::F_0609FFF4, vs::F_060A0008)
void eng_0609FDF6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609FE00) {
        push_saves(c, S29, 3);
        goto eE04;
    }
    if (entry == vs::F_0609FE02) {
        push_saves(c, S29, 4);
        goto eE04;
    }
    if (entry == vs::F_0609FE0A) goto eE0A;
    if (entry == vs::F_0609FE16) {
        pop_saves(c, vs::SAVES_0609C27E);
        GJUMP(c, img(m, vs::F_0609FB5C));
        return;
    }
    if (entry == vs::F_0609FE18) {
        pop_saves(c, vs::SAVES_06085EC6);
        GJUMP(c, img(m, vs::F_0609FB5C));
        return;
    }
    if (entry == vs::F_0609FE28) goto eE28;
    if (entry == vs::F_0609FE34) goto eE34;
    if (entry == vs::F_0609FE3C) goto eE3C;
    if (entry == vs::F_0609FE3E) goto eE3E;
    if (entry == vs::F_0609FE4A) goto eE4A;
    if (entry == vs::F_0609FE4C) goto eE4C;
    if (entry == vs::F_0609FE56) goto eE56;
    if (entry == vs::F_0609FE5E) goto eE5E;
    if (entry == vs::F_0609FE64) goto eE64;
    if (entry == vs::F_0609FE66) goto eE66;
    if (entry == vs::F_0609FE68) goto eE68;
    if (entry == vs::F_0609FE84) goto eE84;
    if (entry == vs::F_0609FE88) goto eE88;
    if (entry == vs::F_0609FE8E) goto eE8E;
    if (entry == vs::F_0609FE96) {
        c->r[4] += 120;
        goto eE98;
    }
    if (entry == vs::F_0609FE98) goto eE98;
    if (entry == vs::F_0609FE9A) goto eE9A;
    if (entry == vs::F_0609FE9C) goto eE9C;
    if (entry == vs::F_0609FEA4) goto eEA4;
    if (entry == vs::F_0609FEC2) goto eEC2;
    if (entry == vs::F_0609FEC6) goto eEC6;
    if (entry == vs::F_0609FEC8) goto eEC8;
    if (entry == vs::F_0609FED4) goto eED4;
    if (entry == vs::F_0609FEDC) goto eEDC;
    if (entry == vs::F_0609FEEE) goto eEEE;
    if (entry == vs::F_0609FEF0) goto eEF0;
    if (entry == vs::F_0609FEF2) goto eEF2;
    if (entry == vs::F_0609FEFA) goto eEFA;
    if (entry == vs::F_0609FEFC) goto eEFC;
    if (entry == vs::F_0609FF00) goto eF00;
    if (entry == vs::F_0609FF02) goto eF02;
    if (entry == vs::F_0609FF0A) goto eF0A;
    if (entry == vs::F_0609FF12) goto eF12;
    if (entry == vs::F_0609FF14) goto eF14;
    if (entry == vs::F_0609FF26) goto eF26;
    if (entry == vs::F_0609FF30) goto eF30;
    if (entry == vs::F_0609FF40) goto eF40;
    if (entry == vs::F_0609FF44) goto eF44;
    if (entry == vs::F_0609FF4E) {
        c->r[5] = c->r[14];
        goto eF50;
    }
    if (entry == vs::F_0609FF52) goto eF52;
    if (entry == vs::F_0609FF58) goto eF58;
    if (entry == vs::F_0609FF5E) goto eF5E;
    if (entry == vs::F_0609FF62) goto eF62;
    if (entry == vs::F_0609FF66) goto eF66;
    if (entry == vs::F_0609FF68) goto eF68;
    if (entry == vs::F_0609FF6C) goto eF6C;
    if (entry == vs::F_0609FF70) goto eF70;
    if (entry == vs::F_0609FF74) goto eF74;
    if (entry == vs::F_0609FF78) goto eF78;
    if (entry == vs::F_0609FF7A) goto eF7A;
    if (entry == vs::F_0609FFE0 || entry == vs::F_0609FFF0) goto eF58;
    if (entry == vs::F_0609FF80) goto eF80;
    if (entry == vs::F_0609FF88) goto eF88;
    if (entry == vs::F_0609FFE6) goto eFE6;
    if (entry == vs::F_0609FFEC) goto eFEC;
    if (entry == vs::F_0609FFF4) goto eFF4;
    if (entry == vs::F_060A0008) goto e008;
    push_saves(c, S29);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
eE04:
    c->r[15] -= 8;
    c->r[0] = (uint32_t)rds8(c->r[13] + c->r[0]);
eE0A:
    if (c->r[0] == 1) {
        c->r[4] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, S29);
        GJUMP(c, img(m, vs::F_0609FB5C));
        return;
    }
eE28:
    c->r[0] = act::FRAME;
    if (rds8(c->r[13] + c->r[0]) != 2) goto e008;
eE34:
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[13] + c->r[0]) != 0) goto e008;
eE3C:  // the angle 320 + (random & 63)
    c->r[3] = k0::F_06012336;
eE3E:
    GCALL(c, c->r[3], img(m, 0x0609FE42u));
    c->r[0] &= 63u;
    c->r[14] = c->r[0] + 320;
eE4A:
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, 0x0609FE4Cu));
eE4C:
    wr16(c->r[15] + 4, c->r[0]);
    c->r[3] = k0::F_06009772;
eE56:  // the cosine through R3, the angle passed in the call's slot
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609FE5Au));
    wr16(c->r[15], c->r[0]);
eE5E:  // three records under the large-object handler
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609FE64u));
eE64:
    c->r[6] = c->r[0];
    c->r[5] = 528;
eE66:
    c->r[4] = 176;
eE68:
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0609FE70u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto e008;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609FE84u));
eE84:
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609FE88u));
eE88:
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609FE8Eu));
eE8E:
    c->r[4] = c->r[14];
    c->r[4] += 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609FE98u));
eE98:
    c->r[3] = img(m, vs::F_0606DEB0);
eE9A:
    c->r[4] = c->r[14];
eE9C:
    c->r[4] += 196;
    GCALL(c, c->r[3], img(m, 0x0609FEA4u));
eEA4:  // the fields
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::ACTION, 7);
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + act::COLOUR, 96);
    c->r[2] = k9f_side(c);
eEC2:
    c->r[0] = act::SCALE_X;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
eEC6:
    c->r[3] = k9f_muls(c, c->r[3], c->r[2]);
eEC8:
    c->r[3] = k9f_mull(c, c->r[3], 1280) << 2;
eED4:
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[13] + c->r[0]) - c->r[3];
    wr32(c->r[14] + c->r[0], c->r[2]);
eEDC:
    c->r[12] = 0;
    c->r[0] = act::SCALE_Y;
    c->r[3] = k9f_mull(c, (uint32_t)rds16(c->r[13] + c->r[0]), 0x3800);
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[13] + c->r[0]) - c->r[3];
    wr32(c->r[14] + c->r[0], c->r[2]);
eEEE:
    c->r[0] = act::DEPTH;
eEF0:
    c->r[2] = rd32(c->r[13] + c->r[0]);
eEF2:
    wr32(c->r[14] + c->r[0], c->r[2]);
eEFA:  // the speeds from the angle words
    c->r[2] = (uint32_t)rds16(c->r[15] + 4);
eEFC:
    c->r[2] <<= 4;
eF00:
    c->r[2] <<= 1;
    wr32(c->r[14] + act::VX, c->r[2]);
eF02:
    c->r[2] = (uint32_t)rds16(c->r[15]);
    c->r[2] <<= 4;
eF0A:
    c->r[2] = 0u - (c->r[2] << 1);
    wr32(c->r[14] + act::VHEIGHT, c->r[2]);
eF12:
    c->r[0] = act::VDEPTH;
eF14:
    wr32(c->r[14] + c->r[0], c->r[12]);
    wr32(c->r[14] + act::AX, c->r[12]);
    wr32(c->r[14] + act::AHEIGHT, c->r[12]);
    wr32(c->r[14] + act::MOTION_WORD, c->r[12]);
eF26:
    k9f_copy8(c, act::FACING);
    c->r[0] = act::DEPTH_BIAS;
    c->r[2] = rd16(c->r[13] + c->r[0]) + 1;
    wr16(c->r[14] + c->r[0], c->r[2]);
eF30:
    k9f_copy16(c, act::SCALE);
    c->r[0] = 182;
    wr16(c->r[14] + c->r[0], 64);
eF40:
    k9f_copy8(c, act::BIT);
eF44:
    k9f_copy8(c, act::SAVED_SIDE);
    wr32(c->r[14] + 8, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609FF50u));
eF50:
eF52:
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, img(m, 0x0609FF58u));
eF58:  // the effect of action 16 at the object's place
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
eF5E:
    wr32(c->r[4] + 4, c->r[2]);
eF62:
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
eF66:
    wr32(c->r[4] + 8, c->r[2]);
eF68:
    c->r[0] = act::DEPTH;
    c->r[2] = rd32(c->r[14] + c->r[0]);
eF6C:
    wr32(c->r[4] + 12, c->r[2]);
eF70:
    wr32(c->r[4] + 16, c->r[12]);
eF74:
    wr32(c->r[4] + 20, c->r[12]);
eF78:
    wr32(c->r[4] + 24, c->r[12]);
eF7A:
    wr32(c->r[4] + 28, c->r[12]);
eF80:
    wr32(c->r[4] + 32, c->r[12]);
    wr32(c->r[4] + 36, c->r[12]);
eF88:
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[4] + 52, 16);
    wr8(c->r[4] + 54, c->r[12]);
eFE6:
    wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
eFEC:
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
eFF4:
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    c->r[15] += 8;
    pop_saves(c, S29);
    GJUMP(c, img(m, vs::F_060790F4));
    return;
e008:
    c->r[15] += 8;
    pop_saves(c, S29);
    RTS(c);
}

// 060A0018: the shot burst. While frame 6 shows, every tick that is a multiple of 4 (the signed
// remainder: -1 is none) fires at the angle 384 + sine(phase) / 128 (mirrored for facing 1): sound 54
// and a new object with type 1, action 1, mode 10, 0x1860 in +160, placed as the single shot, flying at
// (+-20 x sine, -20 x cosine) by the kernel's division, the facing, +174, the scale x 1.25 and the
// contact bytes and attributes (no owner); each try, object or not, moves the phase +180 on by 32. At
// the animation's end, after a shot, the flight starter.
// Inner entries: 060A001C in the pushes (R14 and R13 pushed, R4 the fighter); 060A0024 the frame read;
// 060A0028 the frame test on R0; 060A0056 the rounding of a negative sine in R0; 060A006C the angle in
// R14 (the mirror when the facing R0 is set) and its sine; 060A0080 the cosine, 060A0084 its call's
// slot alone (R0 stored as both words); 060A0088..060A0090 the allocation; 060A009C the object's test
// and the sound (060A00A4 the sound alone); 060A00C4..060A00CC the last block set-ups; 060A00D4..
// 060A0200 the fields (060A012C the x speed's dividend in R4, 060A0138 the mirrored one, 060A0198 the
// other, 060A0140 and 060A019A their calls' slots alone: R0 = R4 taken as the quotient; 060A01A0 the y
// speed, 060A01A2 past the x speed's store with the divisor in R4, 060A01DE the scale); 060A0208 the phase;
// 060A021E, 060A0220 and 060A0222 the pops before the flight starter (R4 the fighter); 060A022E the return.
SH2_BODY(eng_060A0018, vs::F_060A0018, vs::F_060A001C, vs::F_060A0024, vs::F_060A0028, vs::F_060A0056,
         vs::F_060A006C, vs::F_060A0080, vs::F_060A0084, vs::F_060A0088, vs::F_060A008A, vs::F_060A008C,
         vs::F_060A0090, vs::F_060A009C, vs::F_060A00A4, vs::F_060A00C4, vs::F_060A00CA, vs::F_060A00CC,
         vs::F_060A00D4, vs::F_060A00DA, vs::F_060A00DC, vs::F_060A00E4, vs::F_060A00F2, vs::F_060A00FC,
         vs::F_060A0102, vs::F_060A0110, vs::F_060A0124, vs::F_060A012C, vs::F_060A0138, vs::F_060A0140,
         vs::F_060A0198, vs::F_060A019A, vs::F_060A01A0, vs::F_060A01A2, vs::F_060A01BC, vs::F_060A01CC,
         vs::F_060A01CE, vs::F_060A01DE, vs::F_060A01EA, vs::F_060A0200, vs::F_060A0208, vs::F_060A021E,
         vs::F_060A0220, vs::F_060A0222, vs::F_060A022E)
void eng_060A0018(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A001C) {
        push_saves(c, S30, 2);
        c->r[13] = c->r[4];
        goto e020;
    }
    if (entry == vs::F_060A0024) goto e024;
    if (entry == vs::F_060A0028) goto e028;
    if (entry == vs::F_060A0056) goto e056;
    if (entry == vs::F_060A006C) goto e06C;
    if (entry == vs::F_060A0080) goto e080;
    if (entry == vs::F_060A0084) goto e084;
    if (entry == vs::F_060A0088) goto e088;
    if (entry == vs::F_060A008A) goto e08A;
    if (entry == vs::F_060A008C) goto e08C;
    if (entry == vs::F_060A0090) goto e090;
    if (entry == vs::F_060A009C) goto e09C;
    if (entry == vs::F_060A00A4) goto e0A4;
    if (entry == vs::F_060A00C4) goto e0C4;
    if (entry == vs::F_060A00CA) goto e0CA;
    if (entry == vs::F_060A00CC) goto e0CC;
    if (entry == vs::F_060A00D4) goto e0D4;
    if (entry == vs::F_060A00DA) goto e0DA;
    if (entry == vs::F_060A00DC) goto e0DC;
    if (entry == vs::F_060A00E4) goto e0E4;
    if (entry == vs::F_060A00F2) goto e0F2;
    if (entry == vs::F_060A00FC) goto e0FC;
    if (entry == vs::F_060A0102) goto e102;
    if (entry == vs::F_060A0110) goto e110;
    if (entry == vs::F_060A0124) goto e124;
    if (entry == vs::F_060A012C) goto e12C;
    if (entry == vs::F_060A0138) goto e138;
    if (entry == vs::F_060A0140) {
        c->r[0] = c->r[4];
        goto e142;
    }
    if (entry == vs::F_060A0198) goto e198;
    if (entry == vs::F_060A019A) {
        c->r[0] = c->r[4];
        goto e19C;
    }
    if (entry == vs::F_060A01A0) goto e1A0;
    if (entry == vs::F_060A01A2) {
        c->r[1] = k9f_mull(c, (uint32_t)rds16(c->r[15]), 0xFFFFEC00u);
        c->r[0] = c->r[4];
        goto e1B4;
    }
    if (entry == vs::F_060A01BC) goto e1BC;
    if (entry == vs::F_060A01CC) goto e1CC;
    if (entry == vs::F_060A01CE) goto e1CE;
    if (entry == vs::F_060A01DE) goto e1DE;
    if (entry == vs::F_060A01EA) goto e1EA;
    if (entry == vs::F_060A0200) goto e200;
    if (entry == vs::F_060A0208) goto e208;
    if (entry == vs::F_060A021E) goto e21E;
    if (entry == vs::F_060A0220) {
        pop_saves(c, vs::SAVES_0606DF66);
        GJUMP(c, img(m, vs::F_0609FB5C));
        return;
    }
    if (entry == vs::F_060A0222) {
        pop_saves(c, vs::SAVES_0609C27E);
        GJUMP(c, img(m, vs::F_0609FB5C));
        return;
    }
    if (entry == vs::F_060A022E) goto e22E;
    push_saves(c, S30);
    c->r[13] = c->r[4];
e020:
    c->r[15] -= 8;
e024:
    c->r[0] = act::FRAME;
    c->r[0] = (uint32_t)rds8(c->r[13] + c->r[0]);
e028:
    if (c->r[0] != 6) goto e20C;
    c->r[0] = act::FRAME_TIMER;
    c->r[1] = (uint32_t)rds16(c->r[13] + c->r[0]);
    GREMAINDER(c, c->r[1], 4, img(m, 0x060A0038u));
    if (c->r[0] != 0) goto e20C;
    c->r[0] = act::MODE_TIMER;
    c->r[4] = rd16(c->r[13] + c->r[0]) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, 0x060A004Eu));
    if ((int32_t)c->r[0] >= 0) goto e05A;
e056:
    c->r[0] += 127;
e05A:
    c->r[14] = shar(c->r[0], 7) + 384;
    c->r[0] = act::FACING;
    c->r[0] = (uint32_t)rds8(c->r[13] + c->r[0]);
e06C:
    if (c->r[0] != 0) c->r[14] = 1024 - c->r[14];
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, 0x060A0080u));
e080:  // the sine word stored in the cosine call's slot
    c->r[4] = c->r[14];
    wr16(c->r[15] + 4, c->r[0]);
    GCALL(c, k0::F_06009772, img(m, 0x060A0086u));
    wr16(c->r[15], c->r[0]);
    goto e088;
e084:
    wr16(c->r[15] + 4, c->r[0]);
    wr16(c->r[15], c->r[0]);
e088:  // three records under the large-object handler
    c->r[3] = k0::F_060094F4;
e08A:
    c->r[4] = 320;
e08C:
    GCALL(c, c->r[3], img(m, 0x060A0090u));
e090:
    c->r[6] = c->r[0];
    c->r[5] = 528;
    c->r[4] = 176;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x060A009Cu));
e09C:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto e208;
e0A4:
    c->r[4] = 54;
    GCALL(c, k0::F_060082B4, img(m, 0x060A00AAu));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A00B4u));
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A00C4u));
e0C4:
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A00CAu));
e0CA:
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A00CCu));
e0CC:
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A00D4u));
e0D4:  // the fields
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::ACTION, 1);
e0DA:
    wr8(c->r[14] + act::MOTION, 10);
e0DC:
    wr16(c->r[14] + act::COLOUR, 0x1860);
e0E4:
    c->r[2] = k9f_side(c);
e0F2:
    c->r[0] = act::SCALE_X;
    c->r[3] = k9f_muls(c, (uint32_t)rds16(c->r[13] + c->r[0]), c->r[2]);
e0FC:
    c->r[3] = k9f_mull(c, c->r[3], 1280) << 2;
e102:
    c->r[0] = act::X;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]) - c->r[3]);
e110:
    c->r[0] = act::SCALE_Y;
    c->r[3] = k9f_mull(c, (uint32_t)rds16(c->r[13] + c->r[0]), 0x3800);
    c->r[0] = act::HEIGHT;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]) - c->r[3]);
e124:
    k9f_copy32(c, act::DEPTH);
e12C:  // the x speed: (sine x 5120, negated for facing 1) / 256
    c->r[4] = k9f_mull(c, (uint32_t)rds16(c->r[15] + 4), 1280) << 2;
    c->r[0] = act::FACING;
    if (rds8(c->r[13] + c->r[0]) == 0) goto e198;
e138:
    c->r[1] = 0u - c->r[4];
    c->r[4] = 256;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A0142u));
e142:
    wr32(c->r[14] + act::VX, c->r[0]);
    goto e1A0;
e198:
    c->r[1] = c->r[4];
    c->r[4] = 256;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A019Cu));
e19C:
    wr32(c->r[14] + act::VX, c->r[0]);
e1A0:  // the y speed: cosine x -5120 / 256
    c->r[1] = k9f_mull(c, (uint32_t)rds16(c->r[15]), 0xFFFFEC00u);
    c->r[0] = 256;
e1B4:
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A01BCu));
e1BC:
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    c->r[3] = 0;
e1CC:
    wr32(c->r[14] + act::VDEPTH, c->r[3]);
e1CE:
    wr32(c->r[14] + act::AX, c->r[3]);
    wr32(c->r[14] + act::AHEIGHT, c->r[3]);
    wr32(c->r[14] + act::MOTION_WORD, c->r[3]);
    k9f_copy8(c, act::FACING);
    k9f_copy16(c, act::DEPTH_BIAS);
e1DE:  // the scale x 320 / 256
    c->r[0] = act::SCALE;
    c->r[1] = k9f_mull(c, (uint32_t)rds16(c->r[13] + c->r[0]), 80) << 2;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060A01EAu));
e1EA:
    wr16(c->r[14] + act::SCALE, c->r[0]);
    k9f_copy8(c, act::BIT);
    k9f_copy8(c, act::SAVED_SIDE);
e200:
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A0208u));
e208:  // the phase, shot or not
    c->r[0] = act::MODE_TIMER;
    wr16(c->r[13] + c->r[0], rd16(c->r[13] + c->r[0]) + 32);
e20C:
    c->r[0] = act::ANIM_END;
    if (rds8(c->r[13] + c->r[0]) != 1) goto e22E;
    c->r[4] = c->r[13];
    c->r[15] += 8;
e21E:
    pop_saves(c, S30);
    GJUMP(c, img(m, vs::F_0609FB5C));
    return;
e22E:
    c->r[15] += 8;
    pop_saves(c, S30);
    RTS(c);
}

// 060A0234: the ground shot. At the animation's end standing; on frame 3 at tick 0 a new object with
// type 1, action 10, mode 35, 0x1880 in +160, placed 40.0 x the scale in front and 68.0 x the scale
// above, flying at the fighter's x speed, the facing, +174, the scale x 1.5 (the half toward zero),
// 960 in +176, +182 = 64, the contact bytes, the owner and the attributes; then sound 34 by a jump with
// the frame popped. Inner entries: 060A0244 the end test on R0; 060A024C and 060A0250 the pops before
// standing (R4 the fighter); 060A0270 and 060A0280 the frame and tick tests; 060A0292 the allocation
// (R0 the count), 060A0298 its call's slot alone (R0 copied into R6 and R14); 060A029C..060A02BC the
// block set-ups; 060A02C6..060A036C the fields (060A02CC the first store with R0 = 186, R2 = 1, R3 = 10, R2
// the side at 060A02F2, R3 the offset at 060A030C and 060A030E, R3 = 0 from 060A033E, R3 the scale at
// 060A035C); 060A0378 the attribute copy, 060A037A its slot alone; 060A037C the sound. Points TVS.BIN lists
// inside steps, at instructions not known, run their step again from its start (reads, compares and
// stores of the same values, no call before them): 060A0274, 060A0276 and 060A0278 the frame and tick
// tests from the frame's read; 060A035A, 060A0362, 060A0364 and 060A0372 the fields from their start.
SH2_BODY(eng_060A0234, vs::F_060A0234, vs::F_060A0244, vs::F_060A024C, vs::F_060A0250, vs::F_060A0270,
         vs::F_060A0280, vs::F_060A0292, vs::F_060A0298, vs::F_060A029C, vs::F_060A02A4, vs::F_060A02BC,
         vs::F_060A02C6, vs::F_060A02CC, vs::F_060A02D4, vs::F_060A02D8, vs::F_060A02DE, vs::F_060A02E4,
         vs::F_060A02F2, vs::F_060A030C, vs::F_060A030E, vs::F_060A031E, vs::F_060A032C, vs::F_060A033C,
         vs::F_060A033E, vs::F_060A0342, vs::F_060A0344, vs::F_060A0346, vs::F_060A0350, vs::F_060A035C,
         vs::F_060A036C, vs::F_060A0378, vs::F_060A037A, vs::F_060A037C, vs::F_060A0274, vs::F_060A0276,
         vs::F_060A0278, vs::F_060A035A, vs::F_060A0362, vs::F_060A0364, vs::F_060A0372)
void eng_060A0234(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A0274 || entry == vs::F_060A0276 || entry == vs::F_060A0278) goto e270;
    if (entry == vs::F_060A035A || entry == vs::F_060A0362 || entry == vs::F_060A0364 ||
        entry == vs::F_060A0372)
        goto e2C6;
    if (entry == vs::F_060A0244) goto e244;
    if (entry == vs::F_060A024C) goto e24C;
    if (entry == vs::F_060A0250) {
        pop_saves(c, vs::SAVES_0609C27E);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    if (entry == vs::F_060A0270) goto e270;
    if (entry == vs::F_060A0280) goto e280;
    if (entry == vs::F_060A0292) goto e292;
    if (entry == vs::F_060A0298) {
        c->r[6] = c->r[0];
        c->r[14] = c->r[0];
        goto e29C;
    }
    if (entry == vs::F_060A029C) goto e29C;
    if (entry == vs::F_060A02A4) goto e2A4;
    if (entry == vs::F_060A02BC) goto e2BC;
    if (entry == vs::F_060A02C6) goto e2C6;
    if (entry == vs::F_060A02CC) goto e2CC;
    if (entry == vs::F_060A02D4) goto e2D4;
    if (entry == vs::F_060A02D8) goto e2D8;
    if (entry == vs::F_060A02DE) goto e2DE;
    if (entry == vs::F_060A02E4) goto e2E4;
    if (entry == vs::F_060A02F2) goto e2F2;
    if (entry == vs::F_060A030C) goto e30C;
    if (entry == vs::F_060A030E) goto e30E;
    if (entry == vs::F_060A031E) goto e31E;
    if (entry == vs::F_060A032C) goto e32C;
    if (entry == vs::F_060A033C) goto e33C;
    if (entry == vs::F_060A033E) goto e33E;
    if (entry == vs::F_060A0342) goto e342;
    if (entry == vs::F_060A0344) goto e344;
    if (entry == vs::F_060A0346) goto e346;
    if (entry == vs::F_060A0350) goto e350;
    if (entry == vs::F_060A035C) goto e35C;
    if (entry == vs::F_060A036C) goto e36C;
    if (entry == vs::F_060A0378) goto e378;
    if (entry == vs::F_060A037A) {
        c->r[5] = c->r[14];
        goto e37C;
    }
    if (entry == vs::F_060A037C) goto e37C;
    push_saves(c, S31);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
    c->r[0] = (uint32_t)rds8(c->r[13] + c->r[0]);
e244:
    if (c->r[0] == 1) {
        c->r[4] = c->r[13];
    e24C:
        pop_saves(c, S31);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
e270:
    c->r[0] = act::FRAME;
    if (rds8(c->r[13] + c->r[0]) != 3) goto e384;
e280:
    c->r[0] = act::FRAME_TIMER;
    if (rds16(c->r[13] + c->r[0]) != 0) goto e384;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A0292u));
e292:
    c->r[5] = 528;
    c->r[4] = 176;
    c->r[7] = img(m, vs::F_0607C6E2);
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, img(m, 0x060A029Cu));
e29C:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto e384;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060A02A4u));
e2A4:
    c->r[4] = c->r[14] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060A02B0u));
    c->r[4] = c->r[14] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060A02BCu));
e2BC:
    c->r[4] = c->r[14] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060A02C0u));
    c->r[4] = c->r[14] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060A02C6u));
e2C6:  // the fields; the kind's store with the action's value loaded beside it
    c->r[0] = act::KIND;
    c->r[2] = 1;
    c->r[3] = 10;
e2CC:
    wr8(c->r[14] + c->r[0], c->r[2]);
e2D4:
    wr8(c->r[14] + act::ACTION, 10);
e2D8:
    wr8(c->r[14] + act::MOTION, 35);
e2DE:
    wr16(c->r[14] + act::COLOUR, 0x1880);
e2E4:
    c->r[2] = k9f_side(c);
e2F2:
    c->r[0] = act::SCALE;
    c->r[3] = k9f_muls(c, (uint32_t)rds16(c->r[13] + c->r[0]), c->r[2]);
e30C:
    c->r[3] = k9f_mull(c, c->r[3], 10240);
e30E:
    c->r[0] = act::X;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]) - c->r[3]);
e31E:
    c->r[0] = act::SCALE;
    c->r[3] = k9f_mull(c, (uint32_t)rds16(c->r[13] + c->r[0]), 17408);
    c->r[0] = act::HEIGHT;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]) - c->r[3]);
e32C:
    k9f_copy32(c, act::DEPTH);
e33C:
    k9f_copy32(c, act::VX);
e33E:
    c->r[3] = 0;
    wr32(c->r[14] + act::VHEIGHT, c->r[3]);
e342:
    wr32(c->r[14] + act::VDEPTH, c->r[3]);
e344:
    wr32(c->r[14] + act::AX, c->r[3]);
e346:
    wr32(c->r[14] + act::AHEIGHT, c->r[3]);
    wr32(c->r[14] + act::MOTION_WORD, c->r[3]);
    k9f_copy8(c, act::FACING);
    k9f_copy16(c, act::DEPTH_BIAS);
e350:  // the scale + the scale / 2 toward zero
    c->r[0] = act::SCALE;
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[2] = c->r[3] + ((int32_t)c->r[3] < 0 ? 1u : 0u);
e35C:
    c->r[2] = shar(c->r[2], 1) + c->r[3];
    wr16(c->r[14] + act::SCALE, c->r[2]);
e36C:
    wr16(c->r[14] + 176, 960);
    wr16(c->r[14] + 182, 64);
    k9f_copy8(c, act::BIT);
    k9f_copy8(c, act::SAVED_SIDE);
    wr32(c->r[14] + 8, c->r[13]);
e378:
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060A037Cu));
e37C:
    c->r[4] = 34;
    pop_saves(c, S31);
    GJUMP(c, k0::F_060082B4);
    return;
e384:
    pop_saves(c, S31);
    RTS(c);
}
