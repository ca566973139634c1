// The stage entry: the sprite characters, the background and its screen, nine resources back to back,
// the colours and colour numbers of the stage's actor kinds, the music, the hooks, then GAME.BIN's
// system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base. R14 holds the base through the colour
// steps, R13 the resource loader and then the resource directory, R12 the colour loader, R11 the colour
// table offset, R10 the colour-number setter. Ends in GAME.BIN's system-task creator, which returns to
// the caller.
SH2_ENTRY void st071_06098000(sh2_ctx *c) {
    push_saves(c, st071::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st071::SPRITE_NAME, st071::SPRITE_DATA, st071::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098024u, st071::BG_NAME, st071::MAP_NAME, 0x25E10000u);
    GCALL_ARGS(c, game::F_06060E5C, 0x06098030u, st071::SCREEN_FILE, 0x142u, 0x60u, 0u);
    c->r[13] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[13], 0x06098038u, rd32(c->r[15]), 10u);
    GCALL_ARGS(c, c->r[13], 0x06098040u, c->r[0], 15u);
    GCALL_ARGS(c, c->r[13], 0x06098048u, c->r[0], 46u);
    GCALL_ARGS(c, c->r[13], 0x06098050u, c->r[0], 44u);
    GCALL_ARGS(c, c->r[13], 0x06098058u, c->r[0], 39u);
    GCALL_ARGS(c, c->r[13], 0x06098060u, c->r[0], 40u);
    GCALL_ARGS(c, c->r[13], 0x06098068u, c->r[0], 41u);
    GCALL_ARGS(c, c->r[13], 0x06098070u, c->r[0], 42u);
    GCALL_ARGS(c, c->r[13], 0x06098078u, c->r[0], 43u);

    // The colours from the fourth word of each kind's directory entry, and the kinds' colour numbers.
    c->r[11] = 0x400;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR + 12;
    c->r[10] = game::F_060620D0;
    GCALL_ARGS(c, c->r[12], 0x06098088u, rd32(c->r[13] + 16 * 28), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098094u, rd32(c->r[13] + 16 * 29), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980A0u, 10u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, c->r[12], 0x060980AEu, rd32(c->r[13] + 16 * 17) + 96u, c->r[14] + c->r[11] + 32u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980BCu, rd32(c->r[13] + 16 * 17) + 160u, c->r[14] + 0x410u + 32u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980C8u, rd32(c->r[13] + 16 * 18), c->r[14] + 0x420u + 32u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980D4u, 15u, c->r[14] + 32u, c->r[14] + 64u, 0u);
    GCALL_ARGS(c, c->r[10], 0x060980E0u, 16u, c->r[14] + 48u, sx16(c->r[14] + 64u), 0u);
    GCALL_ARGS(c, c->r[12], 0x060980EEu, rd32(c->r[13] + 16 * 58) + 160u, c->r[14] + c->r[11] + 80u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980FCu, rd32(c->r[13] + 16 * 59) + 160u, c->r[14] + 0x410u + 80u, 15u);
    GCALL_ARGS(c, c->r[10], 0x06098108u, 46u, c->r[14] + 80u, c->r[14] + 96u, 0u);
    GCALL_ARGS(c, c->r[12], 0x06098114u, rd32(c->r[13] + 16 * 51), c->r[14] + c->r[11] + 112u, 15u);
    GCALL_ARGS(c, c->r[10], 0x0609811Eu, 44u, c->r[14] + 112u, 0u, 0u);
    GCALL_ARGS(c, c->r[12], 0x0609812Au, rd32(c->r[13] + 16 * 46), c->r[14] + c->r[11] + 128u, 95u);
    GCALL_ARGS(c, c->r[10], 0x06098134u, 39u, c->r[14] + 128u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x0609813Cu, 40u, c->r[14] + 128u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x06098144u, 41u, c->r[14] + 128u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x0609814Cu, 42u, c->r[14] + 128u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x06098154u, 43u, c->r[14] + 128u, 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609815Cu, 10u, 15u);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st071::F_0609952C);
    wr32(game::STAGE_SUBTASK_TABLE, st071::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st071::F_06098230);
    c->r[15] += 4;
    pop_saves(c, st071::SAVES_06098000);
    c->r[4] = st071::EMPTY_STEP;
    c->r[5] = st071::PLACEMENT;
    c->r[6] = st071::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
