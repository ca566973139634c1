// Actor-table queries of the stage event scripts (the busy scan, the event-state test) and the
// fixed-actor service that spawns missing main characters; the marking of the listed actors is a shared
// body (guest/common/eng_camera_window.cpp).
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

// Fixed actors: R14 = X, R13 = depth, R3 = the slot words; the earlier chain steps set them.
#define SPAWN_FIXED(c, word, kind, ret)                                                                      \
    do {                                                                                                     \
        (c)->r[5] = rd32(game::FIXED_SLOTS + 4 * (word));                                                    \
        if (rd32(k0::STORY_ACTORS + 4 * (c)->r[5]) == 0) {                                                   \
            (c)->r[4] = (kind);                                                                              \
            (c)->r[6] = (c)->r[14];                                                                          \
            (c)->r[7] = (c)->r[13];                                                                          \
            GCALL((c), game::F_060620F6, (ret));                                                             \
        }                                                                                                    \
    } while (0)

void fixed_actors(sh2_ctx *c, int from) {
    push_saves(c, game::SAVES_06062BC4, from);
    if (from == 0) {
        c->r[14] = c->r[4];
        c->r[3] = game::FIXED_SLOTS;
        c->r[4] = 0;
    }
    if (from <= 1) c->r[0] = c->r[4];
    if (from <= 2) c->r[13] = c->r[5];
    wr8(game::SPAWN + 1, c->r[0]);
    wr16(game::SPAWN + 8, c->r[0]);
    SPAWN_FIXED(c, 0, 1, 0x06062BEEu);
    c->r[4] = 0x00030001;
    GCALL(c, game::F_06062428, 0x06062BF8u);
    SPAWN_FIXED(c, 1, c->r[0] != 0 ? 7 : 2, 0x06062C12u);
    SPAWN_FIXED(c, 3, 4, 0x06062C2Au);
    SPAWN_FIXED(c, 4, 5, 0x06062C42u);
    c->r[5] = rd32(game::FIXED_SLOTS + 8);
    if (rd32(k0::STORY_ACTORS + 4 * c->r[5]) != 0) {
        pop_saves(c, game::SAVES_06062BC4);
        RTS(c);
    }
    c->r[4] = 3;
    c->r[6] = c->r[14];
    c->r[7] = c->r[13];
    GCALL(c, game::F_060620F6, 0x06062C5Eu);
    c->r[4] = c->r[0];
    c->r[5] = c->r[14];
    c->r[6] = c->r[13];
    c->r[7] = 0;
    pop_saves(c, game::SAVES_06062BC4);
    GJUMP(c, game::F_06062162);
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

// 06062BC4..06062BD8: spawns the missing main characters at X R4, depth R5; after a new kind-3 actor,
// its kind-6 companion (the result).
SH2_ENTRY void game_06062BC4(sh2_ctx *c) {
    fixed_actors(c, 0);
}
SH2_ENTRY void game_06062BCC(sh2_ctx *c) {
    fixed_actors(c, 1);
}
SH2_ENTRY void game_06062BD0(sh2_ctx *c) {
    fixed_actors(c, 2);
}
SH2_ENTRY void game_06062BD4(sh2_ctx *c) {
    fixed_actors(c, 3);
}
SH2_ENTRY void game_06062BD6(sh2_ctx *c) {
    fixed_actors(c, 4);
}
SH2_ENTRY void game_06062BD8(sh2_ctx *c) {
    fixed_actors(c, 5);
}
