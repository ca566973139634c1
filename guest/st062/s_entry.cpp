// The stage entry: the sprite characters, the palettes and the map, the screen set-up, up to three
// resources back to back, the colours and colour numbers of three actor kinds, the music, the four
// hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base. R14 holds the base through the colour
// steps, R10 the load address, R11 the colour-number setter, R12 the resource directory, R13 the colour
// loader. Kind 1 is loaded only when neither player slot 1 nor 2 holds 1. Ends in GAME.BIN's system-task
// creator, which returns to the caller.
SH2_ENTRY void st062_06098000(sh2_ctx *c) {
    push_saves(c, st062::SAVES_06098000);
    c->r[14] = c->r[5];
    c->r[10] = c->r[4];
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st062::SPRITE_NAME, st062::SPRITE_DATA, st062::COLOURS);
    GCALL_ARGS(c, game::F_06060B1C, 0x06098024u, st062::BG_NAME, st062::MAP_NAME, 0x25E00000u);
    GCALL_ARGS(c, game::F_06060E5C, 0x06098032u, st062::SCREEN_FILE, 0x160u, 0x80u, 0u);
    c->r[11] = game::F_060620D0;
    c->r[12] = game::RES_DIR;
    c->r[13] = game::F_06063B00;
    if (rds8(k0::STORY_PARTY + 1) != 1 && rds8(k0::STORY_PARTY + 2) != 1) {
        GCALL_ARGS(c, game::F_06060DA8, 0x0609804Cu, c->r[10], 0u, 1u);
        c->r[10] = c->r[0];
        GCALL_ARGS(c, c->r[13], 0x06098058u, rd32(c->r[12] + 16 * 2 + 12), 0x560u, 15u);
        GCALL_ARGS(c, c->r[13], 0x06098064u, rd32(c->r[12] + 16 * 3 + 12), 0x570u, 15u);
        GCALL_ARGS(c, c->r[11], 0x06098070u, 1u, 0x160u, 0x170u, 0u);
    }
    GCALL_ARGS(c, game::F_06060DFE, 0x0609807Au, c->r[10], 14u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098082u, c->r[0], 15u);
    GCALL_ARGS(c, c->r[13], 0x0609808Eu, rd32(c->r[12] + 16 * 62 + 12), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x0609809Au, rd32(c->r[12] + 16 * 63 + 12), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980A4u, 14u, c->r[14], c->r[14] + 0x10u, 0u);
    c->r[14] += 0x20;
    GCALL_ARGS(c, c->r[13], 0x060980B4u, rd32(c->r[12] + 16 * 17 + 12) + 0xA0u, c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980C0u, rd32(c->r[12] + 16 * 18 + 12), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980CAu, 15u, c->r[14], c->r[14] + 0x10u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980D2u, 11u, 15u);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st062::F_06099488);
    wr32(game::STAGE_SUBTASK_TABLE, st062::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st062::F_0609818C);
    c->r[4] = st062::EMPTY_STEP;
    c->r[5] = st062::PLACEMENT;
    c->r[6] = st062::MESSAGES;
    pop_saves(c, st062::SAVES_06098000);
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
