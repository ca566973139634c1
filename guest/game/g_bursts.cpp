// Effect bursts over an actor, and the alternating behaviour of one kind of effect object.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06062AE8: R6 + 1 effects of number (R5 & 0xFFFF) + R6 + 65 spread at random over actor R4's width,
// when the actor is within 64 pixels of the view. R14 = the actor, R13 = its actor_params, R12 = the
// effects left, R11 = the request, R10 = the effect number.
SH2_ENTRY void game_06062AE8(sh2_ctx *c) {
    push_saves(c, game::SAVES_06062AE8);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + act::PARAMS);
    c->r[12] = c->r[6];
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x400000u) ||
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x400000u)) {
        pop_saves(c, game::SAVES_06062AE8);
        RTS(c);
    }
    c->r[11] = game::EFFECT_REQUEST;
    wr32(c->r[11] + 4, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + 28));
    wr32(c->r[11] + 16, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[11] + 20, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[11] + 8, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[11] + 26, 6);
    c->r[10] = ((c->r[5] & 0xFFFFu) + c->r[6] + 65) & 0xFFFFu;
    for (; (int32_t)c->r[12] >= 0; --c->r[12]) {
        c->r[4] = rd32(c->r[13] + 24);
        GCALL(c, game::F_06063504, 0x06062B56u);
        c->r[9] = rd32(c->r[14] + act::X) - (uint32_t)((int32_t)rd32(c->r[13] + 24) / 2) + c->r[0];
        wr32(c->r[11] + 12, c->r[9]);
        wr32(c->r[11] + 0, c->r[9]);
        wr16(c->r[11] + 24, c->r[10]);
        c->r[4] = c->r[11];
        GCALL(c, game::F_0606F9C2, 0x06062B7Au);
    }
    pop_saves(c, game::SAVES_06062AE8);
    RTS(c);
}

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
