// The stage entry: the sprite characters, the background and its screen, the two actor resource files
// back to back, the colours and kind parameters of kinds 51 and 47, the music, the display parameter and
// the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_unit.h"

namespace {

// The fourth address of resource directory entry n (the colour source of the kind loaded there).
uint32_t dir_colours(uint32_t n) {
    return rd32(game::RES_DIR + 16 * n + 12);
}

}  // namespace

// 06098000: R4 = where the two resource files go, R5 = the colour base (kept in R14). Pushes R14, R13,
// R12, PR and R4; ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st291_06098000(sh2_ctx *c) {
    push_saves(c, st291::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st291::SPRITE_NAME, st291::SPRITE_DATA, st291::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098024u, st291::BG_NAME, st291::SCREEN_NAME, st291::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098032u, st291::SCREEN, 320u, 400u, 56u);
    wr16(game::CAMERA_418, 300u);
    wr16(k0::ZFX2_F8, 0x0404u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098044u, rd32(c->r[15]), 51u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Au, c->r[0], 47u);

    c->r[12] = game::RES_DIR;
    c->r[13] = game::F_06063B00;
    GCALL_ARGS(c, c->r[13], 0x06098058u, dir_colours(67), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098064u, dir_colours(68), c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098070u, 51u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32u;
    GCALL_ARGS(c, c->r[13], 0x0609807Eu, dir_colours(60), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x0609808Au, dir_colours(61), c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098096u, 47u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980A0u, 3u, 15u);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st291::F_06099454);
    wr32(game::STAGE_SUBTASK_TABLE, st291::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st291::F_06098158);
    c->r[0] = game::STAGE_ACTOR_ROUTINE;
    c->r[1] = st291::F_06098158;
    c->r[2] = game::STAGE_SUBTASK_TABLE;
    c->r[3] = game::F_06061778;
    c->r[4] = st291::SCRIPT;
    c->r[5] = st291::PLACEMENT;
    c->r[6] = st291::MESSAGES;
    c->r[15] += 4;
    pop_saves(c, st291::SAVES_06098000);
    GJUMP(c, c->r[3]);
}
