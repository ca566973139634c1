// The ending's text tasks: the rising texts (the staff roll and the epilogue's closing text), which
// start just below the screen and rise 0.75 px a frame until their last line sits on the bottom line
// (with the free-select option the pad moves them), and the epilogue's full-screen text page.
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PAD_ALL = 12;
constexpr uint32_t B_UP = 0x0010u, B_DOWN = 0x0020u, B_LEFT = 0x0040u, B_RIGHT = 0x0080u;
constexpr uint32_t Y = 12, TEXT = 16;  // s32 y (16.16), the clipped text record
constexpr uint32_t START_Y = 0x00E00000u, RISE = 0x0000C000u;

// UP and DOWN move the text by 8 px (down and up), LEFT and RIGHT by 2.
const struct {
    uint32_t button, delta;
} KEYS[4] = {{B_UP, 0x00080000u}, {B_DOWN, 0xFFF80000u}, {B_LEFT, 0x00020000u}, {B_RIGHT, 0xFFFE0000u}};

enum rise_from { RISE_TOP, RISE_STORE };

// R14 = the task, R13 = the string, R8 = the record's text word; R1 = the new y at the store.
void rising(sh2_ctx *c, uint32_t text, uint32_t word, uint32_t base, rise_from from) {
    if (from == RISE_STORE) goto store;
    push_saves(c, ending::SAVES_06060FA4);
    c->r[14] = c->r[4];
    c->r[13] = text;
    c->r[8] = word;
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = c->r[14] + TEXT;
        GCALL(c, k0::F_0600A24C, base + 0x14u);
        wr32(c->r[14] + Y, START_Y);
        wr16(c->r[14] + TEXT + 0, 16);
        wr16(c->r[14] + TEXT + 4, 256);
        wr32(c->r[14] + TEXT + 12, c->r[13]);
        wr32(c->r[14] + TEXT + 8, c->r[8]);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) > 1) goto draw;
    c->r[1] = rd32(c->r[14] + Y) - RISE;
    if (rd8(k0::FREE_SELECT) != 0) {
        // The held buttons of all players, read anew for each key; the first match wins. R8 = the key.
        for (c->r[8] = 0; c->r[8] < 4; ++c->r[8]) {
            c->r[4] = PAD_ALL;
            GCALL(c, k0::F_06007F2C, base + 0x48u + 0x16u * c->r[8]);
            if (c->r[0] & KEYS[c->r[8]].button) {
                c->r[1] = rd32(c->r[14] + Y) + KEYS[c->r[8]].delta;
                goto store;
            }
        }
        c->r[1] = rd32(c->r[14] + Y) - RISE;
    }
store:
    wr32(c->r[14] + Y, c->r[1]);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0600A1D4, base + 0xBCu);
    if ((int32_t)shar(rd32(c->r[14] + Y), 16) <= (int32_t)(224 - c->r[0])) {
        wr8(c->r[14] + 8, 1);
        wr16(c->r[14] + 2, 2);
    }
draw:
    wr16(c->r[14] + TEXT + 2, rd32(c->r[14] + Y) >> 16);
    c->r[4] = c->r[14] + TEXT;
    pop_saves(c, ending::SAVES_06060FA4);
    GJUMP(c, k0::F_0600A274);
}

}  // namespace

// 06060FA4: the staff roll. 060616BC: the closing text; 06061778 stores the new y (R1) of a key move or
// the plain rise and joins the end test.
SH2_ENTRY void ending_06060FA4(sh2_ctx *c) {
    rising(c, ending::ROLL_TEXT, 0x00010000u, 0x06060FA4u, RISE_TOP);
}
SH2_ENTRY void ending_060616BC(sh2_ctx *c) {
    rising(c, ending::CLOSING_TEXT, 0x00020000u, 0x060616BCu, RISE_TOP);
}
SH2_ENTRY void ending_06061778(sh2_ctx *c) {
    rising(c, ending::CLOSING_TEXT, 0x00020000u, 0x060616BCu, RISE_STORE);
}

// 060617BA: the text page: the string at +8 (0 = none) drawn from the record at +12; a new string
// sets the reload flag so that the kernel loads its glyphs. R14 = the task.
SH2_ENTRY void ending_060617BA(sh2_ctx *c) {
    push_saves(c, ending::SAVES_060617BA);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        wr32(c->r[14] + 24, 0);
        wr16(c->r[14] + 12, 16);
        wr16(c->r[14] + 14, 0);
        wr16(c->r[14] + 16, 256);
        wr16(c->r[14] + 18, 0);
        wr32(c->r[14] + 20, 0x00010000u);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) != 1 || rd32(c->r[14] + 8) == 0) {
        pop_saves(c, ending::SAVES_060617BA);
        RTS(c);
    }
    c->r[1] = rd32(c->r[14] + 8);
    if (c->r[1] != rd32(c->r[14] + 24)) {
        wr32(c->r[14] + 24, c->r[1]);
        wr16(c->r[14] + 28, 1);
    }
    c->r[4] = c->r[14] + 12;
    pop_saves(c, ending::SAVES_060617BA);
    GJUMP(c, k0::F_0600A076);
}
