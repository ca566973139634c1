// The layout task of the third object table: every frame it walks the 32 slots and moves each live
// object to its place in 16 steps, growing it to full size or shrinking it when its owner's number is
// cleared. Two layouts: fixed places for slots 0..5, or fixed places for slots 1..3 with the further
// objects flowing in rows.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FLAGS = 128, MOVE = 132, SCALE = 140, OWNER = 168;
constexpr uint32_t FULL = 0x10000;

uint32_t place_x(const sh2_reloc *m, int32_t k) {
    return rds16(bss(m, vs::LAYOUT_X) + (uint32_t)(2 * k));
}
uint32_t place_y(const sh2_reloc *m, int32_t k) {
    return rds16(bss(m, vs::LAYOUT_Y) + (uint32_t)(2 * k));
}

}  // namespace

// 060645EA (canonical): the places: the flowing layout's (entries 0..2) and the fixed ones (3..8), in
// the routine's order; the third place stands lower with the taller rows.
SH2_BODY(eng_060645EA, vs::F_060645EA)
void eng_060645EA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    static const uint8_t X_ORDER[9] = {0, 1, 2, 6, 3, 7, 4, 8, 5};
    static const int16_t X[9] = {96, 224, 56, 80, 160, 240, 80, 160, 240};
    static const uint8_t Y_ORDER[6] = {5, 4, 3, 8, 7, 6};
    const uint32_t x = bss(m, vs::LAYOUT_X), y = bss(m, vs::LAYOUT_Y);
    for (uint32_t k : X_ORDER) wr16(x + 2 * k, (uint16_t)X[k]);
    wr16(y + 2, 24);
    wr16(y + 0, 24);
    wr16(y + 4, 52);
    if (rd8(k0::OPT_PANEL_LAYOUT) != 0) wr16(y + 4, rd16(y + 4) + 8);
    for (uint32_t k : Y_ORDER) wr16(y + 2 * k, k < 6 ? 32 : 72);
    RTS(c);
}

// 06064636 (canonical): one frame of the layout task (R4 not used). R14 = the slot, R13 = x, R12 = y,
// R11 = the row flag (a large or two-gauge object stands in the row), R10 = the object, R9 = its owner.
// In the flowing layout slot 0 takes its place from the halfwords before the arrays, and with fixed
// places the slots after 5 from the words after them, as they lie in memory.
SH2_BODY(eng_06064636, vs::F_06064636)
void eng_06064636(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06064636);
    for (c->r[14] = 0; c->r[14] < 32; ++c->r[14]) {
        const bool fixed = rd8(k0::STORY_PANELS) != 0;
        if (fixed) {
            c->r[13] = place_x(m, 3 + (int32_t)c->r[14]);
            c->r[12] = place_y(m, 3 + (int32_t)c->r[14]);
        } else if (c->r[14] <= 3) {
            c->r[13] = place_x(m, (int32_t)c->r[14] - 1);
            c->r[12] = place_y(m, (int32_t)c->r[14] - 1);
            c->r[11] = 0;
        }
        c->r[10] = rd32(k0::STORY_PANEL_TABLE + 4 * c->r[14]);
        if (c->r[10] == 0) continue;
        c->r[9] = rd32(c->r[10] + OWNER);
        if (rd16(c->r[9]) == 0 || rd16(c->r[9] + 2) >= 2) continue;
        c->r[3] = rd8(c->r[9] + 286) & 0x3Fu;
        if (c->r[3] == 0 && rd32(c->r[10] + SCALE) == 0) continue;
        c->r[4] = c->r[10];
        if (rd16(c->r[10] + MOVE) != 0) {
            GCALL(c, img(m, vs::F_060645B4), img(m, 0x060646AEu));
        } else {
            c->r[7] = c->r[3] == 0 ? 0 : FULL;
            if (!fixed && (rd8(c->r[9] + 86) == 114 || rd8(k0::STORY_EVENT) != 0)) c->r[7] = 0;
            c->r[5] = c->r[13];
            c->r[6] = c->r[12];
            GCALL(c, img(m, vs::F_0606456C), img(m, 0x060646D6u));
        }
        if (rd8(k0::STORY_PANELS) != 0) continue;
        c->r[2] = rd16(c->r[10] + FLAGS);
        c->r[13] += (c->r[2] & 1u) ? 56 : 88;
        if ((c->r[2] & 3u) != 3u) c->r[11] = 1;
        if ((int32_t)c->r[13] >= 288) {
            c->r[13] = place_x(m, 2);
            c->r[12] += rd8(k0::OPT_PANEL_LAYOUT) != 0 ? 24 : 20;
            if (c->r[11] != 0) c->r[12] += 12;
            c->r[11] = 0;
        }
    }
    pop_saves(c, vs::SAVES_06064636);
    RTS(c);
}
