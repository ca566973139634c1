// Actor creation shared by the fighting modes: the spawn of a kind at a slot and position (the request
// completed from the kind's entry, then the spawn core), the spawn core itself, and an actor's child
// task from the module's child routine table. An actor is a run of four task records (440 bytes)
// among records 32..175; its linked parts are runs of two records searched from just past the actor.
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
#define ENG_SPAWN_PART(c, m, type_at, colour_at, link, ret1, ret2, ret3)                                     \
    do {                                                                                                     \
        if (rd8((c)->r[13] + (type_at)) == 0) break;                                                         \
        GNEW_TASK((c), 200, (c)->r[12], ACTOR_END, img((m), vs::F_0607FB76), (ret1), (ret2));                \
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
        GCALL((c), img((m), vs::F_060613CC), (ret3));                                                        \
    } while (0)

// The spawn core from the slot byte on: R14 = the actor, R13 = the request, R11 = eight times the
// actor's record index, R2 = its run length.
void spawn_core_rest(sh2_ctx *c, const sh2_reloc *m) {
    c->r[12] = (c->r[11] >> 3) + c->r[2];
    wr32(k0::STORY_ACTORS + 4 * rd8(c->r[14] + act::SLOT), c->r[14]);
    wr8(c->r[14] + act::KIND, rd8(c->r[13] + 2));
    wr16(c->r[14] + act::COLOUR, rd16(c->r[13] + 10));
    wr16(c->r[14] + act::BASE_COLOUR, rd16(c->r[13] + 10));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06062064), img(m, 0x0606179Au));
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
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060617EEu));
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::PAD, 0xFF);
    wr8(c->r[14] + act::LEVEL, rd8(c->r[13] + 6));
    wr16(c->r[14] + act::LATCH_PRESSED, 0);
    wr16(c->r[14] + act::EVENT, 0);
    wr32(c->r[14] + act::PART3, 0);
    wr32(c->r[14] + act::PART2, 0);
    GCALL_ARGS(c, img(m, vs::F_06063E96), img(m, 0x0606181Eu), 0);
    if ((rd8(c->r[13] + 1) & 0x80u) == 0)
        GCALL_ARGS(c, img(m, vs::F_060613A0), img(m, 0x0606182Cu), c->r[14]);
    ENG_SPAWN_PART(c, m, 3, 12, act::PART2, img(m, 0x0606183Au), img(m, 0x0606184Eu), img(m, 0x06061884u));
    ENG_SPAWN_PART(c, m, 4, 14, act::PART3, img(m, 0x06061892u), img(m, 0x060618A6u), img(m, 0x060618DCu));
    c->r[4] = c->r[14];
    c->r[5] = rds16(c->r[13] + 8);
    GCALL(c, img(m, vs::F_060614D2), img(m, 0x060618EAu));
    c->r[0] = c->r[14];
    pop_saves(c, vs::SAVES_0606171A);
    RTS(c);
}

}  // namespace

// 0606171A (canonical): the spawn core on request R4. R0 = the actor, 0 when no run of four records is
// free. 06061778 is its rest inside the frame, after the slot byte.
SH2_BODY(eng_0606171A, vs::F_0606171A, vs::F_06061778)
void eng_0606171A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06061778) return spawn_core_rest(c, m);
    push_saves(c, vs::SAVES_0606171A);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 440, ACTOR_FIRST, ACTOR_END, rd32(bss(m, vs::HOOK_HANDLER)), img(m, 0x06061728u),
              img(m, 0x06061738u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, vs::SAVES_0606171A);
        RTS(c);
    }
    c->r[11] = (c->r[14] - k0::TASKS) >> 4;
    c->r[2] = rd16(c->r[14]);
    c->r[0] = act::SLOT;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + 0));
    spawn_core_rest(c, m);
}

// 0606196A (canonical): spawn of kind R4 in slot R5 at X R6 and depth R7: the request from the kind's
// entry (the team byte only when the request's flag bit 1 is clear), then the spawn core; R0 = its
// actor.
SH2_BODY(eng_0606196A, vs::F_0606196A)
void eng_0606196A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606196A);
    c->r[1] = img(m, vs::RESOURCE_SLOTS) + 14 * c->r[4];
    c->r[14] = bss(m, vs::ACTOR_SPAWN);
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
    GCALL(c, img(m, vs::F_0606171A), img(m, 0x060619A6u));
    pop_saves(c, vs::SAVES_0606196A);
    RTS(c);
}

// 060614D2 (canonical): child task R5 of actor R4 (low byte = type, next byte = sub-kind) from the child
// routine table: one record of 0..31, +8 = the parent, +2 = the sub-kind, entered in the kernel's child
// table at the parent's slot. R0 = the child, or 0 without a routine for the type (the table
// unchanged). R14 = the parent; the code stays on the stack above PR.
SH2_BODY(eng_060614D2, vs::F_060614D2)
void eng_060614D2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060614D2);
    c->r[14] = c->r[4];
    c->r[7] = rd32(rd32(bss(m, vs::HOOK_CHILDREN)) + 4 * (c->r[5] & 0xFFu));
    if (c->r[7] == 0) {
        c->r[0] = 0;
        pop_saves(c, vs::SAVES_060614D2);
        RTS(c);
    }
    push(c, c->r[5]);
    push(c, c->r[7]);
    c->r[4] = 36;
    GCALL(c, k0::F_060094F4, img(m, 0x060614F2u));
    c->r[6] = c->r[0];
    c->r[7] = pop(c);
    c->r[4] = 0;
    c->r[5] = 32;
    GCALL(c, k0::F_06009478, img(m, 0x06061500u));
    c->r[5] = pop(c);
    if (c->r[0] != 0) {
        wr32(c->r[0] + 8, c->r[14]);
        wr16(c->r[0] + 2, (c->r[5] >> 8) & 0xFFu);
    }
    wr32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT), c->r[0]);
    pop_saves(c, vs::SAVES_060614D2);
    RTS(c);
}

#undef ENG_SPAWN_PART
