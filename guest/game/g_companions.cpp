// Actor companion tasks: the colour-offset task of an actor or part, the actor's status panel and its
// stage sub-task, each a kernel task that points back at its record through +8.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06061B2C (and its copy 06061B58): colour-offset task following record R4, in records 0x210..0x23F.
SH2_ENTRY void game_06061B2C(sh2_ctx *c) {
    push_saves(c, game::SAVES_06061B2C);
    c->r[14] = c->r[4];
    c->r[4] = 12;
    GCALL(c, k0::F_060094F4, 0x06061B38u);
    c->r[6] = c->r[0];
    c->r[4] = 0x210;
    c->r[5] = 0x240;
    c->r[7] = game::F_06075F6C;
    GCALL(c, k0::F_06009478, 0x06061B48u);
    if (c->r[0] != 0) wr32(c->r[0] + 8, c->r[14]);
    pop_saves(c, game::SAVES_06061B2C);
    RTS(c);
}
SH2_SAME(0x06061B58, game_06061B2C)

// 06061B94: the status panel of actor R4 (two records in 0x240..0x25F); the actor's panel number +286
// and its panel table entry are written even when no record was free. R0 = the panel, or 0.
SH2_ENTRY void game_06061B94(sh2_ctx *c) {
    push_saves(c, game::SAVES_06061B94);
    c->r[14] = c->r[4];
    c->r[4] = 172;
    GCALL(c, k0::F_060094F4, 0x06061BA0u);
    c->r[6] = c->r[0];
    c->r[4] = 0x240;
    c->r[5] = 0x260;
    c->r[7] = game::F_06063E60;
    GCALL(c, k0::F_06009478, 0x06061BB0u);
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        c->r[4] = c->r[13] + 8;
        GCALL(c, k0::F_06005C04, 0x06061BBEu);
        c->r[4] = c->r[13] + 68;
        GCALL(c, k0::F_06005CB2, 0x06061BC6u);
        const uint32_t p = c->r[13];
        wr16(p + 70, 1);
        wr16(p + 10, 1);
        wr16(p + 96, 495);
        wr16(p + 36, 495);
        wr16(p + 92, 1);
        wr16(p + 88, 0);
        wr16(p + 74, 0);
        wr16(p + 94, 264);
        wr16(p + 102, 0);
        wr32(p + 148, 0x00A00000u);
        wr32(p + 140, 0);
        wr16(p + 132, 0);
        wr16(p + 136, 0);
        wr16(p + 134, 0);
        wr32(p + 152, 0);
        wr16(p + 130, 0);
        wr32(p + 164, 0);
        wr16(p + 128, 1);
        if (rd8(k0::STORY_PANELS) == 0) {
            wr16(p + 128, rd16(p + 128) | 2);
            if (rd8(k0::OPT_PANEL_LAYOUT) != 0) wr16(p + 130, 16);
        }
        wr32(p + 168, c->r[14]);
    }
    wr8(c->r[14] + act::PANEL, rd8(c->r[14] + act::SLOT) + 1);
    wr32(k0::STORY_PANEL_TABLE + 4 * rd8(c->r[14] + act::SLOT), c->r[13]);
    c->r[0] = c->r[13];
    pop_saves(c, game::SAVES_06061B94);
    RTS(c);
}

// 06061C5E: stage sub-task R5 of actor R4: handler = the stage's table entry (R5 & 0xFF), initial
// state = R5 >> 8. R0 = the record, or 0 (also when the table has no handler there).
SH2_ENTRY void game_06061C5E(sh2_ctx *c) {
    push_saves(c, game::SAVES_06061C5E);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[7] = rd32(rd32(game::STAGE_SUBTASK_TABLE) + 4 * (c->r[5] & 0xFFu));
    if (c->r[7] == 0) {
        c->r[0] = 0;
        pop_saves(c, game::SAVES_06061C5E);
        RTS(c);
    }
    push(c, c->r[7]);
    c->r[4] = 36;
    GCALL(c, k0::F_060094F4, 0x06061C7Eu);
    c->r[6] = c->r[0];
    c->r[7] = pop(c);
    c->r[4] = 0;
    c->r[5] = 0x20;
    GCALL(c, k0::F_06009478, 0x06061C8Cu);
    if (c->r[0] != 0) {
        wr32(c->r[0] + 8, c->r[14]);
        wr16(c->r[0] + 2, (c->r[13] >> 8) & 0xFFu);
    }
    wr32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT), c->r[0]);
    pop_saves(c, game::SAVES_06061C5E);
    RTS(c);
}
