// The stage entry: the sprite characters, the background and its screen, the six stage kinds'
// resources back to back, their colour banks and kind colour words, the music, the hooks, then GAME.BIN's
// system tasks.
#include <iterator>

#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

namespace {

// The kinds whose resources the entry loads, in load order.
constexpr uint32_t LOADS[] = {10, 15, 21, 22, 28, 29};

// A kind's colour banks: the directory offsets of the source words (the fourth word of an entry), the
// bytes skipped into the first source, whether a second bank of 16 follows, and the colour cursor's step
// before the kind.
struct kind_colours {
    uint32_t a, skip, b, kind, step;
};
constexpr kind_colours KINDS[] = {
    {460, 0, 476, 10, 0}, {284, 96, 300, 15, 32}, {588, 96, 604, 21, 32},
    {652, 0, 0, 22, 32},  {1228, 0, 0, 28, 16},   {1116, 0, 0, 29, 16},
};

}  // namespace

// 06098000: R4 = where the kind resources go (pushed below the saves), R5 = the first free colour number
// (the cursor, kept in R14). R13 holds the resource loader, R12 the resource directory, R11 the colour
// loader, R10 the kind colour setter. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st091_06098000(sh2_ctx *c) {
    push_saves(c, st091::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    c->r[3] = game::F_060609EE;
    GCALL_ARGS(c, c->r[3], 0x06098018u, st091::SPRITE_NAME, st091::SPRITE_DATA, st091::COLOURS);
    c->r[3] = game::F_06060A58;
    GCALL_ARGS(c, c->r[3], 0x06098024u, st091::BG_NAME, st091::MAP_NAME, 0x25E1C000u);
    c->r[3] = game::F_06060E5C;
    GCALL_ARGS(c, c->r[3], 0x06098032u, st091::SCREEN_FILE, 0x140u, 0x100u, 0u);
    c->r[13] = game::F_06060DFE;
    c->r[12] = game::RES_DIR;
    c->r[11] = game::F_06063B00;
    c->r[10] = game::F_060620D0;

    // The six resources back to back: each load starts where the previous one ended.
    c->r[4] = rd32(c->r[15]);
    for (unsigned n = 0; n < std::size(LOADS); ++n) {
        if (n > 0) c->r[4] = c->r[0];
        c->r[5] = LOADS[n];
        GCALL(c, c->r[13], 0x06098042u + 6 * n);
    }

    // The colour banks: 16 colours to 1024 + cursor (and 1040 + cursor), the kind's colour words.
    for (unsigned n = 0; n < std::size(KINDS); ++n) {
        const kind_colours &k = KINDS[n];
        const uint32_t ret = 0x06098066u + 16 * n;
        c->r[14] += k.step;
        c->r[0] = k.a;
        GCALL_ARGS(c, c->r[11], ret, rd32(c->r[12] + c->r[0]) + k.skip, c->r[14] + 0x400u, 15u);
        if (k.b != 0) {
            c->r[0] = k.b;
            GCALL_ARGS(c, c->r[11], ret + 4, rd32(c->r[12] + c->r[0]), c->r[14] + 0x410u, 15u);
        }
        GCALL_ARGS(c, c->r[10], ret + 8, k.kind, c->r[14], k.b != 0 ? c->r[14] + 16u : 0u, 0u);
    }
    c->r[3] = k0::F_06008714;
    GCALL_ARGS(c, c->r[3], 0x060981C6u, 8u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st091::F_060994D4);
    wr32(game::STAGE_SUBTASK_TABLE, st091::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st091::F_060981D8);
    c->r[15] += 4;
    pop_saves(c, st091::SAVES_06098000);
    c->r[4] = st091::EMPTY_STEP;
    c->r[5] = st091::PLACEMENT;
    c->r[6] = st091::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
