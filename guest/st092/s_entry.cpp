// The stage entry: the sprite characters, the background and its screen, the companion's resources when
// no player takes slot 1 or 2, the stage kinds' resources back to back, their colour banks and kind
// colour words, the music, the hooks, then GAME.BIN's system tasks.
#include <iterator>

#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

// The kinds whose resources the entry loads, in load order.
constexpr uint32_t LOADS[] = {10, 27, 28, 29};

// A directory slot's palette word (the fourth word of its entry).
constexpr uint32_t palette_of(uint32_t slot) {
    return game::RES_DIR + 16 * slot + 12;
}

// The colour banks of the stage kinds: the directory slots of the palettes (a second 0 for none), the
// kind, and its colour word's offset from the first free colour number.
struct kind_colours {
    uint32_t a, b, kind, at;
};
constexpr kind_colours KINDS[] = {
    {28, 29, 10, 0x00}, {35, 0, 27, 0x20}, {76, 0, 28, 0x30}, {69, 0, 29, 0x40}};

constexpr uint32_t CAMERA_418 = game::CAMERA + 418;  // camera_record halfword +418

}  // namespace

// 06098000: R4 = where the kind resources go (kept in R9, the running load address), R5 = the first free
// colour number (kept in R14). Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st092_06098000(sh2_ctx *c) {
    push_saves(c, st092::SAVES_06098000);
    c->r[9] = c->r[4];
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Cu, st092::SPRITE_NAME, st092::SPRITE_DATA, st092::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098028u, st092::BG_NAME, st092::MAP_NAME, st092::BG_THIRD);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098036u, st092::SCREEN_FILE, 0x158u, 0xC8u, 32u);
    wr16(CAMERA_418, 50);

    // No player in slot 1 or 2: the companion's resource, its two colour banks and colour words.
    if (rds8(k0::STORY_PARTY + 1) != 1 && rds8(k0::STORY_PARTY + 2) != 1) {
        GCALL_ARGS(c, game::F_06060DA8, 0x06098056u, c->r[9], 0u, 1u);
        c->r[9] = c->r[0];
        GCALL_ARGS(c, game::F_06063B00, 0x06098064u, rd32(palette_of(2)), 0x560u, 15u);
        GCALL_ARGS(c, game::F_06063B00, 0x06098070u, rd32(palette_of(3)), 0x570u, 15u);
        GCALL_ARGS(c, game::F_060620D0, 0x0609807Eu, 1u, 0x160u, 0x170u, 0u);
    }

    // The stage kinds' resources back to back: each load starts where the previous one ended.
    c->r[4] = c->r[9];
    for (unsigned n = 0; n < std::size(LOADS); ++n) {
        if (n > 0) c->r[4] = c->r[0];
        c->r[5] = LOADS[n];
        GCALL(c, game::F_06060DFE, 0x0609808Au + 8 * n);
    }

    // The colour banks: 16 colours to 0x400 + the kind's word (and 0x410 + it), then the kind's words.
    for (unsigned n = 0; n < std::size(KINDS); ++n) {
        const kind_colours &k = KINDS[n];
        const uint32_t ret = 0x060980B0u + 24 * n;
        GCALL_ARGS(c, game::F_06063B00, ret, rd32(palette_of(k.a)), c->r[14] + k.at + 0x400u, 15u);
        if (k.b != 0)
            GCALL_ARGS(c, game::F_06063B00, ret + 8, rd32(palette_of(k.b)), c->r[14] + k.at + 0x410u, 15u);
        GCALL_ARGS(c, game::F_060620D0, ret + 16, k.kind, c->r[14] + k.at, k.b != 0 ? c->r[14] + 16u : 0u,
                   0u);
    }
    GCALL_ARGS(c, k0::F_06008714, 0x06098190u, 15u, 15u);

    c->r[3] = game::STAGE_FRAME_HOOK;
    wr32(c->r[3], st092::F_060994B8);
    c->r[0] = game::STAGE_SUBTASK_TABLE;
    c->r[1] = st092::SUBTASKS;
    wr32(c->r[0], c->r[1]);
    c->r[2] = game::STAGE_ACTOR_ROUTINE;
    wr32(c->r[2], st092::F_060981BC);
    pop_saves(c, st092::SAVES_06098000);
    c->r[4] = st092::EMPTY_STEP;
    c->r[5] = st092::PLACEMENT;
    c->r[6] = st092::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
