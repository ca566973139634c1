// The stage entry: the sprite characters, the background and its screen, five resources back to back
// with their colours and kind parameters, the music, the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

namespace {
// k colours of resource-directory entry n (its fourth address plus a) to colour entry e.
void colours(sh2_ctx *c, uint32_t n, uint32_t a, uint32_t k, uint32_t e, uint32_t ret) {
    GCALL_ARGS(c, game::F_06063B00, ret, rd32(game::RES_DIR + 16 * n + 12) + a, e, k - 1);
}
}  // namespace

// 06098000: R4 = where the resources go (kept on the stack below the saves), R5 = the colour base C (kept
// in R14, moved on for each resource's colours). Ends in GAME.BIN's system-task creator, which returns to
// the caller.
SH2_ENTRY void st241_06098000(sh2_ctx *c) {
    push_saves(c, st241::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st241::SPRITE_NAME, st241::SPRITE_DATA, st241::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098024u, st241::BG_NAME, st241::SCREEN_NAME, st241::BG_PART3);
    GCALL_ARGS(c, game::F_06060E5C, 0x06098032u, st241::SCREEN, 0x180u, 0x96u, 0u);

    // The five resources, each loaded where the last one ended.
    GCALL_ARGS(c, game::F_06060DFE, 0x0609803Cu, rd32(c->r[15]), 38u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098044u, c->r[0], 35u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Cu, c->r[0], 45u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098054u, c->r[0], 25u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Cu, c->r[0], 30u);

    colours(c, 22, 128, 32, c->r[14] + 1024, 0x0609806Cu);
    GCALL_ARGS(c, game::F_060620D0, 0x06098078u, 38u, c->r[14], 0u, 0u);
    c->r[14] += 32;
    colours(c, 15, 32, 16, c->r[14] + 1024, 0x06098088u);
    colours(c, 16, 32, 16, c->r[14] + 1040, 0x06098096u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980A4u, 35u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    colours(c, 54, 32, 16, c->r[14] + 1024, 0x060980B4u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980C0u, 45u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    colours(c, 43, 160, 16, c->r[14] + 1024, 0x060980D0u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980DCu, 25u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    colours(c, 26, 96, 48, c->r[14] + 1024, 0x060980ECu);
    GCALL_ARGS(c, game::F_060620D0, 0x060980F8u, 30u, c->r[14], 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x06098100u, 18u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st241::F_0609949C);
    wr32(game::STAGE_SUBTASK_TABLE, st241::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st241::F_060981A0);
    c->r[15] += 4;
    pop_saves(c, st241::SAVES_06098000);
    c->r[4] = st241::EMPTY;
    c->r[5] = st241::PLACEMENT;
    c->r[6] = st241::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
