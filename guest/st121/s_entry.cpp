// The stage entry: the sprite characters, the background and its screens, four kinds' resources back to
// back, their colours and colour numbers, the music, the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_unit.h"

namespace {

// The colours of resource-directory entry n: its fourth word.
uint32_t colours_of(uint32_t n) {
    return rd32(game::RES_DIR + 16 * n + 12);
}

}  // namespace

// 06098000: R4 = where the resources go, R5 = the first colour entry C (the colours go to 0x400 + C on).
// R4 is kept in a stack word below the saves; R14 holds C as it advances between the kinds. Ends in
// GAME.BIN's system-task creator (the camera script, the placement data, the message table), which
// returns to the caller.
SH2_ENTRY void st121_06098000(sh2_ctx *c) {
    push_saves(c, st121::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098014u, st121::SPRITE_NAME, st121::SPRITE_DATA, st121::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098020u, st121::BG_NAME, st121::MAP_NAME, st121::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609802Eu, st121::SCREEN_FILE, 352u, 450u, 16u);

    // The four kinds' resources, each loaded where the last one ended.
    GCALL_ARGS(c, game::F_06060DFE, 0x06098038u, rd32(c->r[15]), 44u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098040u, c->r[0], 15u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098048u, c->r[0], 49u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098050u, c->r[0], 23u);

    // Kind 44's colours and numbers, then kinds 15 and 16 (C + 16), 49 (C + 0x50), 23 (C + 0x70).
    c->r[13] = game::F_06063B00;
    c->r[12] = game::RES_DIR;
    c->r[11] = game::F_060620D0;
    GCALL_ARGS(c, c->r[13], 0x06098060u, colours_of(51) + 0x60u, c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[11], 0x0609806Cu, 44u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    GCALL_ARGS(c, c->r[13], 0x06098078u, colours_of(17), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098084u, colours_of(17) + 0x80u, c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098090u, colours_of(18), c->r[14] + 0x420u, 15u);
    GCALL_ARGS(c, c->r[13], 0x0609809Cu, colours_of(18) + 0x80u, c->r[14] + 0x430u, 31u);
    GCALL_ARGS(c, c->r[11], 0x060980A8u, 15u, c->r[14], c->r[14] + 0x20u, 0u);
    GCALL_ARGS(c, c->r[11], 0x060980B4u, 16u, c->r[14] + 0x10u, c->r[14] + 0x30u, 0u);
    c->r[14] += 0x40;
    GCALL_ARGS(c, c->r[13], 0x060980C0u, colours_of(65) + 0x80u, c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980CCu, colours_of(66) + 0x80u, c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980D8u, 49u, c->r[14], c->r[14] + 0x10u, 0u);
    c->r[14] += 0x20;
    GCALL_ARGS(c, c->r[13], 0x060980E4u, colours_of(32) + 0x40u, c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[13], 0x060980F0u, colours_of(33) + 0x40u, c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[11], 0x060980FCu, 23u, c->r[14], c->r[14] + 0x10u, 0u);

    // CD-DA track 7, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x06098108u, 7u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st121::F_060994DC);
    wr32(game::STAGE_SUBTASK_TABLE, st121::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st121::F_060981E0);
    c->r[15] += 4;
    pop_saves(c, st121::SAVES_06098000);
    c->r[4] = st121::EMPTY_STEP;
    c->r[5] = st121::PLACEMENT;
    c->r[6] = st121::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
