// The attribute allocation screen's attribute rows (label, value, a bar of 32 segments; the row under
// the cursor moves bonus points with LEFT and RIGHT) and its confirm dialog.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LEFT = 0x0040u, RIGHT = 0x0080u;
constexpr uint32_t ROW_LABEL_STRINGS[6] = {0x060696F2u, 0x060696FCu, 0x06069706u,
                                           0x06069710u, 0x0606971Au, 0x06069724u};

uint32_t X(uint32_t t) {
    return rds16(t + 8);
}
uint32_t Y(uint32_t t) {
    return rds16(t + 10);
}

// The attribute's value: base + bonus + extra, each unsigned.
uint32_t value(uint32_t t) {
    return rd8(rd32(t + 16)) + rd8(rd32(t + 20)) + rd8(rd32(t + 24));
}

}  // namespace

// 06063EB2: one attribute row, R4 = its record (+12 the attribute, +16/+20/+24 its base, bonus and
// extra bytes, +28 the glyph word, +32 and +52 the text records, +72 the value's codes, +88 the key
// repeat of LEFT and RIGHT). R14 = the record, R13 = the local pad record, R12 = the bonus byte.
SH2_ENTRY void vstart_06063EB2(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06063EB2);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = c->r[15];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 1) goto frame;
    if (c->r[0] != 0) goto out;
    c->r[1] = rds16(c->r[14] + 12);
    if (c->r[1] < 6) {
        c->r[2] = rd32(vst::ALLOC_RECORD);
        wr32(c->r[14] + 16, c->r[2] + vst::REC_BASE + c->r[1]);
        wr32(c->r[14] + 20, c->r[2] + vst::REC_BONUS + c->r[1]);
        wr32(c->r[14] + 24, c->r[2] + vst::REC_EXTRA + c->r[1]);
        wr32(c->r[14] + 32 + 12, ROW_LABEL_STRINGS[c->r[1]]);
    }
    gtext16(c->r[14] + 32, X(c->r[14]), Y(c->r[14]), rd32(c->r[14] + 28), rd32(c->r[14] + 32 + 12));
    gtext16(c->r[14] + 52, X(c->r[14]) + 64, Y(c->r[14]), rd32(c->r[14] + 28) + 0x400, c->r[14] + 72);
    c->r[4] = c->r[14] + 88;
    c->r[5] = 32;
    c->r[6] = 2;
    c->r[7] = LEFT | RIGHT;
    GCALL(c, k0::F_060080C4, 0x06063F3Cu);
    wr16(c->r[14] + 2, 1);
frame:
    if ((int32_t)rds16(vst::ALLOC_PHASE) >= 2 || rds16(vst::ALLOC_CURSOR) != rds16(c->r[14] + 12)) goto texts;
    if (rds16(vst::ALLOC_PHASE) != 1) goto cursor_bar;
    GPAD_READ(c, k0::PAD_ALL, c->r[13], 0x06063F6Eu);
    c->r[4] = c->r[14] + 88;
    c->r[5] = c->r[13];
    GCALL(c, k0::F_060080D8, 0x06063F7Au);
    c->r[12] = rd32(c->r[14] + 20);
    if ((rd16(c->r[13] + 4) & RIGHT) == 0) goto left;
    GCALL(c, vst::F_06063D70, 0x06063F8Cu);
    if ((int32_t)c->r[0] <= 0 || value(c->r[14]) >= vst::ATTR_CAP) goto left;
    wr8(c->r[12], rd8(c->r[12]) + 1);
    c->r[4] = 0;
    GCALL(c, k0::F_060084E4, 0x06063FB6u);
left:
    if ((rd16(c->r[13] + 4) & LEFT) == 0 || rd8(c->r[12]) == 0) goto cursor_bar;
    wr8(c->r[12], rd8(c->r[12]) - 1);
    c->r[4] = 0;
    GCALL(c, k0::F_060084E4, 0x06063FDAu);
cursor_bar:
    grect(c->r[13], X(c->r[14]), Y(c->r[14]), X(c->r[14]) + 80, Y(c->r[14]) + 16);
    c->r[4] = c->r[13];
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x06064004u);
texts:
    wr16(c->r[14] + 32 + 16, 1);
    c->r[4] = value(c->r[14]);
    c->r[5] = c->r[14] + 72;
    c->r[6] = 2;
    GCALL(c, k0::F_0600A1EE, 0x0606401Eu);
    wr16(c->r[14] + 76, 0xFFFF);
    wr16(c->r[14] + 52 + 16, 1);
    c->r[4] = c->r[14] + 32;
    GCALL(c, k0::F_0600A076, 0x06064032u);
    c->r[4] = c->r[14] + 52;
    GCALL(c, k0::F_0600A076, 0x0606403Au);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06064154, 0x06064042u);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06063EB2);
    RTS(c);
}

// 06064154: the row's bar, R4 = the row record: from x + 88, 4-pixel segments 6 apart from y + 2 to
// y + 14: the base in colour 49, the extra in 51, the bonus in 50 (filled), then outlines in 52 up to
// 32. R14 = the record, R13 = the segment's x, R12 = the group's counter, R11 = its count, R10 = its
// colour, R9 = y, R8 = the queue routine; the vertices in the locals.
SH2_ENTRY void vstart_06064154(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06064154);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = X(c->r[14]) + 88;
    c->r[9] = Y(c->r[14]);
    c->r[8] = k0::F_0600AB18;
    c->r[11] = rd8(rd32(c->r[14] + 16));
    c->r[10] = 49;
group:
    for (c->r[12] = 0; (int32_t)sx16(c->r[12]) < (int32_t)c->r[11]; c->r[12] += 1) {
        wr32(c->r[15], (c->r[13] << 16) | ((c->r[9] + 2) & 0xFFFFu));
        wr32(c->r[15] + 4, ((c->r[13] + 4) << 16) | ((c->r[9] + 2) & 0xFFFFu));
        wr32(c->r[15] + 8, ((c->r[13] + 4) << 16) | ((c->r[9] + 14) & 0xFFFFu));
        wr32(c->r[15] + 12, (c->r[13] << 16) | ((c->r[9] + 14) & 0xFFFFu));
        c->r[4] = 256;
        c->r[5] = 0x00C0;
        c->r[6] = c->r[10];
        c->r[7] = c->r[15];
        push(c, 0);
        GCALL(c, c->r[8], 0x060641D8u);
        c->r[15] += 4;
        c->r[13] += 6;
    }
    // the next group from the colour of this one
    if (c->r[10] == 49) {
        c->r[11] = rd8(rd32(c->r[14] + 24));
        c->r[10] = 51;
        goto group;
    }
    if (c->r[10] == 51) {
        c->r[11] = rd8(rd32(c->r[14] + 20));
        c->r[10] = 50;
        goto group;
    }
    if (c->r[10] == 50) {
        c->r[11] = sx16(32 - rd8(rd32(c->r[14] + 16)) - rd8(rd32(c->r[14] + 20)) - rd8(rd32(c->r[14] + 24)));
        c->r[10] = 52;
        c->r[8] = k0::F_0600AA64;
        goto group;
    }
    c->r[15] += 16;
    pop_saves(c, vst::SAVES_06064154);
    RTS(c);
}

// 0606392E: the confirm dialog, R4 = its record (+8 x, +10 y, +12 glyph word, text records at +16,
// +36, +56); drawn while alloc_phase is 2.
SH2_ENTRY void vstart_0606392E(sh2_ctx *c) {
    push_saves(c, vst::SAVES_0606392E);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 1) goto frame;
    if (c->r[0] != 0) goto out;
    gtext16(c->r[14] + 16, X(c->r[14]) - 112, Y(c->r[14]), rd32(c->r[14] + 12), vst::ALLOC_QUESTION);
    gtext16(c->r[14] + 36, X(c->r[14]) + 32, Y(c->r[14]), rd32(c->r[14] + 12) + 0x500, vst::ALLOC_ACCEPT);
    gtext16(c->r[14] + 56, X(c->r[14]) + 80, Y(c->r[14]), rd32(c->r[14] + 12) + 0x600, vst::ALLOC_BACK);
    wr16(c->r[14] + 2, 1);
frame:
    if (rd16(vst::ALLOC_PHASE) != 2) goto out;
    if (rd16(vst::ALLOC_CONFIRM_NO) == 0)
        grect(c->r[15], X(c->r[14]) + 26, Y(c->r[14]), X(c->r[14]) + 62, Y(c->r[14]) + 16);
    else
        grect(c->r[15], X(c->r[14]) + 70, Y(c->r[14]), X(c->r[14]) + 106, Y(c->r[14]) + 16);
    c->r[4] = c->r[15];
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x060639E6u);
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x060639EEu);
    c->r[4] = c->r[14] + 36;
    GCALL(c, k0::F_0600A076, 0x060639F6u);
    c->r[4] = c->r[14] + 56;
    GCALL(c, k0::F_0600A076, 0x060639FEu);
    grect(c->r[15], X(c->r[14]) - 128, Y(c->r[14]), X(c->r[14]) + 128, Y(c->r[14]) + 16);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    GCALL(c, k0::F_06005E98, 0x06063A2Au);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_0606392E);
    RTS(c);
}
