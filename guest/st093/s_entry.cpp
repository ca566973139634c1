// The stage entry: the sprite characters, the background and its screen, the companion's resource when
// no player takes slot 1 or 2, the stage kinds' resources, the extra data file and the kind placed
// behind it, the stage's colours, the colour banks and kind colour words, the music, the hooks, then
// GAME.BIN's system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_unit.h"

namespace {

// A directory slot's palette word (the fourth word of its entry).
uint32_t palette_of(uint32_t slot) {
    return rd32(game::RES_DIR + 16 * slot + 12);
}

}  // namespace

// 06098000: R4 = where the kind resources go (kept in R9), R5 = the first free colour number (kept in
// R14). Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st093_06098000(sh2_ctx *c) {
    push_saves(c, st093::SAVES_06098000);
    c->r[15] -= 4;
    c->r[9] = c->r[4];
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Cu, st093::SPRITE_NAME, st093::SPRITE_DATA, st093::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Au, st093::BG_NAME, st093::MAP_NAME, 0x25E1C000u);
    GCALL_ARGS(c, game::F_06060E5C, 0x0609803Au, game::SCREEN_DATA, 0x140u, 0x100u, 0u);

    // No player in slot 1 or 2: the companion's resource, its two colour banks and colour words.
    c->r[8] = c->r[9];
    if (rd8(k0::STORY_PARTY + 1) != 1 && rd8(k0::STORY_PARTY + 2) != 1) {
        GCALL_ARGS(c, game::F_06060DFE, 0x06098056u, c->r[9], 1u);
        c->r[8] = c->r[0];
        GCALL_ARGS(c, game::F_06063B00, 0x06098064u, palette_of(2), 0x560u, 15u);
        GCALL_ARGS(c, game::F_06063B00, 0x06098070u, palette_of(3), 0x570u, 15u);
        GCALL_ARGS(c, game::F_060620D0, 0x0609807Eu, 1u, 0x160u, 0x170u, 0u);
    }

    // Resource 10 (variant 1) and resource 8 behind it; the extra file, and resource 50 at its size
    // rounded down to 16 bytes.
    GCALL_ARGS(c, game::F_06060DA8, 0x0609808Au, c->r[8], 1u, 10u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098092u, c->r[0], 8u);
    GCALL_ARGS(c, k0::F_06009124, 0x0609809Cu, st093::EXTRA_NAME, st093::EXTRA_LOAD);
    GCALL_ARGS(c, game::F_06060DFE, 0x060980A8u, st093::EXTRA_LOAD + (c->r[0] & 0xFFFFFFF0u), 50u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980B4u, 50u, 0x300u, 0u, 0u);

    // The extra file's 256 colours, then a copy of the sprite colours.
    const uint32_t src = st093::EXTRA_LOAD + rd32(st093::EXTRA_LOAD);
    wr32(c->r[15], src);
    GCALL_ARGS(c, k0::F_06009908, 0x060980C6u, k0::STAGE_COLOURS, src, 256u);
    GCALL_ARGS(c, k0::F_06009908, 0x060980D2u, k0::SPRITE_COPY, k0::SPRITE_COLOURS, 256u);

    // The colour banks of kinds 10 and 8: 16 colours to 0x400 + the colour word (and 0x410 + it), then
    // the kind's words; the second kind's words 32 further on.
    GCALL_ARGS(c, game::F_06063B00, 0x060980E0u, palette_of(28), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x060980EEu, palette_of(29), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980FCu, 10u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, game::F_06063B00, 0x0609810Cu, palette_of(44), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609811Au, palette_of(45), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098128u, 8u, c->r[14], c->r[14] + 16u, 0u);
    GCALL_ARGS(c, k0::F_060087F4, 0x06098136u, 6u, 15u, 0x514u);

    c->r[3] = game::STAGE_FRAME_HOOK;
    wr32(c->r[3], st093::F_060994E4);
    c->r[0] = game::STAGE_SUBTASK_TABLE;
    c->r[1] = st093::SUBTASKS;
    wr32(c->r[0], c->r[1]);
    c->r[2] = game::STAGE_ACTOR_ROUTINE;
    wr32(c->r[2], st093::F_060981E8);
    c->r[15] += 4;
    pop_saves(c, st093::SAVES_06098000);
    c->r[4] = st093::EMPTY_STEP;
    c->r[5] = st093::PLACEMENT;
    c->r[6] = st093::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
