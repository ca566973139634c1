// The stage entry: the sprite characters, the background and its screen, three resources with their
// colours and kind parameters, the music, the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

namespace {
// Colours of resource-directory entry n (its fourth address) to colour entry e, 16 of them.
void colours(sh2_ctx *c, uint32_t n, uint32_t e, uint32_t ret) {
    GCALL_ARGS(c, game::F_06063B00, ret, rd32(game::RES_DIR + 16 * n + 12), e, 15u);
}
}  // namespace

// 06098000: R4 = where the first two resources go (kept on the stack below the saves), R5 = the colour
// base C (kept in R14, 32 further on for each resource's colours). Ends in GAME.BIN's system-task
// creator, which returns to the caller.
SH2_ENTRY void st242_06098000(sh2_ctx *c) {
    push_saves(c, st242::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Au, st242::SPRITE_NAME, st242::SPRITE_DATA, st242::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098026u, st242::BG_NAME, st242::SCREEN_NAME, st242::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098034u, st242::SCREEN, 382u, 150u, 0u);
    wr16(game::CAMERA_418, 300);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098042u, rd32(c->r[15]), 52u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Au, c->r[0], 53u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098054u, st242::LOW_RESOURCE, 51u);

    colours(c, 70, c->r[14] + 0x400u, 0x06098064u);
    colours(c, 71, c->r[14] + 0x410u, 0x06098070u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609807Eu, 52u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    colours(c, 72, c->r[14] + 0x400u, 0x0609808Eu);
    colours(c, 73, c->r[14] + 0x410u, 0x0609809Au);
    GCALL_ARGS(c, game::F_060620D0, 0x060980A8u, 53u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    colours(c, 67, c->r[14] + 0x400u, 0x060980B8u);
    colours(c, 68, c->r[14] + 0x410u, 0x060980C4u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980D2u, 51u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980DAu, 24u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st242::F_06099480);
    wr32(game::STAGE_SUBTASK_TABLE, st242::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st242::F_06098184);
    c->r[15] += 4;
    pop_saves(c, st242::SAVES_06098000);
    c->r[4] = st242::EMPTY;
    c->r[5] = st242::PLACEMENT;
    c->r[6] = st242::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
