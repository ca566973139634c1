// The stage entry: the background and its screen, the camera limits, the five data files behind the
// load address, the colours and colour parameters of the stage's five actor kinds, the music, the three
// hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The colour source of resource-directory entry n: its fourth longword.
uint32_t colour_source(sh2_ctx *c, uint32_t n) {
    c->r[0] = 16 * n + 12;
    return rd32(c->r[12] + c->r[0]);
}

}  // namespace

// 06098000: R4 = the load address of the first data file, R5 = the colour base (the stage's colours
// start at 0x400 + R5). R14 holds the base, R13 the colour loader, R12 the resource directory, R11 the
// kind parameter setter; the load address stays pushed until the end. Ends in GAME.BIN's system-task
// creator, which returns to the caller.
SH2_ENTRY void st03vs_06098000(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_06098000);
    c->r[14] = c->r[5];
    push(c, c->r[4]);
    GCALL_ARGS(c, game::F_06060A58, 0x06098018u, st03vs::BG_NAME, st03vs::SCREEN_NAME, 0x25E58000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098026u, st03vs::SCREEN, 320u, 150u, 0u);
    wr32(game::CAMERA + 400, 0x00A00000u);
    wr32(game::CAMERA + 404, 0x006E0000u);
    wr16(game::CAMERA + 418, 300u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609803Eu, rd32(c->r[15]), 20u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098046u, c->r[0], 36u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Eu, c->r[0], 35u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098056u, c->r[0], 45u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Eu, c->r[0], 30u);
    c->r[13] = game::F_06063B00;
    c->r[12] = game::RES_DIR;
    c->r[11] = game::F_060620D0;
    GCALL_ARGS(c, c->r[13], 0x0609806Eu, colour_source(c, 19) + 160u, c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x0609807Cu, colour_source(c, 20) + 160u, c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, c->r[11], 0x06098088u, 20u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x06098094u, colour_source(c, 14), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980A0u, 36u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, c->r[13], 0x060980ACu, colour_source(c, 15), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980B8u, colour_source(c, 16), c->r[14] + 1040u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980C4u, 35u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980D0u, colour_source(c, 54), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980DCu, 45u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, c->r[13], 0x060980E8u, colour_source(c, 26), c->r[14] + 1024u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980F4u, 30u, c->r[14], 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980FCu, 5u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st03vs::F_060994F0);
    c->r[0] = game::STAGE_SUBTASK_TABLE;
    c->r[1] = st03vs::SUBTASKS;
    wr32(c->r[0], c->r[1]);
    c->r[2] = game::STAGE_ACTOR_ROUTINE;
    c->r[3] = st03vs::F_060981B4;
    wr32(c->r[2], c->r[3]);
    c->r[6] = st03vs::MESSAGES;
    c->r[4] = st03vs::EMPTY_STEP;
    c->r[5] = game::PLACEMENT;
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_06098000);
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
