// The fighters of a match; the spawn of a kind and the spawn core (guest/common/eng_actor_spawn.cpp) and
// the kind's palette bases (guest/common/eng_kind_colours.cpp) are shared bodies.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06061112: the fighters of the six slots (status byte = kind, negative = none): team and child code
// from the kernel's match bytes, level from the player record, action 1, the palettes the match
// set-up installed for the slot, the pad byte (255 for a computer-controlled slot) and the companion
// display task. R12 = the slot, R13 = the request, R11 = the status bytes. A failed spawn leaves the
// actor's fields alone.
SH2_ENTRY void vs_06061112(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06061112);
    c->r[11] = k0::STORY_PARTY;
    c->r[13] = vs::ACTOR_SPAWN;
    for (c->r[12] = 0; c->r[12] < 6; ++c->r[12]) {
        if (static_cast<int32_t>(rds8(c->r[11] + c->r[12])) < 0) continue;
        wr8(c->r[13] + 1, 2);
        wr8(c->r[13] + 5, rd8(k0::MATCH_LETTER + c->r[12]));
        wr16(c->r[13] + 8, rds8(k0::MATCH_CPU + c->r[12]));
        wr8(c->r[13] + 6, rd8(k0::CHAR_RECORDS + 36 * c->r[12] + 14));
        GCALL_ARGS(c, vs::F_0606196A, 0x06061158u, rds8(c->r[11] + c->r[12]), c->r[12], 0, 0);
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
        GCALL_ARGS(c, vs::F_06061408, 0x060611F2u, c->r[14]);
    }
    pop_saves(c, vs::SAVES_06061112);
    RTS(c);
}
