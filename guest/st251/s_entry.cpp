// The stage entry: the sprite characters, the background and its screen, four resources back to back
// with their colours and kind parameters, the music, the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {
// Colours of resource-directory entry n (its fourth address, plus `skip`) to colour entry e, 16 of them.
void colours(sh2_ctx *c, uint32_t n, uint32_t skip, uint32_t e, uint32_t ret) {
    GCALL_ARGS(c, game::F_06063B00, ret, rd32(game::RES_DIR + 16 * n + 12) + skip, e, 15u);
}
}  // namespace

// 06098000: R4 = where the resources go (kept on the stack below the saves), R5 = the first kind
// parameter K (kept in R14, moved on past each kind's colours). Ends in GAME.BIN's system-task creator,
// which returns to the caller.
SH2_ENTRY void st251_06098000(sh2_ctx *c) {
    push_saves(c, st251::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Au, st251::SPRITE_NAME, st251::SPRITE_DATA, st251::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098026u, st251::BG_NAME, st251::SCREEN_NAME, st251::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098034u, st251::SCREEN, 352u, 300u, 48u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609803Eu, rd32(c->r[15]), 21u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098046u, c->r[0], 23u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Eu, c->r[0], 44u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098056u, c->r[0], 26u);

    colours(c, 36, 0xA0, c->r[14] + 0x400u, 0x06098066u);
    colours(c, 37, 0xA0, c->r[14] + 0x410u, 0x06098072u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098080u, 21u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    colours(c, 32, 0xA0, c->r[14] + 0x400u, 0x06098090u);
    colours(c, 33, 0xA0, c->r[14] + 0x410u, 0x0609809Cu);
    GCALL_ARGS(c, game::F_060620D0, 0x060980AAu, 23u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    colours(c, 51, 0xA0, c->r[14] + 0x400u, 0x060980BAu);
    GCALL_ARGS(c, game::F_060620D0, 0x060980C6u, 44u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    colours(c, 52, 0x80, c->r[14] + 0x400u, 0x060980D6u);
    colours(c, 53, 0x80, c->r[14] + 0x410u, 0x060980E2u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980F0u, 26u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980F8u, 18u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st251::F_060994AC);
    c->r[1] = st251::SUBTASKS;
    c->r[0] = game::STAGE_SUBTASK_TABLE;
    wr32(c->r[0], c->r[1]);
    c->r[2] = game::STAGE_ACTOR_ROUTINE;
    wr32(c->r[2], st251::F_060981B0);
    c->r[15] += 4;
    pop_saves(c, st251::SAVES_06098000);
    c->r[4] = st251::EMPTY;
    c->r[5] = st251::PLACEMENT;
    c->r[6] = st251::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
