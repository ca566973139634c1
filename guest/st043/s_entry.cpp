// The stage entry: the sprite characters, the background and its screen, kind 1 when no player uses
// it, the resources of kinds 8, 9, 44 and 15 back to back with their colours and colour numbers, the
// music, the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base. R9 holds the load address, R14 the base
// through the colour steps, R10 the colour-number setter, R11 the resource loader, R12 the colour loader,
// R13 the resource directory. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st043_06098000(sh2_ctx *c) {
    push_saves(c, st043::SAVES_06098000);
    c->r[9] = c->r[4];
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098014u, st043::SPRITE_NAME, st043::SPRITE_DATA, st043::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098020u, st043::BG_NAME, st043::SCREEN_NAME, 0x25E58000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609802Eu, st043::SCREEN_FILE, 0x180u, 0xC8u, 16u);
    wr16(game::CAMERA_418, 200);
    wr16(k0::ZFX2_F8, 0x0404);
    c->r[10] = game::F_060620D0;
    c->r[11] = game::F_06060DFE;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;
    if (rds8(k0::STORY_PARTY + 1) != 1 && rds8(k0::STORY_PARTY + 2) != 1) {
        GCALL_ARGS(c, c->r[11], 0x06098056u, c->r[9], 1u);
        c->r[9] = c->r[0];
        GCALL_ARGS(c, c->r[12], 0x06098062u, rd32(c->r[13] + 44), 0x560u, 15u);
        GCALL_ARGS(c, c->r[12], 0x0609806Eu, rd32(c->r[13] + 60), 0x570u, 15u);
        GCALL_ARGS(c, c->r[10], 0x0609807Au, 1u, 0x160u, 0x170u, 0u);
    }
    GCALL_ARGS(c, game::F_06060DA8, 0x06098084u, c->r[9], 0u, 8u);
    GCALL_ARGS(c, c->r[11], 0x0609808Cu, c->r[0], 9u);
    GCALL_ARGS(c, c->r[11], 0x06098094u, c->r[0], 44u);
    GCALL_ARGS(c, c->r[11], 0x0609809Cu, c->r[0], 15u);

    // The palettes of directory entries 44/45 (kind 8), 55/56 from their 17th colour (kind 9), 51
    // (kind 44) and 17/18 (kind 15), each kind's colour numbers after its palettes.
    GCALL_ARGS(c, c->r[12], 0x060980A8u, rd32(c->r[13] + 716), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980B4u, rd32(c->r[13] + 732), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980C0u, 8u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, c->r[12], 0x060980CEu, rd32(c->r[13] + 892) + 32u, c->r[14] + 0x400u + 32u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980DCu, rd32(c->r[13] + 908) + 32u, c->r[14] + 0x410u + 32u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980E8u, 9u, c->r[14] + 32u, c->r[14] + 48u, 0u);
    GCALL_ARGS(c, c->r[12], 0x060980F4u, rd32(c->r[13] + 828), c->r[14] + 0x400u + 64u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980FEu, 44u, c->r[14] + 64u, 0u, 0u);
    GCALL_ARGS(c, c->r[12], 0x0609810Au, rd32(c->r[13] + 284), c->r[14] + 0x400u + 80u, 15u);
    GCALL_ARGS(c, c->r[12], 0x06098116u, rd32(c->r[13] + 300), c->r[14] + 0x410u + 80u, 15u);
    GCALL_ARGS(c, c->r[10], 0x06098122u, 15u, c->r[14] + 80u, c->r[14] + 96u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609812Au, 24u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st043::F_060994F0);
    wr32(game::STAGE_SUBTASK_TABLE, st043::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st043::F_060981F4);
    pop_saves(c, st043::SAVES_06098000);
    c->r[4] = st043::EMPTY_STEP;
    c->r[5] = st043::PLACEMENT;
    c->r[6] = st043::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
