// The stage entry: the sprite characters, the background, the screen set-up, two kinds' resources back
// to back, the two palettes and colour numbers of each kind, the music, the three hooks, then GAME.BIN's
// system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_unit.h"

namespace {

// A kind's colours: its two palettes from the fourth words of two directory entries, and the return
// points of its three calls (chosen inside the routine).
struct kind_colours {
    uint32_t kind, entry1, entry2;
    uint32_t ret[3];
};
constexpr kind_colours KINDS[] = {{52, 70, 71, {0x06098062u, 0x0609806Eu, 0x0609807Cu}},
                                  {53, 72, 73, {0x0609808Cu, 0x06098098u, 0x060980A6u}}};

}  // namespace

// 06098000: R4 = where the kinds' resources go (kept on the stack), R5 = the colour base, kept in R14
// and raised by 32 for the second kind; R12 = the resource directory and R13 = the palette installer
// while the colours go in. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st262_06098000(sh2_ctx *c) {
    push_saves(c, st262::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Au, st262::SPRITE_NAME, st262::SPRITE_DATA, st262::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098026u, st262::BG_NAME, st262::MAP_NAME, st262::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098034u, st262::MAP_FILE, 382u, 150u, 0u);
    wr16(game::CAMERA + 418, 300);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098042u, rd32(c->r[15]), 52u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098048u, c->r[0], 53u);
    c->r[12] = game::RES_DIR;
    c->r[13] = game::F_06063B00;
    for (int i = 0; i < 2; ++i) {
        const kind_colours &k = KINDS[i];
        if (i != 0) c->r[14] += 32;
        GCALL_ARGS(c, c->r[13], k.ret[0], rd32(c->r[12] + 16 * k.entry1 + 12), c->r[14] + 0x400, 15u);
        GCALL_ARGS(c, c->r[13], k.ret[1], rd32(c->r[12] + 16 * k.entry2 + 12), c->r[14] + 0x410, 15u);
        GCALL_ARGS(c, game::F_060620D0, k.ret[2], k.kind, c->r[14], c->r[14] + 16, 0u);
    }
    GCALL_ARGS(c, k0::F_06008714, 0x060980AEu, 24u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st262::F_06099440);
    wr32(game::STAGE_SUBTASK_TABLE, st262::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st262::F_06098144);
    c->r[15] += 4;
    pop_saves(c, st262::SAVES_06098000);
    c->r[4] = st262::EMPTY_STEP;
    c->r[5] = st262::PLACEMENT;
    c->r[6] = st262::MESSAGES;
    GJUMP(c, game::F_06061778);
}
