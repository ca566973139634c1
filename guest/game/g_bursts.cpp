// The alternating behaviour of one kind of effect object (the effect bursts over an actor:
// guest/common/eng_steering.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06062CBC: the alternating effect object R4: a random pose at each animation end, the depth
// switching between two planes by the frame parity, a slow growth up to 2.0.
SH2_ENTRY void game_06062CBC(sh2_ctx *c) {
    push_saves(c, game::SAVES_06062CBC);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + obj::ANIM_END) == 1) {
        wr8(c->r[14] + obj::FRAME, 0);
        wr16(c->r[14] + obj::FRAME_TIMER, 0xFFFF);
        wr8(c->r[14] + obj::ANIM_END, 0);
        c->r[4] = 0;
        GCALL(c, game::F_06063504, 0x06062CDAu);
        wr8(c->r[14] + obj::FACING, c->r[0] & 1u);
        c->r[4] = 0;
        GCALL(c, game::F_06063504, 0x06062CE6u);
        wr8(c->r[14] + obj::ANIMATION, (c->r[0] & 1u) ? 13 : 14);
    }
    wr32(c->r[14] + obj::DEPTH,
         rd16(c->r[14] + obj::COUNTER) == (rd8(k0::STORY_FRAMES + 3) & 1u) ? 0xFFC00000u : 0x012B0000u);
    if ((int32_t)rds16(c->r[14] + obj::SCALE) < 512 && (rd32(k0::STORY_FRAMES) & 3u) == 0)
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) + 1);
    pop_saves(c, game::SAVES_06062CBC);
    RTS(c);
}
