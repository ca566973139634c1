// String measures (first-line length, width and height of 16-bit-code text, length of an 8-bit
// string) and a number as a field of 16-bit digit codes. The measures leave R4 just past the code or
// byte that ended their scan.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0600A19A: R0 = the codes before the first one with bit 15 set.
SH2_ENTRY void m_0krnl_0600A19A(sh2_ctx *c) {
    c->r[0] = 0;
    for (;;) {
        c->r[1] = rds16(c->r[4]);
        c->r[4] += 2;
        c->t = (int32_t)c->r[1] < 0;
        if (c->t) break;
        c->r[0] += 1;
    }
    RTS(c);
}

// 0600A1AA: R0 = 8 x the longest line (R6 = the longest, compared as s16; R5 counts a line).
SH2_ENTRY void m_0krnl_0600A1AA(sh2_ctx *c) {
    c->r[6] = 0;
    for (;;) {
        c->r[5] = 0;
        for (;;) {
            c->r[1] = rds16(c->r[4]);
            c->r[4] += 2;
            if ((int32_t)c->r[1] < 0) break;
            c->r[5] += 1;
        }
        if ((int32_t)sx16(c->r[6]) < (int32_t)sx16(c->r[5])) c->r[6] = c->r[5];
        c->t = c->r[1] == 0xFFFFFFFFu;
        if (c->t) break;
    }
    c->r[0] = c->r[6] << 3;
    RTS(c);
}

// 0600A1D4: R0 = 16 x the lines: every negative code up to and including the first 0xFFFF.
SH2_ENTRY void m_0krnl_0600A1D4(sh2_ctx *c) {
    c->r[0] = 0;
    for (;;) {
        c->r[1] = rds16(c->r[4]);
        c->r[4] += 2;
        if ((int32_t)c->r[1] >= 0) continue;
        c->r[0] += 1;
        c->t = c->r[1] == 0xFFFFFFFFu;
        if (c->t) break;
    }
    c->r[0] <<= 4;
    RTS(c);
}

// 0600A49C: R0 = the bytes before the NUL.
SH2_ENTRY void m_0krnl_0600A49C(sh2_ctx *c) {
    c->r[0] = 0;
    for (;;) {
        c->r[1] = rds8(c->r[4]);
        c->r[4] += 1;
        c->t = c->r[1] == 0;
        if (c->t) break;
        c->r[0] += 1;
    }
    RTS(c);
}

// 0600A1EE: R4 = number, R5 = buffer, R6 = field width (s16, negative = left-aligned). The digit
// routine fills |R6| words (digits, 0xFFFF where none); each becomes a code: 0xFFFF the blank 0, a
// digit d the code d + 48. R0 = the digits. Frame: the buffer at R15 + 0, the digit count at R15 + 4.
SH2_ENTRY void m_0krnl_0600A1EE(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600A1EE);
    c->r[15] -= 8;
    wr32(c->r[15], c->r[5]);
    c->r[14] = c->r[6];
    GCALL(c, k0::F_060099FA, 0x0600A1FCu);
    wr16(c->r[15] + 4, c->r[0]);
    c->r[14] = sx16(c->r[14]);
    if ((int32_t)c->r[14] < 0) c->r[14] = 0u - c->r[14];
    c->r[13] = rd32(c->r[15]);
    for (c->r[2] = 0; c->r[2] < c->r[14]; ++c->r[2]) {
        c->r[1] = rd16(c->r[13]);
        wr16(c->r[13], c->r[1] == 0xFFFFu ? 0 : c->r[1] + 48);
        c->r[13] += 2;
    }
    c->r[0] = rds16(c->r[15] + 4);
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_0600A1EE);
    RTS(c);
}
