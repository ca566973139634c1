// The actor-table services (the story flag words: guest/common/eng_flags.cpp).
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06063572: bytes 2, 1, 0 of all 32 command slots of the actor in slot R4, or of every actor (R4 = 0).
SH2_ENTRY void game_06063572(sh2_ctx *c) {
    c->r[5] = c->r[4] == 0 ? 31 : c->r[4];
    for (c->r[1] = c->r[4]; (int32_t)c->r[1] <= (int32_t)c->r[5]; ++c->r[1]) {
        c->r[2] = rd32(k0::STORY_ACTORS + 4 * c->r[1]);
        if (c->r[2] == 0) continue;
        for (uint32_t k = 0; k < 32; ++k) {
            wr8(c->r[2] + 290 + 4 * k, 0);
            wr8(c->r[2] + 289 + 4 * k, 0);
            wr8(c->r[2] + 288 + 4 * k, 0);
        }
    }
    RTS(c);
}
