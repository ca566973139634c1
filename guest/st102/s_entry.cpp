// The stage entry: the sprite characters, the background and its screen, one kind's resource, its two
// palettes and colour numbers, the music, the hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the kind's resource goes (kept on the stack), R5 = the colour base (kept in
// R14). The return points are chosen inside the routine. Ends in GAME.BIN's system-task creator, which
// returns to the caller.
SH2_ENTRY void st102_06098000(sh2_ctx *c) {
    push_saves(c, st102::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098014u, st102::SPRITE_NAME, st102::SPRITE_DATA, st102::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098020u, st102::BG_NAME, st102::MAP_NAME, st102::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609802Eu, st102::MAP_FILE, 320u, 400u, 48u);
    wr16(game::CAMERA + 418, 150);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609803Cu, rd32(c->r[15]), 10u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609804Au, rd32(game::RES_DIR + 16 * 28 + 12), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x06098058u, rd32(game::RES_DIR + 16 * 29 + 12), c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098064u, 10u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609806Cu, 19u, 15u);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st102::F_0609940C);
    wr32(game::STAGE_SUBTASK_TABLE, st102::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st102::F_06098110);
    c->r[15] += 4;
    pop_saves(c, st102::SAVES_06098000);
    c->r[4] = st102::EMPTY_STEP;
    c->r[5] = st102::PLACEMENT;
    c->r[6] = st102::MESSAGES;
    GJUMP(c, game::F_06061778);
}
