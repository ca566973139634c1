// Actor companion tasks: the colour-offset task of an actor or part and its stage sub-task, each a
// kernel task that points back at its record through +8 (the status panel: guest/common/eng_companion.cpp).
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
