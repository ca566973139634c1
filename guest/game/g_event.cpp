// The stage event task (the event_record the stage's frame hook works in, the fixed-actor slots of
// the five main characters); the event-record reset is a shared body (guest/common/eng_slot_reset.cpp).
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06062238: one frame of the stage event task R4: the event-mode step, the fixed-actor slots in the
// first frame, then the stage's frame hook. R14 = the record, R13 = the character code.
SH2_ENTRY void game_06062238(sh2_ctx *c) {
    push_saves(c, game::SAVES_06062238);
    c->r[14] = c->r[4];
    if ((int32_t)rds8(k0::STORY_EVENT) > 0) {
        GCALL(c, game::F_0606354A, 0x06062248u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606272A, 0x06062250u);
    }
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 0) {
        for (uint32_t o = 17; o >= 13; --o) wr8(c->r[14] + o, 0xFF);
        for (c->r[13] = 1; c->r[13] <= 5; ++c->r[13]) {
            c->r[4] = c->r[13];
            GCALL(c, game::F_06062588, 0x0606227Au);
            wr32(game::FIXED_SLOTS + 4 * (c->r[13] - 1), c->r[0]);
            if (c->r[0] != 0) wr8(c->r[14] + 12 + c->r[0], c->r[13]);
        }
        for (uint32_t code = 1; code <= 5; ++code) {
            if (rd32(game::FIXED_SLOTS + 4 * (code - 1)) != 0) continue;
            for (uint32_t s = 1; s <= 5; ++s) {
                if ((int32_t)rds8(c->r[14] + 12 + s) >= 0) continue;
                wr32(game::FIXED_SLOTS + 4 * (code - 1), s);
                wr8(c->r[14] + 12 + s, code);
                break;
            }
        }
        wr8(c->r[14] + 10, 0);
        wr16(c->r[14] + 2, 1);
    } else if (c->r[0] != 1) {
        pop_saves(c, game::SAVES_06062238);
        RTS(c);
    }
    c->r[0] = rd32(game::STAGE_FRAME_HOOK);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[0], 0x060622E2u);
    }
    pop_saves(c, game::SAVES_06062238);
    RTS(c);
}
