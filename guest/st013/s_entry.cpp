// The stage entry: the stage's files and the actor art the players leave free, their colours, the
// music, the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

// The palette address of resource directory entry n.
uint32_t palette_of(uint32_t n) {
    return rd32(game::RES_DIR + 16 * n + 12);
}

// True when either player's status byte holds v.
bool player_is(uint32_t v) {
    return rds8(k0::STORY_PARTY + 1) == v || rds8(k0::STORY_PARTY + 2) == v;
}

}  // namespace

// 06098000: R4 = the load cursor for the actor resources, R5 = the colour number base of the stage's own
// actor palettes. R10 = the cursor, R12 = the base. Ends in GAME.BIN's system-task creator, which returns
// to the caller.
SH2_ENTRY void st013_06098000(sh2_ctx *c) {
    push_saves(c, st013::SAVES_06098000);
    c->r[10] = c->r[4];
    c->r[12] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Cu, st013::SPRITE_NAME, st013::SPRITE_DATA, st013::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Au, st013::BG_NAME, st013::SCREEN_NAME, 0x25E67000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609803Au, st013::SCREEN, 0x180u, 0x190u, 24u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098044u, 0x060BB000u, 0u);
    c->r[13] = game::RES_DIR;
    c->r[14] = game::F_06063B00;
    GCALL_ARGS(c, c->r[14], 0x06098050u, palette_of(0), 0x540u, 15u);
    GCALL_ARGS(c, c->r[14], 0x0609805Cu, palette_of(1), 0x550u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609806Au, 0u, 0x140u, 0x150u, 0u);
    c->r[8] = k0::STORY_PARTY;
    if (!player_is(1)) {
        GCALL_ARGS(c, game::F_06060DFE, 0x06098084u, c->r[10], 1u);
        c->r[10] = c->r[0];
        GCALL_ARGS(c, c->r[14], 0x06098090u, palette_of(2), 0x560u, 15u);
        GCALL_ARGS(c, c->r[14], 0x0609809Cu, palette_of(3), 0x570u, 15u);
        GCALL_ARGS(c, game::F_060620D0, 0x060980AAu, 1u, 0x160u, 0x170u, 0u);
    }
    if (!player_is(2)) {
        GCALL_ARGS(c, game::F_06060DFE, 0x060980C4u, c->r[10], 7u);
        c->r[10] = c->r[0];
        GCALL_ARGS(c, c->r[14], 0x060980D0u, palette_of(6), 0x580u, 15u);
        GCALL_ARGS(c, c->r[14], 0x060980DCu, palette_of(8), 0x590u, 15u);
        GCALL_ARGS(c, game::F_060620D0, 0x060980EAu, 7u, 0x180u, 0x190u, 0u);
        GCALL_ARGS(c, game::F_060620D0, 0x060980F8u, 2u, 0x180u, 0x190u, 0u);
    }
    GCALL_ARGS(c, game::F_06060DA8, 0x06098104u, c->r[10], 1u, 10u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609810Eu, c->r[0], 44u);
    GCALL_ARGS(c, c->r[14], 0x0609811Cu, palette_of(28), c->r[12] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[14], 0x0609812Au, palette_of(29), c->r[12] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098138u, 10u, c->r[12], c->r[12] + 0x10u, 0u);
    GCALL_ARGS(c, c->r[14], 0x06098146u, palette_of(51), c->r[12] + 0x420u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098154u, 44u, c->r[12] + 0x20u, 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x06098160u, 24u, 15u);
    wr32(game::STAGE_FRAME_HOOK, st013::F_060994E4);
    wr32(game::STAGE_SUBTASK_TABLE, st013::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st013::F_060981E8);
    pop_saves(c, st013::SAVES_06098000);
    c->r[4] = st013::EMPTY_STEP;
    c->r[5] = st013::PLACEMENT;
    c->r[6] = st013::MESSAGES;
    GJUMP(c, game::F_06061778);
}
