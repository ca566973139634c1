// Sine, cosine, the direction angle of a vector, and a number to digit codes.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06009764: R0 = sine entry (R4 & 1023), sign-extended. R1 = the table, R3 = 1023, T = 0.
SH2_ENTRY void m_0krnl_06009764(sh2_ctx *c) {
    c->r[1] = k0::SINE;
    c->r[3] = 1023;
    c->r[0] = rds16(c->r[1] + 2 * (c->r[4] & c->r[3]));
    c->t = 0;
    RTS(c);
}

// 06009772: R0 = sine entry ((R4 + 256) & 1023). R1 = the table, R2 = 1023, R3 = 256, T = 0; R4 kept.
SH2_ENTRY void m_0krnl_06009772(sh2_ctx *c) {
    c->r[1] = k0::SINE;
    c->r[2] = 1023;
    c->r[3] = 256;
    c->r[0] = rds16(c->r[1] + 2 * ((c->r[4] + c->r[3]) & c->r[2]));
    c->t = 0;
    RTS(c);
}

// 06009784: R4 = x, R5 = y (low 16 bits, signed); R0 = the angle clockwise from -y, 1024 per turn,
// not masked (1024 can come back). Off the axes and diagonals the ratio smaller x 256 / larger goes
// through the run-time signed division and indexes the arctangent table of kernel data.
// R14 = x, R13 = y and R12 = (|y| < |x|) carry the state over the division.
SH2_ENTRY void m_0krnl_06009784(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06009784);
    c->r[14] = sx16(c->r[4]);
    c->r[13] = sx16(c->r[5]);
    {
        int32_t x = (int32_t)c->r[14], y = (int32_t)c->r[13];
        int32_t a = x < 0 ? -x : x, b = y < 0 ? -y : y;
        if (x == 0) {
            c->r[0] = y > 0 ? 512 : 0;
            goto out;
        }
        if (y == 0) {
            c->r[0] = x > 0 ? 256 : 768;
            goto out;
        }
        if (a == b) {
            c->r[0] = x > 0 ? (y < 0 ? 128 : 384) : (y > 0 ? 640 : 896);
            goto out;
        }
        c->r[12] = b < a;
        c->r[1] = (uint32_t)(b < a ? b : a) << 8;
        c->r[0] = (uint32_t)(b < a ? a : b);
    }
    GCALL(c, k0::F_0601B6A0, 0x060097D2u);
    {
        int32_t x = (int32_t)c->r[14], y = (int32_t)c->r[13];
        int32_t t = (int32_t)rd16(k0::ATAN + 2 * c->r[0]);
        bool flat = c->r[12] != 0;  // |y| < |x|
        int32_t v;
        if (x > 0 && y < 0)
            v = flat ? 0x4000 - t : t;
        else if (x > 0)
            v = flat ? 0x4000 + t : 0x8000 - t;
        else if (y > 0)
            v = flat ? 0xC000 - t : 0x8000 + t;
        else
            v = flat ? 0xC000 + t : 0x10000 - t;
        c->r[0] = shar((uint32_t)v, 6);
    }
out:
    pop_saves(c, k0::SAVES_06009784);
    RTS(c);
}

// 060099FA: R4 = number, R5 = buffer, R6 = field width (s16). Writes |R6| u16 words: the decimal
// digits (0-9) right-aligned behind 0xFFFF fillers for R6 >= 0, left-aligned before them for R6 < 0;
// at least one digit, and only the |R6| lowest ones. R0 = the digits written (0 when R6 = 0).
SH2_ENTRY void m_0krnl_060099FA(sh2_ctx *c) {
    int32_t w = (int16_t)(uint16_t)c->r[6];
    uint32_t width = (uint32_t)(w < 0 ? -w : w);
    uint32_t digits = 1;
    for (uint32_t v = c->r[4]; v >= 10; v /= 10) ++digits;
    if (digits > width) digits = width;
    uint32_t fill = width - digits;
    uint32_t first = w < 0 ? c->r[5] : c->r[5] + 2 * fill;  // first digit position
    uint32_t v = c->r[4];
    for (uint32_t k = digits; k-- > 0; v /= 10) wr16(first + 2 * k, v % 10);
    uint32_t filler = w < 0 ? c->r[5] + 2 * digits : c->r[5];
    for (uint32_t k = 0; k < fill; ++k) wr16(filler + 2 * k, 0xFFFF);
    c->r[0] = digits;
    RTS(c);
}
