// The profile screen's drawing tasks: the frame (title bar, two panels, title and player label), the
// six player rows, the sixteen profile cells (name, cursor bar or selection box, the characters while
// naming) and the bottom-line panels (choice menu, erase question, the linked profile's tally). They
// read the cursor task's mode and cursors and the kernel's profile data; they write only their own
// records. Each keeps its state word: 0 fills its records, then draws; 1 draws; anything else nothing.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace opt;

uint32_t at(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off;
}
uint32_t cursor_task() {
    return rd32(PROFILE_CURSOR_TASK);
}
uint32_t cursor_mode() {
    return rds16(cursor_task() + 8);
}
uint32_t profile(uint32_t n) {
    return k0::PROFILES + 18 * n;
}
uint32_t player_link() {
    return k0::PROFILE_LINKS + 4 * rds16(PROFILE_PLAYER);
}

// A text record at off: x, y, priority 256, colour 0, glyphs, string, reload 1.
void text(sh2_ctx *c, uint32_t off, uint32_t x, uint32_t y, uint32_t glyphs, uint32_t string) {
    wr16(at(c, off), x);
    wr16(at(c, off + 2), y);
    wr16(at(c, off + 4), 256);
    wr16(at(c, off + 6), 0);
    wr32(at(c, off + 8), glyphs);
    wr32(at(c, off + 12), string);
    wr16(at(c, off + 16), 1);
}

// The rectangle {x0, y0, x1, y1} in the frame at R15, its call's arguments.
void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t priority,
          uint32_t colour) {
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
    c->r[5] = priority;
    c->r[6] = colour;
}

// The state test of every drawing task: true to fill the records first; a state other than 0 and 1
// leaves (goto out).
#define STATE_OR_OUT(c, fill)                                                                                \
    bool fill = rd16(at((c), 2)) == 0;                                                                       \
    if (!fill && rd16(at((c), 2)) != 1) goto out

// Frame task: R14 = the task; the rectangle and the label pointer in 12 bytes of stack, R13 and R12 on
// its two halves, R9 = 12.
void frame_body(sh2_ctx *c, bool panels) {
    if (panels) goto panels;
    push_saves(c, SAVES_06063A40);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    {
        STATE_OR_OUT(c, fill);
        if (fill) {
            wr32(c->r[15] + 8, rd32(PLAYER_LABELS + 4 * rds16(PROFILE_PLAYER)));
            text(c, 8, 72, 16, 0x10000, PROFILE_TITLE);
            text(c, 28, 232, 16, 0x10500, rd32(c->r[15] + 8));
            wr16(at(c, 2), 1);
        }
    }
    rect(c, 64, 12, 256, 36, 0, 20);
    GCALL(c, k0::F_06005E26, 0x06063AC6u);
    rect(c, 64, 12, 256, 36, 256, 2);
    GCALL(c, k0::F_06005DC6, 0x06063AD6u);
    c->r[13] = c->r[15];
    c->r[12] = c->r[15] + 4;
    c->r[9] = 12;
    wr16(c->r[13], c->r[9]);
    wr16(c->r[13] + 2, 52);
    wr16(c->r[12], 308);
    c->r[5] = 0;
    c->r[6] = 2;
panels:
    wr16(c->r[12] + 2, 108);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06005D4C, 0x06063B0Cu);
    rect(c, 12, 112, 308, 184, 0, 2);
    GCALL(c, k0::F_06005D4C, 0x06063B26u);
    GCALL_ARGS(c, k0::F_0600A076, 0x06063B30u, at(c, 8));
    GCALL_ARGS(c, k0::F_0600A076, 0x06063B38u, at(c, 28));
out:
    c->r[15] += 12;
    pop_saves(c, SAVES_06063A40);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_06063A40(sh2_ctx *c) {
    frame_body(c, false);
}
SH2_ENTRY void option_06063B00(sh2_ctx *c) {
    frame_body(c, true);
}

// A player row: its label, and the name of the profile the player is linked to (or the empty text)
// centred 64 pixels right of the row; the screen's player in colour 16. R14 = the task.
SH2_ENTRY void option_06063B44(sh2_ctx *c) {
    push_saves(c, SAVES_06063B44);
    c->r[14] = c->r[4];
    {
        STATE_OR_OUT(c, fill);
        const uint32_t x = rds16(at(c, 16)), y = rds16(at(c, 18)), glyphs = rd32(at(c, 12));
        if (fill) {
            text(c, 20, x, y, glyphs, rd32(PLAYER_LABELS + 4 * rds16(at(c, 8))));
            text(c, 40, 0, y, glyphs + 0x200, 0);
            wr16(at(c, 2), 1);
        }
        const uint32_t l = k0::PROFILE_LINKS + 4 * rds16(at(c, 8));
        uint32_t name = NO_PROFILE_TEXT;
        if (rd16(l) != 0 && rd16(profile(rds16(l + 2))) != 0) name = profile(rds16(l + 2)) + 2;
        wr32(at(c, 52), name);
        c->r[4] = name;
    }
    GCALL(c, k0::F_0600A19A, 0x06063BBEu);
    wr16(at(c, 40), rds16(at(c, 16)) + 64 - 4 * c->r[0]);
    wr16(at(c, 56), 1);
    {
        const uint32_t colour = rds16(at(c, 8)) == rds16(PROFILE_PLAYER) ? 16 : 0;
        wr16(at(c, 26), colour);
        wr16(at(c, 46), colour);
    }
    GCALL_ARGS(c, k0::F_0600A076, 0x06063C3Au, at(c, 20));
    GCALL_ARGS(c, k0::F_0600A076, 0x06063C42u, at(c, 40));
out:
    pop_saves(c, SAVES_06063B44);
    RTS(c);
}

// A profile cell: its name centred; the cursor's cell also a bar (grid) or a box (choice menu and
// erase confirmation), or while naming the three characters one by one with a box on the one being
// changed. R14 = the task, R13 = the character while naming; the rectangle in 8 bytes of stack.
SH2_ENTRY void option_06063C54(sh2_ctx *c) {
    push_saves(c, SAVES_06063C54);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    {
        STATE_OR_OUT(c, fill);
        const uint32_t x = rds16(at(c, 10)), y = rds16(at(c, 12)), glyphs = rd32(at(c, 16));
        if (fill) {
            text(c, 24, 0, y, glyphs, 0);
            for (uint32_t k = 0; k < 3; ++k)
                text(c, 44 + 20 * k, x - 12 + 8 * k, y, glyphs + 0x400 + 0x80 * k, at(c, 104 + 4 * k));
            wr16(at(c, 2), 1);
        }
        const uint32_t n = rds16(at(c, 8));
        c->r[4] = rd16(profile(n)) != 0 ? profile(n) + 2 : NO_PROFILE_TEXT;
        wr32(at(c, 36), c->r[4]);
    }
    GCALL(c, k0::F_0600A19A, 0x06063CE2u);
    wr16(at(c, 24), rds16(at(c, 10)) - 4 * c->r[0]);
    {
        const uint32_t t = cursor_task();
        const uint32_t mine = 4 * rds16(t + 18) + rds16(t + 16);
        if ((uint32_t)rds16(at(c, 8)) != mine) {
            wr16(at(c, 40), 1);
            GCALL_ARGS(c, k0::F_0600A076, 0x06063D10u, at(c, 24));
            goto out;
        }
    }
    if (cursor_mode() == 3) {
        for (c->r[13] = 0; c->r[13] < 3; c->r[13] += 1) {
            const uint32_t k = c->r[13], b = at(c, 104 + 4 * k);
            wr16(b, rd16(rd32(at(c, 36)) + 2 * k));
            wr16(b + 2, 0xFFFF);
            wr16(at(c, 44 + 20 * k + 6), 0);
            wr16(at(c, 44 + 20 * k + 16), 1);
            GCALL_ARGS(c, k0::F_0600A076, 0x06063D6Au, at(c, 44 + 20 * k));
            if (k == (uint32_t)rds16(cursor_task() + 12)) {
                const uint32_t x = rds16(at(c, 10)) + 8 * k, y = rds16(at(c, 12));
                rect(c, x - 14, y - 2, x - 3, y + 14, 320, 2);
                GCALL(c, k0::F_06005DC6, 0x06063DB0u);
                rect(c, x - 14, y - 2, x - 3, y + 14, 64, 19);
                GCALL(c, k0::F_06005E26, 0x06063DBCu);
            }
        }
        goto out;
    }
    wr16(at(c, 30), 0);
    wr16(at(c, 40), 1);
    GCALL_ARGS(c, k0::F_0600A076, 0x06063DE0u, at(c, 24));
    {
        const uint32_t x = rds16(at(c, 10)), y = rds16(at(c, 12));
        if (rd16(player_link()) != 0) {
            rect(c, x - 33, y - 1, x + 33, y + 17, 320, 2);
            GCALL(c, k0::F_06005DC6, 0x06063E16u);
            rect(c, x - 33, y - 1, x + 33, y + 17, 64, 19);
            GCALL(c, k0::F_06005E26, 0x06063E22u);
        } else {
            rect(c, x - 32, y, x + 32, y + 16, 0, 19);
            GCALL(c, k0::F_06005E26, 0x06063E46u);
        }
    }
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06063C54);
    RTS(c);
}

// The choice panel (mode 2): the bar under the current choice, the four choices, the panel.
SH2_ENTRY void option_06063F5A(sh2_ctx *c) {
    push_saves(c, SAVES_06063F5A);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    {
        STATE_OR_OUT(c, fill);
        const uint32_t x = rds16(at(c, 8)), y = rds16(at(c, 10)), g = rd32(at(c, 12));
        if (fill) {
            text(c, 16, x + 16, y, g, CHOICE_TEXTS[0]);
            text(c, 36, x + 80, y, g + 0x200, CHOICE_TEXTS[1]);
            text(c, 56, x + 136, y, g + 0x400, CHOICE_TEXTS[2]);
            text(c, 76, x + 200, y, g + 0x600, CHOICE_TEXTS[3]);
            wr16(at(c, 2), 1);
        }
        if (cursor_mode() != 2) goto out;
        static const uint16_t bars[4][2] = {{6, 58}, {70, 122}, {134, 186}, {198, 250}};
        const uint32_t k = rds16(cursor_task() + 10);
        const uint16_t *b = bars[k < 3 ? k : 3];
        rect(c, x + b[0], y, x + b[1], y + 16, 128, 19);
    }
    GCALL(c, k0::F_06005E26, 0x06063FF0u);
    GCALL_ARGS(c, k0::F_0600A076, 0x06063FFAu, at(c, 16));
    GCALL_ARGS(c, k0::F_0600A076, 0x06064002u, at(c, 36));
    GCALL_ARGS(c, k0::F_0600A076, 0x0606400Au, at(c, 56));
    GCALL_ARGS(c, k0::F_0600A076, 0x06064012u, at(c, 76));
    rect(c, 38, rds16(at(c, 10)) - 2, 282, rds16(at(c, 10)) + 18, 0, 0x03FE);
    GCALL(c, k0::F_06005E98, 0x06064030u);
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06063F5A);
    RTS(c);
}

// The erase panel (mode 4): the bar under the answer, the question and both answers, the panel.
SH2_ENTRY void option_06064118(sh2_ctx *c) {
    push_saves(c, SAVES_06063F5A);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    {
        STATE_OR_OUT(c, fill);
        const uint32_t x = rds16(at(c, 8)), y = rds16(at(c, 10)), g = rd32(at(c, 12));
        if (fill) {
            text(c, 16, x, y, g, ERASE_TEXTS[0]);
            text(c, 36, x + 128, y, g + 0x400, ERASE_TEXTS[1]);
            text(c, 56, x + 192, y, g + 0x600, ERASE_TEXTS[2]);
            wr16(at(c, 2), 1);
        }
        if (cursor_mode() != 4) goto out;
        if (rds16(cursor_task() + 14) == 0)
            rect(c, x + 118, y, x + 170, y + 16, 128, 19);
        else
            rect(c, x + 174, y, x + 226, y + 16, 128, 19);
    }
    GCALL(c, k0::F_06005E26, 0x060641A6u);
    GCALL_ARGS(c, k0::F_0600A076, 0x060641B0u, at(c, 16));
    GCALL_ARGS(c, k0::F_0600A076, 0x060641B8u, at(c, 36));
    GCALL_ARGS(c, k0::F_0600A076, 0x060641C0u, at(c, 56));
    rect(c, 46, rds16(at(c, 10)) - 2, 274, rds16(at(c, 10)) + 18, 0, 0x03FE);
    GCALL(c, k0::F_06005E98, 0x060641DEu);
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06063F5A);
    RTS(c);
}

// The tally panel (modes other than 2 to 5, the screen player linked): the linked profile's name and
// both counters (the second first), the panel.
SH2_ENTRY void option_06064266(sh2_ctx *c) {
    push_saves(c, SAVES_06063F5A);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    {
        STATE_OR_OUT(c, fill);
        const uint32_t x = rds16(at(c, 8)), y = rds16(at(c, 10)), g = rd32(at(c, 12));
        if (fill) {
            text(c, 16, x, y, g, 0);
            text(c, 36, x + 80, y, g + 0x200, at(c, 116));
            text(c, 56, x + 120, y, g + 0x600, TALLY_TEXTS[0]);
            text(c, 76, x + 192, y, g + 0x800, at(c, 128));
            text(c, 96, x + 232, y, g + 0xC00, TALLY_TEXTS[1]);
            wr16(at(c, 2), 1);
        }
        const uint32_t mode = cursor_mode();
        if (mode >= 2 && mode <= 5) goto out;
        if (rd16(player_link()) == 0) goto out;
        wr32(at(c, 28), profile(rds16(player_link() + 2)) + 2);
        c->r[4] = rds16(k0::PROFILE_STATS + 8 * rds16(player_link() + 2) + 2);
    }
    c->r[5] = at(c, 116);
    c->r[6] = 4;
    GCALL(c, k0::F_0600A1EE, 0x060642D8u);
    wr16(at(c, 124), 0xFFFF);
    c->r[4] = rds16(k0::PROFILE_STATS + 8 * rds16(player_link() + 2));
    c->r[5] = at(c, 128);
    c->r[6] = 4;
    GCALL(c, k0::F_0600A1EE, 0x060642F4u);
    wr16(at(c, 136), 0xFFFF);
    wr16(at(c, 32), 1);
    wr16(at(c, 52), 1);
    wr16(at(c, 92), 1);
    GCALL_ARGS(c, k0::F_0600A076, 0x06064310u, at(c, 16));
    GCALL_ARGS(c, k0::F_0600A076, 0x06064318u, at(c, 36));
    GCALL_ARGS(c, k0::F_0600A076, 0x06064320u, at(c, 56));
    GCALL_ARGS(c, k0::F_0600A076, 0x06064328u, at(c, 76));
    GCALL_ARGS(c, k0::F_0600A076, 0x06064330u, at(c, 96));
    rect(c, 30, rds16(at(c, 10)) - 2, 290, rds16(at(c, 10)) + 18, 0, 0x03FE);
    GCALL(c, k0::F_06005E98, 0x0606434Eu);
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06063F5A);
    RTS(c);
}

#undef STATE_OR_OUT
