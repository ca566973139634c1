// The stage entry: the sprite characters, the background and its screen, the four stage kinds' resources
// back to back, their colours and kind parameters, the music, the hooks, then GAME.BIN's system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

// A stage kind's colours: the directory word offsets (from the directory) of its two runs of 16, the
// bytes skipped into the first run's block, and the kind.
struct kind_colours {
    uint32_t a, b, skip, kind;
};
constexpr kind_colours KINDS[] = {
    {668, 684, 0, 24},
    {284, 300, 0x20, 15},
    {316, 332, 0, 20},
    {460, 476, 0, 10},
};

// The colour steps (return points 0x06098060 + 16 * row, + 4, + 8), the music, the hooks and the
// hand-over: the rest of the entry. R14 = the colour base, advanced by 32 per kind.
void colours_music_hooks(sh2_ctx *c) {
    for (unsigned row = 0; row < 4; ++row) {
        const kind_colours &k = KINDS[row];
        const uint32_t ret = 0x06098060u + 16 * row;
        if (row > 0) c->r[14] += 0x20;
        c->r[0] = k.a;
        GCALL_ARGS(c, c->r[13], ret, rd32(c->r[12] + c->r[0]) + k.skip, c->r[14] + c->r[9], 15u);
        c->r[0] = k.b;
        GCALL_ARGS(c, c->r[13], ret + 4, rd32(c->r[12] + c->r[0]), c->r[14] + c->r[10], 15u);
        GCALL_ARGS(c, c->r[11], ret + 8, k.kind, c->r[14], c->r[14] + 16u, 0u);
    }
    c->r[3] = k0::F_06008714;
    GCALL_ARGS(c, c->r[3], 0x060980A4u, 8u, 15u);

    wr16(game::DIM_LEVEL, 0xFFB0u);
    wr32(game::STAGE_FRAME_HOOK, st081::F_060994B4);
    wr32(game::STAGE_SUBTASK_TABLE, st081::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st081::F_060981B8);
    c->r[4] = st081::EMPTY_STEP;
    c->r[5] = st081::PLACEMENT;
    c->r[6] = st081::MESSAGES;
    c->r[15] += 4;
    pop_saves(c, st081::SAVES_06098000);
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}

}  // namespace

// 06098000: R4 = where the kind resources go, R5 = the colour base. The load address waits in a stack
// word below the saves; R14 holds the colour base through the colour steps, R11 the kind-parameter
// setter, R12 the resource directory, R13 the colour loader, R9 and R10 the two runs' colour numbers.
// Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st081_06098000(sh2_ctx *c) {
    push_saves(c, st081::SAVES_06098000);
    c->r[15] -= 4;
    wr32(c->r[15], c->r[4]);
    c->r[14] = c->r[5];
    c->r[3] = game::F_060609EE;
    GCALL_ARGS(c, c->r[3], 0x0609801Au, st081::SPRITE_NAME, st081::SPRITE_DATA, st081::COLOURS);
    c->r[2] = game::F_06060A58;
    GCALL_ARGS(c, c->r[2], 0x06098026u, st081::BG_NAME, st081::MAP_NAME, 0x25E54000u);
    c->r[3] = game::F_06060EA2;
    GCALL_ARGS(c, c->r[3], 0x06098034u, st081::SCREEN_FILE, 0x150u, 0x160u, 48u);

    // The kind resources, each loaded where the previous one ends.
    c->r[10] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[10], 0x0609803Eu, rd32(c->r[15]), 24u);
    GCALL_ARGS(c, c->r[10], 0x06098044u, c->r[0], 15u);
    GCALL_ARGS(c, c->r[10], 0x0609804Au, c->r[0], 20u);
    c->r[2] = game::F_06060DA8;
    GCALL_ARGS(c, c->r[2], 0x06098054u, c->r[0], 1u, 10u);

    c->r[11] = game::F_060620D0;
    c->r[12] = game::RES_DIR;
    c->r[13] = game::F_06063B00;
    c->r[9] = 0x400;
    c->r[10] = 0x410;
    colours_music_hooks(c);
}
