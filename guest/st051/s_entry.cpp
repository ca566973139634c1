// The stage entry: the sprite characters, the background and its screen, the resources of kinds 19, 15,
// 49 and 45 back to back with their colours and colour numbers, the music, the three hooks, then
// GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base B. R4 is kept in a stack word below the
// saves; R14 holds B + 32 k for kind k through the colour steps, R13 the colour loader, R12 the resource
// directory, R11 the colour-number setter. Ends in GAME.BIN's system-task creator, which returns to the
// caller.
SH2_ENTRY void st051_06098000(sh2_ctx *c) {
    push_saves(c, st051::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st051::SPRITE_NAME, st051::SPRITE_DATA, st051::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098024u, st051::BG_NAME, st051::SCREEN_NAME, 0x25E47000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098032u, st051::SCREEN, 0x17Fu, 0x50u, 0u);
    wr16(k0::ZFX2_F8, 0x0404);

    // The four kinds' resources, each loaded where the last one ended.
    GCALL_ARGS(c, game::F_06060DFE, 0x06098044u, rd32(c->r[15]), 19u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Cu, c->r[0], 15u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098054u, c->r[0], 49u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Cu, c->r[0], 45u);

    // The palettes of directory entries 38/39 (kind 19), 17/18 (kind 15), 65/66 (kind 49) and 54 from its
    // 17th colour (kind 45), each kind's colour numbers after its palettes.
    c->r[13] = game::F_06063B00;
    c->r[12] = game::RES_DIR;
    c->r[11] = game::F_060620D0;
    GCALL_ARGS(c, c->r[13], 0x0609806Cu, rd32(c->r[12] + 16 * 38 + 12), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098078u, rd32(c->r[12] + 16 * 39 + 12), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x06098086u, 19u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x06098094u, rd32(c->r[12] + 16 * 17 + 12), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980A0u, rd32(c->r[12] + 16 * 18 + 12), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980AEu, 15u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980BCu, rd32(c->r[12] + 16 * 65 + 12), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980C8u, rd32(c->r[12] + 16 * 66 + 12), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980D6u, 49u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980E6u, rd32(c->r[12] + 16 * 54 + 12) + 32u, c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980F2u, 45u, c->r[14], 0u, 0u);

    // CD-DA track 7, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x060980FAu, 7u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st051::F_0609949C);
    wr32(game::STAGE_SUBTASK_TABLE, st051::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st051::F_060981A0);
    c->r[15] += 4;
    pop_saves(c, st051::SAVES_06098000);
    c->r[4] = st051::EMPTY_STEP;
    c->r[5] = st051::PLACEMENT;
    c->r[6] = st051::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
