// Actor spawning: the spawn core, the spawn of a kind at a slot and position, the kind colours and the
// kind-6 companion. An actor is a run of four task records (440 bytes) among records 32..175; its
// parts are runs of two records searched from just past the actor.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The record index just past the run at task record p.
uint32_t past_run(uint32_t p) {
    return (p - k0::TASKS) / k0::TASK_SIZE + rd16(p);
}

constexpr uint32_t ACTOR_FIRST = 32, ACTOR_END = 176;
// The point counters (-1: not set), and the bytes the spawn clears, in the order written.
const uint16_t POINTS[] = {248, 246, 244, 242};
const uint16_t CLEARED[] = {116, 286, 285, 275, 280, 279, 260, 187};

// One part of actor R14 from request R13: type byte at request +type_at, colour at +colour_at, the
// record's address into actor +link. R12 = the record index where the search starts.
#define SPAWN_PART(c, type_at, colour_at, link, ret1, ret2, ret3)                                            \
    do {                                                                                                     \
        if (rd8((c)->r[13] + (type_at)) == 0) break;                                                         \
        GNEW_TASK((c), 200, (c)->r[12], ACTOR_END, game::F_0607EA7E, (ret1), (ret2));                        \
        if ((c)->r[0] == 0) break;                                                                           \
        (c)->r[12] = past_run((c)->r[0]);                                                                    \
        wr32((c)->r[14] + (link), (c)->r[0]);                                                                \
        wr32((c)->r[0] + 8, (c)->r[14]);                                                                     \
        wr8((c)->r[0] + 186, rd8((c)->r[13] + (type_at)));                                                   \
        wr16((c)->r[0] + 160, rd16((c)->r[13] + (colour_at)));                                               \
        wr16((c)->r[0] + 162, rd16((c)->r[13] + (colour_at)));                                               \
        wr32((c)->r[0] + 120, 0);                                                                            \
        if (rd8((c)->r[13] + 1) & 0x80u) break;                                                              \
        (c)->r[4] = (c)->r[0];                                                                               \
        GCALL((c), game::F_06061B58, (ret3));                                                                \
    } while (0)

}  // namespace

// 060620F6: spawn of kind R4 in slot R5 at X R6 and depth R7: the spawn request from the kind's entry
// (the side only when the request's flag bit 1 is clear), then the spawn core.
SH2_ENTRY void game_060620F6(sh2_ctx *c) {
    c->r[1] = game::KINDS + 14 * c->r[4];
    c->r[4] = game::SPAWN;
    wr8(c->r[4] + 0, c->r[5]);
    if ((rd8(c->r[4] + 1) & 0x02u) == 0) wr8(c->r[4] + 5, rd16(c->r[1] + 0));
    wr8(c->r[4] + 2, rd16(c->r[1] + 2));
    wr16(c->r[4] + 10, rd16(c->r[1] + 4));
    wr8(c->r[4] + 3, rd16(c->r[1] + 6));
    wr16(c->r[4] + 12, rd16(c->r[1] + 8));
    wr8(c->r[4] + 4, rd16(c->r[1] + 10));
    wr16(c->r[4] + 14, rd16(c->r[1] + 12));
    wr32(c->r[4] + 16, c->r[6]);
    wr32(c->r[4] + 20, c->r[7]);
    GJUMP(c, game::F_06061EA6);
}

// 06061EA6: the spawn core on request R4. R14 = the actor, R13 = the request, R12 = the next record
// index for the parts. R0 = the actor, 0 when no run of four records is free.
SH2_ENTRY void game_06061EA6(sh2_ctx *c) {
    push_saves(c, game::SAVES_06061EA6);
    c->r[13] = c->r[4];
    c->r[4] = 440;
    GCALL(c, k0::F_060094F4, 0x06061EB4u);
    c->r[6] = c->r[0];
    c->r[4] = ACTOR_FIRST;
    c->r[5] = ACTOR_END;
    c->r[7] = rd32(game::STAGE_ACTOR_ROUTINE);
    GCALL(c, k0::F_06009478, 0x06061EC4u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, game::SAVES_06061EA6);
        RTS(c);
    }
    c->r[12] = past_run(c->r[14]);
    wr8(c->r[14] + act::SLOT, rd8(c->r[13] + 0));
    wr32(k0::STORY_ACTORS + 4 * rd8(c->r[14] + act::SLOT), c->r[14]);
    wr8(c->r[14] + act::KIND, rd8(c->r[13] + 2));
    wr16(c->r[14] + act::COLOUR, rd16(c->r[13] + 10));
    wr16(c->r[14] + act::BASE_COLOUR, rd16(c->r[13] + 10));
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x06061EFAu);
    wr32(c->r[14] + act::X, rd32(c->r[13] + 16));
    wr32(c->r[14] + act::HEIGHT, 0);
    wr32(c->r[14] + act::FLOOR, 0);
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + 20));
    wr32(c->r[14] + act::HITTER, 0);
    for (uint32_t o : POINTS) wr16(c->r[14] + o, 0xFFFFu);
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + 5));
    wr8(c->r[14] + act::SIDE, rd8(c->r[13] + 5));
    wr16(c->r[14] + act::DEPTH_BIAS, 0);
    for (uint32_t o : CLEARED) wr8(c->r[14] + o, 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06061F4Eu);
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::PAD, 0xFF);
    wr8(c->r[14] + act::LEVEL, rd8(c->r[13] + 6));
    wr16(c->r[14] + act::LATCH_PRESSED, 0);
    wr16(c->r[14] + act::EVENT, 0);
    wr32(c->r[14] + act::PART3, 0);
    wr32(c->r[14] + act::PART2, 0);
    c->r[4] = 0;
    GCALL(c, game::F_06063572, 0x06061F7Eu);
    if ((rd8(c->r[13] + 1) & 0x80u) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_06061B2C, 0x06061F8Cu);
    }
    SPAWN_PART(c, 3, 12, 432, 0x06061F9Au, 0x06061FAEu, 0x06061FE4u);
    SPAWN_PART(c, 4, 14, 436, 0x06061FF2u, 0x06062006u, 0x0606203Cu);
    c->r[4] = c->r[14];
    c->r[5] = rds16(c->r[13] + 8);
    GCALL(c, game::F_06061C5E, 0x0606204Au);
    c->r[0] = c->r[14];
    pop_saves(c, game::SAVES_06061EA6);
    RTS(c);
}

// 06062162: the kind-6 companion in slot 6 at X R5 and depth R6, owned by actor R4 (may be 0); with R7
// = 0 it gets stage sub-task 5, which follows the owner. R14 = the owner, R13 = R7, R12 = the companion.
SH2_ENTRY void game_06062162(sh2_ctx *c) {
    push_saves(c, game::SAVES_06062162);
    c->r[14] = c->r[4];
    c->r[13] = c->r[7];
    wr8(game::SPAWN + 1, 0);
    wr16(game::SPAWN + 8, 0);
    c->r[4] = 6;
    c->r[7] = c->r[6];
    c->r[6] = c->r[5];
    c->r[5] = 6;
    GCALL(c, game::F_060620F6, 0x06062182u);
    c->r[12] = c->r[0];
    if (c->r[13] == 0 && c->r[12] != 0) {
        c->r[4] = c->r[12];
        c->r[5] = 5;
        GCALL(c, game::F_06061C5E, 0x06062194u);
        if (c->r[0] != 0) {
            wr32(c->r[0] + 20, c->r[14]);
            if (c->r[14] != 0) wr16(c->r[0] + 2, 17);
        }
    }
    c->r[0] = c->r[12];
    pop_saves(c, game::SAVES_06062162);
    RTS(c);
}

#undef SPAWN_PART
