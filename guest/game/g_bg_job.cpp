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
    c->r[11] = (uint32_t)((((int32_t)rd32(c->r[14] + 12) >> 16) >> 4) + (sh2_wide_x != 0 ? 28 : 20)) - c->r[12];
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
