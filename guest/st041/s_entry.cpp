// The stage entry: the sprite characters and their colours, the background and the screen set-up, the
// two actor kinds' resources, their colours and colour parameters, the music, the three hooks, then
// GAME.BIN's story-mode system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = the load buffer of the stage's resources, R5 = the colour base (the stage's colours
// start at 0x400 + R5). R14 holds the base, R13 the colour loader, R12 the resource directory. Ends in
// GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st041_06098000(sh2_ctx *c) {
    push_saves(c, st041::SAVES_06098000);
    c->r[15] -= 4;
    wr32(c->r[15], c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098016u, st041::SPRITE_NAME, st041::SPRITE_DATA, st041::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098022u, st041::BG_NAME, st041::SCREEN_NAME, 0x25E59000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098030u, st041::SCREEN, 0x0160u, 0x0096u, 16u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098038u, rd32(c->r[15]), 49u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098040u, c->r[0], 15u);
    c->r[13] = game::F_06063B00;
    c->r[12] = game::RES_DIR;
    c->r[0] = 16 * 65 + 12;
    GCALL_ARGS(c, c->r[13], 0x06098050u, rd32(c->r[12] + c->r[0]), c->r[14] + 0x400u, 15u);
    c->r[0] = 16 * 66 + 12;
    GCALL_ARGS(c, c->r[13], 0x0609805Cu, rd32(c->r[12] + c->r[0]), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609806Au, 49u, c->r[14], c->r[14] + 16u, 0u);
    c->r[0] = 16 * 17 + 12;
    GCALL_ARGS(c, c->r[13], 0x06098078u, rd32(c->r[12] + c->r[0]), c->r[14] + 0x420u, 15u);
    c->r[0] = 16 * 18 + 12;
    GCALL_ARGS(c, c->r[13], 0x06098084u, rd32(c->r[12] + c->r[0]), c->r[14] + 0x430u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098094u, 15u, c->r[14] + 32u, c->r[14] + 48u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609809Cu, 3u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st041::F_0609943C);
    wr32(game::STAGE_SUBTASK_TABLE, st041::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st041::F_06098140);
    c->r[15] += 4;
    c->r[4] = st041::EMPTY_STEP;
    c->r[5] = st041::PLACEMENT;
    c->r[6] = st041::MESSAGES;
    pop_saves(c, st041::SAVES_06098000);
    GJUMP(c, game::F_06061778);
}
