// The stage entry: the sprite characters, the background and its screen, five kinds' resources back to
// back, their colour banks and colour numbers, the music, the three hooks, then GAME.BIN's system tasks.
#include <iterator>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

namespace {

// The kinds in load order, with the return point of each load.
constexpr uint32_t LOADS[][2] = {{30, 0x06098048u}, {35, 0x0609804Eu}, {44, 0x06098054u}, {20, 0x0609805Au}};

// A kind's colours: its base's step past the entry's colour base, the directory entries of its one or two
// banks, the bytes skipped into each, and the return points of the banks and of the colour numbers.
struct kind_colours {
    uint32_t kind, base, a, b, skip, ret_a, ret_b, ret_kind;
};
constexpr kind_colours KINDS[] = {
    {45, 0, 54, 0, 160, 0x06098070u, 0, 0x0609807Cu},
    {30, 16, 26, 0, 32, 0x0609808Cu, 0, 0x06098096u},
    {35, 32, 15, 16, 96, 0x060980A6u, 0x060980B4u, 0x060980C0u},
    {44, 64, 51, 0, 128, 0x060980D2u, 0, 0x060980DCu},
    {20, 80, 19, 20, 128, 0x060980ECu, 0x060980FAu, 0x06098106u},
};

}  // namespace

// 06098000: R4 = where the kinds' resources go (pushed below the saves), R5 = the colour base, kept in
// R14 (then the kind's own base). R13 holds the resource loader, then the resource directory; R12 the
// colour loader, R11 0x400, R10 the colour-number setter, R9 128 from the fourth kind on. Ends in GAME.BIN's
// system-task creator (through R3), which returns to the caller.
SH2_ENTRY void st211_06098000(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = c->r[5];
    push_saves(c, st211::SAVES_06098000, 1);
    push(c, c->r[4]);
    GCALL_ARGS(c, game::F_060609EE, 0x06098020u, st211::SPRITE_NAME, st211::SPRITE_DATA, st211::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Cu, st211::BG_NAME, st211::SCREEN_NAME, st211::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609803Au, st211::SCREEN, 384u, 300u, 40u);
    c->r[13] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[13], 0x06098042u, rd32(c->r[15]), 45u);
    for (const auto &l : LOADS) GCALL_ARGS(c, c->r[13], l[1], c->r[0], l[0]);

    c->r[11] = 0x400;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;
    c->r[10] = game::F_060620D0;
    const uint32_t b = c->r[14];
    for (unsigned n = 0; n < std::size(KINDS); ++n) {
        const kind_colours &k = KINDS[n];
        if (k.base == 64) c->r[9] = 128;
        c->r[14] = b + k.base;
        GCALL_ARGS(c, c->r[12], k.ret_a, rd32(c->r[13] + 16 * k.a + 12) + k.skip, c->r[14] + c->r[11], 15u);
        if (k.b != 0)
            GCALL_ARGS(c, c->r[12], k.ret_b, rd32(c->r[13] + 16 * k.b + 12) + k.skip, c->r[14] + 0x410u, 15u);
        GCALL_ARGS(c, c->r[10], k.ret_kind, k.kind, c->r[14], k.b != 0 ? c->r[14] + 16u : 0u, 0u);
    }
    GCALL_ARGS(c, k0::F_06008714, 0x0609810Eu, 8u, 15u);
    wr32(game::STAGE_FRAME_HOOK, st211::F_060994B4);
    wr32(game::STAGE_SUBTASK_TABLE, st211::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st211::F_060981B8);
    c->r[15] += 4;
    pop_saves(c, st211::SAVES_06098000);
    c->r[4] = st211::EMPTY_STEP;
    c->r[5] = st211::PLACEMENT;
    c->r[6] = st211::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
