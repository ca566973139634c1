// Actor-table queries of the stage event scripts (the busy scan, the event-state test, the marking of
// the listed actors) (the fixed-actor service: guest/common/eng_cast.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

bool busy(uint32_t slot) {
    uint32_t a = rd32(k0::STORY_ACTORS + 4 * slot);
    return a != 0 && rd8(a + act::ACTION) != 16;
}

// The busy scan from step `from` (0..7); R4 = the actor table, R5 the actor looked at.
void busy_scan(sh2_ctx *c, int from) {
    static const int8_t SLOTS[] = {3, 4, 5, 6, 0, 1, 2};
    static const int8_t ANSWERS[] = {3, 4, 5, 6, 6, 1, 2};
    c->r[4] = k0::STORY_ACTORS;
    for (int k = from; k < 7; ++k) {
        c->r[5] = rd32(c->r[4] + 4 * SLOTS[k]);
        bool hit = false;
        if (SLOTS[k] == 6) {
            if (c->r[5] != 0) {
                uint32_t owner = rd32(rd32(k0::STORY_SUBTASKS + 24) + 20);
                hit = owner != 0 && (rd16(owner + 2) > 1 || rd16(owner) == 0);
            }
        } else {
            hit = busy((uint32_t)SLOTS[k]);
        }
        if (hit) {
            c->r[0] = (uint32_t)(int32_t)ANSWERS[k];
            RTS(c);
        }
    }
    if ((int32_t)rds8(k0::STORY_PARTY + 1) < 0 && (int32_t)rds8(k0::STORY_PARTY + 2) < 0) {
        c->r[0] = 0xFFFFFFFFu;
        RTS(c);
    }
    GJUMP(c, game::F_06062562);
}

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

// 060624B0..06062550: the busy scan, one entry per step: R0 = 3, 4, 5 (slots 3-5 busy), 6 (the kind-6
// companion's owner ending, or slot 0 busy), 1, 2, -1 (no player character), else 0.
SH2_ENTRY void game_060624B0(sh2_ctx *c) {
    busy_scan(c, 0);
}
SH2_ENTRY void game_060624C6(sh2_ctx *c) {
    busy_scan(c, 1);
}
SH2_ENTRY void game_060624DA(sh2_ctx *c) {
    busy_scan(c, 2);
}
SH2_ENTRY void game_060624EE(sh2_ctx *c) {
    busy_scan(c, 3);
}
SH2_ENTRY void game_06062512(sh2_ctx *c) {
    busy_scan(c, 4);
}
SH2_ENTRY void game_06062526(sh2_ctx *c) {
    busy_scan(c, 5);
}
SH2_ENTRY void game_0606253A(sh2_ctx *c) {
    busy_scan(c, 6);
}
SH2_ENTRY void game_06062550(sh2_ctx *c) {
    busy_scan(c, 7);
}

// 06062568: the event-state test: -3 without a player character, else the event-mode or pause test.
SH2_ENTRY void game_06062568(sh2_ctx *c) {
    if ((int32_t)rds8(k0::STORY_PARTY + 1) < 0 && (int32_t)rds8(k0::STORY_PARTY + 2) < 0) {
        c->r[0] = 0xFFFFFFFDu;
        RTS(c);
    }
    GJUMP(c, game::F_0606257A);
}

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
