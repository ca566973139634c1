// The perspective routines of the engine: offset x F / (depth + F), with F the focal halfword. For
// depths from -128 to 767 a member multiplies by the factor table's entry (t / 16384); for other
// depths it divides on the on-chip divider. Besides: the inverse (the depth of a size seen at a size),
// the 16.16 division and the divider's 32/32 and 64/32 forms.
#include "guest/common/eng.h"
#include "runtime/sh2_ops.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DVSR = 0xFFFFFF00u, DVDNT = 0xFFFFFF04u, DVDNTH = 0xFFFFFF10u, DVDNTL = 0xFFFFFF14u;

bool in_table(uint32_t d) {
    return (int32_t)d >= -128 && (int32_t)d <= 767;
}
uint32_t factor(const sh2_reloc *m, uint32_t d) {
    return (uint32_t)rds16(img(m, eng::PERSPECTIVE_TABLE) + 2 * d);
}
uint32_t focal(const sh2_reloc *m) {
    return (uint32_t)rds16(bss(m, eng::PERSPECTIVE_FOCAL));
}

}  // namespace

// 060D213C (canonical): R0 = (R4 x 65536) / R5, a 64/32 signed division; R2 = R4 >> 16 (arithmetic).
SH2_BODY(eng_060D213C, eng::F_060D213C)
void eng_060D213C(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    wr32(DVSR, c->r[5]);
    c->r[2] = (uint32_t)((int32_t)c->r[4] >> 16);
    wr32(DVDNTH, c->r[2]);
    wr32(DVDNTL, c->r[4] << 16);
    c->r[0] = rd32(DVDNTL);
    RTS(c);
}

// 060D2126 (canonical): R0 = R4 / R5 on the divider (32/32 signed).
SH2_BODY(eng_060D2126, eng::F_060D2126)
void eng_060D2126(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    wr32(DVSR, c->r[5]);
    wr32(DVDNT, c->r[4]);
    c->r[0] = rd32(DVDNTL);
    RTS(c);
}

// 060D2130 (canonical): R0 = (R6 : R4) / R5 on the divider (64/32 signed).
SH2_BODY(eng_060D2130, eng::F_060D2130)
void eng_060D2130(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    wr32(DVSR, c->r[5]);
    wr32(DVDNTH, c->r[6]);
    wr32(DVDNTL, c->r[4]);
    c->r[0] = rd32(DVDNTL);
    RTS(c);
}

// 060D2008 (canonical): integer v (R4) at depth d (R5) to an integer. Table: the high word of
// (v << 2) x (t << 16); else the upper halfword of the 16.16 quotient F v / (d + F), zero-extended.
SH2_BODY(eng_060D2008, eng::F_060D2008)
void eng_060D2008(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (in_table(c->r[5])) {
        sh2_dmuls_l(c, c->r[4] << 2, factor(m, c->r[5]) << 16);
        c->r[0] = c->mach;
        RTS(c);
        return;
    }
    push(c, c->pr);
    c->r[1] = focal(m);
    sh2_mul_l(c, c->r[1], c->r[4]);
    c->r[4] = c->macl;
    c->r[5] += c->r[1];
    GCALL(c, img(m, eng::F_060D213C), img(m, 0x060D203Cu));
    c->r[0] >>= 16;
    c->pr = pop(c);
    RTS(c);
}

// 060D2054 (canonical): 16.16 v (R4) at depth d (R5) to an integer. Table: the high word of
// v x (t << 2); else the 64-bit F v over d + F, the quotient's upper halfword zero-extended.
SH2_BODY(eng_060D2054, eng::F_060D2054)
void eng_060D2054(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (in_table(c->r[5])) {
        sh2_dmuls_l(c, c->r[4], factor(m, c->r[5]) << 2);
        c->r[0] = c->mach;
        RTS(c);
        return;
    }
    push(c, c->pr);
    c->r[1] = focal(m);
    sh2_dmuls_l(c, c->r[1], c->r[4]);
    c->r[5] += c->r[1];
    c->r[6] = c->mach;
    c->r[4] = c->macl;
    GCALL(c, img(m, eng::F_060D2130), img(m, 0x060D208Au));
    c->r[0] >>= 16;
    c->pr = pop(c);
    RTS(c);
}

// 060D2092 (canonical): v (R4) at depth d (R5) in v's own units. Table: bits 16 to 47 of v x (t << 2),
// R4 = bits 32 to 63; else F v (32 bits) / (d + F).
SH2_BODY(eng_060D2092, eng::F_060D2092)
void eng_060D2092(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (in_table(c->r[5])) {
        sh2_dmuls_l(c, c->r[4], factor(m, c->r[5]) << 2);
        c->r[4] = c->mach;
        c->r[0] = (c->mach << 16) | (c->macl >> 16);
        RTS(c);
        return;
    }
    push(c, c->pr);
    c->r[1] = focal(m);
    sh2_mul_l(c, c->r[1], c->r[4]);
    c->r[4] = c->macl;
    c->r[5] += c->r[1];
    GCALL(c, img(m, eng::F_060D2126), img(m, 0x060D20C8u));
    c->pr = pop(c);
    RTS(c);
}

namespace {

// 060D20F8: integer v (R4) at depth d (R5) to 16.16: F v / (d + F) by the 16.16 division.
void divide_1616(sh2_ctx *c, const sh2_reloc *m) {
    push(c, c->pr);
    c->r[1] = focal(m);
    sh2_mul_l(c, c->r[1], c->r[4]);
    c->r[4] = c->macl;
    c->r[5] += c->r[1];
    GCALL(c, img(m, eng::F_060D213C), img(m, 0x060D210Cu));
    c->pr = pop(c);
    RTS(c);
}

}  // namespace

// 060D20D0 (canonical): integer v (R4) at depth d (R5) to 16.16. Table: the low word of v x (t << 2);
// else it goes on at 060D20F8, saving nothing first.
SH2_BODY(eng_060D20D0, eng::F_060D20D0)
void eng_060D20D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (!in_table(c->r[5])) return divide_1616(c, m);
    sh2_dmuls_l(c, c->r[4], factor(m, c->r[5]) << 2);
    c->r[0] = c->macl;
    RTS(c);
}

// 060D20F8 (canonical): always the division of 060D20D0.
SH2_BODY(eng_060D20F8, eng::F_060D20F8)
void eng_060D20F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    divide_1616(c, m);
}

// 060D2040 (canonical): the inverse: the depth, F v / k - F in 16.16, of a size v (R4) that is k (R5)
// on screen.
SH2_BODY(eng_060D2040, eng::F_060D2040)
void eng_060D2040(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push(c, c->pr);
    c->r[1] = focal(m);
    sh2_mul_l(c, c->r[1], c->r[4]);
    c->r[4] = c->macl;
    GCALL(c, img(m, eng::F_060D213C), img(m, 0x060D204Cu));
    c->r[0] -= focal(m) << 16;
    c->pr = pop(c);
    RTS(c);
}
