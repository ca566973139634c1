// The stage entry: the sprite characters, the background and its screen, nine resources back to back,
// the colours and colour numbers of the stage's actor kinds, the music, the hooks, then GAME.BIN's
// system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base C. R14 holds C through the colour steps,
// R13 the resource loader and then the directory's fourth words, R12 the colour loader, R11 the colour
// table offset, R10 the colour-number setter. Ends in GAME.BIN's system-task creator, which returns to
// the caller.
SH2_ENTRY void st101_06098000(sh2_ctx *c) {
    push_saves(c, st101::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st101::SPRITE_NAME, st101::SPRITE_DATA, st101::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098024u, st101::BG_NAME, st101::MAP_NAME, st101::BG_VRAM);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098032u, st101::SCREEN_FILE, 352u, 300u, 48u);
    c->r[13] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[13], 0x0609803Au, rd32(c->r[15]), 15u);
    GCALL_ARGS(c, c->r[13], 0x06098042u, c->r[0], 49u);
    GCALL_ARGS(c, c->r[13], 0x0609804Au, c->r[0], 30u);
    GCALL_ARGS(c, c->r[13], 0x06098052u, c->r[0], 45u);
    GCALL_ARGS(c, c->r[13], 0x0609805Au, c->r[0], 39u);
    GCALL_ARGS(c, c->r[13], 0x06098062u, c->r[0], 40u);
    GCALL_ARGS(c, c->r[13], 0x0609806Au, c->r[0], 41u);
    GCALL_ARGS(c, c->r[13], 0x06098072u, c->r[0], 42u);
    GCALL_ARGS(c, c->r[13], 0x0609807Au, c->r[0], 43u);

    // The colours from the fourth word of the kinds' directory entries, and the kinds' colour numbers.
    c->r[11] = 0x400;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR + 12;
    c->r[10] = game::F_060620D0;
    GCALL_ARGS(c, c->r[12], 0x0609808Au, rd32(c->r[13] + 16 * 17), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098098u, rd32(c->r[13] + 16 * 17) + 96u, c->r[14] + 0x410u, 31u);
    GCALL_ARGS(c, c->r[12], 0x060980A4u, rd32(c->r[13] + 16 * 18), c->r[14] + 0x430u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980B2u, rd32(c->r[13] + 16 * 18) + 96u, c->r[14] + 0x440u, 31u);
    GCALL_ARGS(c, c->r[10], 0x060980BEu, 15u, c->r[14], c->r[14] + 48u, 0u);
    GCALL_ARGS(c, c->r[10], 0x060980CAu, 16u, c->r[14] + 16u, c->r[14] + 64u, 0u);
    GCALL_ARGS(c, c->r[10], 0x060980D6u, 17u, c->r[14] + 32u, c->r[14] + 80u, 0u);
    GCALL_ARGS(c, c->r[12], 0x060980E4u, rd32(c->r[13] + 16 * 65) + 64u, c->r[14] + 0x460u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980F2u, rd32(c->r[13] + 16 * 66) + 64u, c->r[14] + 0x470u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980FEu, 49u, c->r[14] + 96u, c->r[14] + 112u, 0u);
    GCALL_ARGS(c, c->r[12], 0x0609810Cu, rd32(c->r[13] + 16 * 26) + 160u, c->r[14] + 0x480u, 15u);
    GCALL_ARGS(c, c->r[10], 0x06098116u, 30u, c->r[14] + 128u, 0u, 0u);
    GCALL_ARGS(c, c->r[12], 0x06098124u, rd32(c->r[13] + 16 * 54) + 32u, c->r[14] + 0x490u, 15u);
    GCALL_ARGS(c, c->r[10], 0x0609812Eu, 45u, c->r[14] + 144u, 0u, 0u);
    GCALL_ARGS(c, c->r[12], 0x0609813Au, rd32(c->r[13] + 16 * 46), c->r[14] + 0x4A0u, 47u);
    GCALL_ARGS(c, c->r[10], 0x06098144u, 39u, c->r[14] + 160u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x0609814Cu, 40u, c->r[14] + 160u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x06098154u, 41u, c->r[14] + 160u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x0609815Cu, 42u, c->r[14] + 160u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x06098164u, 43u, c->r[14] + 160u, 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609816Cu, 3u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st101::F_06099534);
    wr32(game::STAGE_SUBTASK_TABLE, st101::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st101::F_06098238);
    c->r[15] += 4;
    pop_saves(c, st101::SAVES_06098000);
    c->r[4] = st101::EMPTY_STEP;
    c->r[5] = st101::PLACEMENT;
    c->r[6] = st101::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
