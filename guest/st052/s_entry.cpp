// The stage entry: the stage's files, the screen, the resources of its six actor kinds with two
// palettes each and their colour bases, the music, the four hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the kinds' resources are loaded, R5 = the colour base. R14 holds the running
// colour base through the palette steps, R13 the resource directory, R12 the colour loader, R11 and R10
// the colour entries 1040 and 1024, R9 the colour-base setter; the load address waits on the stack. Ends
// in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st052_06098000(sh2_ctx *c) {
    push_saves(c, st052::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098022u, st052::SPRITE_NAME, st052::SPRITE_DATA, st052::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Eu, st052::BG_NAME, st052::SCREEN_NAME, st052::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609803Au, st052::SCREEN, 316u, 450u, 64u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098042u, rd32(c->r[15]), 14u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098048u, c->r[0], 19u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Eu, c->r[0], 49u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098054u, c->r[0], 15u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Au, c->r[0], 26u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098060u, c->r[0], 23u);
    c->r[9] = game::F_060620D0;
    c->r[10] = 1024;
    c->r[11] = 1040;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;

    // Kind 14: directory slots 62 and 63.
    GCALL_ARGS(c, c->r[12], 0x06098072u, rd32(c->r[13] + 16 * 62 + 12), c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098080u, rd32(c->r[13] + 16 * 63 + 12), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x0609808Eu, 14u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    // Kind 19: slots 38 and 39.
    GCALL_ARGS(c, c->r[12], 0x0609809Cu, rd32(c->r[13] + 16 * 38 + 12), c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x060980A8u, rd32(c->r[13] + 16 * 39 + 12), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x060980B4u, 19u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    // Kind 49: slots 65 and 66, each from its sixth palette.
    GCALL_ARGS(c, c->r[12], 0x060980C8u, rd32(c->r[13] + 16 * 65 + 12) + 160u, c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x060980D6u, rd32(c->r[13] + 16 * 66 + 12) + 160u, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x060980E2u, 49u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    // Kind 15: slots 17 and 18, from the sixth palette.
    GCALL_ARGS(c, c->r[12], 0x060980F2u, rd32(c->r[13] + 16 * 17 + 12) + 160u, c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098100u, rd32(c->r[13] + 16 * 18 + 12) + 160u, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x0609810Cu, 15u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    // Kind 26: slots 52 and 53.
    GCALL_ARGS(c, c->r[12], 0x0609811Au, rd32(c->r[13] + 16 * 52 + 12), c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098126u, rd32(c->r[13] + 16 * 53 + 12), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x06098132u, 26u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    // Kind 23: slots 32 and 33, from the third palette.
    GCALL_ARGS(c, c->r[12], 0x06098142u, rd32(c->r[13] + 16 * 32 + 12) + 64u, c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098150u, rd32(c->r[13] + 16 * 33 + 12) + 64u, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x0609815Cu, 23u, c->r[14], c->r[14] + 16u, 0u);

    GCALL_ARGS(c, k0::F_06008714, 0x06098164u, 24u, 15u);
    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st052::F_06099524);
    wr32(game::STAGE_SUBTASK_TABLE, st052::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st052::F_06098228);
    c->r[4] = st052::EMPTY_STEP;
    c->r[5] = st052::PLACEMENT;
    c->r[6] = st052::MESSAGES;
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_06098000);
    GJUMP(c, game::F_06061778);
}
