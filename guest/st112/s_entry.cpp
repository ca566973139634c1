// The stage entry: the sprite characters, the background and its screen, the first kind's resource
// unless a player slot holds status 1, the four stage kinds' resources back to back, their colour banks
// and kind colour words, the music, the hooks, then GAME.BIN's system tasks.
#include <iterator>

#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_unit.h"

namespace {

// The player-slot status bytes tested before the first kind's resource (signed, slot 1 first).
constexpr uint32_t SLOT1 = k0::STORY_PARTY + 1, SLOT2 = k0::STORY_PARTY + 2;

// The resources loaded after resource 10, each where the previous one ended.
constexpr uint32_t LOADS[] = {8, 12, 29};

// A kind's colour banks: the directory offsets of the source words (the fourth word of an entry; 0: no
// second bank), the count less one, the kind, and the colour number's step before it.
struct kind_colours {
    uint32_t a, b, count, kind, step;
};
constexpr kind_colours KINDS[] = {
    {460, 476, 15, 10, 0},
    {716, 732, 15, 8, 32},
    {1276, 0, 15, 12, 32},
    {1116, 0, 31, 29, 16},
};

// Return points of the entry's calls, one word apart in call order.
constexpr uint32_t ret(unsigned n) {
    return 0x06098010u + 8 * n;
}

}  // namespace

// 06098000: R4 = the first free address for the stage's resource files (kept in R9), R5 = the colour
// number c of the stage's palettes, counted from colour entry 0x400 (kept in R14). Ends in GAME.BIN's
// system-task creator, which returns to the caller.
SH2_ENTRY void st112_06098000(sh2_ctx *c) {
    push_saves(c, st112::SAVES_06098000);
    c->r[9] = c->r[4];
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, ret(0), st112::SPRITE_NAME, st112::SPRITE_DATA, st112::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, ret(1), st112::BG_NAME, st112::MAP_NAME, 0x25E4E000u);
    GCALL_ARGS(c, game::F_06060EA2, ret(2), st112::SCREEN_DATA, 336u, 300u, 56u);

    // The first kind's resource and colours, unless a player slot's status is 1.
    if ((int32_t)rds8(SLOT1) != 1 && (int32_t)rds8(SLOT2) != 1) {
        GCALL_ARGS(c, game::F_06060DFE, ret(3), c->r[9], 1u);
        c->r[9] = c->r[0];
        GCALL_ARGS(c, game::F_06063B00, ret(4), rd32(game::RES_DIR + 44), 0x560u, 15u);
        GCALL_ARGS(c, game::F_06063B00, ret(5), rd32(game::RES_DIR + 60), 0x570u, 15u);
        GCALL_ARGS(c, game::F_060620D0, ret(6), 1u, 0x160u, 0x170u, 0u);
    }

    // Resource 10 (variant 1) at the free address, then the others back to back.
    GCALL_ARGS(c, game::F_06060DA8, ret(7), c->r[9], 1u, 10u);
    for (unsigned n = 0; n < std::size(LOADS); ++n)
        GCALL_ARGS(c, game::F_06060DFE, ret(8 + n), c->r[0], LOADS[n]);

    // The colour banks at 0x400 + c (and 0x410 + c), the kind's colour words.
    for (unsigned n = 0; n < std::size(KINDS); ++n) {
        const kind_colours &k = KINDS[n];
        const uint32_t at = 11 + 3 * n;
        c->r[14] += k.step;
        GCALL_ARGS(c, game::F_06063B00, ret(at), rd32(game::RES_DIR + k.a), c->r[14] + 0x400u, k.count);
        if (k.b != 0)
            GCALL_ARGS(c, game::F_06063B00, ret(at + 1), rd32(game::RES_DIR + k.b), c->r[14] + 0x410u, 15u);
        GCALL_ARGS(c, game::F_060620D0, ret(at + 2), k.kind, c->r[14], k.b != 0 ? c->r[14] + 16u : 0u, 0u);
    }
    // CD-DA track 7, repeated.
    GCALL_ARGS(c, k0::F_06008714, ret(23), 7u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st112::F_060994BC);
    wr32(game::STAGE_SUBTASK_TABLE, st112::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st112::F_060981C0);
    pop_saves(c, st112::SAVES_06098000);
    c->r[4] = st112::EMPTY_STEP;
    c->r[5] = st112::TASK_DATA;
    c->r[6] = st112::MESSAGES;
    GJUMP(c, game::F_06061778);
}
