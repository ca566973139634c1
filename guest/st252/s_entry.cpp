// The stage entry: the sprite characters, the background and its screen, three resources back to back,
// five colour sets and three kinds' colour numbers, the music, the three hooks, then GAME.BIN's system
// tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

// 16 colours of resource-directory entry n (its fourth address, R12 + 16n + 12) to colour entry e.
#define COLOURS_OF(c, n, e, ret)                                                                             \
    do {                                                                                                     \
        (c)->r[6] = 15;                                                                                      \
        (c)->r[5] = (e);                                                                                     \
        (c)->r[4] = rd32((c)->r[12] + 16u * (n) + 12u);                                                      \
        GCALL((c), (c)->r[13], (ret));                                                                       \
    } while (0)

// 06098000: R4 = where the three resources go (kept on the stack below the saves), R5 = the colour base
// B (kept in R14). The return points of its calls are chosen inside the routine. Ends in GAME.BIN's
// system-task creator, which returns to the caller.
SH2_ENTRY void st252_06098000(sh2_ctx *c) {
    push_saves(c, st252::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Cu, st252::SPRITE_NAME, st252::SPRITE_DATA, st252::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Au, st252::BG_NAME, st252::SCREEN_NAME, st252::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609803Au, st252::SCREEN, 352u, 300u, 48u);
    wr16(game::CAMERA_418, 100);
    GCALL_ARGS(c, game::F_06060DA8, 0x0609804Cu, rd32(c->r[15]), 1u, 10u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098054u, c->r[0], 14u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Cu, c->r[0], 48u);

    c->r[11] = 0x400;
    c->r[12] = game::RES_DIR;
    c->r[13] = game::F_06063B00;
    COLOURS_OF(c, 28, c->r[14] + c->r[11], 0x0609806Eu);
    COLOURS_OF(c, 29, c->r[14] + 0x410u, 0x0609807Cu);
    GCALL_ARGS(c, game::F_060620D0, 0x0609808Au, 10u, c->r[14], c->r[14] + 16u, 0u);
    COLOURS_OF(c, 62, c->r[14] + 0x420u, 0x06098098u);
    COLOURS_OF(c, 63, c->r[14] + 0x430u, 0x060980A6u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980B4u, 14u, c->r[14] + 32u, c->r[14] + 48u, 0u);
    COLOURS_OF(c, 64, c->r[14] + 0x440u, 0x060980C2u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980D0u, 48u, c->r[14] + 64u, 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980DAu, 7u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st252::F_0609946C);
    wr32(game::STAGE_SUBTASK_TABLE, st252::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st252::F_06098170);
    c->r[15] += 4;
    pop_saves(c, st252::SAVES_06098000);
    c->r[4] = st252::EMPTY;
    c->r[5] = st252::PLACEMENT;
    c->r[6] = st252::MESSAGES;
    c->r[0] = game::STAGE_SUBTASK_TABLE;
    c->r[1] = st252::SUBTASKS;
    c->r[2] = game::STAGE_ACTOR_ROUTINE;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}

#undef COLOURS_OF
