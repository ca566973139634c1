// The status panel layout: where each actor's panel stands and how large it is drawn. Every frame the
// layout task walks the 32 actor slots and glides each panel to its place in 16 frames, growing a new
// panel to full size and shrinking one whose actor's panel number was cleared. Two layouts: a 3 x 2
// grid for slots 0..5, or fixed places for slots 1..3 with the further panels flowing in rows.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FLAGS = 128, GLIDE = 132, SCALE = 140, SCALE_STEP = 144, PX = 148, PY = 152, STEP_X = 156,
                   STEP_Y = 160, ACTOR = 168;
constexpr uint32_t FULL = 0x10000;
const int16_t TABLE_X[9] = {96, 224, 56, 80, 160, 240, 80, 160, 240};
const int16_t TABLE_Y[9] = {24, 24, 52, 32, 32, 32, 72, 72, 72};

uint32_t place_x(int32_t k) {
    return rds16(game::PANEL_X + (uint32_t)(2 * k));
}
uint32_t place_y(int32_t k) {
    return rds16(game::PANEL_Y + (uint32_t)(2 * k));
}

}  // namespace

// 06063CC6: the panel places: the normal layout's (entries 0..2) and the grid's (3..8); the third
// place stands lower with the taller rows.
SH2_ENTRY void game_06063CC6(sh2_ctx *c) {
    for (uint32_t k = 0; k < 9; ++k) {
        wr16(game::PANEL_X + 2 * k, (uint16_t)TABLE_X[k]);
        wr16(game::PANEL_Y + 2 * k, (uint16_t)TABLE_Y[k]);
    }
    if (rd8(k0::OPT_PANEL_LAYOUT) != 0) wr16(game::PANEL_Y + 4, 60);
    RTS(c);
}

// 06063C48: a 16-frame glide of panel R4 to X R5, Y R6 (whole pixels) and scale R7 (16.16), unless the
// panel is there already.
SH2_ENTRY void game_06063C48(sh2_ctx *c) {
    c->r[1] = c->r[5] - shar(rd32(c->r[4] + PX), 16);
    c->r[2] = c->r[6] - shar(rd32(c->r[4] + PY), 16);
    c->r[3] = c->r[7] - rd32(c->r[4] + SCALE);
    if (c->r[1] == 0 && c->r[2] == 0 && c->r[3] == 0) RTS(c);
    wr32(c->r[4] + STEP_X, c->r[1] << 12);
    wr32(c->r[4] + STEP_Y, c->r[2] << 12);
    wr32(c->r[4] + SCALE_STEP, shar(c->r[3], 4));
    wr16(c->r[4] + GLIDE, 16);
    RTS(c);
}

// 06063C90: one frame of panel R4's glide.
SH2_ENTRY void game_06063C90(sh2_ctx *c) {
    wr32(c->r[4] + PX, rd32(c->r[4] + PX) + rd32(c->r[4] + STEP_X));
    wr32(c->r[4] + PY, rd32(c->r[4] + PY) + rd32(c->r[4] + STEP_Y));
    wr32(c->r[4] + SCALE, rd32(c->r[4] + SCALE) + rd32(c->r[4] + SCALE_STEP));
    wr16(c->r[4] + GLIDE, rd16(c->r[4] + GLIDE) - 1);
    RTS(c);
}

// 06063D12: one frame of the panel layout task (R4 not used). R14 = the slot, R13 = X, R12 = Y, R11 =
// the row flag (a large or two-gauge panel stands in the row), R10 = the panel, R9 = its actor. In the
// normal layout slot 0 takes its place from the halfwords before the tables, and in the grid the
// slots after 5 from the words after them, as they lie in memory.
SH2_ENTRY void game_06063D12(sh2_ctx *c) {
    push_saves(c, game::SAVES_06063D12);
    for (c->r[14] = 0; c->r[14] < 32; ++c->r[14]) {
        const bool grid = rd8(k0::STORY_PANELS) != 0;
        if (grid) {
            c->r[13] = place_x(3 + (int32_t)c->r[14]);
            c->r[12] = place_y(3 + (int32_t)c->r[14]);
        } else if (c->r[14] <= 3) {
            c->r[13] = place_x((int32_t)c->r[14] - 1);
            c->r[12] = place_y((int32_t)c->r[14] - 1);
            c->r[11] = 0;
        }
        c->r[10] = rd32(k0::STORY_PANEL_TABLE + 4 * c->r[14]);
        if (c->r[10] == 0) continue;
        c->r[9] = rd32(c->r[10] + ACTOR);
        if (rd16(c->r[9]) == 0 || rd16(c->r[9] + 2) >= 2) continue;
        c->r[3] = rd8(c->r[9] + 286) & 0x3Fu;
        if (c->r[3] == 0 && rd32(c->r[10] + SCALE) == 0) continue;
        c->r[4] = c->r[10];
        if (rd16(c->r[10] + GLIDE) != 0) {
            GCALL(c, game::F_06063C90, 0x06063D8Au);
        } else {
            c->r[7] = c->r[3] == 0 ? 0 : FULL;
            if (!grid && (rd8(c->r[9] + 86) == 114 || rd8(k0::STORY_EVENT) != 0)) c->r[7] = 0;
            c->r[5] = c->r[13];
            c->r[6] = c->r[12];
            GCALL(c, game::F_06063C48, 0x06063DB2u);
        }
        if (rd8(k0::STORY_PANELS) != 0) continue;
        c->r[2] = rd16(c->r[10] + FLAGS);
        c->r[13] += (c->r[2] & 1u) ? 56 : 88;
        if ((c->r[2] & 3u) != 3u) c->r[11] = 1;
        if ((int32_t)c->r[13] >= 288) {
            c->r[13] = place_x(2);
            c->r[12] += rd8(k0::OPT_PANEL_LAYOUT) != 0 ? 24 : 20;
            if (c->r[11] != 0) c->r[12] += 12;
            c->r[11] = 0;
        }
    }
    pop_saves(c, game::SAVES_06063D12);
    RTS(c);
}
