// The message queue and the message-table variables: leaf routines that post messages, choice lists
// and captions for the message window task and report what it shows.
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 06064ACC, 06064AD2, 06064AD8, 06064ADE: the message, choice, caption and glyph tables = R4.
SH2_ENTRY void game_06064ACC(sh2_ctx *c) {
    c->r[1] = game::MESSAGE_TABLE;
    wr32(c->r[1], c->r[4]);
    RTS(c);
}
SH2_ENTRY void game_06064AD2(sh2_ctx *c) {
    c->r[1] = game::CHOICE_TABLE;
    wr32(c->r[1], c->r[4]);
    RTS(c);
}
SH2_ENTRY void game_06064AD8(sh2_ctx *c) {
    c->r[1] = game::CAPTION_TABLE;
    wr32(c->r[1], c->r[4]);
    RTS(c);
}
SH2_ENTRY void game_06064ADE(sh2_ctx *c) {
    c->r[1] = game::GLYPH_TABLE;
    wr32(c->r[1], c->r[4]);
    RTS(c);
}

// 06064B84: queues message R4 (bit 15 = new) in the first free entry; with all five busy it is lost.
SH2_ENTRY void game_06064B84(sh2_ctx *c) {
    c->r[5] = (c->r[4] | 0x8000u) & 0xFFFFu;
    c->r[1] = game::MESSAGE_QUEUE;
    for (c->r[0] = 0; c->r[0] < 10; c->r[0] += 2) {
        if ((rd16(c->r[1] + c->r[0]) & 0x7FFFu) == 0) {
            wr16(c->r[1] + c->r[0], c->r[5]);
            RTS(c);
        }
    }
    RTS(c);
}

// 06064BAA: replaces the queue with message R4: entry 0 = R4 | 0x8000 (two byte stores), entries 1-4 = 0.
SH2_ENTRY void game_06064BAA(sh2_ctx *c) {
    c->r[1] = game::MESSAGE_QUEUE;
    c->r[4] |= 0x8000u;
    wr8(c->r[1], c->r[4] >> 8);
    wr8(c->r[1] + 1, c->r[4]);
    c->r[0] = 0;
    for (uint32_t i = 1; i < 5; ++i) wr16(c->r[1] + 2 * i, c->r[0]);
    RTS(c);
}

// 06064BD6: requests choice list R4 with the options of mask R5 hidden.
SH2_ENTRY void game_06064BD6(sh2_ctx *c) {
    wr16(game::CHOICE_REQUEST, c->r[4] | 0x8000u);
    wr16(game::CHOICE_HIDDEN, c->r[5]);
    RTS(c);
}

// 06064BE4: requests caption R4.
SH2_ENTRY void game_06064BE4(sh2_ctx *c) {
    wr16(game::CAPTION_REQUEST, c->r[4] | 0x8000u);
    RTS(c);
}

// 06064C34: R0 = the message at the head of the queue (0 = none shown or queued).
SH2_ENTRY void game_06064C34(sh2_ctx *c) {
    c->r[0] = rd16(game::MESSAGE_QUEUE) & 0x7FFFu;
    RTS(c);
}

// 06064C3E: R0 = the choice request, sign-extended: negative while waiting, the list while shown,
// 0 once answered.
SH2_ENTRY void game_06064C3E(sh2_ctx *c) {
    c->r[0] = rds16(game::CHOICE_REQUEST);
    RTS(c);
}

// 06064C44: R0 = the caption request, sign-extended.
SH2_ENTRY void game_06064C44(sh2_ctx *c) {
    c->r[0] = rds16(game::CAPTION_REQUEST);
    RTS(c);
}
