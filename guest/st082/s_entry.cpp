// The stage entry: the sprite characters, the background and its screen, the stage kinds' resources (the
// first only when no player slot is marked 1), the extra palette file and the resource behind it, their
// colours and kind parameters, the music, the hooks, then GAME.BIN's system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

// The colour table's runs the entry copies: the extra file's 256 colours go to PAL_EXTRA, and the sprite
// characters' colours (entries 0x700 to 0x7FF of the base table, filled by the sprite load) to
// PAL_SPRITES.
constexpr uint32_t PAL_EXTRA = 0x0602B83Cu;
constexpr uint32_t PAL_SPRITES = 0x0602BA3Cu;
constexpr uint32_t SPRITE_COLOURS = k0::COLOURS_BASE + 2 * 0x700;

// A kind's two runs of 16 colours: the directory word offsets (from the directory) and the kind.
struct kind_colours {
    uint32_t a, b, kind;
};
constexpr kind_colours KINDS[] = {
    {460, 476, 10},
    {716, 732, 8},
};

}  // namespace

// 06098000: R4 = where the kind resources go (kept in R9), R5 = the colour base (kept in R14). R13 holds
// the resource loader, R12 the resource directory, R11 the colour loader, R10 the kind-parameter setter;
// a stack word below the saves holds the extra file's palette address. Ends in GAME.BIN's system-task
// creator, which returns to the caller.
SH2_ENTRY void st082_06098000(sh2_ctx *c) {
    push_saves(c, st082::SAVES_06098000);
    c->r[15] -= 4;
    c->r[9] = c->r[4];
    c->r[14] = c->r[5];
    c->r[3] = game::F_060609EE;
    GCALL_ARGS(c, c->r[3], 0x0609801Au, st082::SPRITE_NAME, st082::SPRITE_DATA, st082::COLOURS);
    c->r[3] = game::F_06060A58;
    GCALL_ARGS(c, c->r[3], 0x06098026u, st082::BG_NAME, st082::MAP_NAME, 0x25E54000u);
    c->r[3] = game::F_06060EA2;
    GCALL_ARGS(c, c->r[3], 0x06098034u, st082::SCREEN_FILE, 0x150u, 0x160u, 48u);
    c->r[13] = game::F_06060DFE;
    c->r[12] = game::RES_DIR;
    c->r[11] = game::F_06063B00;
    c->r[10] = game::F_060620D0;

    // Resource 1 and its colours only when neither player slot's status byte is 1; resource 10 follows
    // it, or starts at R9 itself.
    if (rds8(k0::STORY_PARTY + 1) != 1 && rds8(k0::STORY_PARTY + 2) != 1) {
        GCALL_ARGS(c, c->r[13], 0x0609804Cu, c->r[9], 1u);
        c->r[9] = c->r[0];
        c->r[0] = 44;
        GCALL_ARGS(c, c->r[11], 0x06098056u, rd32(c->r[12] + c->r[0]), 0x560u, 15u);
        c->r[0] = 60;
        GCALL_ARGS(c, c->r[11], 0x06098060u, rd32(c->r[12] + c->r[0]), 0x570u, 15u);
        GCALL_ARGS(c, c->r[10], 0x0609806Au, 1u, 0x160u, 0x170u, 0u);
        GCALL_ARGS(c, c->r[13], 0x06098070u, c->r[9], 10u);
    } else {
        GCALL_ARGS(c, c->r[13], 0x06098078u, c->r[9], 10u);
    }
    GCALL_ARGS(c, c->r[13], 0x0609807Eu, c->r[0], 8u);

    // The extra palette file, whole, and resource 50 past it (its size rounded down to 16 bytes).
    c->r[9] = st082::EXTRA_FILE;
    c->r[3] = k0::F_06009124;
    GCALL_ARGS(c, c->r[3], 0x0609808Au, st082::EXTRA_NAME, c->r[9]);
    GCALL_ARGS(c, c->r[13], 0x06098094u, c->r[9] + (c->r[0] & ~15u), 50u);
    GCALL_ARGS(c, c->r[10], 0x0609809Eu, 50u, 0x300u, 0u, 0u);

    // The extra file's palette (at its first word's offset) and the sprite characters' colours copied.
    wr32(c->r[15], c->r[9] + rd32(c->r[9]));
    c->r[3] = k0::F_06009908;
    GCALL_ARGS(c, c->r[3], 0x060980AAu, PAL_EXTRA, rd32(c->r[15]), 256u);
    c->r[3] = k0::F_06009908;
    GCALL_ARGS(c, c->r[3], 0x060980B4u, PAL_SPRITES, SPRITE_COLOURS, 256u);

    // Kinds 10 and 8: two runs of 16 colours each from the colour base, the base 32 higher for the second.
    for (unsigned row = 0; row < 2; ++row) {
        const kind_colours &k = KINDS[row];
        const uint32_t ret = 0x060980C0u + 16 * row;
        if (row > 0) c->r[14] += 0x20;
        c->r[0] = k.a;
        GCALL_ARGS(c, c->r[11], ret, rd32(c->r[12] + c->r[0]), c->r[14] + 0x400u, 15u);
        c->r[0] = k.b;
        GCALL_ARGS(c, c->r[11], ret + 4, rd32(c->r[12] + c->r[0]), c->r[14] + 0x410u, 15u);
        GCALL_ARGS(c, c->r[10], ret + 8, k.kind, c->r[14], c->r[14] + 16u, 0u);
    }
    c->r[3] = k0::F_06008714;
    GCALL_ARGS(c, c->r[3], 0x060980E4u, 19u, 15u);

    wr16(game::DIM_LEVEL, 0xFFB0u);
    wr32(game::STAGE_FRAME_HOOK, st082::F_060994E4);
    wr32(game::STAGE_SUBTASK_TABLE, st082::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st082::F_060981E8);
    c->r[4] = st082::EMPTY_STEP;
    c->r[5] = st082::PLACEMENT;
    c->r[6] = st082::MESSAGES;
    c->r[15] += 4;
    pop_saves(c, st082::SAVES_06098000);
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
