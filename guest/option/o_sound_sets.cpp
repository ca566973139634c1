// The sound test's rows 2 to 5: task handlers (R4 = the row's task record, kept in R14) that step
// through the catalogue entries (row 2, only the available ones), the 15 sound sets loaded as bank 2
// (row 3) and the 64 loaded as bank 1 (row 4), and show a plain label (row 5). The selected row
// takes the pads while input is enabled: C loads and plays the selection in the row's sound mode,
// RIGHT and LEFT step (with key repeat). Every row draws its highlight bar while selected, then its
// texts.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace opt;

// A row: its number, entry count, key-repeat interval, label, its routine's base (its return points
// follow it) and its frame.
struct sound_row {
    uint32_t row, entries, interval, label, base;
    const sh2_saves &saves;
};
const sound_row ROW2{2, 45, 6, 0x06065B3Eu, 0x06062970u, SAVES_0606288C};
const sound_row ROW3{3, 15, 6, 0x06065B5Au, 0x06062C4Au, SAVES_06062A82};
const sound_row ROW4{4, 64, 4, 0x06065B4Au, 0x06062A82u, SAVES_06062A82};

constexpr uint32_t LOCALS = 8;  // the highlight bar's rectangle

uint32_t rec(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off;
}

// The catalogue entry's availability (the all-entries byte offers every one).
bool available(uint32_t entry) {
    if (rd8(k0::FREE_SELECT) != 0) return true;
    return rd8(k0::AVAILABLE + rds16(k0::SOUND_SET_INDEX + 2 * entry)) != 0;
}

// One step of the selected entry at +8 forward or back with wrap; row 2 walks on over entries that
// are not available, at most one lap (with none available it ends where it started).
void step(sh2_ctx *c, const sound_row &d, bool forward) {
    uint32_t e = rds16(rec(c, 8));
    for (uint32_t k = 0; k < d.entries; ++k) {
        e = forward ? (e + 1 == d.entries ? 0 : e + 1) : (e == 0 ? d.entries - 1 : e - 1);
        if (d.row != 2 || available(e)) break;
    }
    wr16(rec(c, 8), e);
}

// The value text's string for the selected entry.
uint32_t value_text(sh2_ctx *c, const sound_row &d) {
    const uint32_t e = rds16(rec(c, 8));
    if (d.row == 2) return rd32(CATALOGUE_NAMES + 4 * rds16(k0::SOUND_SET_INDEX + 2 * e));
    if (d.row == 3) return rd32(ROW3_NAMES + 4 * e);
    return rd32(k0::ROW4_NAMES + 4 * e);
}

// A text record at off: x, y, priority 256, colour 0, glyph area, and (label) its text and reload.
void text_record(sh2_ctx *c, uint32_t off, uint32_t x, uint32_t glyphs) {
    wr16(rec(c, off), x);
    wr16(rec(c, off + 2), rd16(rec(c, 12)));
    wr16(rec(c, off + 4), 256);
    wr16(rec(c, off + 6), 0);
    wr32(rec(c, off + 8), glyphs);
}

// The highlight bar's rectangle in the frame, its call's arguments.
void bar(sh2_ctx *c) {
    const uint32_t x = rds16(rec(c, 10)), y = rds16(rec(c, 12));
    wr16(c->r[15], x - 144);
    wr16(c->r[15] + 2, y);
    wr16(c->r[15] + 4, x + 144);
    wr16(c->r[15] + 6, y + 16);
    c->r[4] = c->r[15];
    c->r[5] = 64;
    c->r[6] = 19;
}

enum { AT_START, AT_SETUP_SECOND, AT_STEPS, AT_BAR_END, AT_LEFT_WRAP };

// Rows 2 to 4. Row 2 enters at its steps (AT_STEPS) with R10 = the sound request, R11 = the
// all-entries byte's address, R12 = 1, R13 = 0 and its frame pushed; its first half is the options
// screen's own.
void row_body(sh2_ctx *c, const sound_row &d, int at) {
    const uint32_t b = d.base;
    switch (at) {
    case AT_SETUP_SECOND: goto setup_second;
    case AT_STEPS: goto steps;
    case AT_BAR_END: goto bar_end;
    case AT_LEFT_WRAP: wr16(rec(c, 8), d.entries - 1); goto highlight;
    default: break;
    }
    push_saves(c, d.saves);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    if (rd16(rec(c, 2)) == 0) {
        text_record(c, 40, rds16(rec(c, 10)) - 96, rd32(rec(c, 16)));
        wr32(rec(c, 52), d.label);
        wr16(rec(c, 56), 1);
    setup_second:
        text_record(c, 60, rds16(rec(c, 10)) + 32, rd32(rec(c, 16)) + 1024);
        c->r[4] = rec(c, 28);
        c->r[5] = 32;
        c->r[6] = d.interval;
        c->r[7] = 0xC0;
        GCALL(c, k0::F_060080C4, b + 0x6Cu);
        wr16(rec(c, 8), 0);
        wr16(rec(c, 2), 1);
    } else if (rd16(rec(c, 2)) != 1) {
        goto out;
    }
    if (rds16(SND_CURSOR) != d.row) goto text;
    if (rd16(SND_INPUT) == 0) goto highlight;
    GPAD_READ(c, 12, rec(c, 20), b + 0x84u);
    c->r[4] = rec(c, 28);
    c->r[5] = rec(c, 20);
    GCALL(c, k0::F_060080D8, b + 0x90u);
    // C (rows 3 and 4: row 2's C belongs to its first half): sound mode 0, the set loaded, sound 1.
    if (rd16(rec(c, 24)) & 0x02u) {
        if (rd16(SND_MODE_FLAG) != 0) {
            wr16(SND_MODE_FLAG, 0);
            c->r[4] = 0;
            GCALL(c, k0::F_06008A0C, b + 0xA4u);
        }
        c->r[4] = LOAD_BUFFER;
        c->r[5] = rds16(rec(c, 8));
        GCALL(c, d.row == 3 ? k0::F_06008CE4 : k0::F_06008D80, b + 0xB4u);
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, b + 0xBEu);
    }
steps:
    if (rd16(rec(c, 24)) & 0x80u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, b + 0xCAu);
        step(c, d, true);
    }
    if (rd16(rec(c, 24)) & 0x40u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, b + 0xD8u);
        step(c, d, false);
    }
highlight:
    bar(c);
bar_end:
    GCALL(c, k0::F_06005E26, b + 0xF8u);
text:
    wr32(rec(c, 72), value_text(c, d));
    wr16(rec(c, 76), 1);
    c->r[4] = rec(c, 40);
    GCALL(c, k0::F_0600A076, b + 0x10Cu);
    c->r[4] = rec(c, 60);
    GCALL(c, k0::F_0600A076, b + 0x114u);
out:
    c->r[15] += LOCALS;
    pop_saves(c, d.saves);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_06062970(sh2_ctx *c) {
    row_body(c, ROW2, AT_STEPS);
}
SH2_ENTRY void option_06062A82(sh2_ctx *c) {
    row_body(c, ROW4, AT_START);
}
SH2_ENTRY void option_06062AE8(sh2_ctx *c) {
    row_body(c, ROW4, AT_SETUP_SECOND);
}
SH2_ENTRY void option_06062BC4(sh2_ctx *c) {
    row_body(c, ROW4, AT_BAR_END);
}
SH2_ENTRY void option_06062C4A(sh2_ctx *c) {
    row_body(c, ROW3, AT_START);
}
SH2_ENTRY void option_06062D58(sh2_ctx *c) {
    row_body(c, ROW3, AT_LEFT_WRAP);
}

// Row 5: a label that ends at the row's x; the highlight bar while selected; no input.
SH2_ENTRY void option_06062DFE(sh2_ctx *c) {
    push_saves(c, SAVES_06062DFE);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    if (rd16(rec(c, 2)) == 0) {
        c->r[4] = ROW5_LABEL;
        GCALL(c, k0::F_0600A19A, 0x06062E12u);
        text_record(c, 40, rds16(rec(c, 10)) - 8 * c->r[0], rd32(rec(c, 16)));
        wr32(rec(c, 52), ROW5_LABEL);
        wr16(rec(c, 56), 1);
        wr16(rec(c, 2), 1);
    } else if (rd16(rec(c, 2)) != 1) {
        goto out;
    }
    if (rds16(SND_CURSOR) == 5) {
        bar(c);
        GCALL(c, k0::F_06005E26, 0x06062E7Au);
    }
    c->r[4] = rec(c, 40);
    GCALL(c, k0::F_0600A076, 0x06062E84u);
out:
    c->r[15] += LOCALS;
    pop_saves(c, SAVES_06062DFE);
    RTS(c);
}
