// The stage entry: the stage's files, the colours and colour parameters of its two actor kinds, the
// graphics of the characters the players leave free, the music, the three hooks, then GAME.BIN's system
// tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 06098000: R5 = the colour base (the stage's first colour is 0x400 + R5); R4 is not read. R14 holds
// the base through the colour steps and then the character mask; R13 the colour loader, R12 the
// resource directory. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st021_06098000(sh2_ctx *c) {
    push_saves(c, st021::SAVES_06098000);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098016u, st021::SPRITE_NAME, st021::SPRITE_DATA, st021::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098022u, st021::BG_NAME, st021::SCREEN_NAME, 0x25E67000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098030u, st021::SCREEN, 0x180u, 0x15Eu, 24u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098038u, st021::ART, 14u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098040u, c->r[0], 15u);
    c->r[13] = game::F_06063B00;
    c->r[12] = game::RES_DIR;
    c->r[0] = 1004;
    GCALL_ARGS(c, c->r[13], 0x06098050u, rd32(c->r[12] + c->r[0]), c->r[14] + 0x400u, 15u);
    c->r[0] = 1020;
    GCALL_ARGS(c, c->r[13], 0x0609805Cu, rd32(c->r[12] + c->r[0]), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609806Au, 14u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    c->r[0] = 284;
    GCALL_ARGS(c, c->r[13], 0x0609807Eu, rd32(c->r[12] + c->r[0]) + 160u, c->r[14] + 0x400u, 15u);
    c->r[0] = 300;
    GCALL_ARGS(c, c->r[13], 0x0609808Au, rd32(c->r[12] + c->r[0]), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098098u, 15u, c->r[14], c->r[14] + 16u, 0u);

    // The character mask: bit 0 and the bits 3, 7, 11, 15 and 19, less bit 4c - 1 for each player's
    // character c.
    c->r[4] = st021::CHAR_AREA;
    c->r[5] = k0::STORY_PARTY;
    c->r[14] = 0xFFFFFFFFu;
    c->r[7] = 15;
    c->r[0] = c->r[6] = rds8(c->r[5] + 1);
    if ((int32_t)c->r[0] >= 0) {
        c->r[1] = c->r[6] << 2;
        c->r[0] = c->r[7];
        GCALL(c, k0::F_0601B944, 0x060980B2u);
        c->r[14] &= ~shar(c->r[0], 4);
    }
    c->r[0] = c->r[6] = rds8(c->r[5] + 2);
    if ((int32_t)c->r[0] >= 0) {
        c->r[1] = c->r[6] << 2;
        c->r[0] = c->r[7];
        GCALL(c, k0::F_0601B944, 0x060980D0u);
        c->r[14] &= ~shar(c->r[0], 4);
    }
    c->r[2] = 0x00088888u;
    c->r[14] = (c->r[14] & c->r[2]) + 1;
    c->r[3] = 1;
    c->r[1] = game::F_06062D58;
    c->r[4] = st021::CHAR_AREA;
    c->r[5] = c->r[14];
    GCALL(c, c->r[1], 0x060980EAu);
    GCALL_ARGS(c, k0::F_06008714, 0x060980F2u, 6u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st021::F_0609949C);
    c->r[0] = game::STAGE_SUBTASK_TABLE;
    c->r[1] = st021::SUBTASKS;
    wr32(c->r[0], c->r[1]);
    c->r[2] = game::STAGE_ACTOR_ROUTINE;
    c->r[3] = st021::F_060981A0;
    wr32(c->r[2], c->r[3]);
    c->r[6] = st021::MESSAGES;
    c->r[4] = st021::EMPTY_STEP;
    c->r[5] = st021::PLACEMENT;
    pop_saves(c, st021::SAVES_06098000);
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
