// Pictures, colours and the font loaded from the disc into VRAM and the kernel's tables.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06007128: R4 = file name, R5 = words per row, R6 = rows. The file goes to low work RAM 0x00240000;
// then each of the R6 rows of 512 16-bit words from zfx2 VRAM 0x25E00000 takes the next R5 words of
// the file and 0 for the rest.
SH2_ENTRY void m_0krnl_06007128(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06007128);
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[5] = k0::BITMAP_STAGING;
    GCALL(c, k0::F_06009124, 0x06007138u);
    c->r[1] = k0::BITMAP_STAGING;
    c->r[2] = k0::ZFX2_VRAM;
    for (c->r[14] = 0; (int32_t)c->r[14] < (int32_t)c->r[12]; ++c->r[14]) {
        for (c->r[3] = 0; c->r[3] < 512; ++c->r[3]) {
            if ((int32_t)c->r[3] < (int32_t)c->r[13]) {
                wr16(c->r[2], rd16(c->r[1]));
                c->r[1] += 2;
            } else {
                wr16(c->r[2], 0);
            }
            c->r[2] += 2;
        }
    }
    pop_saves(c, k0::SAVES_06007128);
    RTS(c);
}

// 060071D4: R4 = a colour table; queues its 4,096 bytes to zfx2 colour RAM in transfer list A.
SH2_ENTRY void m_0krnl_060071D4(sh2_ctx *c) {
    c->r[5] = c->r[4];
    c->r[4] = k0::ZFX2_CRAM;
    c->r[6] = 4096;
    GJUMP(c, k0::F_06009570);
}

// 0600A048: R4 = load address of the text font file: glyph-table pointer = R4 + u32 +0, palette pointer
// = R4 + u32 +4, and the palette's 32 colours into the base colour table.
SH2_ENTRY void m_0krnl_0600A048(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600A048);
    c->r[14] = c->r[4];
    c->r[5] = c->r[4];
    c->r[4] = k0::NAME_FONT;
    GCALL(c, k0::F_06009124, 0x0600A056u);
    wr32(k0::GLYPH_TABLE_PTR, c->r[14] + rd32(c->r[14]));
    c->r[1] = c->r[14] + rd32(c->r[14] + 4);
    wr32(k0::FONT_PALETTE_PTR, c->r[1]);
    for (c->r[2] = 0; c->r[2] < 32; ++c->r[2])
        wr16(k0::FONT_COLOURS + 2 * c->r[2], rd16(c->r[1] + 2 * c->r[2]));
    pop_saves(c, k0::SAVES_0600A048);
    RTS(c);
}

// 06005AA0: R4 = stage (its low byte, signed) -> title number n from the stage-title bytes; the title
// images file goes to low work RAM 0x00200000 and image n (3,584 bytes from 0x00200000 + (n - 1) x
// 3,584) to zfx1 VRAM 0x25C1B800 through the halfword copy.
SH2_ENTRY void m_0krnl_06005AA0(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06005AA0);
    c->r[14] = rd8(k0::TITLE_INDEX + sx8(c->r[4]));
    c->r[4] = k0::NAME_TITLE_IMAGES;
    c->r[5] = k0::TITLE_IMAGES;
    GCALL(c, k0::F_06009124, 0x06005AB2u);
    c->r[4] = k0::TITLE_PICTURE;
    c->r[5] = k0::TITLE_IMAGES + (c->r[14] - 1) * k0::TITLE_PICTURE_SIZE;
    c->r[6] = k0::TITLE_PICTURE_SIZE / 2;
    GCALL(c, k0::F_06009908, 0x06005AC4u);
    pop_saves(c, k0::SAVES_06005AA0);
    RTS(c);
}
