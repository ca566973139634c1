// A status panel's numbers: the gauge numbers in large or small digits, right-aligned, and the value
// box with its five-glyph label and a signed number. One glyph per draw through the panel's text
// object (kind 3): its position and glyph address are set before each draw. Lengths scale with the
// panel: n pixels at full size are (n x scale) >> 16.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t TEXT = 68, MODE = 130, SCALE = 140, BOX_VALUE = 164, ACTOR = 168;
constexpr uint32_t LARGE_DIGITS = 0x1A800u, SMALL_DIGITS = 0x1A940u, MINUS = 0x1ABE0u, LABELS = 0x1AC00u;
constexpr uint32_t FRAME = 40;  // value box locals: corners, scaled lengths, y
constexpr uint32_t CORNERS = 0, S28 = 16, S1 = 20, S6 = 24, S22 = 28, S4 = 32, Y = 36;

uint32_t corner(uint32_t x, uint32_t y) {
    return (x << 16) | (y & 0xFFFFu);
}
uint32_t sp(sh2_ctx *c, uint32_t off) {
    return c->r[15] + off;
}

// The gauge number (ret = the first return point, in the module's addresses): R14 = the text object, R13 =
// the value, R12 = the digits drawn, R11 = the step.
void gauge_number(sh2_ctx *c, const sh2_reloc *m, uint32_t step, uint32_t glyphs, uint32_t ret) {
    push_saves(c, vs::SAVES_0606501E);
    c->r[14] = c->r[4] + TEXT;
    c->r[13] = c->r[5];
    c->r[0] = rd32(c->r[4] + SCALE) >> 8;
    wr16(c->r[14] + 16, c->r[0]);
    wr16(c->r[14] + 18, c->r[0]);
    wr16(c->r[14] + 12, c->r[6]);
    wr16(c->r[14] + 14, c->r[7] + 2);
    c->r[5] = rd32(c->r[4] + SCALE);
    c->r[4] = step;
    GCALL(c, img(m, vs::F_060D2110), ret);
    c->r[11] = c->r[0];
    for (c->r[12] = 0; c->r[12] < 6; ++c->r[12]) {
        wr16(c->r[14] + 12, rd16(c->r[14] + 12) - c->r[11]);
        c->r[1] = (uint32_t)((int32_t)c->r[13] % 10);  // the remainder by 10, as the kernel's gives it
        wr32(c->r[14] + 36, glyphs + 32 * c->r[1]);
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06010E68, ret + 0x30u);
        c->r[1] = c->r[13];
        c->r[0] = 10;
        GCALL(c, k0::F_0601B6A0, ret + 0x38u);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) break;
    }
    pop_saves(c, vs::SAVES_0606501E);
    RTS(c);
}

}  // namespace

// 0606501E / 060650E0 (canonical): panel R4's value R5 (0 or more) right-aligned at X R6, Y R7 + 2, in large
// (8 pixels a digit) or small digits (4), at most six digits.
SH2_BODY(eng_0606501E, vs::F_0606501E)
void eng_0606501E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    gauge_number(c, m, 8, LARGE_DIGITS, img(m, 0x06065042u));
}
SH2_BODY(eng_060650E0, vs::F_060650E0)
void eng_060650E0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    gauge_number(c, m, 4, SMALL_DIGITS, img(m, 0x06065104u));
}

// 0606518C (canonical): panel R4's value box, right end R5, Y R6: the number part and the label part, the box
// value +164 in small digits with its sign, then the label by the mode; the value shown next frame is
// refreshed from the actor after the digits are drawn. R14 = the panel, R13 = its text object, R12 =
// x, R11 = the value at entry, R10 = the value or glyph in work, R9 = the glyphs drawn.
// The modules' copies differ in the label part's top right corner, which VS.BIN's leaves at the box's
// right end (the quad then covers the number part's upper-left half), and in the frame.
void eng_value_box(sh2_ctx *c, const sh2_reloc *m, bool corner_at_end, const sh2_saves &saves) {
    push_saves(c, saves);
    c->r[15] -= FRAME;
    c->r[14] = c->r[4];
    c->r[13] = c->r[14] + TEXT;
    c->r[12] = c->r[5];
    wr32(sp(c, Y), c->r[6]);
    c->r[11] = rd32(c->r[14] + BOX_VALUE);
    c->r[0] = rd32(c->r[14] + SCALE) >> 8;
    wr16(c->r[13] + 16, c->r[0]);
    wr16(c->r[13] + 18, c->r[0]);
    wr16(c->r[13] + 12, c->r[12]);
    wr16(c->r[13] + 14, c->r[6]);
    // The scaled lengths.
    c->r[4] = 28;
    c->r[5] = rd32(c->r[14] + SCALE);
    GCALL(c, img(m, vs::F_060D2110), img(m, 0x060651BAu));
    wr32(sp(c, S28), c->r[0]);
    c->r[4] = 1;
    c->r[5] = rd32(c->r[14] + SCALE);
    GCALL(c, img(m, vs::F_060D2110), img(m, 0x060651C6u));
    wr32(sp(c, S1), c->r[0]);
    c->r[4] = 6;
    c->r[5] = rd32(c->r[14] + SCALE);
    GCALL(c, img(m, vs::F_060D2110), img(m, 0x060651D2u));
    wr32(sp(c, S6), c->r[0]);
    c->r[4] = 22;
    c->r[5] = rd32(c->r[14] + SCALE);
    GCALL(c, img(m, vs::F_060D2110), img(m, 0x060651DEu));
    wr32(sp(c, S22), c->r[0]);
    c->r[4] = 4;
    c->r[5] = rd32(c->r[14] + SCALE);
    GCALL(c, img(m, vs::F_060D2110), img(m, 0x060651EAu));
    wr32(sp(c, S4), c->r[0]);
    // The number part, then the label part, over the same rows.
    {
        const uint32_t y0 = rd32(sp(c, Y)) - rd32(sp(c, S1)), y1 = y0 + rd32(sp(c, S6));
        const uint32_t l = c->r[12] - rd32(sp(c, S28));
        wr32(sp(c, CORNERS + 0), corner(l, y0));
        wr32(sp(c, CORNERS + 4), corner(c->r[12], y0));
        wr32(sp(c, CORNERS + 8), corner(c->r[12], y1));
        wr32(sp(c, CORNERS + 12), corner(l, y1));
    }
    c->r[4] = 495;
    c->r[5] = 0xC0;
    c->r[6] = 0x41F;
    c->r[7] = sp(c, CORNERS);
    push(c, 0xFFFF);
    GCALL(c, k0::F_0600AB18, img(m, 0x0606521Cu));
    c->r[15] += 4;
    {
        const uint32_t y0 = rd32(sp(c, Y)) - rd32(sp(c, S1)), y1 = y0 + rd32(sp(c, S6));
        const uint32_t r = c->r[12] - rd32(sp(c, S28)), l = r - rd32(sp(c, S22));
        wr32(sp(c, CORNERS + 0), corner(l, y0));
        wr32(sp(c, CORNERS + 4), corner(corner_at_end ? c->r[12] : r, y0));
        wr32(sp(c, CORNERS + 8), corner(r, y1));
        wr32(sp(c, CORNERS + 12), corner(l, y1));
    }
    c->r[6] = rd16(c->r[14] + MODE) & 15u;
    c->r[6] = c->r[6] != 0 ? 0x402 + 2 * c->r[6] : 0x41F;
    c->r[4] = 495;
    c->r[5] = 0xC0;
    c->r[7] = sp(c, CORNERS);
    push(c, 0xFFFF);
    GCALL(c, k0::F_0600AB18, img(m, 0x0606525Eu));
    c->r[15] += 4;
    // The digits, right to left, then the sign.
    c->r[10] = c->r[11];
    for (c->r[9] = 0; c->r[9] < 6; ++c->r[9]) {
        wr16(c->r[13] + 12, rd16(c->r[13] + 12) - rd32(sp(c, S4)));
        c->r[1] = c->r[10];
        c->r[0] = 10;
        GCALL(c, k0::F_0601B7A4, img(m, 0x06065276u));
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, img(m, 0x0606527Eu));
        wr32(c->r[13] + 36, SMALL_DIGITS + 32 * c->r[0]);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06010E68, img(m, 0x0606528Cu));
        c->r[1] = c->r[10];
        c->r[0] = 10;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06065296u));
        c->r[10] = c->r[0];
        if (c->r[10] == 0) break;
    }
    if ((int32_t)c->r[11] < 0) {
        wr16(c->r[13] + 12, rd16(c->r[13] + 12) - rd32(sp(c, S4)));
        wr32(c->r[13] + 36, MINUS);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06010E68, img(m, 0x060652BAu));
    }
    // The label, and the value it goes with.
    wr16(c->r[13] + 12, c->r[12] - rd32(sp(c, S28)) - rd32(sp(c, S22)) + 2);
    c->r[10] = LABELS;
    c->r[0] = rds16(c->r[14] + MODE);
    c->r[1] = rd32(c->r[14] + ACTOR);
    if ((int32_t)c->r[0] >= 16) {
        wr32(c->r[14] + BOX_VALUE, rd8(c->r[1] + 265));
        c->r[10] += 160;
    }
    if ((int32_t)c->r[0] >= 32) {
        if (rd8(k0::DEBUG_SWITCH) == 0) {
            c->r[2] = rd8(c->r[1] + 265);
            wr32(c->r[14] + BOX_VALUE, 16 * c->r[2] * c->r[2] - rd32(c->r[1] + 232));
            c->r[10] += 160;
        } else {
            wr32(c->r[14] + BOX_VALUE, rds16(c->r[1] + 254));
            c->r[10] = LABELS;
        }
    }
    for (c->r[9] = 0; c->r[9] < 5; ++c->r[9]) {
        wr32(c->r[13] + 36, c->r[10]);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06010E68, img(m, 0x0606531Cu));
        wr16(c->r[13] + 12, rd16(c->r[13] + 12) + rd32(sp(c, S4)));
        c->r[10] += 32;
    }
    c->r[15] += FRAME;
    pop_saves(c, saves);
    RTS(c);
}
