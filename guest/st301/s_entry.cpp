// The stage entry: the sprite characters, the background and its screen, the graphics of the characters
// the players leave free, two resources with their colours and kind parameters, the music, the three
// hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the characters' graphics go (kept on the stack above the saves), R5 = the colour
// base (kept in R14). R13 holds the character mask, R12 the resource directory. Ends in GAME.BIN's
// system-task creator, which returns to the caller.
SH2_ENTRY void st301_06098000(sh2_ctx *c) {
    push_saves(c, st301::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st301::SPRITE_NAME, st301::SPRITE_DATA, st301::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098024u, st301::BG_NAME, st301::SCREEN_NAME, st301::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098032u, st301::SCREEN, 384u, 200u, 16u);

    // The character mask: the bits 3, 7, 11, 15 and 19, less bit 4c - 1 for each player's character c
    // (the shift's arithmetic >> 4 keeps a byte of 7 or more from clearing any of them).
    c->r[5] = k0::STORY_PARTY;
    c->r[13] = 0xFFFFFFFFu;
    c->r[7] = 15;
    c->r[0] = c->r[6] = rds8(c->r[5] + 1);
    if ((int32_t)c->r[0] >= 0) {
        c->r[1] = c->r[6] << 2;
        c->r[0] = c->r[7];
        GCALL(c, k0::F_0601B944, 0x0609804Au);
        c->r[13] &= ~shar(c->r[0], 4);
    }
    c->r[0] = c->r[6] = rds8(c->r[5] + 2);
    if ((int32_t)c->r[0] >= 0) {
        c->r[1] = c->r[6] << 2;
        c->r[0] = c->r[7];
        GCALL(c, k0::F_0601B944, 0x06098062u);
        c->r[13] &= ~shar(c->r[0], 4);
    }
    c->r[2] = 0x00088888u;
    c->r[13] &= c->r[2];
    c->r[4] = rd32(c->r[15]);
    c->r[5] = c->r[13];
    GCALL(c, game::F_06062D58, 0x06098074u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609807Cu, c->r[0], 56u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098084u, c->r[0], 12u);

    // Colours of directory entries 57 and 56, kind 56's parameters, then entry 79 and kind 12's.
    c->r[12] = game::RES_DIR;
    c->r[0] = 924;
    GCALL_ARGS(c, game::F_06063B00, 0x06098094u, rd32(c->r[12] + c->r[0]), c->r[14] + 0x400u, 15u);
    c->r[0] = 908;
    GCALL_ARGS(c, game::F_06063B00, 0x060980A0u, rd32(c->r[12] + c->r[0]), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980AEu, 56u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    c->r[0] = 1276;
    GCALL_ARGS(c, game::F_06063B00, 0x060980C0u, rd32(c->r[12] + c->r[0]), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980CCu, 12u, c->r[14], 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980D4u, 13u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st301::F_06099480);
    wr32(game::STAGE_SUBTASK_TABLE, st301::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st301::F_06098184);
    c->r[15] += 4;
    pop_saves(c, st301::SAVES_06098000);
    c->r[4] = st301::F_0609FA6C;
    c->r[5] = st301::PLACEMENT;
    c->r[6] = st301::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
