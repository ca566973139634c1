// ASCII text: the 8 x 8 font loaded into zfx1 VRAM, NUL-terminated strings drawn from it with one
// kind-3 object per character, and a routine that zeroes one word per character of such a string.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0600A3E0: R4 = load address (zfx1 VRAM). Remembers it and jumps to the file loader with the font's
// name; the loader returns to the caller with the bytes read in R0.
SH2_ENTRY void m_0krnl_0600A3E0(sh2_ctx *c) {
    wr32(k0::ASCII_FONT, c->r[4]);
    c->r[5] = c->r[4];
    c->r[4] = k0::ASCII_FONT_NAME;
    GJUMP(c, k0::F_06009124);
}

// 0600A40C: R4 = ASCII text record: a 16-bit 0 into the next word of the array at +12 for every
// byte of the string at +8 before its NUL.
SH2_ENTRY void m_0krnl_0600A40C(sh2_ctx *c) {
    c->r[5] = rd32(c->r[4] + 8);
    c->r[6] = rd32(c->r[4] + 12);
    c->r[1] = 0;
    for (;;) {
        c->r[0] = rds8(c->r[5]);
        c->r[5] += 1;
        c->t = c->r[0] == 0;
        if (c->t) break;
        wr16(c->r[6], c->r[1]);
        c->r[6] += 2;
    }
    RTS(c);
}

// 0600A422: R4 = ASCII text record {s16 x, s16 y, u16 priority, u16 colour, u32 string}. One kind-3
// glyph object (8 x 8) in the frame; character c other than the space is glyph c - 32 of the font:
// +36 = (font & 0x7FFFF) + 32 x ((c + 0xFFE0) & 0xFFFF). R10 = the font pointer, R11 = the kind-3
// draw, R12 = the string, R13 = 0x7FFFF, R14 = 0xFFE0.
SH2_ENTRY void m_0krnl_0600A422(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600A422);
    c->r[15] -= 60;
    c->r[14] = c->r[4];
    c->r[12] = rd32(c->r[14] + 8);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06005CB2, 0x0600A436u);
    c->r[10] = k0::ASCII_FONT;
    c->r[11] = k0::F_06010E68;
    c->r[13] = 0x7FFFFu;
    wr16(c->r[15] + 12, rd16(c->r[14] + 0));
    wr16(c->r[15] + 14, rd16(c->r[14] + 2));
    wr16(c->r[15] + 26, 0x0108);
    wr16(c->r[15] + 28, rd16(c->r[14] + 4));
    wr16(c->r[15] + 34, rd16(c->r[14] + 6));
    c->r[14] = 0xFFE0u;
    for (;;) {
        c->r[0] = rd8(c->r[12]);
        c->r[12] += 1;
        if (c->r[0] == 0) break;
        if (c->r[0] != 32) {
            wr32(c->r[15] + 36, (rd32(c->r[10]) & c->r[13]) + 32 * ((c->r[0] + c->r[14]) & 0xFFFFu));
            c->r[4] = c->r[15];
            GCALL(c, c->r[11], 0x0600A47Cu);
        }
        wr16(c->r[15] + 12, rd16(c->r[15] + 12) + 8);
    }
    c->r[15] += 60;
    pop_saves(c, k0::SAVES_0600A422);
    RTS(c);
}
