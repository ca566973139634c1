// The stage entry: the sprite characters, the background and its screen, the resources of five actor
// kinds back to back (the first only when neither player slot holds status 1), their colours and colour
// numbers, the music started muted part-way in, the hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go (kept in R9, then the end of the first), R5 = the colour base C
// (R14, raised by 32 per kind of the colour steps). R10 the colour-number setter, R11 the resource
// loader, R12 the directory, R13 the colour loader. Ends in GAME.BIN's system-task creator, which
// returns to the caller.
SH2_ENTRY void st103_06098000(sh2_ctx *c) {
    push_saves(c, st103::SAVES_06098000);
    c->r[14] = c->r[5];
    c->r[9] = c->r[4];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Eu, st103::SPRITE_NAME, st103::SPRITE_DATA, st103::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Au, st103::BG_NAME, st103::MAP_NAME, st103::BG_VRAM);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098038u, st103::SCREEN_FILE, 352u, 300u, 0u);
    c->r[10] = game::F_060620D0;
    c->r[11] = game::F_06060DFE;
    c->r[12] = game::RES_DIR;
    c->r[13] = game::F_06063B00;
    if (rds8(k0::STORY_PARTY + 1) != 1 && rds8(k0::STORY_PARTY + 2) != 1) {
        GCALL_ARGS(c, c->r[11], 0x06098054u, c->r[9], 1u);
        c->r[9] = c->r[0];
        GCALL_ARGS(c, c->r[13], 0x0609805Eu, rd32(c->r[12] + 16 * 2 + 12), 0x560u, 15u);
        GCALL_ARGS(c, c->r[13], 0x06098066u, rd32(c->r[12] + 16 * 3 + 12), 0x570u, 15u);
        GCALL_ARGS(c, c->r[10], 0x06098072u, 1u, 0x160u, 0x170u, 0u);
    }
    GCALL_ARGS(c, c->r[11], 0x06098078u, c->r[9], 10u);
    GCALL_ARGS(c, c->r[11], 0x0609807Eu, c->r[0], 8u);
    GCALL_ARGS(c, c->r[11], 0x06098084u, c->r[0], 23u);
    GCALL_ARGS(c, c->r[11], 0x0609808Au, c->r[0], 14u);

    // The colours from the fourth word of the kinds' directory entries, and the kinds' colour numbers.
    GCALL_ARGS(c, c->r[13], 0x06098098u, rd32(c->r[12] + 16 * 28 + 12), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980A6u, rd32(c->r[12] + 16 * 29 + 12), c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980B2u, 10u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980C0u, rd32(c->r[12] + 16 * 44 + 12), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980CCu, rd32(c->r[12] + 16 * 45 + 12), c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980D8u, 8u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980EAu, rd32(c->r[12] + 16 * 32 + 12) + 160u, c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980FAu, rd32(c->r[12] + 16 * 33 + 12) + 160u, c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, c->r[10], 0x06098106u, 23u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x06098114u, rd32(c->r[12] + 16 * 62 + 12), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098120u, rd32(c->r[12] + 16 * 63 + 12), c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, c->r[10], 0x0609812Cu, 14u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, k0::F_060087F4, 0x06098136u, 19u, 15u, 2100u);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st103::F_060994F4);
    wr32(game::STAGE_SUBTASK_TABLE, st103::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st103::F_060981F8);
    pop_saves(c, st103::SAVES_06098000);
    c->r[4] = st103::EMPTY_STEP;
    c->r[5] = st103::PLACEMENT;
    c->r[6] = st103::MESSAGES;
    GJUMP(c, game::F_06061778);
}
