// The stage entry: the sprite characters, the background and its screen, the six stage kinds'
// resources back to back, their colours and colour bases, the music, the hooks, then GAME.BIN's system
// tasks.
#include <iterator>

#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

namespace {

// The kinds whose resources the entry loads, in load order.
constexpr uint32_t LOADS[] = {15, 49, 44, 23, 26, 9};

// A kind's colours: the directory entries of its one or two sources (0: none), the bytes skipped into
// each source, and the colour cursor's step after the kind.
struct kind_colours {
    uint32_t kind, a, b, skip, step;
};
constexpr kind_colours KINDS[] = {
    {15, 17, 18, 64, 32}, {49, 65, 66, 96, 32},  {44, 51, 0, 64, 16},
    {23, 32, 33, 32, 32}, {26, 52, 53, 160, 32}, {9, 55, 56, 32, 0},
};

}  // namespace

// 06098000: R4 = where the kind resources go, R5 = the colour base (the cursor, kept in R14). R13 holds
// the resource loader, R12 the resource directory, R11 the colour loader, R10 the colour base setter.
// Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st271_06098000(sh2_ctx *c) {
    push_saves(c, st271::SAVES_06098000);
    c->r[9] = c->r[4];
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098016u, st271::SPRITE_NAME, st271::SPRITE_DATA,
               st271::SPRITE_COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098024u, st271::BG_NAME, st271::SCREEN_NAME, 0x25E68000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098034u, st271::SCREEN_DATA, 0x180u, 0x12Cu, 0x28u);
    c->r[13] = game::F_06060DFE;
    c->r[12] = game::RES_DIR;
    c->r[11] = game::F_06063B00;
    c->r[10] = game::F_060620D0;

    // The six resources back to back: each load starts where the previous one ended.
    c->r[4] = c->r[9];
    for (unsigned n = 0; n < std::size(LOADS); ++n) {
        if (n > 0) c->r[4] = c->r[0];
        c->r[5] = LOADS[n];
        GCALL(c, c->r[13], 0x06098044u + 6 * n);
    }

    // The colours: 16 from the fourth word of each source entry (plus the kind's skip) to 1024 + cursor
    // and 1040 + cursor, then the kind's colour bases.
    for (unsigned n = 0; n < std::size(KINDS); ++n) {
        const kind_colours &k = KINDS[n];
        const uint32_t ret = 0x06098074u + 24 * n;
        c->r[0] = 16 * k.a + 12;
        GCALL_ARGS(c, c->r[11], ret, rd32(c->r[12] + c->r[0]) + k.skip, c->r[14] + 0x400u, 15u);
        if (k.b != 0) {
            c->r[0] = 16 * k.b + 12;
            GCALL_ARGS(c, c->r[11], ret + 8, rd32(c->r[12] + c->r[0]) + k.skip, c->r[14] + 0x410u, 15u);
        }
        GCALL_ARGS(c, c->r[10], ret + 16, k.kind, c->r[14], k.b != 0 ? c->r[14] + 16u : 0u, 0u);
        c->r[14] += k.step;
    }
    GCALL_ARGS(c, k0::F_06008714, 0x060981ECu, 18u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st271::F_0609950C);
    wr32(game::STAGE_SUBTASK_TABLE, st271::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st271::F_06098210);
    pop_saves(c, st271::SAVES_06098000);
    c->r[4] = st271::SCRIPT;
    c->r[5] = st271::SCRIPT_DATA;
    c->r[6] = st271::MESSAGES;
    GJUMP(c, game::F_06061778);
}
