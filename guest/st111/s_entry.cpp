// The stage entry: the sprite characters and their colours, the background and the screen set-up, the
// two actor kinds' resources, their colours and colour parameters, the music, the three hooks, then
// GAME.BIN's story-mode system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = the load buffer of the stage's resources, R5 = the colour base (the stage's colours
// start at 0x400 + R5). R14 holds the base (32 higher for the second pair of colours), R13 the colour
// loader, R12 the resource directory. Ends in GAME.BIN's system-task creator, which returns to the
// caller.
SH2_ENTRY void st111_06098000(sh2_ctx *c) {
    push_saves(c, st111::SAVES_06098000);
    c->r[15] -= 4;
    wr32(c->r[15], c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Au, st111::SPRITE_NAME, st111::SPRITE_DATA, st111::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098026u, st111::BG_NAME, st111::SCREEN_NAME, st111::BG_THIRD);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098034u, st111::SCREEN, 336u, 300u, 56u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609803Cu, rd32(c->r[15]), 54u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098044u, c->r[0], 15u);
    c->r[13] = game::F_06063B00;
    c->r[12] = game::RES_DIR;
    GCALL_ARGS(c, c->r[13], 0x06098054u, rd32(c->r[12] + 16 * 74 + 12), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098060u, rd32(c->r[12] + 16 * 75 + 12), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609806Eu, 54u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x0609807Cu, rd32(c->r[12] + 16 * 17 + 12), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098088u, rd32(c->r[12] + 16 * 18 + 12), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098096u, 15u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609809Eu, 10u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st111::F_06099430);
    wr32(game::STAGE_SUBTASK_TABLE, st111::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st111::F_06098134);
    c->r[15] += 4;
    c->r[4] = st111::F_0609D474;
    c->r[5] = st111::PLACEMENT;
    c->r[6] = st111::MESSAGES;
    pop_saves(c, st111::SAVES_06098000);
    GJUMP(c, game::F_06061778);
}
