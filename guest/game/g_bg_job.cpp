// The background layer job on the slave CPU: the queueing that hands the job over once per frame, and
// the cell writer that stores one map cell into the name table of the current layer record.
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06091754: queues the job at the slave queue's write pointer (only the entry's routine longword is
// written), advances the pointer by one entry and raises the slave's interrupt; the job has run when
// the write returns.
SH2_ENTRY void game_06091754(sh2_ctx *c) {
    c->r[2] = k0::SLAVE_WP;
    c->r[1] = rd32(c->r[2]);
    c->r[3] = game::F_06091774;
    wr32(c->r[1], c->r[3]);
    c->r[1] += 16;
    wr32(c->r[2], c->r[1]);
    c->r[3] = 0xFFFFFFFFu;
    wr16(k0::SLAVE_TRIGGER, c->r[3]);
    RTS(c);
}

// 06091B38: R4 = column, R5 = row, R6 = cell: the longword at the current layer's name table + (row &
// 31) x 128 + (column & 31) x 4 + (column & 32) x 128 (columns 32 to 63 in the second 4,096-byte page).
SH2_ENTRY void game_06091B38(sh2_ctx *c) {
    c->r[1] = rd32(rd32(game::BG_CURRENT_LAYER));
    c->r[2] = (c->r[5] & 31u) << 7;
    c->r[3] = (c->r[4] & 31u) << 2;
    c->r[0] = (c->r[4] & 32u) << 7;
    c->r[1] += c->r[2] + c->r[3] + c->r[0];
    wr32(c->r[1], c->r[6]);
    RTS(c);
}

// 06091A04: the streaming driver: the first strips of layers A and B from row 0, then the second strip
// of the line table's layer from the row after the first strip's band.
SH2_ENTRY void game_06091A04(sh2_ctx *c) {
    push_saves(c, game::SAVES_06091A04);
    wr32(game::BG_CURRENT_LAYER, game::BG_LAYER_A);
    c->r[4] = game::BG_LAYER_A + 8;
    c->r[5] = 0;
    GCALL(c, game::F_06091A54, 0x06091A16u);
    wr32(game::BG_CURRENT_LAYER, game::BG_LAYER_B);
    c->r[4] = game::BG_LAYER_B + 8;
    c->r[5] = 0;
    GCALL(c, game::F_06091A54, 0x06091A26u);
    c->r[1] = (rd8(game::BG_SELECT) & 2u) ? game::BG_LAYER_A : game::BG_LAYER_B;
    wr32(game::BG_CURRENT_LAYER, c->r[1]);
    c->r[4] = c->r[1] + 28;
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[1] + 18);
    GCALL(c, game::F_06091A54, 0x06091A44u);
    pop_saves(c, game::SAVES_06091A04);
    RTS(c);
}

// 06091A54: streams strip R4 (+4 right end, +6 left end, +8 width c, +10 rows, +12 position, +16
// source) from row R5. The window is the current column +- 20 (28 with the wide view); columns that
// entered it on the right are written from the old right end, on the left from the old left end
// rightward; each cell takes the source longword (column remainder c) of its row. R8 to R14 are
// the routine's working registers and are not restored.
SH2_ENTRY void game_06091A54(sh2_ctx *c) {
    push_saves(c, game::SAVES_06091A04);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[8] = (uint32_t)(int32_t)rds16(c->r[14] + 8);  // c
    if ((int32_t)c->r[8] <= 0) {
        pop_saves(c, game::SAVES_06091A04);
        RTS(c);
    }
    // Rightward: n = column + W - right end.
    c->r[12] = (uint32_t)(int32_t)rds16(c->r[14] + 4);
    c->r[11] =
        (uint32_t)((((int32_t)rd32(c->r[14] + 12) >> 16) >> 4) + (sh2_wide_x != 0 ? 28 : 20)) - c->r[12];
    if ((int32_t)c->r[11] > 0) {
        c->r[10] = 0;
        do {
            for (c->r[9] = 0; (int32_t)c->r[9] < (int32_t)c->r[11]; ++c->r[9]) {
                c->r[4] = c->r[12] + c->r[9];
                c->r[5] = c->r[13] + c->r[10];
                c->r[6] = rd32(rd32(c->r[14] + 16) + 4 * c->r[8] * c->r[10] +
                               4 * (uint32_t)((int32_t)c->r[4] % (int32_t)c->r[8]));
                GCALL(c, game::F_06091B38, 0x06091ABEu);
            }
            ++c->r[10];
        } while ((int32_t)c->r[10] < (int32_t)rds16(c->r[14] + 10));
        wr16(c->r[14] + 4, c->r[12] + c->r[11]);
        wr16(c->r[14] + 6, c->r[12] + c->r[11] - 64);
        if (c->r[12] == 64 && (rd16(rd32(game::BG_CURRENT_LAYER) + 4) & 0x40u)) wr32(c->r[14] + 8, 0);
    }
    // Leftward: from the old left end m, n = m - (column - W).
    c->r[12] = (uint32_t)(int32_t)rds16(c->r[14] + 6);
    if ((int32_t)c->r[12] >= 0) {
        c->r[1] = (uint32_t)((((int32_t)rd32(c->r[14] + 12) >> 16) >> 4) - (sh2_wide_x != 0 ? 28 : 20));  // o
        c->r[11] = c->r[12] - c->r[1];
        if ((int32_t)c->r[11] > 0) {
            c->r[10] = 0;
            do {
                for (c->r[9] = 0; (int32_t)c->r[9] < (int32_t)c->r[11]; ++c->r[9]) {
                    c->r[4] = c->r[12] + c->r[9];
                    c->r[5] = c->r[13] + c->r[10];
                    c->r[6] = rd32(rd32(c->r[14] + 16) + 4 * c->r[8] * c->r[10] +
                                   4 * (uint32_t)((int32_t)c->r[4] % (int32_t)c->r[8]));
                    GCALL(c, game::F_06091B38, 0x06091B1Au);
                }
                ++c->r[10];
            } while ((int32_t)c->r[10] < (int32_t)rds16(c->r[14] + 10));
            c->r[1] = c->r[12] - c->r[11];  // o
            wr16(c->r[14] + 6, c->r[1]);
            wr16(c->r[14] + 4, c->r[1] + 64);
        }
    }
    pop_saves(c, game::SAVES_06091A04);
    RTS(c);
}

namespace {
int32_t pv(uint32_t o) {
    return rds16(game::PROJ + o);
}  // the projection halfword at +o
}  // namespace

// 06091774: the job. The register pass (the zoom step and scrolls of one layer's registers), the upper
// line table (one zoom step, source lines advanced by whole lines until line P8 is passed), the floor
// lines (a zoom step per line), the line table's DMA to VRAM, then the map streaming.
SH2_ENTRY void game_06091774(sh2_ctx *c) {
    const sh2_saves &S = game::SAVES_06091774;
    push_saves(c, S);
    // Register pass.
    c->r[14] = (rd8(game::BG_SELECT) & 1u) ? game::BG_LAYER_A : game::BG_LAYER_B;
    c->r[13] = (uint32_t)(int32_t)rds16(c->r[14] + 8);
    c->r[4] = 0x10000;
    c->r[5] = c->r[13] - (uint32_t)pv(6);
    GCALL(c, game::F_06091C72, 0x06091790u);
    c->r[12] = c->r[0];
    c->r[4] = 0x10000;
    c->r[5] = c->r[13];
    GCALL(c, game::F_06091C72, 0x0609179Au);
    c->r[4] = c->r[12];
    c->r[5] = c->r[0];
    GCALL(c, game::F_06091D1C, 0x060917A2u);
    c->r[4] = 0x10000;
    c->r[5] = c->r[0];
    GCALL(c, game::F_06091D1C, 0x060917AAu);
    c->r[12] = c->r[0];  // Z
    c->r[4] = (uint32_t)pv(2);
    c->r[5] = c->r[13];
    GCALL(c, game::F_06091BE8, 0x060917B4u);
    c->r[0] = (c->r[0] << 16) + 0x00A00000u;
    wr32(c->r[14] + 20, c->r[0]);
    c->r[11] = c->r[0] - 160u * c->r[12];  // Xs
    c->r[4] = (uint32_t)pv(4);
    c->r[5] = c->r[13];
    GCALL(c, game::F_06091BE8, 0x060917C8u);
    c->r[0] = (((uint32_t)pv(8) - c->r[0]) << 16) - 112u * c->r[12];  // Ys
    c->r[1] = (rd8(game::BG_SELECT) & 1u) ? game::BG_SHADOW : game::BG_SHADOW + 16;
    wr32(c->r[1] + 12, c->r[12]);
    wr32(c->r[1] + 8, c->r[12]);
    wr32(c->r[1] + 4, c->r[0]);
    wr32(c->r[1] + 0, c->r[11]);
    // Upper part of the line table.
    c->r[14] = (rd8(game::BG_SELECT) & 2u) ? game::BG_LAYER_A : game::BG_LAYER_B;
    c->r[13] = (uint32_t)(int32_t)rds16(c->r[14] + 8);
    c->r[4] = 0x10000;
    c->r[5] = c->r[13];
    GCALL(c, game::F_06091C72, 0x060917FAu);
    c->r[12] = c->r[0];  // S
    c->r[4] = 0x10000;
    c->r[5] = c->r[13] - (uint32_t)pv(6);
    GCALL(c, game::F_06091C72, 0x06091806u);
    c->r[4] = c->r[0];
    c->r[5] = c->r[12];
    GCALL(c, game::F_06091D1C, 0x0609180Eu);
    c->r[12] = c->r[0];  // Q
    c->r[4] = 0x10000;
    c->r[5] = c->r[12];
    GCALL(c, game::F_06091D1C, 0x06091818u);
    c->r[11] = c->r[0];  // Z
    c->r[4] = (uint32_t)pv(2);
    c->r[5] = c->r[13];
    GCALL(c, game::F_06091BE8, 0x06091822u);
    c->r[0] = (c->r[0] << 16) + 0x00A00000u;
    wr32(c->r[14] + 20, c->r[0]);
    c->r[10] = c->r[0] - 160u * c->r[11];  // Xs
    c->r[4] = (uint32_t)pv(4);
    c->r[5] = c->r[13];
    GCALL(c, game::F_06091BE8, 0x06091836u);
    c->r[9] = (((uint32_t)pv(8) - c->r[0]) << 16) - 112u * c->r[11];  // y
    c->r[8] = game::BG_LINE_TABLE;
    c->r[13] = 0x10000;  // a
    for (c->r[14] = 0; c->r[14] < 224;) {
        wr32(c->r[8], c->r[10]);
        wr32(c->r[8] + 4, c->r[9]);
        wr32(c->r[8] + 8, c->r[11]);
        c->r[8] += 12;
        ++c->r[14];
        c->r[13] -= 0x10000;
        if ((int32_t)c->r[13] <= 0) {
            if ((int32_t)c->r[12] <= 0) break;  // a step of 0 or less would never bring a above 0
            do {
                c->r[13] += c->r[12];
                c->r[9] += 0x10000;
            } while ((int32_t)c->r[13] <= 0);
            if ((int32_t)c->r[9] > (int32_t)((uint32_t)pv(8) << 16)) break;
        }
    }
    // Floor.
    c->r[14] = (rd8(game::BG_SELECT) & 2u) ? game::BG_LAYER_A : game::BG_LAYER_B;
    c->r[10] = (uint32_t)(int32_t)rds16(c->r[14] + 28);  // Y
    c->r[4] = (c->r[10] + (uint32_t)pv(10)) << 16;
    c->r[5] = 512u - (uint32_t)pv(8);
    GCALL(c, game::F_06091D06, 0x0609189Au);
    c->r[11] = c->r[0];  // R
    c->r[4] = (uint32_t)pv(2);
    c->r[5] = c->r[10];
    GCALL(c, game::F_06091BE8, 0x060918A4u);
    c->r[13] = (c->r[0] << 16) + 0x00A00000u;  // X
    wr32(c->r[14] + 40, c->r[13]);
    c->r[4] = 0x10000;
    c->r[5] = c->r[10];
    GCALL(c, game::F_06091C72, 0x060918B4u);
    c->r[12] = c->r[0];  // S
    c->r[4] = (uint32_t)pv(4);
    c->r[5] = c->r[10] - (uint32_t)pv(6);
    GCALL(c, game::F_06091BE8, 0x060918C2u);
    c->r[1] = (c->r[0] + 112u) * 12u;                               // the offset of line h + 112
    c->r[2] = c->r[8] - game::BG_LINE_TABLE;                        // the first line step 2 did not write
    c->r[14] = c->r[2] < c->r[1] ? c->r[2] / 12u : c->r[0] + 112u;  // l
    for (; (int32_t)c->r[14] < 224; ++c->r[14]) {
        c->r[4] = (uint32_t)pv(4);
        c->r[5] = c->r[14] - 112u;
        GCALL(c, game::F_06091C20, 0x060918E8u);
        c->r[9] = c->r[0];  // z
        c->r[4] = 0x10000;
        c->r[5] = (uint32_t)((int32_t)c->r[9] >> 16);
        GCALL(c, game::F_06091C72, 0x060918F4u);
        c->r[4] = c->r[0];
        c->r[5] = c->r[12];
        GCALL(c, game::F_06091D1C, 0x060918FCu);
        c->r[4] = 0x10000;
        c->r[5] = c->r[0];
        GCALL(c, game::F_06091D1C, 0x06091906u);
        c->r[8] = c->r[0];  // Zl
        c->r[4] = ((c->r[10] - (uint32_t)pv(6)) << 16) - c->r[9];
        c->r[5] = c->r[11];
        GCALL(c, game::F_06091D06, 0x06091918u);
        c->r[1] = game::BG_LINE_TABLE + 12u * c->r[14];
        wr32(c->r[1], c->r[13] - 160u * c->r[8]);
        wr32(c->r[1] + 4, ((uint32_t)pv(8) << 16) + ((c->r[0] + (uint32_t)pv(12)) << 16));
        wr32(c->r[1] + 8, c->r[8]);
    }
    c->r[4] = game::BG_LINE_VRAM;
    c->r[5] = game::BG_LINE_TABLE;
    c->r[6] = 2688;
    GCALL(c, game::F_06009586, 0x06091950u);
    GCALL(c, game::F_06091A04, 0x06091956u);
    pop_saves(c, S);
    RTS(c);
}
