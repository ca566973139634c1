// The stage entry: the sprite characters, the background, the screen set-up, three kinds' resources back
// to back, the two palettes and colour numbers of each kind, the music, the three hooks, then GAME.BIN's
// system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st171/st171.h"
#include "runtime/sh2_unit.h"

namespace {

// A kind's colours: its two palettes from the fourth words of two directory entries.
struct kind_colours {
    uint32_t kind, entry1, entry2;
};
constexpr kind_colours KINDS[] = {{8, 44, 45}, {11, 80, 81}, {52, 70, 71}};
// The return points of each kind's three calls.
constexpr uint32_t RET_COLOURS[3][3] = {{0x06098060u, 0x0609806Eu, 0x0609807Cu},
                                        {0x0609808Au, 0x06098096u, 0x060980A2u},
                                        {0x060980B0u, 0x060980BCu, 0x060980C8u}};

}  // namespace

// 06098000: R4 = where the kinds' resources go, R5 = the colour base, kept in R14 and raised by 32 per
// kind. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st171_06098000(sh2_ctx *c) {
    push_saves(c, st171::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098020u, st171::SPRITE_NAME, st171::SPRITE_DATA, st171::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Cu, st171::BG_NAME, st171::MAP_NAME, st171::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609803Au, st171::MAP_FILE, 0x160u, 0x12Cu, 0x30u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098042u, rd32(c->r[15]), 8u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098048u, c->r[0], 11u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Eu, c->r[0], 52u);
    for (int i = 0; i < 3; ++i) {
        const kind_colours &k = KINDS[i];
        const uint32_t *ret = RET_COLOURS[i];
        GCALL_ARGS(c, game::F_06063B00, ret[0], rd32(game::RES_DIR + 16 * k.entry1 + 12), c->r[14] + 0x400,
                   15u);
        GCALL_ARGS(c, game::F_06063B00, ret[1], rd32(game::RES_DIR + 16 * k.entry2 + 12), c->r[14] + 0x410,
                   15u);
        GCALL_ARGS(c, game::F_060620D0, ret[2], k.kind, c->r[14], c->r[14] + 16, 0u);
        c->r[14] += 32;
    }
    GCALL_ARGS(c, k0::F_06008714, 0x060980D0u, 4u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st171::F_06099470);
    wr32(game::STAGE_SUBTASK_TABLE, st171::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st171::F_06098174);
    c->r[15] += 4;
    pop_saves(c, st171::SAVES_06098000);
    c->r[4] = st171::EMPTY_STEP;
    c->r[5] = st171::PLACEMENT;
    c->r[6] = st171::MESSAGES;
    GJUMP(c, game::F_06061778);
}
