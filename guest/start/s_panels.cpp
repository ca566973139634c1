// The character selection's drawing tasks: the caption box with its text and the two panel frames,
// and one panel per player with its label and either the blinking join prompt or the portrait and
// name of the character under the player's cursor (with a name box while the player is choosing).
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/start/start.h"
#include "runtime/sh2_unit.h"

namespace {

// A text record: x, y, 256, 0, the glyph area word, the string, reload.
void put_text(uint32_t r, uint32_t x, uint32_t y, uint32_t glyphs, uint32_t text) {
    wr16(r + 0, x);
    wr16(r + 2, y);
    wr16(r + 4, 256);
    wr16(r + 6, 0);
    wr32(r + 8, glyphs);
    wr32(r + 12, text);
    wr16(r + 16, 1);
}

// The rectangle at R15 and the drawing call's registers.
void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t priority,
          uint32_t colour) {
    wr16(c->r[15] + 0, x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
    c->r[5] = priority;
    c->r[6] = colour;
}

}  // namespace

// 0606045C: the caption task, R4 = its record (+8 the glyph area word, +12 the text). R14 = the record.
SH2_ENTRY void start_0606045C(sh2_ctx *c) {
    push_saves(c, start::SAVES_0606045C);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = start::CAPTION_TEXT;
        GCALL(c, k0::F_0600A19A, 0x06060472u);
        put_text(c->r[14] + 12, 160 - 4 * c->r[0], 16, rd32(c->r[14] + 8), start::CAPTION_TEXT);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) <= 1) {
        rect(c, 64, 12, 256, 36, 0, 20);
        GCALL(c, k0::F_06005E26, 0x060604CAu);
        rect(c, 64, 12, 256, 36, 256, 2);
        GCALL(c, k0::F_06005DC6, 0x060604D8u);
        rect(c, 20, 44, 156, 204, 0, 2);
        GCALL(c, k0::F_06005D4C, 0x060604EEu);
        rect(c, 164, 44, 300, 204, 0, 2);
        GCALL(c, k0::F_06005D4C, 0x06060504u);
        c->r[4] = c->r[14] + 12;
        GCALL(c, k0::F_0600A076, 0x0606050Cu);
    }
    c->r[15] += 8;
    pop_saves(c, start::SAVES_0606045C);
    RTS(c);
}

namespace {

uint32_t px(const sh2_ctx *c) {
    return rd16(c->r[14] + 10);
}
uint32_t py(const sh2_ctx *c) {
    return rd16(c->r[14] + 12);
}

// A panel task: +8 the player, +10 x, +12 y, +14 the blink counter, +16 the glyph area word, +20 the
// label, +40 the prompt or the name, +60 the portrait object. R14 = the record, R13 = the second
// line's string, R12 = the player task. `prompt_tail`: 06060844, the prompt of a player not joined,
// entered with the frame built, R3 = 4 n of the prompt, R1 = 40 and R13 = the prompt.
void panel(sh2_ctx *c, bool prompt_tail) {
    if (prompt_tail) goto prompt;
    push_saves(c, start::SAVES_06060760);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[13] = rd32(start::PANEL_LABELS + 4 * rds16(c->r[14] + 8));
        c->r[4] = c->r[13];
        GCALL(c, k0::F_0600A19A, 0x0606077Au);
        put_text(c->r[14] + 20, px(c) - 4 * c->r[0], py(c), rd32(c->r[14] + 16), c->r[13]);
        wr16(c->r[14] + 44, 256);
        wr32(c->r[14] + 48, rd32(c->r[14] + 16) + 0x200u);
        c->r[4] = c->r[14] + 60;
        GCALL(c, k0::F_06005CB2, 0x060607B2u);
        c->r[1] = c->r[14] + 60;
        wr16(c->r[1] + 32, rd16(c->r[1] + 32) | 0x0028u);
        wr16(c->r[1] + 26, 0x0E70);
        wr16(c->r[1] + 24, 10);
        wr16(c->r[1] + 28, 256);
        wr16(c->r[1] + 12, px(c));
        wr16(c->r[1] + 14, py(c) + 76);
        wr16(c->r[14] + 14, 0);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) > 1) goto out;
    c->r[12] = rd32(start::PLAYER_TASKS + 4 * rds16(c->r[14] + 8));
    c->r[11] = rd16(c->r[12] + 10);
    if (c->r[11] == 0) {
        c->r[13] = start::JOIN_PROMPT;
        c->r[4] = c->r[13];
        GCALL(c, k0::F_0600A19A, 0x06060830u);
        c->r[3] = 4 * c->r[0];
        c->r[1] = 40;
        goto prompt;
    }
    if (c->r[11] > 2) goto out;
    {
        const uint32_t cursor = (uint32_t)rds16(c->r[12] + 12);
        const uint32_t id = (uint32_t)rds16(start::CHARACTER_IDS + 2 * cursor);
        c->r[13] = rd32(start::CHARACTER_NAMES + 4 * id);
        wr32(c->r[14] + 60 + 36, rd32(start::PORTRAIT_VRAM + 4 * cursor));
    }
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0600A19A, 0x060608A4u);
    c->r[1] = c->r[14] + 40;
    wr16(c->r[1] + 0, px(c) - 4 * c->r[0]);
    wr16(c->r[1] + 2, py(c) + 136);
    wr16(c->r[1] + 6, 0);
    wr32(c->r[1] + 12, c->r[13]);
    wr16(c->r[1] + 16, 1);
    rect(c, px(c) - 56, py(c) + 20, px(c) + 56, py(c) + 132, 257, 2);
    GCALL(c, k0::F_06005DC6, 0x060608E6u);
    if (rd16(c->r[12] + 10) == 1) {
        rect(c, px(c) - 56, py(c) + 135, px(c) + 56, py(c) + 153, 320, 2);
        GCALL(c, k0::F_06005DC6, 0x06060910u);
        rect(c, px(c) - 56, py(c) + 135, px(c) + 56, py(c) + 153, 64, 19);
        GCALL(c, k0::F_06005E26, 0x0606093Au);
    }
    c->r[4] = c->r[14] + 20;
    GCALL(c, k0::F_0600A076, 0x06060944u);
    c->r[4] = c->r[14] + 40;
    GCALL(c, k0::F_0600A076, 0x0606094Cu);
    c->r[4] = c->r[14] + 60;
    GCALL(c, k0::F_06005CCA, 0x06060954u);
    goto out;
prompt:
    c->r[2] = c->r[14] + c->r[1];
    wr16(c->r[2] + 0, px(c) - c->r[3]);
    wr16(c->r[2] + 2, py(c) + 60);
    wr16(c->r[2] + 6, 0);
    wr32(c->r[2] + 12, c->r[13]);
    wr16(c->r[2] + 16, 1);
    c->r[4] = c->r[14] + 20;
    GCALL(c, k0::F_0600A076, 0x06060870u);
    c->r[1] = rd16(c->r[14] + 14);
    wr16(c->r[14] + 14, c->r[1] + 1);
    if ((c->r[1] & 0x40u) == 0) {
        c->r[4] = c->r[14] + 40;
        GCALL(c, k0::F_0600A076, 0x06060886u);
    }
out:
    c->r[15] += 8;
    pop_saves(c, start::SAVES_06060760);
    RTS(c);
}

}  // namespace

// 06060760: a panel task, R4 = its record; 06060844 the prompt of a player not joined.
SH2_ENTRY void start_06060760(sh2_ctx *c) {
    panel(c, false);
}
SH2_ENTRY void start_06060844(sh2_ctx *c) {
    panel(c, true);
}
