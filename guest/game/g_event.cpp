// The stage event task (the event_record the stage's frame hook works in, the fixed-actor slots of
// the five main characters) and the event-record reset of the stage scripts.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The reset chain 060621BC..060621D2: each step saves one register and sets one up, the last saves PR
// and runs the body with R12 = the record, R4 = its +36 list, R13 = R14 = 0.
void event_reset(sh2_ctx *c, int from) {
    // Each step's set-up changes only registers saved by then, so the saves can go first.
    push_saves(c, game::SAVES_060621BC, from);
    for (int k = from; k < 5; ++k) {
        switch (k) {
        case 0: c->r[14] = 0; break;
        case 1: c->r[0] = c->r[14]; break;
        case 2: c->r[13] = c->r[0]; break;
        case 3: c->r[12] = c->r[4]; break;
        case 4: c->r[4] += 36; break;
        default: break;
        }
    }
    for (int32_t i = 7; i >= 0; --i) wr8(c->r[4] + (uint32_t)i, c->r[13]);
    wr8(c->r[12] + 11, c->r[13]);
    wr8(c->r[12] + 9, c->r[13]);
    wr8(c->r[12] + 8, c->r[13]);
    for (c->r[11] = 0; c->r[11] < 24; ++c->r[11]) {
        wr8(c->r[12] + 12 + c->r[11], c->r[13]);
        wr32(c->r[12] + 80 + 4 * c->r[11], c->r[13]);
        c->r[10] = rd32(k0::STORY_ACTORS + 4 * c->r[11]);
        if (c->r[10] == 0) continue;
        wr8(c->r[10] + 116, c->r[13]);
        wr16(c->r[10] + 428, c->r[13]);
        wr16(c->r[10] + 430, c->r[13]);
        wr16(c->r[10] + 426, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_06063572, 0x0606221Au);
    }
    pop_saves(c, game::SAVES_060621BC);
    RTS(c);
}

}  // namespace

SH2_ENTRY void game_060621BC(sh2_ctx *c) {
    event_reset(c, 0);
}
SH2_ENTRY void game_060621C0(sh2_ctx *c) {
    event_reset(c, 1);
}
SH2_ENTRY void game_060621C4(sh2_ctx *c) {
    event_reset(c, 2);
}
SH2_ENTRY void game_060621C8(sh2_ctx *c) {
    event_reset(c, 3);
}
SH2_ENTRY void game_060621CC(sh2_ctx *c) {
    event_reset(c, 4);
}
SH2_ENTRY void game_060621D0(sh2_ctx *c) {
    event_reset(c, 5);
}
SH2_ENTRY void game_060621D2(sh2_ctx *c) {
    event_reset(c, 6);
}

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
