// The message window's drawing: glyph loads into the 64-byte VRAM slots upward from zfx1 0x18000, the
// dialogue page with its end-of-page marker and portrait, the menu, and the caption's revealed codes.
// Every character is drawn from the window's kind-3 template record at +68.
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t GLYPHS = 0x00018000u;  // zfx1 VRAM: the first glyph slot
constexpr uint32_t REC_A = 8, REC_B = 68, PORTRAIT = 132, PORTRAIT_STEP = 134, LAST_LINE = 140, CURSOR = 141;
constexpr uint32_t REVEALED = 148, BUFFER = 156;

}  // namespace

// 06060C5C: glyph R5 of the window's glyph table into slot R4 (16-bit) through the draw record R6;
// continues in the kernel's glyph routine.
SH2_ENTRY void ending_06060C5C(sh2_ctx *c) {
    wr16(c->r[6] + 6, 5);
    wr32(c->r[6] + 40, rd32(ending::GLYPH_TABLE));
    wr16(c->r[6] + 8, c->r[5]);
    wr32(c->r[6] + 36, GLYPHS + 64 * (c->r[4] & 0xFFFFu));
    c->r[4] = c->r[6];
    GJUMP(c, k0::F_06010690);
}

// 06060C84: the two cells of the end-of-page marker (glyphs 14 and 15) into slot R4 and the next,
// through the draw record R5. R14 = the slot, R13 = the record.
SH2_ENTRY void ending_06060C84(sh2_ctx *c) {
    push_saves(c, ending::SAVES_06060C84);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[5] = 14;
    c->r[6] = c->r[13];
    GCALL(c, ending::F_06060C5C, 0x06060C98u);
    c->r[4] = c->r[14] + 1;
    c->r[5] = 15;
    c->r[6] = c->r[13];
    GCALL(c, ending::F_06060C5C, 0x06060CA6u);
    pop_saves(c, ending::SAVES_06060C84);
    RTS(c);
}

namespace {

enum page_from { PAGE_TOP, PAGE_CODES, PAGE_PORTRAIT };

// The dialogue page. R14 = the record, R13 = the code index, R12 = x, R11 = y.
void page(sh2_ctx *c, page_from from) {
    if (from == PAGE_CODES) goto codes;
    if (from == PAGE_PORTRAIT) goto portrait;
    push_saves(c, ending::SAVES_06060CC0);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 32;
    c->r[11] = 112;
codes:
    while ((int32_t)c->r[13] < (int32_t)rds16(c->r[14] + REVEALED)) {
        c->r[1] = rds16(c->r[14] + BUFFER + 2 * c->r[13]);
        c->r[13] += 1;
        if (c->r[1] == 0xFFFFFFFFu) {
            c->r[12] = 32;
            c->r[11] += 16;
            continue;
        }
        wr16(c->r[14] + REC_B + 12, c->r[12]);
        wr16(c->r[14] + REC_B + 14, c->r[11]);
        wr32(c->r[14] + REC_B + 36, GLYPHS + 64 * (c->r[13] - 1));
        c->r[12] += 8;
        c->r[4] = c->r[14] + REC_B;
        GCALL(c, k0::F_06010E68, 0x06060D3Eu);
    }
    if (rd16(c->r[14] + 2) == 2) {
        // The end-of-page marker one line lower, its two cells alternating every 32 frames.
        wr16(c->r[14] + REC_B + 12, 156);
        wr16(c->r[14] + REC_B + 14, c->r[11] + 16);
        c->r[1] = rd16(c->r[14] + REVEALED) + ((rd32(k0::FRAME_COUNT) & 0x20u) ? 1 : 0);
        wr32(c->r[14] + REC_B + 36, GLYPHS + 64 * c->r[1]);
        c->r[4] = c->r[14] + REC_B;
        GCALL(c, k0::F_06010E68, 0x06060DA4u);
    }
portrait:
    if ((int32_t)rds16(c->r[14] + PORTRAIT) >= 0) {
        c->r[3] = 0x0602A47Cu;
        c->r[5] = 0x430;
        c->r[6] = 15;
        GCALL(c, ending::F_06060000, 0x06060DB6u);
        c->r[1] = 256 - rd16(c->r[14] + PORTRAIT_STEP);
        wr16(c->r[14] + REC_A + 16, c->r[1]);
        wr16(c->r[14] + REC_A + 18, c->r[1]);
        c->r[4] = c->r[14] + REC_A;
        GCALL(c, k0::F_0600F0A8, 0x06060DCAu);
    }
    pop_saves(c, ending::SAVES_06060CC0);
    RTS(c);
}

enum menu_from { MENU_TOP, MENU_LINES, MENU_NEXT };

// The menu. R14 = the record, R13 = the line, R12 = the buffer index, R11 = x, R10 = y, R9 = the first
// row's y, R8 = the row spacing.
void menu(sh2_ctx *c, menu_from from) {
    if (from == MENU_LINES) goto lines;
    if (from == MENU_NEXT) goto next_line;
    push_saves(c, ending::SAVES_06060DE0);
    c->r[14] = c->r[4];
lines:
    wr32(c->r[14] + REC_B + 36, GLYPHS);
    wr16(c->r[14] + REC_B + 24, 10);
    wr16(c->r[14] + REC_B + 2, 1);
    switch (rds8(c->r[14] + LAST_LINE)) {
    case 2: c->r[9] = 96, c->r[8] = 48; break;
    case 3: c->r[9] = 64, c->r[8] = 40; break;
    case 4: c->r[9] = 64, c->r[8] = 32; break;
    default: c->r[9] = 96, c->r[8] = 80; break;
    }
    c->r[13] = 0;
    c->r[12] = 0;
    while ((int32_t)c->r[13] <= (int32_t)rds8(c->r[14] + LAST_LINE)) {
        c->r[11] = 48;
        c->r[10] = c->r[9] + c->r[8] * c->r[13];
        {
            const bool under = c->r[13] == rds8(c->r[14] + CURSOR);
            wr16(c->r[14] + REC_B + 16, under ? 0x120 : 0x100);
            wr16(c->r[14] + REC_B + 18, under ? 0x120 : 0x100);
            wr16(c->r[14] + REC_B + 34, under ? 0 : 16);
        }
        for (;;) {
            c->r[1] = rds16(c->r[14] + BUFFER + 2 * c->r[12]);
            c->r[12] += 1;
            if (c->r[1] == 0) break;
            if ((int32_t)c->r[1] < 0) {
                c->r[11] = 48;
                c->r[10] += 16;
                continue;
            }
            wr16(c->r[14] + REC_B + 12, c->r[11]);
            wr16(c->r[14] + REC_B + 14, c->r[10]);
            wr32(c->r[14] + REC_B + 36, GLYPHS + 64 * (c->r[12] - 1));
            c->r[11] += 8;
            c->r[4] = c->r[14] + REC_B;
            GCALL(c, k0::F_06010E68, 0x06060E90u);
        }
    next_line:
        c->r[13] += 1;
    }
    pop_saves(c, ending::SAVES_06060DE0);
    RTS(c);
}

}  // namespace

SH2_ENTRY void ending_06060CC0(sh2_ctx *c) {
    page(c, PAGE_TOP);
}
SH2_ENTRY void ending_06060CFE(sh2_ctx *c) {
    page(c, PAGE_CODES);
}  // the code loop
SH2_ENTRY void ending_06060DA8(sh2_ctx *c) {
    page(c, PAGE_PORTRAIT);
}  // the portrait
SH2_ENTRY void ending_06060DE0(sh2_ctx *c) {
    menu(c, MENU_TOP);
}
SH2_ENTRY void ending_06060DFE(sh2_ctx *c) {
    menu(c, MENU_LINES);
}  // the template and the lines
SH2_ENTRY void ending_06060EA2(sh2_ctx *c) {
    menu(c, MENU_NEXT);
}  // the next line

// 06060EF2: the caption's revealed codes, from the record's start x and y: -1 starts a new line, 0 is a
// blank, every other code is the next loaded glyph. R14 = the record, R13 = the index, R12 = the draw
// record, R11 = the start x.
SH2_ENTRY void ending_06060EF2(sh2_ctx *c) {
    push_saves(c, ending::SAVES_06060EF2);
    c->r[14] = c->r[4];
    c->r[12] = c->r[14] + REC_B;
    c->r[11] = rd16(c->r[14] + 142);
    wr16(c->r[12] + 12, c->r[11]);
    wr16(c->r[12] + 14, rd16(c->r[14] + 144));
    wr32(c->r[12] + 36, GLYPHS);
    wr16(c->r[12] + 2, 1);
    wr16(c->r[12] + 18, 256);
    wr16(c->r[12] + 16, 256);
    wr16(c->r[12] + 34, 0);
    if (rd8(c->r[14] + 141) != 0) wr16(c->r[12] + 34, rd16(c->r[12] + 34) | 0x1000u);
    for (c->r[13] = 0; (int32_t)c->r[13] < (int32_t)rds16(c->r[14] + REVEALED); ++c->r[13]) {
        c->r[1] = rds16(c->r[14] + BUFFER + 2 * c->r[13]);
        if (c->r[1] == 0xFFFFFFFFu) {
            wr16(c->r[12] + 12, c->r[11]);
            wr16(c->r[12] + 14, rd16(c->r[12] + 14) + 16);
            continue;
        }
        wr16(c->r[12] + 12, rd16(c->r[12] + 12) + 8);
        if (c->r[1] != 0) {
            c->r[4] = c->r[12];
            GCALL(c, k0::F_06010E68, 0x06060F70u);
            wr32(c->r[12] + 36, rd32(c->r[12] + 36) + 64);
        }
    }
    pop_saves(c, ending::SAVES_06060EF2);
    RTS(c);
}
