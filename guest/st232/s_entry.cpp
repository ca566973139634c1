// The stage entry: the sprite characters, the background and its screen, the stage kind's resource, its
// two palettes and colour numbers, the music, the hooks, then GAME.BIN's system tasks.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resource goes (kept in a stack word below the saves), R5 = the first colour
// entry C, kept in R14 (the palettes go to 0x400 + C and 0x410 + C). Ends in GAME.BIN's system-task
// creator, which returns to the caller.
SH2_ENTRY void st232_06098000(sh2_ctx *c) {
    push_saves(c, st232::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098016u, st232::CHARS_NAME, st232::CHARS_WORD, st232::CHARS_COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098022u, st232::BG_NAME, st232::MAP_NAME, 0x25E68000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098030u, st232::SCREEN, 382u, 150u, 0u);
    wr16(game::CAMERA + 418, 300u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098040u, rd32(c->r[15]), 52u);

    // Two palettes of 16 colours from directory entries 70 and 71, and kind 52's colour numbers.
    GCALL_ARGS(c, game::F_06063B00, 0x0609804Eu, rd32(game::RES_DIR + 16 * 70 + 12), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609805Cu, rd32(game::RES_DIR + 16 * 71 + 12), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098068u, 52u, c->r[14], c->r[14] + 16u, 0u);

    // CD-DA track 16, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x06098072u, 16u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st232::F_06099404);
    wr32(game::STAGE_SUBTASK_TABLE, st232::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st232::F_06098108);
    c->r[15] += 4;
    pop_saves(c, st232::SAVES_06098000);
    c->r[4] = st232::EMPTY_STEP;
    c->r[5] = st232::PLACEMENT;
    c->r[6] = st232::MESSAGES;
    GJUMP(c, game::F_06061778);
}
