// Actor creation: the spawn of a kind at a slot and position (the request completed from the kind's
// entry, then the spawn core), the spawn core itself and the fighters of a match; the kind's palette
// bases are a shared body (guest/common/eng_kind_colours.cpp). An actor is a run of four task records
// (440 bytes) among records 32..175; its linked parts are runs of two records searched from just past
// the actor.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ACTOR_FIRST = 32, ACTOR_END = 176;
// The point counters (-1: not set), and the bytes the spawn clears, in the order written.
const uint16_t POINTS[] = {248, 246, 244, 242};
const uint16_t CLEARED[] = {116, 286, 285, 275, 280, 279, 260, 187};

// One linked part of actor R14 from request R13: type byte at request +type_at, palette base at
// +colour_at, the record into actor +link. R12 = the record index where the search starts.
#define VS_SPAWN_PART(c, type_at, colour_at, link, ret1, ret2, ret3)                                         \
    do {                                                                                                     \
        if (rd8((c)->r[13] + (type_at)) == 0) break;                                                         \
        GNEW_TASK((c), 200, (c)->r[12], ACTOR_END, eng::F_0607FB76, (ret1), (ret2));                         \
        if ((c)->r[0] == 0) break;                                                                           \
        (c)->r[12] = ((c)->r[0] - k0::TASKS) / k0::TASK_SIZE + rd16((c)->r[0]);                              \
        wr32((c)->r[14] + (link), (c)->r[0]);                                                                \
        wr32((c)->r[0] + 8, (c)->r[14]);                                                                     \
        wr8((c)->r[0] + act::KIND, rd8((c)->r[13] + (type_at)));                                             \
        wr16((c)->r[0] + act::COLOUR, rd16((c)->r[13] + (colour_at)));                                       \
        wr16((c)->r[0] + act::BASE_COLOUR, rd16((c)->r[13] + (colour_at)));                                  \
        wr32((c)->r[0] + act::FLOOR, 0);                                                                     \
        if (rd8((c)->r[13] + 1) & 0x80u) break;                                                              \
        (c)->r[4] = (c)->r[0];                                                                               \
        GCALL((c), vs::F_060613CC, (ret3));                                                                  \
    } while (0)

// The spawn core from the slot byte on: R14 = the actor, R13 = the request, R11 = eight times the
// actor's record index, R2 = its run length.
void spawn_core_rest(sh2_ctx *c) {
    c->r[12] = (c->r[11] >> 3) + c->r[2];
    wr32(k0::STORY_ACTORS + 4 * rd8(c->r[14] + act::SLOT), c->r[14]);
    wr8(c->r[14] + act::KIND, rd8(c->r[13] + 2));
    wr16(c->r[14] + act::COLOUR, rd16(c->r[13] + 10));
    wr16(c->r[14] + act::BASE_COLOUR, rd16(c->r[13] + 10));
    c->r[4] = c->r[14];
    GCALL(c, eng::F_06062064, 0x0606179Au);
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
    GCALL(c, eng::F_0606D6E8, 0x060617EEu);
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::PAD, 0xFF);
    wr8(c->r[14] + act::LEVEL, rd8(c->r[13] + 6));
    wr16(c->r[14] + act::LATCH_PRESSED, 0);
    wr16(c->r[14] + act::EVENT, 0);
    wr32(c->r[14] + act::PART3, 0);
    wr32(c->r[14] + act::PART2, 0);
    GCALL_ARGS(c, eng::F_06063E96, 0x0606181Eu, 0);
    if ((rd8(c->r[13] + 1) & 0x80u) == 0) GCALL_ARGS(c, vs::F_060613A0, 0x0606182Cu, c->r[14]);
    VS_SPAWN_PART(c, 3, 12, act::PART2, 0x0606183Au, 0x0606184Eu, 0x06061884u);
    VS_SPAWN_PART(c, 4, 14, act::PART3, 0x06061892u, 0x060618A6u, 0x060618DCu);
    c->r[4] = c->r[14];
    c->r[5] = rds16(c->r[13] + 8);
    GCALL(c, vs::F_060614D2, 0x060618EAu);
    c->r[0] = c->r[14];
    pop_saves(c, vs::SAVES_0606171A);
    RTS(c);
}

}  // namespace

// 0606171A: the spawn core on request R4. R0 = the actor, 0 when no run of four records is free.
SH2_ENTRY void vs_0606171A(sh2_ctx *c) {
    push_saves(c, vs::SAVES_0606171A);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 440, ACTOR_FIRST, ACTOR_END, rd32(vs::HOOK_HANDLER), 0x06061728u, 0x06061738u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, vs::SAVES_0606171A);
        RTS(c);
    }
    c->r[11] = (c->r[14] - k0::TASKS) >> 4;
    c->r[2] = rd16(c->r[14]);
    c->r[0] = act::SLOT;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + 0));
    spawn_core_rest(c);
}

// 06061778: inside the spawn core's frame, after the slot byte.
SH2_ENTRY void vs_06061778(sh2_ctx *c) {
    spawn_core_rest(c);
}

// 0606196A: spawn of kind R4 in slot R5 at X R6 and depth R7: the request from the kind's entry (the
// team byte only when the request's flag bit 1 is clear), then the spawn core; R0 = its actor.
SH2_ENTRY void vs_0606196A(sh2_ctx *c) {
    push_saves(c, vs::SAVES_0606196A);
    c->r[1] = eng::RESOURCE_SLOTS + 14 * c->r[4];
    c->r[14] = eng::ACTOR_SPAWN;
    wr8(c->r[14] + 0, c->r[5]);
    if ((rd8(c->r[14] + 1) & 0x02u) == 0) wr8(c->r[14] + 5, rd16(c->r[1] + 0));
    wr8(c->r[14] + 2, rd16(c->r[1] + 2));
    wr16(c->r[14] + 10, rd16(c->r[1] + 4));
    wr8(c->r[14] + 3, rd16(c->r[1] + 6));
    wr16(c->r[14] + 12, rd16(c->r[1] + 8));
    wr8(c->r[14] + 4, rd16(c->r[1] + 10));
    wr16(c->r[14] + 14, rd16(c->r[1] + 12));
    wr32(c->r[14] + 16, c->r[6]);
    wr32(c->r[14] + 20, c->r[7]);
    c->r[4] = c->r[14];
    GCALL(c, vs::F_0606171A, 0x060619A6u);
    pop_saves(c, vs::SAVES_0606196A);
    RTS(c);
}

// 06061112: the fighters of the six slots (status byte = kind, negative = none): team and child code
// from the kernel's match bytes, level from the player record, action 1, the palettes the match
// set-up installed for the slot, the pad byte (255 for a computer-controlled slot) and the companion
// display task. R12 = the slot, R13 = the request, R11 = the status bytes. A failed spawn leaves the
// actor's fields alone.
SH2_ENTRY void vs_06061112(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06061112);
    c->r[11] = k0::STORY_PARTY;
    c->r[13] = eng::ACTOR_SPAWN;
    for (c->r[12] = 0; c->r[12] < 6; ++c->r[12]) {
        if (static_cast<int32_t>(rds8(c->r[11] + c->r[12])) < 0) continue;
        wr8(c->r[13] + 1, 2);
        wr8(c->r[13] + 5, rd8(k0::MATCH_LETTER + c->r[12]));
        wr16(c->r[13] + 8, rds8(k0::MATCH_CPU + c->r[12]));
        wr8(c->r[13] + 6, rd8(k0::CHAR_RECORDS + 36 * c->r[12] + 14));
        GCALL_ARGS(c, eng::F_0606196A, 0x06061158u, rds8(c->r[11] + c->r[12]), c->r[12], 0, 0);
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            c->r[10] = 0x140 + 48 * c->r[12];
            wr8(c->r[14] + act::ACTION, 1);
            wr8(c->r[14] + 116, 0xFF);
            wr16(c->r[14] + act::BASE_COLOUR, c->r[10]);
            wr16(c->r[14] + act::COLOUR, c->r[10]);
            if (rd32(c->r[14] + act::PART2) != 0) {
                wr16(rd32(c->r[14] + act::PART2) + act::BASE_COLOUR, c->r[10] + 0x10);
                wr16(rd32(c->r[14] + act::PART2) + act::COLOUR, c->r[10] + 0x10);
            }
            if (rd32(c->r[14] + act::PART3) != 0) {
                wr16(rd32(c->r[14] + act::PART3) + act::BASE_COLOUR, c->r[10] + 0x20);
                wr16(rd32(c->r[14] + act::PART3) + act::COLOUR, c->r[10] + 0x20);
            }
            wr8(c->r[14] + act::PAD, rd8(k0::MATCH_CPU + c->r[12]) != 0 ? 0xFF : c->r[12]);
        }
        GCALL_ARGS(c, eng::F_06061408, 0x060611F2u, c->r[14]);
    }
    pop_saves(c, vs::SAVES_06061112);
    RTS(c);
}
