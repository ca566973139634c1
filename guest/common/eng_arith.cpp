// Arithmetic leaves at the image end: the shift by a register count and the two forms of the signed
// 64-bit product (its middle longword, a 16.16 product, and its upper longword).
#include "guest/common/eng.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_ops.h"
#include "runtime/sh2_unit.h"

// 060D1F88 (canonical): R0 = R4 << (R5 & 31), by shifts of 1, 2, 4, 8 and 16 for bits 0 to 4 of R5;
// R4 ends equal to R0, R5 shifted right by 4 and T = bit 4 of the count.
SH2_BODY(eng_060D1F88, vs::F_060D1F88)
void eng_060D1F88(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    c->r[4] <<= c->r[5] & 31u;
    c->t = (c->r[5] >> 4) & 1u;
    c->r[5] >>= 4;
    c->r[0] = c->r[4];
    RTS(c);
}

// 060D2110 (canonical): R0 = bits 47..16 of the signed product R4 x R5, R4 = its upper longword;
// MACH:MACL hold the product.
SH2_BODY(eng_060D2110, vs::F_060D2110)
void eng_060D2110(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    sh2_dmuls_l(c, c->r[4], c->r[5]);
    c->r[4] = c->mach;
    c->r[0] = (c->mach << 16) | (c->macl >> 16);
    RTS(c);
}

// 060D211A (canonical): R0 = the upper longword of the signed product R4 x R5; MACH:MACL hold it.
SH2_BODY(eng_060D211A, vs::F_060D211A)
void eng_060D211A(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    sh2_dmuls_l(c, c->r[4], c->r[5]);
    c->r[0] = c->mach;
    RTS(c);
}
