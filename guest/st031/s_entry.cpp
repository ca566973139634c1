// The stage entry: the sprite characters, the background and its screen, the five data files behind
// the load address, the colours and colour parameters of the stage's five actor kinds, the music, the
// three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

// The colour source of resource-directory entry n: its fourth longword.
uint32_t colour_source(sh2_ctx *c, uint32_t n) {
    c->r[0] = 16 * n + 12;
    return rd32(c->r[12] + c->r[0]);
}

}  // namespace

// 06098000: R4 = the load address of the first data file, R5 = the colour base (the stage's colours
// start at 0x400 + R5). R14 holds the base, R13 the colour loader, R12 the resource directory, R11 the
// kind parameter setter; the load address stays pushed until the end. Ends in GAME.BIN's system-task
// creator, which returns to the caller.
SH2_ENTRY void st031_06098000(sh2_ctx *c) {
    push_saves(c, st031::SAVES_06098000);
    c->r[14] = c->r[5];
    push(c, c->r[4]);
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st031::SPRITE_NAME, st031::SPRITE_DATA, st031::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098024u, st031::BG_NAME, st031::SCREEN_NAME, 0x25E52000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098032u, st031::SCREEN, 0x150u, 0x15Eu, 48u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609803Au, rd32(c->r[15]), 26u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098042u, c->r[0], 35u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Au, c->r[0], 36u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098052u, c->r[0], 37u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Au, c->r[0], 38u);
    c->r[13] = game::F_06063B00;
    c->r[12] = game::RES_DIR;
    c->r[11] = game::F_060620D0;
    GCALL_ARGS(c, c->r[13], 0x0609806Au, colour_source(c, 52) + 128u, c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098078u, colour_source(c, 53) + 128u, c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, c->r[11], 0x06098084u, 26u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x06098090u, colour_source(c, 15), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x0609809Cu, colour_source(c, 16), c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980A8u, 35u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980B4u, colour_source(c, 14), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980C0u, 36u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, c->r[13], 0x060980CCu, colour_source(c, 21), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980D8u, 37u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, c->r[13], 0x060980E4u, colour_source(c, 22), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980F0u, 38u, c->r[14], 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980F8u, 9u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st031::F_060994A4);
    c->r[0] = game::STAGE_SUBTASK_TABLE;
    c->r[1] = st031::SUBTASKS;
    wr32(c->r[0], c->r[1]);
    c->r[2] = game::STAGE_ACTOR_ROUTINE;
    c->r[3] = st031::F_060981A8;
    wr32(c->r[2], c->r[3]);
    c->r[6] = st031::MESSAGES;
    c->r[4] = st031::EMPTY_STEP;
    c->r[5] = st031::PLACEMENT;
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_06098000);
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
