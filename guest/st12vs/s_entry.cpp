// The stage entry: the background and its screens, the camera limits, the five kinds' resources back to
// back, their palettes and colour numbers, the music, the three hooks, then GAME.BIN's system tasks.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The palette of resource-directory entry n: its fourth word.
uint32_t palette_of(sh2_ctx *c, uint32_t n) {
    c->r[0] = 16 * n + 12;
    return rd32(c->r[12] + c->r[0]);
}

}  // namespace

// 06098000: R4 = where the resources go, R5 = the first colour entry C (the kinds' palettes go to
// 0x400 + C on, 32 entries a kind). R4 is kept in a stack word below the saves; R14 holds C + 32 k for
// the k-th kind through the palette steps, R13 the palette loader, R12 the resource directory, R11 the
// colour-number setter. Ends in GAME.BIN's system-task creator (the progress block, the placement data,
// the message table), which returns to the caller.
SH2_ENTRY void st12vs_06098000(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_06060A58, 0x0609801Cu, st12vs::BG_NAME, st12vs::SCREEN_NAME, 0x25E58000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609802Au, st12vs::SCREEN, 320u, 150u, 0u);
    wr32(game::CAMERA + cam::LIMIT_L, 0x00A00000u);
    wr32(game::CAMERA + cam::LIMIT_R, 0x06E00000u);
    wr16(game::CAMERA + 418, 300u);

    // The five kinds' resources, each loaded where the last one ended.
    GCALL_ARGS(c, game::F_06060DFE, 0x06098042u, rd32(c->r[15]), 15u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Au, c->r[0], 49u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098052u, c->r[0], 23u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Au, c->r[0], 46u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098062u, c->r[0], 44u);

    // Two palettes (16 colours each) and the colour numbers of kinds 15, 49, 23 and 46, then one
    // palette of kind 44 and its colour number.
    c->r[13] = game::F_06063B00;
    c->r[12] = game::RES_DIR;
    c->r[11] = game::F_060620D0;
    GCALL_ARGS(c, c->r[13], 0x06098070u, palette_of(c, 17), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x0609807Cu, palette_of(c, 18), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x06098088u, 15u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x06098094u, palette_of(c, 65), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980A0u, palette_of(c, 66), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980ACu, 49u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980B8u, palette_of(c, 32), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980C4u, palette_of(c, 33), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980D0u, 23u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x060980DCu, palette_of(c, 58), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980E8u, palette_of(c, 59), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980F4u, 46u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[13], 0x06098100u, palette_of(c, 51), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[11], 0x0609810Cu, 44u, c->r[14], 0u, 0u);

    // CD-DA track 19, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x06098114u, 19u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st12vs::F_06099508);
    wr32(game::STAGE_SUBTASK_TABLE, st12vs::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st12vs::F_060981CC);
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_06098000);
    c->r[4] = st12vs::PROGRESS;
    c->r[5] = game::PLACEMENT;
    c->r[6] = st12vs::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
