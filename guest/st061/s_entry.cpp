// The stage entry: the sprite characters, the background and its screen, five resources back to back,
// the colours and colour numbers of five actor kinds, the music, the three hooks, then GAME.BIN's
// system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base. R14 holds the base through the colour
// steps, R13 the resource loader and then the resource directory, R12 the colour loader, R11 the colour
// table offset, R10 the colour-number setter. Ends in GAME.BIN's system-task creator, which returns to
// the caller.
SH2_ENTRY void st061_06098000(sh2_ctx *c) {
    push_saves(c, st061::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st061::SPRITE_NAME, st061::SPRITE_DATA, st061::COLOURS);
    push(c, 0x25E2C000u);
    push(c, 0x25E13000u);
    GCALL_ARGS(c, game::F_06060B7A, 0x0609802Au, st061::BG_NAME, st061::SCREEN_NAME, 0x1A0u, 0xE0u);
    GCALL_ARGS(c, game::F_06060E5C, 0x06098036u, st061::SCREEN_FILE, 0x160u, 0x80u, 0u);
    c->r[13] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[13], 0x0609803Eu, rd32(c->r[15] + 8), 36u);
    GCALL_ARGS(c, c->r[13], 0x06098046u, c->r[0], 27u);
    GCALL_ARGS(c, c->r[13], 0x0609804Eu, c->r[0], 28u);
    GCALL_ARGS(c, c->r[13], 0x06098056u, c->r[0], 29u);
    GCALL_ARGS(c, c->r[13], 0x0609805Eu, c->r[0], 15u);

    c->r[11] = 0x400;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;
    GCALL_ARGS(c, c->r[12], 0x0609806Cu, rd32(c->r[13] + 0xEC), c->r[14] + c->r[11], 95u);
    c->r[10] = game::F_060620D0;
    GCALL_ARGS(c, c->r[10], 0x06098076u, 36u, c->r[14], 0u, 0u);
    c->r[14] += 96;
    GCALL_ARGS(c, c->r[12], 0x06098084u, rd32(c->r[13] + 0x23C), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[10], 0x0609808Eu, 27u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, c->r[12], 0x0609809Cu, rd32(c->r[13] + 0x4CC), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[10], 0x060980A6u, 28u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, c->r[12], 0x060980B4u, rd32(c->r[13] + 0x45C), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[10], 0x060980BEu, 29u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, c->r[12], 0x060980CEu, rd32(c->r[13] + 0x11C) + 0xA0u, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[12], 0x060980DAu, rd32(c->r[13] + 0x12C), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980E6u, 15u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980EEu, 15u, 15u);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st061::F_060994A8);
    wr32(game::STAGE_SUBTASK_TABLE, st061::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st061::F_060981AC);
    c->r[15] += 12;
    pop_saves(c, st061::SAVES_06098000);
    c->r[4] = st061::EMPTY_STEP;
    c->r[5] = st061::PLACEMENT;
    c->r[6] = st061::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
