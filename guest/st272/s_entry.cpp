// The stage entry: the sprite characters, the background and its screen, the stage kinds' resources back
// to back, their palettes from the resource directory and their colour bases from the colour base, the
// music, the hooks, then GAME.BIN's system tasks.
#include <iterator>

#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

namespace {

// The kinds whose resources the entry loads, in load order.
constexpr uint32_t LOADS[] = {12, 10, 44, 9};

// A directory slot's palette word (the fourth word of its entry).
constexpr uint32_t palette_of(uint32_t slot) {
    return game::RES_DIR + 16 * slot + 12;
}

// The colour banks of the stage kinds: the directory slots of the palettes (a second 0 for none), the
// kind, and its first colour base's offset from the colour base.
struct kind_colours {
    uint32_t a, b, kind, at;
};
constexpr kind_colours KINDS[] = {
    {79, 0, 12, 0x00}, {28, 29, 10, 0x10}, {51, 0, 44, 0x30}, {55, 56, 9, 0x40}};

}  // namespace

// 06098000: R4 = where the kind resources go (kept in a stack word below the saves), R5 = the colour base
// (kept in R14). Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st272_06098000(sh2_ctx *c) {
    push_saves(c, st272::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098016u, st272::SPRITE_NAME, st272::SPRITE_DATA, st272::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098022u, st272::BG_NAME, st272::MAP_NAME, st272::BG_THIRD);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098030u, st272::SCREEN_FILE, 0x180u, 0x12Cu, 40u);

    // The stage kinds' resources back to back: each load starts where the previous one ended.
    c->r[4] = rd32(c->r[15]);
    for (unsigned n = 0; n < std::size(LOADS); ++n) {
        if (n > 0) c->r[4] = c->r[0];
        c->r[5] = LOADS[n];
        GCALL(c, game::F_06060DFE, 0x0609803Au + 8 * n);
    }

    // The palettes: 16 colours to 0x400 + the kind's base (and 0x410 + it), then the kind's bases.
    for (unsigned n = 0; n < std::size(KINDS); ++n) {
        const kind_colours &k = KINDS[n];
        const uint32_t ret = 0x06098060u + 24 * n;
        GCALL_ARGS(c, game::F_06063B00, ret, rd32(palette_of(k.a)), c->r[14] + k.at + 0x400u, 15u);
        if (k.b != 0)
            GCALL_ARGS(c, game::F_06063B00, ret + 8, rd32(palette_of(k.b)), c->r[14] + k.at + 0x410u, 15u);
        GCALL_ARGS(c, game::F_060620D0, ret + 16, k.kind, c->r[14] + k.at,
                   k.b != 0 ? c->r[14] + k.at + 16u : 0u, 0u);
    }
    GCALL_ARGS(c, k0::F_06008714, 0x06098150u, 24u, 15u);

    c->r[3] = game::STAGE_FRAME_HOOK;
    wr32(c->r[3], st272::F_06099478);
    c->r[0] = game::STAGE_SUBTASK_TABLE;
    c->r[1] = st272::SUBTASKS;
    wr32(c->r[0], c->r[1]);
    c->r[2] = game::STAGE_ACTOR_ROUTINE;
    wr32(c->r[2], st272::F_0609817C);
    c->r[15] += 4;
    pop_saves(c, st272::SAVES_06098000);
    c->r[4] = st272::EMPTY_STEP;
    c->r[5] = st272::PLACEMENT;
    c->r[6] = st272::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
