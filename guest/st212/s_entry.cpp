// The stage entry: the sprite characters, the background and its screen, three kinds' resources back to
// back, their colour banks and colour numbers, the music, the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the kinds' resources go (pushed below the saves), R5 = the colour base b, kept in
// R14. R13 holds the resource loader, then the resource directory; R12 the colour loader, R11 0x400, R10
// the colour-number setter. The kinds 52, 10 and 25 take two, two and one colour banks at 0x400 + b on,
// 16 entries a bank. Ends in GAME.BIN's system-task creator (through R3), which returns to the caller.
SH2_ENTRY void st212_06098000(sh2_ctx *c) {
    push_saves(c, st212::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098016u, st212::SPRITE_NAME, st212::SPRITE_DATA, st212::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098022u, st212::BG_NAME, st212::SCREEN_NAME, st212::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098030u, st212::SCREEN, 384u, 300u, 40u);

    // The three kinds' resources, each loaded where the last one ended.
    c->r[13] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[13], 0x0609803Eu, rd32(c->r[15]), 52u);
    GCALL_ARGS(c, c->r[13], 0x06098046u, c->r[0], 10u);
    GCALL_ARGS(c, c->r[13], 0x0609804Eu, c->r[0], 25u);

    c->r[11] = 0x400;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;
    c->r[10] = game::F_060620D0;
    const uint32_t b = c->r[14];
    GCALL_ARGS(c, c->r[12], 0x0609805Cu, rd32(c->r[13] + 1132), b + c->r[11], 15u);
    GCALL_ARGS(c, c->r[12], 0x0609806Au, rd32(c->r[13] + 1148), b + 1040u, 15u);
    GCALL_ARGS(c, c->r[10], 0x06098076u, 52u, b, b + 16u, 0u);
    GCALL_ARGS(c, c->r[12], 0x06098084u, rd32(c->r[13] + 460), b + 1056u, 15u);
    GCALL_ARGS(c, c->r[12], 0x06098092u, rd32(c->r[13] + 476), b + 1072u, 15u);
    GCALL_ARGS(c, c->r[10], 0x0609809Eu, 10u, b + 32u, b + 48u, 0u);
    GCALL_ARGS(c, c->r[12], 0x060980ACu, rd32(c->r[13] + 700), b + 1088u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980B8u, 25u, b + 64u, 0u, 0u);

    // CD-DA track 6, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x060980C2u, 6u, 15u);
    wr32(game::STAGE_FRAME_HOOK, st212::F_06099458);
    wr32(game::STAGE_SUBTASK_TABLE, st212::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st212::F_0609815C);
    c->r[15] += 4;
    pop_saves(c, st212::SAVES_06098000);
    c->r[4] = st212::EMPTY_STEP;
    c->r[5] = st212::PLACEMENT;
    c->r[6] = st212::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
