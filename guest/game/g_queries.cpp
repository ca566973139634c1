// Actor-table queries of the stage event scripts: the marking of the listed actors (the busy scan and
// the event-state test: guest/common/eng_queries.cpp; the fixed actors: guest/common/eng_cast.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The marking chain: R14 = 1, R5 = the table pointer, R7 = the actor number, R6 = R5, R11 = the list
// index; the registers of the earlier steps come set by them.
void mark(sh2_ctx *c, int from) {
    push_saves(c, game::SAVES_060625CC, from);
    if (from == 0) {
        c->r[14] = 1;
        c->r[5] = k0::STORY_ACTORS;
        c->r[7] = 1;
    }
    if (from <= 1) c->r[6] = c->r[5];
    c->r[11] = 0;
    for (; c->r[5] < k0::STORY_SUBTASKS; c->r[5] += 4, c->r[7] += 1) {
        c->r[1] = rd32(c->r[5]);
        if (c->r[1] == 0) continue;
        wr8(c->r[1] + 116, 0xFF);
        wr8(c->r[1] + 261, rd8(c->r[1] + 262));
        if (rd8(c->r[4] + 36 + c->r[11]) == (c->r[7] & 0xFFu)) {
            wr8(c->r[1] + 260, c->r[14]);
            c->r[11] += 1;
        }
    }
    pop_saves(c, game::SAVES_060625CC);
    RTS(c);
}

}  // namespace

// 060625CC..060625D8: marks the actors listed at event_record R4 +36 (ascending actor numbers, slot + 1,
// 0-ended) for the camera framing; every occupied slot gets +116 = 0xFF and +261 = +262.
SH2_ENTRY void game_060625CC(sh2_ctx *c) {
    mark(c, 0);
}
SH2_ENTRY void game_060625D4(sh2_ctx *c) {
    mark(c, 1);
}
SH2_ENTRY void game_060625D8(sh2_ctx *c) {
    mark(c, 2);
}
