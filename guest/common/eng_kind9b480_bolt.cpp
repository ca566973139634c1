// Fighter kind 9B480's bolt special move, one motion-mode routine run by the kind's motion step with
// R4 = the fighter. At the animation's end the fighter retires (state 2, action 0, mode 1). Otherwise:
// on frame 1 a lift of 1.0; on frames 1 to 24 two jagged bolts, each on one chance in 16, from a point
// 96.0 x sy / 256 above the fighter down to it; on frames 3 to 24, every fourth run, sound 23 and three
// sparks; on frames 25 to 27 the screen effects (the flag bit, the colour ramps, sounds 38 and 34, the
// child objects and sparks of frame 25, the scattered objects of frame 27); every run that does not end
// keeps a point above the fighter in the camera's list (while it has room) and counts itself in long +156.
// Working registers: R14 the fighter, R12 = 1, R11 = 0, R9 the random routine, R10 the absolute value;
// R8 the line drawer and R13 the line request during the bolts, then R8 the sound request and R13 the
// spawn request. The local word at R15 holds the spark's offset, then the sine of frame 25.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_0609BFE2(sh2_ctx *c);  // PR and R8 to R14 popped, return (leaf.cpp)

namespace {

const sh2_saves &S = vs::SAVES_0606E3B4;  // R14 .. R8, PR, MACL; then the local long

uint32_t k9b480_bolt_mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

// The bolt's line request (R13) from step `from` on: the start 96.0 x sy / 256 above the fighter, the
// end at the fighter, word +26 = 8.
void k9b480_bolt_line(sh2_ctx *c, int from) {
    const uint32_t a = c->r[14], q = c->r[13];
    switch (from) {
    case 0:
        c->r[0] = act::X;
        wr32(q + 0, rd32(a + c->r[0]));
        [[fallthrough]];
    case 1:
        c->macl = k9b480_bolt_mul16(rd16(a + act::SCALE_Y), 0x6000u);
        wr32(q + 4, rd32(a + act::HEIGHT) - c->macl);
        [[fallthrough]];
    case 2: wr32(q + 8, rd32(a + act::DEPTH)); [[fallthrough]];
    case 3: wr32(q + 12, rd32(a + act::X)); [[fallthrough]];
    case 4: wr32(q + 16, rd32(a + act::HEIGHT)); [[fallthrough]];
    case 5: wr32(q + 20, rd32(a + act::DEPTH)); [[fallthrough]];
    default: wr16(q + 26, 8);
    }
}

// The spark request (R13) from step `from` on: the offset in the local word across the facing, the
// drop d in R2 below the fighter, the speed limits, the look.
void k9b480_bolt_spark(sh2_ctx *c, int from) {
    const uint32_t a = c->r[14], q = c->r[13];
    switch (from) {
    case 0:
        c->r[3] = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
        c->r[3] *= (uint32_t)rds16(c->r[15]);
        c->macl = c->r[3] * (uint32_t)rds16(a + act::SCALE_X);
        wr32(q + 4, rd32(a + act::X) - (c->macl << 8));
        [[fallthrough]];
    case 1:
        c->macl = k9b480_bolt_mul16(rd16(a + act::SCALE_Y), c->r[2]);
        wr32(q + 8, rd32(a + act::HEIGHT) - (c->macl << 8));
        [[fallthrough]];
    case 2: wr32(q + 12, rd32(a + act::DEPTH)); [[fallthrough]];
    case 3:
        c->r[3] = 0x0000C000u;
        wr32(q + 16, c->r[3]);
        wr32(q + 20, c->r[3]);
        wr32(q + 24, c->r[3]);
        [[fallthrough]];
    case 4:
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 52, 66);
        wr8(q + 54, c->r[11]);
        [[fallthrough]];
    default:
        wr16(q + 50, 6208);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    }
}

// Frame 25's child object (R12) from step `from` on: 56.0 x sy / 256 above the fighter, still.
void k9b480_bolt_child(sh2_ctx *c, int from) {
    const uint32_t a = c->r[14], o = c->r[12];
    switch (from) {
    case 0: wr16(o + obj::LIFE, 32); [[fallthrough]];
    case 1: wr8(o + act::KIND, c->r[11]); [[fallthrough]];
    case 2: wr8(o + act::MOTION, 28); [[fallthrough]];
    case 3: wr8(o + obj::BOX_PATTERN, 5); [[fallthrough]];
    case 4: wr16(o + act::COLOUR, 6288); [[fallthrough]];
    case 5:
        wr32(o + act::X, rd32(a + act::X));
        c->macl = k9b480_bolt_mul16(rd16(a + act::SCALE_Y), 0x3800u);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::AHEIGHT, c->r[11]);
        wr32(o + act::AX, c->r[11]);
        wr32(o + act::VDEPTH, c->r[11]);
        [[fallthrough]];
    case 6: wr32(o + act::VHEIGHT, c->r[11]); [[fallthrough]];
    case 7: wr32(o + act::VX, c->r[11]); [[fallthrough]];
    case 8: wr32(o + act::MOTION_WORD, 128); [[fallthrough]];
    case 9: wr8(o + act::FACING, rd8(a + act::FACING)); [[fallthrough]];
    default: wr16(o + act::SCALE, rd16(a + act::SCALE));
    }
}

// Frame 25's spark request (R13) from step `from` on: the sine in the local word, the cosine in R0.
void k9b480_bolt_burst(sh2_ctx *c, int from) {
    const uint32_t a = c->r[14], q = c->r[13];
    switch (from) {
    case 0: wr32(q + 16, (uint32_t)rds16(c->r[15]) << 7); [[fallthrough]];
    case 1:
        c->r[3] = (uint32_t)(int32_t)(int16_t)c->r[0] << 4;
        wr32(q + 20, c->r[3] * (uint32_t)-8);
        [[fallthrough]];
    case 2: wr32(q + 24, c->r[11]); [[fallthrough]];
    case 3: wr32(q + 36, c->r[11]); [[fallthrough]];
    case 4: wr32(q + 32, c->r[11]); [[fallthrough]];
    case 5: wr32(q + 28, c->r[11]); [[fallthrough]];
    case 6: wr16(q + 40, 32); [[fallthrough]];
    case 7: wr16(q + 42, rd16(a + act::SCALE) * 2u); [[fallthrough]];
    case 8: wr8(q + 52, 11); [[fallthrough]];
    case 9: wr8(q + 54, 22); [[fallthrough]];
    case 10: wr16(q + 50, 6288); [[fallthrough]];
    default: wr8(q + 55, c->r[11]); wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    }
}

// Frame 27's scattered object (R13) past its position, from step `from` on.
void k9b480_bolt_scatter(sh2_ctx *c, int from) {
    const uint32_t a = c->r[14], q = c->r[13];
    switch (from) {
    case 0:
        wr32(q + 16, c->r[11]);
        wr32(q + 20, c->r[11]);
        wr32(q + 24, c->r[11]);
        wr32(q + 28, c->r[11]);
        [[fallthrough]];
    case 1: wr32(q + 32, 0x00000400u); [[fallthrough]];
    case 2:
        wr32(q + 36, c->r[11]);
        wr16(q + 40, 64);
        wr8(q + 52, 17);
        [[fallthrough]];
    default:
        wr8(q + 54, 2);
        wr16(q + 50, 6288);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, c->r[11]);
    }
}

}  // namespace

// Inner entries, by step: 0609BA2C the end test (0609BA44 and 0609BA48 its two byte stores with R11 and
// R12); 0609BA6A the frame-1 test (0609BA70 with R2 the frame, 0609BA7A the lift, long [R14 + R0] += R3);
// 0609BA9C..0609BAF0 the first bolt (0609BA9C R4 = 15, 0609BAA0 R4 &= R0 and the test, 0609BAA8 ..
// 0609BACE the request, 0609BAD8 the colour's remainder, 0609BADC its delay slot with R0 = 6, 0609BAF0
// the colour stored and the second line only); 0609BAFE..0609BB5C the second bolt likewise (0609BB44 the
// colour's draw, 0609BB50 R0 = 6, 0609BB5C the colour and the second line); 0609BB64 the sparks
// (0609BB6E R4 >= R3, 0609BB74 the upper bound and the counter, 0609BB90 its test, 0609BB9E the offset's
// draw, 0609BBA0 past it, 0609BBA8 and 0609BBAA R4 = R0 with and without the absolute value, 0609BBAC the
// offset stored, 0609BBB4 the drop, 0609BC04..0609BC3C the request, 0609BC50 the second spawner through
// R2, 0609BC52 the third only); 0609BC5E the frame-25 test with R0 = 87, 0609BC68 the tick 40 test,
// 0609BC78 the flag bit (R3 the flags, R2 their value), 0609BCC2 the allocation with R0 the count,
// 0609BCCE the found test of R12, 0609BCD8 and 0609BCDC the set-up from its second and third call,
// 0609BD20..0609BDB4 the child's fields, 0609BDBC the even test (R3 the remainder, R0 = 84), 0609BDD0
// the spark, 0609BDFA the cosine's delay slot, 0609BDFC..0609BE54 its request; 0609BE58 the frame 26
// and 27 tests, 0609BE62 the tick test of frame 26 (R0 = t), 0609BE68 its sound, 0609BE78 the camera's
// address; 0609BE80 frame 27 (R0 = t), 0609BE86 and 0609BE88 the flag bit cleared (R3 the flags, R2 the
// mask), 0609BE90 the tick 0 test, 0609BE94 its sound, 0609BE98 the ramp back, 0609BEB2 its second call
// (R11 = 0), 0609BEBA and 0609BEBC the remainder by 4, 0609BEC8..0609BF78 the scattered object
// (0609BF1A and 0609BF48 past the draws, 0609BF36 y from R0, 0609BF56 z past the absolute value);
// 0609BF7E the camera point (R4 the camera), 0609BF84..0609BF88 the edge tests (R3 the camera, R1 the
// left edge, R2 x at 0609BF86), 0609BF94..0609BFC8 the point (R1 = 4n, R0 = n from 0609BF98, R2 the
// value stored from 0609BFA6), 0609BFCE..0609BFDC the counter (R0 = 156, R2 the count); 0609BFDE the
// local dropped, 0609BFE0 and 0609BFE2 the pops, 0609BFF2 R14 popped into the next routine.
SH2_BODY(eng_0609BA12, vs::F_0609BA12, vs::F_0609BA2C, vs::F_0609BA44, vs::F_0609BA48, vs::F_0609BA6A,
         vs::F_0609BA70, vs::F_0609BA7A, vs::F_0609BA9C, vs::F_0609BAA0, vs::F_0609BAA8, vs::F_0609BAB8,
         vs::F_0609BABC, vs::F_0609BAC6, vs::F_0609BACE, vs::F_0609BAD8, vs::F_0609BADC, vs::F_0609BAF0,
         vs::F_0609BAFE, vs::F_0609BB00, vs::F_0609BB04, vs::F_0609BB0A, vs::F_0609BB20, vs::F_0609BB28,
         vs::F_0609BB2A, vs::F_0609BB34, vs::F_0609BB3A, vs::F_0609BB40, vs::F_0609BB44, vs::F_0609BB4E,
         vs::F_0609BB50, vs::F_0609BB5A, vs::F_0609BB5C, vs::F_0609BB64, vs::F_0609BB6E, vs::F_0609BB74,
         vs::F_0609BB90, vs::F_0609BB9E, vs::F_0609BBA0, vs::F_0609BBA8, vs::F_0609BBAA, vs::F_0609BBAC,
         vs::F_0609BBB4, vs::F_0609BC04, vs::F_0609BC10, vs::F_0609BC14, vs::F_0609BC18, vs::F_0609BC32,
         vs::F_0609BC3C, vs::F_0609BC50, vs::F_0609BC52, vs::F_0609BC5E, vs::F_0609BC68, vs::F_0609BC78,
         vs::F_0609BCC2, vs::F_0609BCCE, vs::F_0609BCD8, vs::F_0609BCDC, vs::F_0609BD20, vs::F_0609BD22,
         vs::F_0609BD26, vs::F_0609BD2A, vs::F_0609BD2C, vs::F_0609BD9A, vs::F_0609BD9C, vs::F_0609BDA4,
         vs::F_0609BDAA, vs::F_0609BDB4, vs::F_0609BDBC, vs::F_0609BDD0, vs::F_0609BDFA, vs::F_0609BDFC,
         vs::F_0609BE14, vs::F_0609BE22, vs::F_0609BE2C, vs::F_0609BE30, vs::F_0609BE34, vs::F_0609BE36,
         vs::F_0609BE38, vs::F_0609BE40, vs::F_0609BE46, vs::F_0609BE50, vs::F_0609BE54, vs::F_0609BE58,
         vs::F_0609BE62, vs::F_0609BE68, vs::F_0609BE78, vs::F_0609BE80, vs::F_0609BE86, vs::F_0609BE88,
         vs::F_0609BE90, vs::F_0609BE94, vs::F_0609BE98, vs::F_0609BEB2, vs::F_0609BEBA, vs::F_0609BEBC,
         vs::F_0609BEC4, vs::F_0609BEC8, vs::F_0609BF18, vs::F_0609BF1A, vs::F_0609BF32, vs::F_0609BF36,
         vs::F_0609BF46, vs::F_0609BF48, vs::F_0609BF54, vs::F_0609BF56, vs::F_0609BF5C, vs::F_0609BF62,
         vs::F_0609BF64, vs::F_0609BF68, vs::F_0609BF74, vs::F_0609BF78, vs::F_0609BF7E, vs::F_0609BF84,
         vs::F_0609BF86, vs::F_0609BF88, vs::F_0609BF94, vs::F_0609BF98, vs::F_0609BFA0, vs::F_0609BFA4,
         vs::F_0609BFA6, vs::F_0609BFA8, vs::F_0609BFAA, vs::F_0609BFAC, vs::F_0609BFB2, vs::F_0609BFC8,
         vs::F_0609BFCE, vs::F_0609BFD4, vs::F_0609BFDC, vs::F_0609BFDE, vs::F_0609BFE0, vs::F_0609BFF2)
void eng_0609BA12(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int step = 0;
    // The selector is compared unmapped.
    if (entry == vs::F_0609BA2C) goto eA2C;
    if (entry == vs::F_0609BA44) goto eA44;
    if (entry == vs::F_0609BA48) goto eA48;
    if (entry == vs::F_0609BA6A) goto eA6A;
    if (entry == vs::F_0609BA70) goto eA70;
    if (entry == vs::F_0609BA7A) goto eA7A;
    if (entry == vs::F_0609BA9C) goto eA9C;
    if (entry == vs::F_0609BAA0) goto eAA0;
    if (entry == vs::F_0609BAA8) {
        step = 0;
        goto eAA8;
    }
    if (entry == vs::F_0609BAB8) {
        step = 1;
        goto eAA8;
    }
    if (entry == vs::F_0609BABC) {
        step = 2;
        goto eAA8;
    }
    if (entry == vs::F_0609BAC6) {
        step = 3;
        goto eAA8;
    }
    if (entry == vs::F_0609BACE) {
        step = 5;
        goto eAA8;
    }
    if (entry == vs::F_0609BAD8) goto eAD8;
    if (entry == vs::F_0609BADC) goto eADC;
    if (entry == vs::F_0609BAF0) goto eAF0;
    if (entry == vs::F_0609BAFE) goto eAFE;
    if (entry == vs::F_0609BB00) goto eB00;
    if (entry == vs::F_0609BB04) goto eB04;
    if (entry == vs::F_0609BB0A) {
        step = 0;
        goto eB0A;
    }
    if (entry == vs::F_0609BB20) {
        step = 1;
        goto eB0A;
    }
    if (entry == vs::F_0609BB28) {
        step = 2;
        goto eB0A;
    }
    if (entry == vs::F_0609BB2A) {
        step = 3;
        goto eB0A;
    }
    if (entry == vs::F_0609BB34) {
        step = 4;
        goto eB0A;
    }
    if (entry == vs::F_0609BB3A) {
        step = 5;
        goto eB0A;
    }
    if (entry == vs::F_0609BB40) {
        step = 6;
        goto eB0A;
    }
    if (entry == vs::F_0609BB44) goto eB44;
    if (entry == vs::F_0609BB4E) goto eB4E;
    if (entry == vs::F_0609BB50) goto eB50;
    if (entry == vs::F_0609BB5A) goto eB5A;
    if (entry == vs::F_0609BB5C) goto eB5C;
    if (entry == vs::F_0609BB64) goto eB64;
    if (entry == vs::F_0609BB6E) goto eB6E;
    if (entry == vs::F_0609BB74) goto eB74;
    if (entry == vs::F_0609BB90) goto eB90;
    if (entry == vs::F_0609BB9E) goto eB9E;
    if (entry == vs::F_0609BBA0) goto eBA2;
    if (entry == vs::F_0609BBA8) goto eBA8;
    if (entry == vs::F_0609BBAA) {
        c->r[4] = c->r[0];
        goto eBAC;
    }
    if (entry == vs::F_0609BBAC) goto eBAC;
    if (entry == vs::F_0609BBB4) goto eBB4;
    if (entry == vs::F_0609BC04) {
        step = 0;
        goto eC04;
    }
    if (entry == vs::F_0609BC10) {
        step = 1;
        goto eC04;
    }
    if (entry == vs::F_0609BC14) {
        step = 2;
        goto eC04;
    }
    if (entry == vs::F_0609BC18) {
        step = 3;
        goto eC04;
    }
    if (entry == vs::F_0609BC32) {
        step = 4;
        goto eC04;
    }
    if (entry == vs::F_0609BC3C) {
        step = 5;
        goto eC04;
    }
    if (entry == vs::F_0609BC50) goto eC50;
    if (entry == vs::F_0609BC52) {
        c->r[4] = c->r[13];
        goto eC56;
    }
    if (entry == vs::F_0609BC5E) goto eC5E;
    if (entry == vs::F_0609BC68) goto eC68;
    if (entry == vs::F_0609BC78) goto eC78;
    if (entry == vs::F_0609BCC2) goto eCC2;
    if (entry == vs::F_0609BCCE) goto eCCE;
    if (entry == vs::F_0609BCD8) goto eCD8;
    if (entry == vs::F_0609BCDC) goto eCDC;
    if (entry == vs::F_0609BD20) {
        step = 1;
        goto eCFA;
    }
    if (entry == vs::F_0609BD22) {
        step = 2;
        goto eCFA;
    }
    if (entry == vs::F_0609BD26) {
        step = 3;
        goto eCFA;
    }
    if (entry == vs::F_0609BD2A) {
        step = 4;
        goto eCFA;
    }
    if (entry == vs::F_0609BD2C) {
        step = 5;
        goto eCFA;
    }
    if (entry == vs::F_0609BD9A) {
        step = 6;
        goto eCFA;
    }
    if (entry == vs::F_0609BD9C) {
        step = 7;
        goto eCFA;
    }
    if (entry == vs::F_0609BDA4) {
        step = 8;
        goto eCFA;
    }
    if (entry == vs::F_0609BDAA) {
        step = 9;
        goto eCFA;
    }
    if (entry == vs::F_0609BDB4) {
        step = 10;
        goto eCFA;
    }
    if (entry == vs::F_0609BDBC) goto eDBC;
    if (entry == vs::F_0609BDD0) goto eDD0;
    if (entry == vs::F_0609BDFA) {
        c->r[4] = c->r[12];
        step = 0;
        goto eDFC;
    }
    if (entry == vs::F_0609BDFC) {
        step = 0;
        goto eDFC;
    }
    if (entry == vs::F_0609BE14) {
        step = 1;
        goto eDFC;
    }
    if (entry == vs::F_0609BE22) {
        step = 2;
        goto eDFC;
    }
    if (entry == vs::F_0609BE2C) {
        step = 3;
        goto eDFC;
    }
    if (entry == vs::F_0609BE30) {
        step = 4;
        goto eDFC;
    }
    if (entry == vs::F_0609BE34) {
        step = 5;
        goto eDFC;
    }
    if (entry == vs::F_0609BE36) {
        step = 6;
        goto eDFC;
    }
    if (entry == vs::F_0609BE38) {
        step = 7;
        goto eDFC;
    }
    if (entry == vs::F_0609BE40) {
        step = 8;
        goto eDFC;
    }
    if (entry == vs::F_0609BE46) {
        step = 9;
        goto eDFC;
    }
    if (entry == vs::F_0609BE50) {
        step = 10;
        goto eDFC;
    }
    if (entry == vs::F_0609BE54) {
        step = 11;
        goto eDFC;
    }
    if (entry == vs::F_0609BE58) goto eE58;
    if (entry == vs::F_0609BE62) goto eE62;
    if (entry == vs::F_0609BE68) goto eE68;
    if (entry == vs::F_0609BE78) goto eE78;
    if (entry == vs::F_0609BE80) goto eE80;
    if (entry == vs::F_0609BE86) goto eE86;
    if (entry == vs::F_0609BE88) goto eE88;
    if (entry == vs::F_0609BE90) goto eE90;
    if (entry == vs::F_0609BE94) goto eE94;
    if (entry == vs::F_0609BE98) goto eE98;
    if (entry == vs::F_0609BEB2) goto eEB2;
    if (entry == vs::F_0609BEBA) goto eEBA;
    if (entry == vs::F_0609BEBC) goto eEBC;
    if (entry == vs::F_0609BEC4) goto eEC4;
    if (entry == vs::F_0609BEC8) goto eEC8;
    if (entry == vs::F_0609BF18) goto eF18;
    if (entry == vs::F_0609BF1A) goto eF1C;
    if (entry == vs::F_0609BF32) goto eF32;
    if (entry == vs::F_0609BF36) goto eF36;
    if (entry == vs::F_0609BF46) goto eF46;
    if (entry == vs::F_0609BF48) goto eF4A;
    if (entry == vs::F_0609BF54) goto eF54;
    if (entry == vs::F_0609BF56) {
        c->r[4] = c->r[0];
        goto eF58;
    }
    if (entry == vs::F_0609BF5C) goto eF5C;
    if (entry == vs::F_0609BF62) {
        step = 0;
        goto eF62;
    }
    if (entry == vs::F_0609BF64) {
        step = 1;
        goto eF62;
    }
    if (entry == vs::F_0609BF68) {
        step = 2;
        goto eF62;
    }
    if (entry == vs::F_0609BF74) {
        step = 3;
        goto eF62;
    }
    if (entry == vs::F_0609BF78) goto eF78;
    if (entry == vs::F_0609BF7E) goto eF7E;
    if (entry == vs::F_0609BF84) goto eF84;
    if (entry == vs::F_0609BF86) goto eF86;
    if (entry == vs::F_0609BF88) goto eF88;
    if (entry == vs::F_0609BF94) goto eF94;
    if (entry == vs::F_0609BF98) goto eF98;
    if (entry == vs::F_0609BFA0) goto eFA0;
    if (entry == vs::F_0609BFA4) goto eFA4;
    if (entry == vs::F_0609BFA6) goto eFA6;
    if (entry == vs::F_0609BFA8) goto eFA8;
    if (entry == vs::F_0609BFAA) goto eFAC;
    if (entry == vs::F_0609BFAC) goto eFAC;
    if (entry == vs::F_0609BFB2) goto eFB2;
    if (entry == vs::F_0609BFC8) goto eFC8;
    if (entry == vs::F_0609BFCE) goto eFCE;
    if (entry == vs::F_0609BFD4) goto eFD4;
    if (entry == vs::F_0609BFDC) goto eFDC;
    if (entry == vs::F_0609BFDE) goto eFDE;
    if (entry == vs::F_0609BFE0) goto eFE0;
    if (entry == vs::F_0609BFF2) {
        c->r[14] = pop(c);
        GJUMP(c, img(m, vs::F_0609BFF4));
    }
    c->r[0] = act::ANIM_END;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
eA2C:  // the end test
    c->r[11] = 0;
    c->r[0] = (uint32_t)rds8(c->r[14] + act::ANIM_END);
    if (c->r[0] != 1) goto eA6A;
    wr16(c->r[14] + tsk::STATE, 2);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0609BA3Cu));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0609BA44u));
eA44:
    c->r[0] = act::ACTION;
    wr8(c->r[14] + c->r[0], c->r[11]);
eA48:
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], c->r[12]);
    goto eFDE;
eA6A:  // the lift of frame 1
    c->r[0] = act::FRAME;
    c->r[2] = rd8(c->r[14] + c->r[0]);
eA70:
    if (c->r[2] != 1) goto eA80;
    wr8(c->r[14] + act::BOX_MASK, c->r[11]);
    c->r[0] = act::HEIGHT;
    c->r[3] = 0xFFFF0000u;
eA7A:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[3]);
eA80:  // the bolts of frames 1 to 24
    c->r[9] = k0::F_06012336;
    c->r[10] = k0::F_0601BBBC;
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] - 1u >= 24u) goto eB64;
    c->r[8] = img(m, vs::F_06070ABA);
    c->r[13] = bss(m, vs::LINE_REQUEST);
    GCALL(c, c->r[9], img(m, 0x0609BA9Cu));
eA9C:
    c->r[4] = 15;
eAA0:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[10], img(m, 0x0609BAA6u));
    if (c->r[0] != 0) goto eAFE;
eAA8:
    k9b480_bolt_line(c, step);
    GCALL(c, c->r[9], img(m, 0x0609BAD8u));
eAD8:
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609BAE0u));
    goto eAE0;
eADC:  // the remainder's delay slot
    c->r[0] = 6;
eAE0:
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], img(m, 0x0609BAEAu));
    c->r[0] += 81;
    c->r[4] = c->r[13];
    wr16(c->r[13] + 24, c->r[0]);
    GCALL(c, c->r[8], img(m, 0x0609BAF2u));
    goto eAF2;
eAF0:  // the first line's delay slot: the colour, then the second line only
    wr16(c->r[13] + 24, c->r[0]);
eAF2:
    c->r[4] = c->r[13];
    GCALL(c, c->r[8], img(m, 0x0609BAFEu));
eAFE:  // the second bolt
    GCALL(c, c->r[9], img(m, 0x0609BB00u));
eB00:
    c->r[4] = 15;
eB04:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[10], img(m, 0x0609BB08u));
    if (c->r[0] != 0) goto eB64;
    step = 0;
eB0A:
    k9b480_bolt_line(c, step);
eB44:
    GCALL(c, c->r[9], img(m, 0x0609BB4Eu));
eB4E:
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609BB52u));
    goto eB52;
eB50:  // the remainder's delay slot
    c->r[0] = 6;
eB52:
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], img(m, 0x0609BB5Au));
eB5A:
    c->r[0] += 81;
    c->r[4] = c->r[13];
    wr16(c->r[13] + 24, c->r[0]);
    GCALL(c, c->r[8], img(m, 0x0609BB5Eu));
    goto eB5E;
eB5C:  // the first line's delay slot: the colour, then the second line only
    wr16(c->r[13] + 24, c->r[0]);
eB5E:
    c->r[4] = c->r[13];
    GCALL(c, c->r[8], img(m, 0x0609BB64u));
eB64:  // the sparks: frames 3 to 24, every fourth run
    c->r[8] = k0::F_060082B4;
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = act::FRAME;
    c->r[4] = rd8(c->r[14] + c->r[0]);
    c->r[3] = 3;
eB6E:
    if (c->r[4] < c->r[3]) goto eC5C;
eB74:
    if (c->r[4] > 24u) goto eC5C;
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609BB90u));
eB90:
    if (c->r[0] != 0) goto eC5C;
    c->r[4] = 23;
    GCALL(c, c->r[8], img(m, 0x0609BB9Eu));
eB9E:
    GCALL(c, c->r[9], img(m, 0x0609BBA2u));
eBA2:
    c->r[0] &= 63u;
eBA8:
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], img(m, 0x0609BBACu));
eBAC:
    c->r[0] -= 32;
    wr16(c->r[15], c->r[0]);
eBB4:
    GCALL(c, c->r[9], img(m, 0x0609BBBAu));
    c->r[1] = c->r[0];
    c->r[0] = 96;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609BBC4u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], img(m, 0x0609BC00u));
    c->r[2] = c->r[0];
    step = 0;
eC04:
    k9b480_bolt_spark(c, step);
    c->r[2] = img(m, vs::F_0607989C);
    c->r[4] = c->r[13];
    GCALL(c, c->r[2], img(m, 0x0609BC4Au));
eC50:
    c->r[4] = c->r[13];
    GCALL(c, c->r[2], img(m, 0x0609BC56u));
eC56:
    c->r[4] = c->r[13];
    GCALL(c, c->r[2], img(m, 0x0609BC5Cu));
eC5C:
    c->r[0] = act::FRAME;
eC5E:  // frames 25 to 27
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] != 25) goto eE58;
    c->r[0] = act::FRAME_TIMER;
eC68:
    c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if (c->r[0] != 40) goto eC80;
    c->r[3] = k0::FLAGS_DD80;
    c->r[2] = rd32(c->r[3]);
eC78:
    c->r[2] |= c->r[12];
    wr32(c->r[3], c->r[2]);
eC80:
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0) goto eCB0;
    c->r[4] = 38;
    GCALL(c, c->r[8], img(m, 0x0609BC8Eu));
    wr16(k0::ZFX2_OFFSET_ENABLE, 99);
    c->r[12] = 200;
    c->r[4] = c->r[5] = c->r[6] = c->r[12];
    GCALL(c, img(m, vs::F_06064084), img(m, 0x0609BCA0u));
    c->r[4] = c->r[11];
    c->r[5] = 120;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, img(m, vs::F_060640BA), img(m, 0x0609BCB0u));
eCB0:  // the child on every 16th tick
    c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 16;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609BCB8u));
    if (c->r[0] != 0) goto eDB8;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609BCC2u));
eCC2:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, 0x0609BCCCu));
    c->r[12] = c->r[0];
eCCE:
    if (c->r[12] == 0) goto eDB8;
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609BCD8u));
eCD8:
    c->r[4] = c->r[12] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609BCDCu));
eCDC:
    c->r[4] = c->r[12] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609BCE6u));
    c->r[4] = c->r[12] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609BCF0u));
    c->r[4] = c->r[12] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609BCFAu));
    step = 0;
eCFA:
    k9b480_bolt_child(c, step);
eDB8:  // the spark on every even tick
    c->r[3] = k0::F_0601B7A4;
    c->r[0] = act::FRAME_TIMER;
eDBC:
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 2;
    GCALL(c, c->r[3], img(m, 0x0609BDC6u));
    if (c->r[0] != 0) goto eE58;
eDD0:
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
    c->macl = k9b480_bolt_mul16(rd16(c->r[14] + act::SCALE_Y), 0x3800u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    GCALL(c, c->r[9], img(m, 0x0609BDE4u));
    c->r[4] = c->r[0] & 1023u;
    GCALL(c, c->r[10], img(m, 0x0609BDECu));
    c->r[12] = c->r[0];
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009764, img(m, 0x0609BDF4u));
    wr16(c->r[15], c->r[0]);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009772, img(m, 0x0609BDFCu));
    step = 0;
eDFC:
    k9b480_bolt_burst(c, step);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x0609BE58u));
eE58:  // frames 26 and 27
    c->r[0] = act::FRAME;
    c->r[3] = rd8(c->r[14] + c->r[0]);
    c->r[0] = act::FRAME_TIMER;
    c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if (c->r[3] == 27) goto eE80;
    if (c->r[3] != 26) goto eE78;
eE62:
    if (c->r[0] != 0) goto eE78;
eE68:
    c->r[4] = 38;
    GCALL(c, c->r[8], img(m, 0x0609BE78u));
eE78:
    c->r[4] = bss(m, vs::CAMERA);
    goto eF7E;
eE80:  // frame 27
    if (c->r[0] != 120) goto eE90;
    c->r[3] = k0::FLAGS_DD80;
eE86:
    c->r[2] = (uint32_t)-2;
eE88:
    wr32(c->r[3], rd32(c->r[3]) & c->r[2]);
eE90:
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0) goto eEBA;
eE94:
    c->r[4] = 34;
    GCALL(c, c->r[8], img(m, 0x0609BE98u));
eE98:
    wr16(k0::ZFX2_OFFSET_ENABLE, 99);
    c->r[4] = c->r[5] = c->r[6] = c->r[11];
    GCALL(c, img(m, vs::F_06064084), img(m, 0x0609BEB2u));
eEB2:
    c->r[4] = c->r[11];
    c->r[5] = 180;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, img(m, vs::F_060640BA), img(m, 0x0609BEBAu));
eEBA:  // the scattered object on every fourth tick
    c->r[0] = act::FRAME_TIMER;
eEBC:
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609BEC4u));
eEC4:
    if (c->r[0] != 0) goto eE78;
eEC8:
    wr16(c->r[13] + 42, 32);
    GCALL(c, c->r[9], img(m, 0x0609BED4u));
    c->r[4] = c->r[0] & 0x01FFFFFFu;
    GCALL(c, c->r[10], img(m, 0x0609BEDEu));
    c->r[0] += rd32(c->r[14] + act::X);
    c->r[0] += 0xFF000000u;
    wr32(c->r[13] + 4, c->r[0]);
eF18:
    GCALL(c, c->r[9], img(m, 0x0609BF1Cu));
eF1C:
    c->r[1] = c->r[0];
    c->r[0] = 0x01800000u;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609BF2Au));
eF32:
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], img(m, 0x0609BF34u));
    c->r[0] = 0xFFC00000u - c->r[0];
eF36:
    wr32(c->r[13] + 8, c->r[0]);
eF46:
    GCALL(c, c->r[9], img(m, 0x0609BF4Au));
eF4A:
    c->r[0] &= 0x01FFFFFFu;
eF54:
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], img(m, 0x0609BF58u));
eF58:
    c->r[0] += 0xFF600000u;
eF5C:
    wr32(c->r[13] + 12, c->r[0]);
    step = 0;
eF62:
    k9b480_bolt_scatter(c, step);
eF78:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0609BF7Cu));
    c->r[4] = bss(m, vs::CAMERA);
eF7E:  // the camera point, strictly inside the view
    c->r[3] = c->r[4];
    c->r[1] = rd32(c->r[3] + cam::EDGE_L);
eF84:
    c->r[2] = rd32(c->r[14] + act::X);
eF86:
    if ((int32_t)c->r[1] >= (int32_t)c->r[2]) goto eFCE;
eF88:
    c->r[1] = rd32(c->r[3] + cam::EDGE_R);
    if ((int32_t)c->r[2] >= (int32_t)c->r[1]) goto eFCE;
eF94:
    c->r[0] = rd8(c->r[4] + cam::COUNT);
    // The point lists hold 32 points: a full list takes no more.
    if (c->r[0] >= 32) goto eFCE;
    c->r[1] = c->r[0] << 2;
eF98:
    wr32(c->r[3] + cam::POINT_X + c->r[1], rd32(c->r[14] + act::X));
eFA0:
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE) << 16;
eFA4:
    c->r[2] = rd32(c->r[14] + act::HEIGHT) - c->r[2];
eFA6:
    wr32(c->r[3] + cam::POINT_H + c->r[1], c->r[2]);
eFA8:
    c->r[2] = rd32(c->r[14] + act::DEPTH);
eFAC:
    wr32(c->r[3] + cam::POINT_Z + c->r[1], c->r[2]);
eFB2:
    c->r[0] += 1;
eFC8:
    wr8(c->r[3] + cam::COUNT, c->r[0]);
eFCE:  // the run counted
    c->r[0] = act::MOTION_WORD;
    c->r[2] = rd32(c->r[14] + c->r[0]);
eFD4:
    c->r[2] += 1;
eFDC:
    wr32(c->r[14] + c->r[0], c->r[2]);
eFDE:
    c->r[15] += 4;
eFE0:
    c->macl = pop(c);
    vs_0609BFE2(c);
}
