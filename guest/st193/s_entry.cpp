// The stage entry: the sprite characters, the background and its screens, four kinds' resources back to
// back, their palettes and colour numbers, the music, the hooks, then GAME.BIN's system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base C (the kinds' palettes go to 0x400 + C on,
// 16 entries each). R4 is kept in a stack word below the saves; R14 holds the running base (C, C + 0x20,
// C + 0x30, C + 0x50). The return points of the calls are chosen inside the routine, in address order.
// Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st193_06098000(sh2_ctx *c) {
    push_saves(c, st193::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098016u, st193::SPRITE_NAME, st193::SPRITE_DATA, st193::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098020u, st193::BG_NAME, st193::SCREEN_NAME, st193::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609802Cu, st193::SCREEN, 320u, 100u, 8u);

    // The four kinds' resources, each loaded where the one before ended.
    GCALL_ARGS(c, game::F_06060DFE, 0x06098036u, rd32(c->r[15]), 10u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609803Eu, c->r[0], 25u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098046u, c->r[0], 11u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Eu, c->r[0], 52u);

    // The palettes of 16 colours and the colour numbers of kinds 10, 25, 11 and 52.
    GCALL_ARGS(c, game::F_06063B00, 0x0609805Au, rd32(game::RES_DIR + 16 * 28 + 12), c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x06098066u, rd32(game::RES_DIR + 16 * 29 + 12), c->r[14] + 0x410, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098072u, 10u, c->r[14], c->r[14] + 0x10, 0u);
    c->r[14] += 0x20;
    GCALL_ARGS(c, game::F_06063B00, 0x06098080u, rd32(game::RES_DIR + 16 * 43 + 12), c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609808Au, 25u, c->r[14], 0u, 0u);
    c->r[14] += 0x10;
    GCALL_ARGS(c, game::F_06063B00, 0x06098098u, rd32(game::RES_DIR + 16 * 80 + 12), c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x060980A4u, rd32(game::RES_DIR + 16 * 81 + 12), c->r[14] + 0x410, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980B0u, 11u, c->r[14], c->r[14] + 0x10, 0u);
    c->r[14] += 0x20;
    GCALL_ARGS(c, game::F_06063B00, 0x060980BEu, rd32(game::RES_DIR + 16 * 70 + 12), c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x060980CAu, rd32(game::RES_DIR + 16 * 71 + 12), c->r[14] + 0x410, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980D6u, 52u, c->r[14], c->r[14] + 0x10, 0u);

    // CD-DA track 6, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x060980E0u, 6u, 15u);

    wr16(game::DIM_LEVEL, st193::COLOUR_OFFSET);
    wr32(game::STAGE_FRAME_HOOK, st193::F_06099498);
    wr32(game::STAGE_SUBTASK_TABLE, st193::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st193::F_0609819C);
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_06098000);
    c->r[4] = st193::EMPTY;  // the routine the first system task keeps at its +20
    c->r[5] = st193::PLACEMENT;
    c->r[6] = st193::MESSAGES;
    GJUMP(c, game::F_06061778);
}
