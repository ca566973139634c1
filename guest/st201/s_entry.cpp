// The stage entry: the sprite characters, the background and its screen, the kind's resource and its
// two colour banks, the music, the four hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/st201.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the kind's resource is loaded (pushed below the saves), R5 = the colour base, kept
// in R14. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st201_06098000(sh2_ctx *c) {
    push_saves(c, st201::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098016u, st201::SPRITE_NAME, st201::SPRITE_DATA, st201::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098022u, st201::BG_NAME, st201::SCREEN_NAME, st201::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098030u, st201::SCREEN, 384u, 200u, 8u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609803Au, rd32(c->r[15]), 10u);
    // Kind 10's two banks: the fourth words of directory entries 28 and 29.
    GCALL_ARGS(c, game::F_06063B00, 0x0609804Au, rd32(game::RES_DIR + 16 * 28 + 12), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609805Au, rd32(game::RES_DIR + 16 * 29 + 12), c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098068u, 10u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x06098072u, 12u, 15u);
    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st201::F_06099400);
    wr32(game::STAGE_SUBTASK_TABLE, st201::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st201::F_06098104);
    c->r[15] += 4;
    pop_saves(c, st201::SAVES_06098000);
    c->r[4] = st201::EMPTY_STEP;
    c->r[5] = st201::PLACEMENT;
    c->r[6] = st201::MESSAGES;
    GJUMP(c, game::F_06061778);
}
