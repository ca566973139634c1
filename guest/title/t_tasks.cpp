// The title screen's display tasks: the picture, the blinking prompt, the bottom line and the four
// menu items (the fourth with its continue details), and a box task the screen never installs. Each
// handler gets its record in R4, does its set-up on its first run (sub-state +2 = 0) and draws in the
// same call.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/title/title.h"
#include "runtime/sh2_unit.h"

namespace {

// An ASCII text record: x, y, 256, the colour word, the string.
void put_text(uint32_t r, uint32_t x, uint32_t y, uint32_t colour, uint32_t text) {
    wr16(r + 0, x);
    wr16(r + 2, y);
    wr16(r + 4, 256);
    wr16(r + 6, colour);
    wr32(r + 8, text);
}

enum { PIC_TOP, PIC_DRAW, PIC_DRAW_CALL, PIC_BACK };

// The picture task: its colours and pattern on the first run, then its object drawn every frame.
// R14 = the record. `from`: 06060606 the drawing (R14 set), 06060608 the drawing's call (R4 = the
// object), 0606060C its return.
void picture(sh2_ctx *c, int from) {
    if (from == PIC_DRAW) goto draw;
    if (from == PIC_DRAW_CALL) goto draw_call;
    if (from == PIC_BACK) goto back;
    push_saves(c, title::SAVES_060605BA);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = k0::COLOURS + 2 * 1536;
        c->r[5] = title::PICTURE_COLOURS;
        c->r[6] = 256;
        GCALL(c, k0::F_06009908, 0x060605CEu);
        c->r[4] = 0x25C20000u;
        c->r[5] = title::PICTURE_PATTERN;
        c->r[6] = 0x1380;
        GCALL(c, k0::F_060098F4, 0x060605DAu);
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_06005C82, 0x060605E2u);
        c->r[1] = c->r[14] + 8;
        wr32(c->r[1] + 40, title::PICTURE_FRAMES);
        wr16(c->r[1] + 2, 1);
        wr16(c->r[1] + 32, rd16(c->r[1] + 32) | 0x20u);
        wr16(c->r[1] + 34, 0x200);
        wr32(c->r[1] + 36, 0x20000u);
        wr16(c->r[1] + 8, 0);
        wr16(c->r[1] + 28, 0);
        wr16(c->r[1] + 12, rd16(title::ENTRY_KIND) == 2 ? 96 : 160);
        wr16(c->r[1] + 14, 112);
        wr16(c->r[1] + 16, 256);
        wr16(c->r[1] + 18, 256);
        wr16(c->r[14] + 2, 1);
        goto draw;
    }
    if (rd16(c->r[14] + 2) != 1) goto back;
draw:
    c->r[4] = c->r[14] + 8;
draw_call:
    GCALL(c, k0::F_06005CCA, 0x0606060Cu);
back:
    pop_saves(c, title::SAVES_060605BA);
    RTS(c);
}

}  // namespace

// 060605BA: the picture task; 06060606, 06060608 and 0606060C lie on its drawing path.
SH2_ENTRY void title_060605BA(sh2_ctx *c) {
    picture(c, PIC_TOP);
}
SH2_ENTRY void title_06060606(sh2_ctx *c) {
    picture(c, PIC_DRAW);
}
SH2_ENTRY void title_06060608(sh2_ctx *c) {
    picture(c, PIC_DRAW_CALL);
}
SH2_ENTRY void title_0606060C(sh2_ctx *c) {
    picture(c, PIC_BACK);
}

// 06060670: the prompt task. Centred at y 12; from state 6 on, while START has not been pressed, it
// blinks: drawn while bit 6 of its counter (before the count) is 0.
SH2_ENTRY void title_06060670(sh2_ctx *c) {
    push_saves(c, title::SAVES_06060670);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = title::PROMPT_TEXT;
        GCALL(c, k0::F_0600A49C, 0x06060682u);
        put_text(c->r[14] + 12, 160 - 4 * c->r[0], 12, 0, title::PROMPT_TEXT);
        wr32(c->r[14] + 8, 0);
        wr16(c->r[14] + 2, 2);
    }
    if (rd16(c->r[14] + 2) == 2 && rd16(title::ENTRY_KIND) != 2 && rd16(title::STATE) >= 6) {
        c->r[1] = rd32(c->r[14] + 8);
        wr32(c->r[14] + 8, c->r[1] + 1);
        if ((c->r[1] & 0x40u) == 0) {
            c->r[4] = c->r[14] + 12;
            GCALL(c, k0::F_0600A422, 0x06060722u);
        }
    }
    pop_saves(c, title::SAVES_06060670);
    RTS(c);
}

// 06060730: the bottom-line task: centred at y 204, drawn while START has not been pressed.
SH2_ENTRY void title_06060730(sh2_ctx *c) {
    push_saves(c, title::SAVES_06060670);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = title::BOTTOM_TEXT;
        GCALL(c, k0::F_0600A49C, 0x06060742u);
        put_text(c->r[14] + 8, 160 - 4 * c->r[0], 204, 0, title::BOTTOM_TEXT);
        wr16(c->r[14] + 2, 2);
    }
    if (rd16(title::ENTRY_KIND) != 2) {
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_0600A422, 0x06060786u);
    }
    pop_saves(c, title::SAVES_06060670);
    RTS(c);
}

namespace {

constexpr uint32_t ITEM_LOCALS = 52;  // four text records of 12 bytes, the number's characters at +48
constexpr uint32_t NUMBER = 48;

enum { ITEM_TOP, ITEM_DRAW, ITEM_DETAILS };

// A menu item task: +8 index, +10 x, +12 y, its text record at +16. R14 = the record, R13 = the
// colour word. `from`: 06060806 the drawing, 06060844 the details of the last item after its text.
void item(sh2_ctx *c, int from) {
    if (from == ITEM_DRAW) goto draw;
    if (from == ITEM_DETAILS) goto details;
    push_saves(c, title::SAVES_06060792);
    c->r[15] -= ITEM_LOCALS;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        wr16(c->r[14] + 16, rd16(c->r[14] + 10));
        wr16(c->r[14] + 18, rd16(c->r[14] + 12));
        wr16(c->r[14] + 20, 256);
        wr32(c->r[14] + 24, rd32(title::ITEM_TEXTS + 4 * rds16(c->r[14] + 8)));
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) != 1) goto out;
draw:
    if (rd16(title::MENU_ON) == 0) goto out;
    c->r[13] = rd16(c->r[14] + 8) == rd16(k0::TITLE_CURSOR) ? 32 : 0;
    if (rds16(c->r[14] + 8) == 3 && (int8_t)rd8(k0::CONTINUES_LEFT) <= 0) c->r[13] = 16;
    wr16(c->r[14] + 22, c->r[13]);
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A422, 0x06060844u);
details:
    if (rds16(c->r[14] + 8) != 3 || (int8_t)rd8(k0::CONTINUES_LEFT) <= 0) goto out;
    {
        const uint32_t x = rd16(c->r[14] + 10), y = rd16(c->r[14] + 12);
        put_text(c->r[15] + 0, x + 8, y + 8, c->r[13], title::CONTINUE_LABEL1);
        put_text(c->r[15] + 12, x + 56, y + 8, c->r[13],
                 rd32(title::STAGE_NAMES + 4 * rd8(k0::CONTINUE_STAGE)));
        put_text(c->r[15] + 24, x + 8, y + 16, c->r[13], title::CONTINUE_LABEL2);
        put_text(c->r[15] + 36, x + 80, y + 16, c->r[13], c->r[15] + NUMBER);
    }
    if ((int8_t)rd8(k0::CONTINUES_LEFT) < 10) {
        wr8(c->r[15] + NUMBER, '0' + rd8(k0::CONTINUES_LEFT));
        wr8(c->r[15] + NUMBER + 1, 0);
    } else {
        c->r[1] = (uint32_t)(int8_t)rd8(k0::CONTINUES_LEFT);
        c->r[0] = 100;
        GCALL(c, k0::F_0601B7A4, 0x060608AAu);
        c->r[1] = c->r[0];
        c->r[0] = 10;
        GCALL(c, k0::F_0601B6A0, 0x060608B2u);
        wr8(c->r[15] + NUMBER, '0' + c->r[0]);
        c->r[1] = (uint32_t)(int8_t)rd8(k0::CONTINUES_LEFT);
        c->r[0] = 10;
        GCALL(c, k0::F_0601B7A4, 0x060608C2u);
        wr8(c->r[15] + NUMBER + 1, '0' + c->r[0]);
        wr8(c->r[15] + NUMBER + 2, 0);
    }
    c->r[4] = c->r[15] + 0;
    GCALL(c, k0::F_0600A422, 0x060608D8u);
    c->r[4] = c->r[15] + 12;
    GCALL(c, k0::F_0600A422, 0x060608E0u);
    c->r[4] = c->r[15] + 24;
    GCALL(c, k0::F_0600A422, 0x060608E8u);
    c->r[4] = c->r[15] + 36;
    GCALL(c, k0::F_0600A422, 0x060608F0u);
out:
    c->r[15] += ITEM_LOCALS;
    pop_saves(c, title::SAVES_06060792);
    RTS(c);
}

}  // namespace

// 06060792: a menu item task; 06060806 its drawing, 06060844 the last item's details.
SH2_ENTRY void title_06060792(sh2_ctx *c) {
    item(c, ITEM_TOP);
}
SH2_ENTRY void title_06060806(sh2_ctx *c) {
    item(c, ITEM_DRAW);
}
SH2_ENTRY void title_06060844(sh2_ctx *c) {
    item(c, ITEM_DETAILS);
}

// 0606091E: a box around the menu, (184, 80) to (288, 152), while the menu is on; its first run only
// advances the sub-state. No code of the screen installs it.
SH2_ENTRY void title_0606091E(sh2_ctx *c) {
    push_saves(c, title::SAVES_06060670);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        wr16(c->r[14] + 2, 1);
    } else if (rd16(title::MENU_ON) != 0) {
        wr16(c->r[15] + 0, 184);
        wr16(c->r[15] + 2, 80);
        wr16(c->r[15] + 4, 288);
        wr16(c->r[15] + 6, 152);
        c->r[4] = c->r[15];
        c->r[5] = 0;
        c->r[6] = 2;
        GCALL(c, k0::F_06005D4C, 0x06060952u);
    }
    c->r[15] += 8;
    pop_saves(c, title::SAVES_06060670);
    RTS(c);
}
