// The stage entry: the sprite characters, the background and its screen, five resources back to back
// with their colours and kind parameters, the music, the four hook words, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {
// The colours of resource-directory entry n: its fourth address.
uint32_t colours(uint32_t n) {
    return rd32(game::RES_DIR + 16 * n + 12);
}
}  // namespace

// 06098000: R4 = where the resources go (R13 follows the loads), R5 = the colour base C (kept in R14,
// moved on for each kind). Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st281_06098000(sh2_ctx *c) {
    push_saves(c, st281::SAVES_06098000);
    c->r[13] = c->r[4];
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Cu, st281::SPRITE_NAME, st281::SPRITE_DATA, st281::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098028u, st281::BG_NAME, st281::SCREEN_NAME, st281::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098038u, game::SCREEN_DATA, 320u, 400u, 64u);
    wr16(game::CAMERA_418, 300);
    wr16(k0::ZFX2_F8, 0x0404);

    // The five resources, each loaded where the last one ended.
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Cu, c->r[13], 49u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098054u, c->r[0], 46u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Cu, c->r[0], 31u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098064u, c->r[0], 26u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609806Cu, c->r[0], 51u);

    // Each kind's palettes (16 colours each) and its three colour parameters.
    GCALL_ARGS(c, game::F_06063B00, 0x0609807Au, colours(67) + 0u, c->r[14] + 1024, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x06098088u, colours(68) + 0u, c->r[14] + 1040, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098096u, 51u, c->r[14], c->r[14] + 16, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, game::F_06063B00, 0x060980A8u, colours(65) + 128u, c->r[14] + 1024, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x060980B8u, colours(66) + 128u, c->r[14] + 1040, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980C6u, 49u, c->r[14], c->r[14] + 16, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, game::F_06063B00, 0x060980D8u, colours(27) + 32u, c->r[14] + 1024, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980E4u, 31u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, game::F_06063B00, 0x060980F4u, colours(58) + 0u, c->r[14] + 1024, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x06098102u, colours(59) + 0u, c->r[14] + 1040, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098110u, 46u, c->r[14], c->r[14] + 16, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, game::F_06063B00, 0x06098122u, colours(52) + 64u, c->r[14] + 1024, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x06098132u, colours(53) + 64u, c->r[14] + 1040, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098140u, 26u, c->r[14], c->r[14] + 16, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609814Au, 24u, 15u);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st281::F_060994F8);
    wr32(game::STAGE_SUBTASK_TABLE, st281::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st281::F_060981FC);
    pop_saves(c, st281::SAVES_06098000);
    c->r[4] = st281::EMPTY;
    c->r[5] = st281::PLACEMENT;
    c->r[6] = st281::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
