// The selection rows: each row task finds the cursor on its slot and draws the slot label, the
// character, the kind label with the level and the letter, each column in its normal form (boxed
// under the cursor) or, while the cursor edits it, in its editing form.
//
// Every column routine keeps the row record in R14; X = +16, Y = +18, G = +20 (the glyph word base),
// s = +8 (the slot). Boxes span Y - 4 to Y + 20.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t X(sh2_ctx *c) {
    return rds16(c->r[14] + vst::ROW_X);
}
uint32_t Y(sh2_ctx *c) {
    return rds16(c->r[14] + vst::ROW_Y);
}
uint32_t G(sh2_ctx *c) {
    return rd32(c->r[14] + vst::ROW_GLYPH);
}
uint32_t slot(sh2_ctx *c) {
    return k0::SLOT_SELECTION + vst::SEL_ROW * rds16(c->r[14] + vst::ROW_SLOT);
}
uint32_t cursor_column(sh2_ctx *c) {
    return rds16(c->r[14] + vst::ROW_COLUMN);
}

void rect(uint32_t r, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(r, x0);
    wr16(r + 2, y0);
    wr16(r + 4, x1);
    wr16(r + 6, y1);
}
// A text record without its reload flag: priority 256, colour bank 0.
void text_fields(uint32_t r, uint32_t x, uint32_t y, uint32_t glyph, uint32_t str) {
    wr16(r, x);
    wr16(r + 2, y);
    wr16(r + 4, 256);
    wr16(r + 6, 0);
    wr32(r + 8, glyph);
    wr32(r + 12, str);
}
void text16(uint32_t r, uint32_t x, uint32_t y, uint32_t glyph, uint32_t str) {
    text_fields(r, x, y, glyph, str);
    wr16(r + 16, 1);
}

// The slot label by the slot's mode.
uint32_t label(sh2_ctx *c) {
    uint32_t mode = rd16(slot(c) + vst::SEL_MODE);
    if (mode == 0) return vst::ROW_LABEL_OUT;
    if (mode == 1) return rd32(vst::ROW_LABELS + 4 * rds16(c->r[14] + vst::ROW_SLOT));
    return vst::ROW_LABEL_OTHER;
}

// ---- The row task ----

void letter_editing(sh2_ctx *c);

enum row_at { AT_ROW, AT_AFTER_EDIT0 };

void row_task(sh2_ctx *c, int at) {
    if (at == AT_AFTER_EDIT0) goto after_edit0;
    push_saves(c, vst::SAVES_06062630);
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 0)
        wr16(c->r[14] + 2, 1);
    else if (c->r[0] != 1)
        goto out;
    // the first cursor choosing or editing on the row's slot
    for (c->r[13] = 0; c->r[13] < 6; ++c->r[13]) {
        c->r[12] = rd32(vst::SELECT_SLOTS + 4 * c->r[13]);
        c->r[0] = rds16(c->r[12] + vst::CUR_PHASE);
        if (c->r[0] != 0 && c->r[0] != 3 && rds16(c->r[12] + vst::CUR_ROW) == rds16(c->r[14] + vst::ROW_SLOT))
            break;
    }
    if (c->r[13] == 6) {
        wr16(c->r[14] + vst::ROW_CURSOR, 0xFFFF);
        wr16(c->r[14] + vst::ROW_MODE, 0);
        wr16(c->r[14] + vst::ROW_COLUMN, 5);
    } else {
        wr16(c->r[14] + vst::ROW_CURSOR, c->r[13]);
        wr16(c->r[14] + vst::ROW_MODE, rds16(c->r[12] + vst::CUR_PHASE) == 2 ? 2 : 1);
        wr16(c->r[14] + vst::ROW_COLUMN, rd16(c->r[12] + vst::CUR_COLUMN));
    }
    if (rds16(c->r[14] + vst::ROW_MODE) != 2) goto normal;
    c->r[13] = rds16(rd32(vst::SELECT_SLOTS + 4 * rds16(c->r[14] + vst::ROW_CURSOR)) + vst::CUR_EDIT_COLUMN);
    switch (c->r[13]) {
    case 0: goto edit0;
    case 1: goto edit1;
    case 2: goto edit2;
    case 3: goto edit3;
    case 4: goto edit4;
    default: goto out;
    }

normal:
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062768, 0x0606268Au);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_060628E0, 0x06062692u);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062DC4, 0x0606269Au);
    goto column4;
edit0:
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062812, vst::F_060626F0);
after_edit0:
    c->r[4] = c->r[14];
    GCALL(c, vst::F_060628E0, 0x060626F8u);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062DC4, 0x06062700u);
column4:
    c->r[4] = c->r[14];
    pop_saves(c, vst::SAVES_06062630);
    GJUMP(c, vst::F_060630B2);
edit1:
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062A90, 0x06062712u);
    goto out;
edit2:
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062768, 0x0606271Cu);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_060628E0, 0x06062724u);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062F28, 0x0606272Cu);
    goto column4;
edit3:
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062768, 0x06062736u);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_060628E0, 0x0606273Eu);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062FC0, 0x06062746u);
    goto column4;
edit4:
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062768, 0x06062750u);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_060628E0, 0x06062758u);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06062DC4, 0x06062760u);
    c->r[4] = c->r[14];
    pop_saves(c, vst::SAVES_06062630);
    letter_editing(c);
    return;
out:
    pop_saves(c, vst::SAVES_06062630);
    RTS(c);
}

// ---- Column 0: the slot label ----

enum label_at { AT_LABEL, AT_LABEL_BOX_TEST, AT_LABEL_BOX };

// Locals: +0 the rectangle, +8 the text record. R13 = the label.
void label_normal(sh2_ctx *c, int at) {
    if (at == AT_LABEL_BOX_TEST) goto box_test;
    if (at == AT_LABEL_BOX) goto box;
    push_saves(c, vst::SAVES_06062768);
    c->r[15] -= 28;
    c->r[14] = c->r[4];
    c->r[13] = label(c);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0600A19A, 0x06062790u);
    text_fields(c->r[15] + 8, X(c) + 24 - (c->r[0] << 2), Y(c), G(c), c->r[13]);
    c->t = cursor_column(c) == 0;
box_test:
    if (!c->t) goto text;
    c->r[4] = c->r[15];
    wr16(c->r[4], X(c) - 2);
    wr16(c->r[4] + 2, Y(c) - 4);
    wr16(c->r[4] + 4, X(c) + 56);
    c->r[5] = c->r[4] + 4;
    c->r[3] = k0::F_06005E26;
    c->r[6] = 19;
box:
    wr16(c->r[5] + 2, Y(c) + 20);
    c->r[5] = 64;
    GCALL(c, c->r[3], 0x060627FCu);
text:
    wr16(c->r[15] + 8 + 16, 1);
    c->r[4] = c->r[15] + 8;
    GCALL(c, k0::F_0600A076, 0x06062808u);
    c->r[15] += 28;
    pop_saves(c, vst::SAVES_06062768);
    RTS(c);
}

void label_editing(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06062812);
    c->r[15] -= 28;
    c->r[14] = c->r[4];
    c->r[13] = label(c);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0600A19A, 0x06062822u);
    text16(c->r[15] + 8, X(c) + 24 - (c->r[0] << 2), Y(c), G(c), c->r[13]);
    c->r[4] = c->r[15] + 8;
    GCALL(c, k0::F_0600A076, 0x06062850u);
    rect(c->r[15], X(c) - 2, Y(c) - 4, X(c) + 56, Y(c) + 20);
    c->r[4] = c->r[15];
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x06062880u);
    c->r[4] = c->r[15];
    c->r[5] = 256;
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x0606288Au);
    c->r[15] += 28;
    pop_saves(c, vst::SAVES_06062812);
    RTS(c);
}

// ---- Columns 2 and 3: the kind label and the level ----

// The level's codes into the buffer at R15 + 8, ended by 0xFFFF: one code 63 for the random level,
// else up to three digits left-aligned. R13 = the code count. Tail-called by the column routines,
// which go on in `then`.
#define LEVEL_CODES(c, ret)                                                                                  \
    do {                                                                                                     \
        if (rds16(slot(c) + vst::SEL_LEVEL) == 199) {                                                        \
            wr16((c)->r[15] + 8, 63);                                                                        \
            (c)->r[13] = 1;                                                                                  \
        } else {                                                                                             \
            (c)->r[4] = rds16(slot(c) + vst::SEL_LEVEL);                                                     \
            (c)->r[5] = (c)->r[15] + 8;                                                                      \
            (c)->r[6] = 0xFFFFFFFDu;                                                                         \
            GCALL((c), k0::F_0600A1EE, (ret));                                                               \
            (c)->r[13] = (c)->r[0];                                                                          \
        }                                                                                                    \
        wr16((c)->r[15] + 8 + ((c)->r[13] << 1), 0xFFFF);                                                    \
    } while (0)

// Locals: +0 the rectangle, +8 the number's codes, +20 the text record.
void kind_level_normal(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06062DC4);
    c->r[15] -= 40;
    c->r[14] = c->r[4];
    LEVEL_CODES(c, 0x06062DE8u);
    if (cursor_column(c) == 2) {
        rect(c->r[15], X(c) + 176, Y(c) - 4, X(c) + 216 - (c->r[13] << 2), Y(c) + 20);
        c->r[4] = c->r[15];
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, 0x06062E3Cu);
    }
    text16(c->r[15] + 20, X(c) + 204 - (c->r[13] << 2), Y(c), G(c) + 0x1800,
           rd32(vst::KIND_SHORT + 4 * rds8(slot(c) + vst::SEL_KIND)));
    c->r[4] = c->r[15] + 20;
    GCALL(c, k0::F_0600A076, 0x06062E7Au);
    if (cursor_column(c) == 3) {
        rect(c->r[15], X(c) + 216 - (c->r[13] << 2), Y(c) - 4, X(c) + 240, Y(c) + 20);
        c->r[4] = c->r[15];
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, 0x06062EB6u);
    }
    text16(c->r[15] + 20, X(c) + 220 - (c->r[13] << 2), Y(c), G(c) + 0x1880, c->r[15] + 8);
    c->r[4] = c->r[15] + 20;
    GCALL(c, k0::F_0600A076, 0x06062F1Au);
    c->r[15] += 40;
    pop_saves(c, vst::SAVES_06062DC4);
    RTS(c);
}

// The editing forms' box: filled, then outlined, from X + 176 to X + 240.
#define EDIT_BOX(c, ret1, ret2)                                                                              \
    do {                                                                                                     \
        rect((c)->r[15], X(c) + 176, Y(c) - 4, X(c) + 240, Y(c) + 20);                                       \
        (c)->r[4] = (c)->r[15];                                                                              \
        (c)->r[5] = 64;                                                                                      \
        (c)->r[6] = 19;                                                                                      \
        GCALL((c), k0::F_06005E26, (ret1));                                                                  \
        (c)->r[4] = (c)->r[15];                                                                              \
        (c)->r[5] = 256;                                                                                     \
        (c)->r[6] = 2;                                                                                       \
        GCALL((c), k0::F_06005DC6, (ret2));                                                                  \
    } while (0)

// Locals: +0 the rectangle, +8 the text record. R13 = the long label.
void kind_editing(sh2_ctx *c, bool after_length) {
    if (after_length) goto placed;
    push_saves(c, vst::SAVES_06062F28);
    c->r[15] -= 28;
    c->r[14] = c->r[4];
    c->r[13] = rd32(vst::KIND_LONG + 4 * rds8(slot(c) + vst::SEL_KIND));
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0600A19A, 0x06062F50u);
    c->r[2] = c->r[0] << 2;
    c->r[0] = X(c);
    c->r[3] = 208;
    c->r[4] = c->r[15] + 8;
placed:
    text16(c->r[4], c->r[0] + c->r[3] - c->r[2], Y(c), G(c) + 0x1800, c->r[13]);
    GCALL(c, k0::F_0600A076, 0x06062F82u);
    EDIT_BOX(c, 0x06062FA6u, 0x06062FB0u);
    c->r[15] += 28;
    pop_saves(c, vst::SAVES_06062F28);
    RTS(c);
}

// Locals: +0 the rectangle, +8 the number's codes, +20 the text record.
void level_editing(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06062FC0);
    c->r[15] -= 40;
    c->r[14] = c->r[4];
    LEVEL_CODES(c, 0x06062FE4u);
    text16(c->r[15] + 20, X(c) + 208 - (c->r[13] << 2), Y(c), G(c) + 0x1800, c->r[15] + 8);
    c->r[4] = c->r[15] + 20;
    GCALL(c, k0::F_0600A076, 0x06063064u);
    EDIT_BOX(c, 0x06063088u, 0x06063092u);
    c->r[15] += 40;
    pop_saves(c, vst::SAVES_06062FC0);
    RTS(c);
}

// ---- Column 4: the letter ----

// Locals: +0 the rectangle, +8 the letter's two codes, +12 the text record.
void letter_codes(sh2_ctx *c) {
    c->r[0] = rds16(slot(c) + vst::SEL_LETTER);
    wr16(c->r[15] + 8, c->r[0] == 6 ? 63 : 65 + c->r[0]);
    wr16(c->r[15] + 10, 0xFFFF);
}

void letter_box(sh2_ctx *c) {
    rect(c->r[15], X(c) + 240, Y(c) - 4, X(c) + 290, Y(c) + 20);
}

void letter_normal(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060630B2);
    c->r[15] -= 32;
    c->r[14] = c->r[4];
    letter_codes(c);
    c->r[4] = c->r[15] + 8;
    GCALL(c, k0::F_0600A19A, 0x060630D8u);
    text16(c->r[15] + 12, X(c) + 264 - (c->r[0] << 2), Y(c), G(c) + 0x1000, c->r[15] + 8);
    if (cursor_column(c) == 4) {
        letter_box(c);
        c->r[4] = c->r[15];
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, 0x0606312Au);
    }
    c->r[4] = c->r[15] + 12;
    GCALL(c, k0::F_0600A076, 0x06063134u);
    c->r[15] += 32;
    pop_saves(c, vst::SAVES_060630B2);
    RTS(c);
}

// The letter's editing form, reached only by the row task's jump: the text, then the box filled and
// outlined; it returns to the row task's caller.
void letter_editing(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060630B2);
    c->r[15] -= 32;
    c->r[14] = c->r[4];
    letter_codes(c);
    c->r[4] = c->r[15] + 8;
    GCALL(c, k0::F_0600A19A, 0x06063168u);
    text16(c->r[15] + 12, X(c) + 264 - (c->r[0] << 2), Y(c), G(c) + 0x1000, c->r[15] + 8);
    c->r[4] = c->r[15] + 12;
    GCALL(c, k0::F_0600A076, 0x060631A4u);
    letter_box(c);
    c->r[4] = c->r[15];
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x060631C6u);
    c->r[4] = c->r[15];
    c->r[5] = 256;
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x060631D0u);
    c->r[15] += 32;
    pop_saves(c, vst::SAVES_060630B2);
    RTS(c);
}

}  // namespace

// 06062630: a selection row's task handler, R4 = the row record.
SH2_ENTRY void vstart_06062630(sh2_ctx *c) {
    row_task(c, AT_ROW);
}
// 060626F0: after column 0's editing form (R14 = the row record, the frame in place).
SH2_ENTRY void vstart_060626F0(sh2_ctx *c) {
    row_task(c, AT_AFTER_EDIT0);
}
// 06062768: column 0 in its normal form, R4 = the row record.
SH2_ENTRY void vstart_06062768(sh2_ctx *c) {
    label_normal(c, AT_LABEL);
}
// 060627D0: the text record built but for its reload flag, T = the cursor is on column 0.
SH2_ENTRY void vstart_060627D0(sh2_ctx *c) {
    label_normal(c, AT_LABEL_BOX_TEST);
}
// 060627F0: R4 = the box with x0, y0, x1 stored, R5 = R4 + 4, R3 = the filled rectangle, R6 = 19.
SH2_ENTRY void vstart_060627F0(sh2_ctx *c) {
    label_normal(c, AT_LABEL_BOX);
}
// 06062810: the last instruction of column 0's return (R14 from the stack); on its own it goes on into
// the editing form that follows it.
SH2_ENTRY void vstart_06062810(sh2_ctx *c) {
    c->r[14] = pop(c);
    label_editing(c);
}
SH2_ENTRY void vstart_06062812(sh2_ctx *c) {
    label_editing(c);
}
SH2_ENTRY void vstart_06062DC4(sh2_ctx *c) {
    kind_level_normal(c);
}
SH2_ENTRY void vstart_06062F28(sh2_ctx *c) {
    kind_editing(c, false);
}
// 06062F68: after the length: R0 = X, R2 = 4 x the length, R3 = 208, R4 = the text record, R13 = the
// long label.
SH2_ENTRY void vstart_06062F68(sh2_ctx *c) {
    kind_editing(c, true);
}
SH2_ENTRY void vstart_06062FC0(sh2_ctx *c) {
    level_editing(c);
}
SH2_ENTRY void vstart_060630B2(sh2_ctx *c) {
    letter_normal(c);
}

#undef LEVEL_CODES
#undef EDIT_BOX
