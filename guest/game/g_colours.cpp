// The colour tables: installing a run of colours into the base and the current table, and blending
// the base table toward the third one into the current table.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06063AC8: blend: R4 = ratio, R5 = entries, R6 = first source entry, R7 = first destination entry;
// the block {ratio, count, base + 2 R6, third + 2 R6, current + 2 R7} for the kernel's blend.
SH2_ENTRY void game_06063AC8(sh2_ctx *c) {
    push_saves(c, game::SAVES_06063AC8);
    c->r[15] -= 16;
    wr16(c->r[15] + 0, c->r[4]);
    wr16(c->r[15] + 2, c->r[5]);
    wr32(c->r[15] + 4, k0::COLOURS_BASE + 2 * c->r[6]);
    wr32(c->r[15] + 8, k0::COLOURS_THIRD + 2 * c->r[6]);
    wr32(c->r[15] + 12, k0::COLOURS + 2 * c->r[7]);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_0600D600, 0x06063AF4u);
    c->r[15] += 16;
    pop_saves(c, game::SAVES_06063AC8);
    RTS(c);
}

// 06063B00: R6 + 1 colour words from R4 into entries R5 (low 16 bits) on of the base table and the
// current table.
SH2_ENTRY void game_06063B00(sh2_ctx *c) {
    c->r[5] &= 0xFFFFu;
    c->r[1] = k0::COLOURS_BASE + 2 * c->r[5];
    c->r[2] = k0::COLOURS + 2 * c->r[5];
    for (;;) {
        c->r[3] = rd16(c->r[4]);
        wr16(c->r[1], c->r[3]);
        wr16(c->r[2], c->r[3]);
        c->r[4] += 2;
        c->r[1] += 2;
        c->r[2] += 2;
        if (c->r[6] == 0) break;
        c->r[6] -= 1;
    }
    RTS(c);
}
