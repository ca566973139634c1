// The missing cast actors, held by GAME.BIN and VS.BIN at their own addresses: each of the five fixed
// kinds whose slot (the cast slot words the flow task fills) is empty in the actor table is spawned at
// X R4, depth R5, in the order 1, 2 (7 while flag 3.1 is set), 4, 5, 3; a new kind-3 actor is handed to
// the spawn of its kind-6 companion, whose result ends the call. A push chain, one entry per save;
// inside, R14 = X, R13 = depth, R11 = the actor table, R12 = the spawn routine.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KIND3_WORD = 8;  // cast slot word of kind 3, tested last

bool slot_empty(sh2_ctx *c, const sh2_reloc *m, uint32_t word) {
    c->r[5] = rd32(bss(m, vs::CAST_SLOTS) + word);
    return rd32(c->r[11] + 4 * c->r[5]) == 0;
}

// Kind R4 into the slot in R5 at the actor's place.
#define CAST_SPAWN(c, kind, ret)                                                                             \
    do {                                                                                                     \
        (c)->r[4] = (kind);                                                                                  \
        (c)->r[6] = (c)->r[14];                                                                              \
        (c)->r[7] = (c)->r[13];                                                                              \
        GCALL((c), (c)->r[12], (ret));                                                                       \
    } while (0)

}  // namespace

SH2_BODY(eng_06062438, vs::F_06062438, vs::F_06062440, vs::F_06062444, vs::F_06062448, vs::F_0606244A,
         vs::F_0606244C, vs::F_06062452, vs::F_06062480, vs::F_060624B0)
void eng_06062438(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06062480) goto kind2;
    if (entry == vs::F_060624B0) goto kind5;
    {
        const int from = entry == vs::F_06062438   ? 0
                         : entry == vs::F_06062440 ? 1
                         : entry == vs::F_06062444 ? 2
                         : entry == vs::F_06062448 ? 3
                         : entry == vs::F_0606244A ? 4
                         : entry == vs::F_0606244C ? 5
                                                   : 6;
        if (from < 6) push_saves(c, vs::SAVES_06062438, from);
        if (from == 0) {
            c->r[14] = c->r[4];
            c->r[3] = bss(m, vs::CAST_SLOTS);
            c->r[4] = 0;
        }
        if (from <= 1) c->r[0] = c->r[4];
        if (from <= 2) c->r[13] = c->r[5];
        if (from <= 5) {
            c->r[5] = bss(m, vs::ACTOR_SPAWN);
            c->r[11] = k0::STORY_ACTORS;
        }
    }
    wr8(c->r[5] + 1, c->r[0]);
    wr16(c->r[5] + 8, c->r[0]);
    c->r[12] = img(m, vs::F_0606196A);
    if (slot_empty(c, m, 0)) CAST_SPAWN(c, 1, img(m, 0x06062462u));
    if (!slot_empty(c, m, 4)) goto kind4;
    c->r[4] = 0x00030001;
    GCALL(c, img(m, vs::F_06061C9C), img(m, 0x0606246Cu));
    c->t = c->r[0] == 0 ? 1 : 0;
kind2:
    c->r[5] = rd32(bss(m, vs::CAST_SLOTS) + 4);
    CAST_SPAWN(c, c->t ? 2 : 7, img(m, 0x06062486u));
kind4:
    if (slot_empty(c, m, 12)) CAST_SPAWN(c, 4, img(m, 0x0606249Eu));
    c->r[3] = bss(m, vs::CAST_SLOTS) + 16;
kind5:
    c->r[5] = rd32(c->r[3]);
    if (rd32(c->r[11] + 4 * c->r[5]) == 0) CAST_SPAWN(c, 5, img(m, 0x060624B6u));
    if (!slot_empty(c, m, KIND3_WORD)) {
        pop_saves(c, vs::SAVES_06062438);
        RTS(c);
    }
    CAST_SPAWN(c, 3, img(m, 0x060624D2u));
    c->r[4] = c->r[0];
    c->r[5] = c->r[14];
    c->r[6] = c->r[13];
    c->r[7] = 0;
    pop_saves(c, vs::SAVES_06062438);
    GJUMP(c, img(m, vs::F_060619D6));
}

#undef CAST_SPAWN
