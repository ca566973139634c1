// The stage entry: the sprite characters, the background and its screen, kind 1 when no player uses
// it, the resources 10, 8, 12 and 15 back to back, the colours and colour numbers of the kinds 8, 10,
// 12, 15 and 16, the music, the colour offset and the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base B. R9 holds the load address, R14 the base
// B, R10 the colour-number setter, R11 the resource loader, R12 the colour loader, R13 the resource
// directory. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st122_06098000(sh2_ctx *c) {
    push_saves(c, st122::SAVES_06098000);
    c->r[9] = c->r[4];
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098014u, st122::SPRITE_NAME, st122::SPRITE_DATA, st122::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098020u, st122::BG_NAME, st122::SCREEN_NAME, st122::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609802Eu, st122::SCREEN_FILE, 0x160u, 0x1C2u, 16u);
    c->r[10] = game::F_060620D0;
    c->r[11] = game::F_06060DFE;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;
    if (rds8(k0::STORY_PARTY + 1) != 1 && rds8(k0::STORY_PARTY + 2) != 1) {
        GCALL_ARGS(c, c->r[11], 0x06098050u, c->r[9], 1u);
        c->r[9] = c->r[0];
        GCALL_ARGS(c, c->r[12], 0x0609805Cu, rd32(c->r[13] + 44), 0x560u, 15u);
        GCALL_ARGS(c, c->r[12], 0x06098068u, rd32(c->r[13] + 60), 0x570u, 15u);
        GCALL_ARGS(c, c->r[10], 0x06098074u, 1u, 0x160u, 0x170u, 0u);
    }
    GCALL_ARGS(c, game::F_06060DA8, 0x0609807Eu, c->r[9], 1u, 10u);
    GCALL_ARGS(c, c->r[11], 0x06098086u, c->r[0], 8u);
    GCALL_ARGS(c, c->r[11], 0x0609808Eu, c->r[0], 12u);
    GCALL_ARGS(c, c->r[11], 0x06098096u, c->r[0], 15u);

    // The palettes of directory entries 44/45 (kind 8), 28/29 (kind 10), 79 (kind 12) and 17/18 from
    // their 49th colour (kind 15, whose upper halves kind 16 uses), each kind's colour numbers after its
    // palettes.
    GCALL_ARGS(c, c->r[12], 0x060980A2u, rd32(c->r[13] + 716), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980AEu, rd32(c->r[13] + 732), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980BAu, 8u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, c->r[12], 0x060980C6u, rd32(c->r[13] + 460), c->r[14] + 0x400u + 32u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980D2u, rd32(c->r[13] + 476), c->r[14] + 0x410u + 32u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980DEu, 10u, c->r[14] + 32u, c->r[14] + 48u, 0u);
    GCALL_ARGS(c, c->r[12], 0x060980EAu, rd32(c->r[13] + 1276), c->r[14] + 0x400u + 64u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980F4u, 12u, c->r[14] + 64u, 0u, 0u);
    GCALL_ARGS(c, c->r[12], 0x06098102u, rd32(c->r[13] + 284) + 96u, c->r[14] + 0x400u + 80u, 31u);
    GCALL_ARGS(c, c->r[12], 0x06098110u, rd32(c->r[13] + 300) + 96u, c->r[14] + 0x420u + 80u, 31u);
    GCALL_ARGS(c, c->r[10], 0x0609811Cu, 15u, c->r[14] + 80u, c->r[14] + 112u, 0u);
    GCALL_ARGS(c, c->r[10], 0x06098128u, 16u, c->r[14] + 96u, c->r[14] + 128u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x06098130u, 3u, 15u);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st122::F_060994F0);
    wr32(game::STAGE_SUBTASK_TABLE, st122::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st122::F_060981F4);
    pop_saves(c, st122::SAVES_06098000);
    c->r[4] = st122::EMPTY_STEP;
    c->r[5] = st122::PLACEMENT;
    c->r[6] = st122::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
