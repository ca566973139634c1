// The stage entry: the background and its screen, the camera limits, the five kinds' resources back to
// back, their colours and colour numbers, the music, the three hooks, then GAME.BIN's system tasks.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The colour source of resource-directory entry n: its fourth longword.
uint32_t colour_source(sh2_ctx *c, uint32_t n) {
    c->r[0] = 16 * n + 12;
    return rd32(c->r[12] + c->r[0]);
}

}  // namespace

// 06098000: R4 = where the resources go, R5 = the colour base B (the stage's colours start at 0x400 + B).
// R4 is kept in a stack word below the saves; R14 holds B + 32 k for kind k through the colour steps,
// R13 the colour loader, R12 the resource directory, R11 the colour-number setter. Ends in GAME.BIN's
// system-task creator (the event script, the placement block, the message table), which returns to the
// caller.
SH2_ENTRY void st05vs_06098000(sh2_ctx *c) {
    push_saves(c, st05vs::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_06060A58, 0x0609801Cu, st05vs::BG_NAME, st05vs::SCREEN_NAME, 0x25E58000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609802Au, st05vs::SCREEN, 320u, 150u, 0u);
    wr32(game::CAMERA + cam::LIMIT_L, 0x00A00000u);
    wr32(game::CAMERA + cam::LIMIT_R, 0x006E0000u);
    wr16(game::CAMERA + 418, 300u);

    // The five kinds' resources, each loaded where the last one ended.
    GCALL_ARGS(c, game::F_06060DFE, 0x06098042u, rd32(c->r[15]), 21u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Au, c->r[0], 49u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098052u, c->r[0], 19u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Au, c->r[0], 45u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098062u, c->r[0], 29u);

    // The palettes of directory entries 36/37 (kind 21) and 65/66 (kind 49) from their 81st colour, 38/39
    // (kind 19), 54 (kind 45) and 69 (kind 29), each kind's colour numbers after its palettes.
    c->r[13] = game::F_06063B00;
    c->r[12] = game::RES_DIR;
    c->r[11] = game::F_060620D0;
    GCALL_ARGS(c, c->r[13], 0x06098072u, colour_source(c, 36) + 160u, c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098080u, colour_source(c, 37) + 160u, c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x0609808Cu, 21u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x0609809Au, colour_source(c, 65) + 160u, c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980A8u, colour_source(c, 66) + 160u, c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980B4u, 49u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980C0u, colour_source(c, 38), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980CCu, colour_source(c, 39), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980D8u, 19u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980E4u, colour_source(c, 54), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980F0u, 45u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, c->r[13], 0x060980FCu, colour_source(c, 69), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[11], 0x06098108u, 29u, c->r[14], 0u, 0u);

    // CD-DA track 15, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x06098110u, 15u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st05vs::F_0609950C);
    wr32(game::STAGE_SUBTASK_TABLE, st05vs::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st05vs::F_060981D0);
    c->r[15] += 4;
    pop_saves(c, st05vs::SAVES_06098000);
    c->r[4] = st05vs::EMPTY_STEP;
    c->r[5] = game::PLACEMENT;
    c->r[6] = st05vs::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
