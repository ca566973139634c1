// The stage entry: the sprite characters, the background and its screen, the four stage kinds'
// resources back to back, their colour banks and kind colour words, the music, the hooks, then GAME.BIN's
// system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

namespace {

// The kinds whose resources the entry loads, in load order.
constexpr uint32_t LOADS[] = {35, 45, 25, 30};

}  // namespace

// 06098000: R4 = where the kind resources go (pushed below the saves; the slot later holds a directory
// entry's address), R5 = the colour base (kept in R14, moved on per kind). R13 holds the resource loader,
// then the colour loader; R12 the resource directory, R11 = 0x400. Ends in GAME.BIN's system-task
// creator, which returns to the caller.
SH2_ENTRY void st231_06098000(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = c->r[5];
    push_saves(c, st231::SAVES_06098000, 1);
    push(c, c->r[4]);
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Eu, st231::SPRITE_NAME, st231::SPRITE_DATA, st231::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Au, st231::BG_NAME, st231::MAP_NAME, 0x25E08000u);
    GCALL_ARGS(c, game::F_06060E5C, 0x06098036u, st231::SCREEN_FILE, 0x180u, 0x96u, 0u);

    // The four resources back to back: each load starts where the previous one ended.
    c->r[13] = game::F_06060DFE;
    c->r[4] = rd32(c->r[15]);
    for (unsigned n = 0; n < 4; ++n) {
        if (n > 0) c->r[4] = c->r[0];
        c->r[5] = LOADS[n];
        GCALL(c, c->r[13], 0x0609803Eu + 6 * n);
    }

    // Kind 35: four banks from directory entries 15 and 16, then its colour words.
    c->r[11] = 0x400;
    c->r[12] = game::RES_DIR;
    c->r[13] = game::F_06063B00;
    wr32(c->r[15], game::RES_DIR + 16 * 15);
    GCALL_ARGS(c, c->r[13], 0x06098068u, rd32(rd32(c->r[15]) + 12) + 32, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[13], 0x06098076u, rd32(rd32(c->r[15]) + 12) + 96, c->r[14] + 0x410u, 31u);
    wr32(c->r[15], c->r[12] + 0x100);
    GCALL_ARGS(c, c->r[13], 0x06098088u, rd32(rd32(c->r[15]) + 12) + 32, c->r[14] + 0x430u, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098096u, rd32(rd32(c->r[15]) + 12) + 96, c->r[14] + 0x440u, 31u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980A4u, 35u, c->r[14], c->r[14] + 48, 0u);

    // Kind 45: one bank of 32 from entry 54.
    c->r[14] += 0x60;
    c->r[0] = 0x36C;
    GCALL_ARGS(c, c->r[13], 0x060980B2u, rd32(c->r[12] + c->r[0]), c->r[14] + c->r[11], 31u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980BCu, 45u, c->r[14], 0u, 0u);

    // Kind 25: one bank of 16 from entry 43, 160 bytes in.
    c->r[14] += 0x20;
    c->r[3] = 160;
    c->r[0] = 0x2BC;
    GCALL_ARGS(c, c->r[13], 0x060980CEu, rd32(c->r[12] + c->r[0]) + c->r[3], c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980D8u, 25u, c->r[14], 0u, 0u);

    // Kind 30: two banks of 16 from entry 26.
    c->r[14] += 0x10;
    wr32(c->r[15], c->r[12] + 0x1A0);
    GCALL_ARGS(c, c->r[13], 0x060980EEu, rd32(rd32(c->r[15]) + 12) + 160, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[13], 0x060980FCu, rd32(rd32(c->r[15]) + 12) + 96, c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098106u, 30u, c->r[14], 0u, 0u);

    GCALL_ARGS(c, k0::F_06008714, 0x0609810Eu, 18u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st231::F_060994B0);
    wr32(game::STAGE_SUBTASK_TABLE, st231::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st231::F_060981B4);
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_06098000);
    c->r[3] = game::F_06061778;
    c->r[4] = st231::EMPTY_STEP;
    c->r[5] = st231::PLACEMENT;
    c->r[6] = st231::MESSAGES;
    GJUMP(c, c->r[3]);
}
