// Story flag words (test, set and clear one bit by a packed key: word index in bits 31-16, bit number
// in bits 15-0) and the actor-table services.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

enum flag_op { TEST, SET, CLEAR };

// R8 = the word (test) or its address (set, clear) across the mask call; R4 comes back as 1.
void flag(sh2_ctx *c, flag_op op) {
    push_saves(c, game::SAVES_06062428);
    push(c, c->r[4]);
    c->r[8] = k0::STORY_FLAGS + 4 * sx16(c->r[4] >> 16);
    if (op == TEST) c->r[8] = rd32(c->r[8]);
    c->r[5] = c->r[4] & 0xFFFFu;
    c->r[4] = 1;
    GCALL(c, game::F_06091B68, 0x0606243Eu);
    if (op == TEST) {
        c->r[0] &= c->r[8];
    } else if (op == SET) {
        c->r[2] = rd32(c->r[8]) | c->r[0];
        wr32(c->r[8], c->r[2]);
    } else {
        c->r[0] = ~c->r[0];
        c->r[2] = rd32(c->r[8]) & c->r[0];
        wr32(c->r[8], c->r[2]);
    }
    c->r[15] += 4;
    pop_saves(c, game::SAVES_06062428);
    RTS(c);
}

}  // namespace

// 06062428: R0 = the flag word of key R4 AND its bit (non-zero when set).
SH2_ENTRY void game_06062428(sh2_ctx *c) {
    flag(c, TEST);
}
// 06062452: sets the bit of key R4; R0 = the mask, R2 = the new word.
SH2_ENTRY void game_06062452(sh2_ctx *c) {
    flag(c, SET);
}
// 06062480: clears the bit of key R4; R0 = NOT the mask, R2 = the new word.
SH2_ENTRY void game_06062480(sh2_ctx *c) {
    flag(c, CLEAR);
}

// 0606352A: R0 = the occupied actor-table entries from index R4 to R5 inclusive.
SH2_ENTRY void game_0606352A(sh2_ctx *c) {
    c->r[0] = 0;
    for (c->r[1] = c->r[4]; (int32_t)c->r[1] <= (int32_t)c->r[5]; ++c->r[1])
        if (rd32(k0::STORY_ACTORS + 4 * c->r[1]) != 0) ++c->r[0];
    RTS(c);
}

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
