// The stage entry: the sprite characters, the background and its screens, the three kinds' resources
// back to back, their palettes and colour numbers, the music, the hooks, then GAME.BIN's system tasks.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the first colour entry C (the kinds' palettes go to
// 0x400 + C on, 32 entries a kind). R4 is kept in a stack word below the saves; R14 holds C + 32 k for
// the k-th kind through the palette steps, R13 the resource loader and then the resource directory,
// R12 the palette loader, R9 and R11 the two palettes' colour offsets. Ends in GAME.BIN's system-task
// creator, which returns to the caller.
SH2_ENTRY void st131_06098000(sh2_ctx *c) {
    push_saves(c, st131::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098016u, st131::CHARS_NAME, st131::CHARS_WORD, st131::CHARS_COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098022u, st131::BG_NAME, st131::MAP_NAME, 0x25E68000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098030u, st131::SCREEN, 384u, 200u, 8u);
    wr16(game::CAMERA + 418, 300u);

    // The three kinds' resources, each loaded where the last one ended.
    c->r[13] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[13], 0x0609803Eu, rd32(c->r[15]), 10u);
    GCALL_ARGS(c, c->r[13], 0x06098046u, c->r[0], 49u);
    GCALL_ARGS(c, c->r[13], 0x0609804Eu, c->r[0], 26u);

    // Two palettes (16 colours each) and the colour numbers of kinds 10, 49 and 26.
    c->r[9] = 0x400;
    c->r[11] = 0x410;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;
    GCALL_ARGS(c, c->r[12], 0x0609805Cu, rd32(c->r[13] + 0x1CC), c->r[14] + c->r[9], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098068u, rd32(c->r[13] + 0x1DC), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098074u, 10u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[12], 0x06098082u, rd32(c->r[13] + 0x41C) + 0x60u, c->r[14] + c->r[9], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098090u, rd32(c->r[13] + 0x42C) + 0x60u, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609809Cu, 49u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[12], 0x060980AAu, rd32(c->r[13] + 0x34C) + 0xA0u, c->r[14] + c->r[9], 15u);
    GCALL_ARGS(c, c->r[12], 0x060980B8u, rd32(c->r[13] + 0x35C) + 0xA0u, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980C4u, 26u, c->r[14], c->r[14] + 16u, 0u);

    // CD-DA track 12, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x060980CEu, 12u, 15u);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st131::F_06099494);
    wr32(game::STAGE_SUBTASK_TABLE, st131::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st131::F_06098198);
    c->r[4] = st131::EMPTY_STEP;  // the list the first system task keeps at its +20
    c->r[5] = st131::PLACEMENT;
    c->r[6] = st131::MESSAGES;
    c->r[15] += 4;
    pop_saves(c, st131::SAVES_06098000);
    GJUMP(c, game::F_06061778);
}
