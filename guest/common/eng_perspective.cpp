// The perspective routines of the engine: offset x F / (depth + F), with F the focal halfword. For
// depths from -128 to 767 a member multiplies by the factor table's entry (t / 16384); for other
// depths it divides on the on-chip divider. Besides: the inverse (the depth of a size seen at a size),
// the 16.16 division and the divider's 32/32 and 64/32 forms.
#include "guest/common/eng.h"
#include "guest/common/eng_perspective.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_ops.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DVSR = 0xFFFFFF00u, DVDNT = 0xFFFFFF04u, DVDNTH = 0xFFFFFF10u, DVDNTL = 0xFFFFFF14u;

bool in_table(uint32_t d) {
    return (int32_t)d >= -128 && (int32_t)d <= 767;
}
uint32_t factor(const sh2_reloc *m, uint32_t d) {
    return (uint32_t)rds16(img(m, vs::PERSPECTIVE_TABLE) + 2 * d);
}
uint32_t focal(const sh2_reloc *m) {
    return (uint32_t)rds16(bss(m, vs::IMAGE_END));
}

}  // namespace

// 060D213C (canonical): R0 = (R4 x 65536) / R5, a 64/32 signed division; R2 = R4 >> 16 (arithmetic).
SH2_BODY(eng_060D213C, vs::F_060D213C)
void eng_060D213C(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    wr32(DVSR, c->r[5]);
    c->r[2] = (uint32_t)((int32_t)c->r[4] >> 16);
    wr32(DVDNTH, c->r[2]);
    wr32(DVDNTL, c->r[4] << 16);
    c->r[0] = rd32(DVDNTL);
    RTS(c);
}

// 060D2126 (canonical): R0 = R4 / R5 on the divider (32/32 signed).
SH2_BODY(eng_060D2126, vs::F_060D2126)
void eng_060D2126(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    wr32(DVSR, c->r[5]);
    wr32(DVDNT, c->r[4]);
    c->r[0] = rd32(DVDNTL);
    RTS(c);
}

// 060D2130 (canonical): R0 = (R6 : R4) / R5 on the divider (64/32 signed).
SH2_BODY(eng_060D2130, vs::F_060D2130)
void eng_060D2130(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    wr32(DVSR, c->r[5]);
    wr32(DVDNTH, c->r[6]);
    wr32(DVDNTL, c->r[4]);
    c->r[0] = rd32(DVDNTL);
    RTS(c);
}

// The six perspective members, by their canonical entry. `listed` is the form that keeps R1:
// F goes through R3 on the division paths (F x 65536 left there by the inverse), the range test leaves
// T (set for a depth of 768 or more), the table path leaves T = the depth's sign and R5 = 2d, and
// 060D2008's table path leaves 4v in R4. Otherwise F goes through R1 and the table path leaves R5 and T.
void eng_perspective(sh2_ctx *c, const sh2_reloc *m, eng_persp entry, bool listed) {
    const int fr = listed ? 3 : 1;
    const bool ranged = entry != eng_persp::divide_1616 && entry != eng_persp::inverse;
    if (ranged && in_table(c->r[5])) {
        const uint32_t t = factor(m, c->r[5]);
        if (listed) {
            c->t = c->r[5] >> 31;
            c->r[5] <<= 1;
        }
        if (entry == eng_persp::integer) {
            if (listed) c->r[4] <<= 2;
            sh2_dmuls_l(c, listed ? c->r[4] : c->r[4] << 2, t << 16);
            c->r[0] = c->mach;
        } else {
            sh2_dmuls_l(c, c->r[4], t << 2);
            if (entry == eng_persp::pixels) {
                c->r[0] = c->mach;
            } else if (entry == eng_persp::same_units) {
                c->r[4] = c->mach;
                c->r[0] = (c->mach << 16) | (c->macl >> 16);
            } else {
                c->r[0] = c->macl;
            }
        }
        RTS(c);
        return;
    }
    if (ranged && listed) c->t = (int32_t)c->r[5] >= 768;
    push(c, c->pr);
    c->r[fr] = focal(m);
    if (entry == eng_persp::pixels) {
        sh2_dmuls_l(c, c->r[fr], c->r[4]);
        c->r[5] += c->r[fr];
        c->r[6] = c->mach;
        c->r[4] = c->macl;
        GCALL(c, img(m, vs::F_060D2130), img(m, 0x060D208Au));
        c->r[0] >>= 16;
    } else {
        sh2_mul_l(c, c->r[fr], c->r[4]);
        c->r[4] = c->macl;
        if (entry != eng_persp::inverse) c->r[5] += c->r[fr];
        if (entry == eng_persp::integer) {
            GCALL(c, img(m, vs::F_060D213C), img(m, 0x060D203Cu));
            c->r[0] >>= 16;
        } else if (entry == eng_persp::same_units) {
            GCALL(c, img(m, vs::F_060D2126), img(m, 0x060D20C8u));
        } else if (entry == eng_persp::inverse) {
            GCALL(c, img(m, vs::F_060D213C), img(m, 0x060D204Cu));
            if (listed) {
                c->r[3] <<= 16;
                c->r[0] -= c->r[3];
            } else {
                c->r[0] -= focal(m) << 16;
            }
        } else {  // 060D20D0 goes on at 060D20F8, saving nothing first
            GCALL(c, img(m, vs::F_060D213C), img(m, 0x060D210Cu));
        }
    }
    c->pr = pop(c);
    RTS(c);
}

// 060D2008 (canonical): integer v (R4) at depth d (R5) to an integer. Table: the high word of
// (v << 2) x (t << 16); else the upper halfword of the 16.16 quotient F v / (d + F), zero-extended.
SH2_BODY(eng_060D2008, vs::F_060D2008)
void eng_060D2008(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_perspective(c, m, eng_persp::integer, false);
}

// 060D2054 (canonical): 16.16 v (R4) at depth d (R5) to an integer. Table: the high word of
// v x (t << 2); else the 64-bit F v over d + F, the quotient's upper halfword zero-extended.
SH2_BODY(eng_060D2054, vs::F_060D2054)
void eng_060D2054(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_perspective(c, m, eng_persp::pixels, false);
}

// 060D2092 (canonical): v (R4) at depth d (R5) in v's own units. Table: bits 16 to 47 of v x (t << 2),
// R4 = bits 32 to 63; else F v (32 bits) / (d + F).
SH2_BODY(eng_060D2092, vs::F_060D2092)
void eng_060D2092(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_perspective(c, m, eng_persp::same_units, false);
}

// 060D20D0 (canonical): integer v (R4) at depth d (R5) to 16.16. Table: the low word of v x (t << 2);
// else it goes on at 060D20F8, saving nothing first.
SH2_BODY(eng_060D20D0, vs::F_060D20D0)
void eng_060D20D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_perspective(c, m, eng_persp::to_1616, false);
}

// 060D20F8 (canonical): always the division of 060D20D0: F v / (d + F) by the 16.16 division.
SH2_BODY(eng_060D20F8, vs::F_060D20F8)
void eng_060D20F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_perspective(c, m, eng_persp::divide_1616, false);
}

// 060D2040 (canonical): the inverse: the depth, F v / k - F in 16.16, of a size v (R4) that is k (R5)
// on screen.
SH2_BODY(eng_060D2040, vs::F_060D2040)
void eng_060D2040(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_perspective(c, m, eng_persp::inverse, false);
}
