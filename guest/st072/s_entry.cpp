// The stage entry: the sprite characters, the background and its screen, character 1's resource when no
// player plays it, the stage kinds' five resources back to back, their colours and colour numbers, the
// music, the hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

namespace {

// A stage kind's colours: the directory word offsets (from the directory) of its two runs of 16, the
// colours skipped into the first run, and the kind.
struct kind_colours {
    uint32_t a, b, skip, kind;
};
constexpr kind_colours KINDS[] = {
    {0x3EC, 0x3FC, 0, 14}, {0x11C, 0x12C, 0xA0, 15}, {0x26C, 0x27C, 0, 19},
    {0x20C, 0x21C, 0, 23}, {0x34C, 0x35C, 0x20, 26},
};
constexpr uint32_t RESOURCES[] = {14, 15, 19, 23, 26};

// The colour steps (return points 0x060980B0 + 16 * row, + 4, + 8), the music, the hooks and the
// hand-over: the rest of the entry.
void colours_music_hooks(sh2_ctx *c) {
    for (unsigned row = 0; row < 5; ++row) {
        const kind_colours &k = KINDS[row];
        const uint32_t ret = 0x060980B0u + 16 * row;
        if (row > 0) c->r[14] += 0x20;
        c->r[0] = k.a;
        if (k.skip) c->r[3] = k.skip;
        GCALL_ARGS(c, c->r[13], ret, rd32(c->r[12] + c->r[0]) + k.skip, c->r[14] + c->r[9], 15u);
        c->r[0] = k.b;
        GCALL_ARGS(c, c->r[13], ret + 4, rd32(c->r[12] + c->r[0]), c->r[14] + c->r[10], 15u);
        GCALL_ARGS(c, c->r[11], ret + 8, k.kind, c->r[14], c->r[14] + 16u, 0u);
    }
    c->r[3] = k0::F_06008714;
    GCALL_ARGS(c, c->r[3], 0x06098100u, 7u, 15u);

    c->r[1] = st072::F_06099524;
    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, c->r[1]);
    c->r[3] = st072::SUBTASKS;
    c->r[1] = st072::F_06098228;
    c->r[2] = game::STAGE_SUBTASK_TABLE;
    wr32(c->r[2], c->r[3]);
    c->r[0] = game::STAGE_ACTOR_ROUTINE;
    wr32(c->r[0], c->r[1]);
    c->r[6] = st072::MESSAGES;
    c->r[4] = st072::EMPTY_STEP;
    c->r[5] = st072::PLACEMENT;
    pop_saves(c, st072::SAVES_06098000);
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}

}  // namespace

// 06098000: R4 = where the resources go, R5 = the colour base. R14 holds the base through the colour
// steps, R9 the load address, R11 the colour-number setter, R12 the resource directory, R13 the colour
// loader. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st072_06098000(sh2_ctx *c) {
    push_saves(c, st072::SAVES_06098000);
    c->r[14] = c->r[5];
    c->r[9] = c->r[4];
    c->r[3] = game::F_060609EE;
    GCALL_ARGS(c, c->r[3], 0x0609801Cu, st072::SPRITE_NAME, st072::SPRITE_DATA, st072::COLOURS);
    c->r[2] = game::F_06060A58;
    GCALL_ARGS(c, c->r[2], 0x06098028u, st072::BG_NAME, st072::MAP_NAME, 0x25E57000u);
    c->r[3] = game::F_06060EA2;
    GCALL_ARGS(c, c->r[3], 0x06098036u, st072::SCREEN_FILE, 0x138u, 0x190u, 0x48u);
    c->r[4] = k0::STORY_PARTY;
    c->r[11] = game::F_060620D0;
    c->r[12] = game::RES_DIR;
    c->r[13] = game::F_06063B00;
    c->r[0] = rds8(k0::STORY_PARTY + 1);
    if (c->r[0] == 1) goto stage_kinds;
    c->r[0] = rds8(k0::STORY_PARTY + 2);
    if (c->r[0] == 1) goto stage_kinds;

    // Character 1 beside the players: its resource, its colours and colour numbers.
    c->r[2] = game::F_06060DA8;
    GCALL_ARGS(c, c->r[2], 0x06098056u, c->r[9], 0u, 1u);
    c->r[9] = c->r[0];
    GCALL_ARGS(c, c->r[13], 0x06098062u, rd32(game::RES_DIR + 16 * 2 + 12), 0x560u, 15u);
    GCALL_ARGS(c, c->r[13], 0x0609806Eu, rd32(game::RES_DIR + 16 * 3 + 12), 0x570u, 15u);
    GCALL_ARGS(c, c->r[11], 0x0609807Au, 1u, 0x160u, 0x170u, 0u);

stage_kinds:
    c->r[10] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[10], 0x06098084u, c->r[9], RESOURCES[0]);
    GCALL_ARGS(c, c->r[10], 0x0609808Au, c->r[0], RESOURCES[1]);
    GCALL_ARGS(c, c->r[10], 0x06098090u, c->r[0], RESOURCES[2]);
    GCALL_ARGS(c, c->r[10], 0x06098096u, c->r[0], RESOURCES[3]);
    GCALL_ARGS(c, c->r[10], 0x0609809Cu, c->r[0], RESOURCES[4]);
    c->r[9] = 0x400;
    c->r[10] = 0x410;
    colours_music_hooks(c);
}
