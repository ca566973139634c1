// The stage entry: the sprite characters, the background and its map, the screen set-up, four actor
// resources back to back, each kind's palettes and colour numbers, the music, the four hooks, then
// GAME.BIN's system tasks.
#include <initializer_list>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_unit.h"

namespace {

// A kind's colours: the directory entries of its palettes (0: none), each given the next 16 colour
// entries from 1024 on, and the kind's two colour numbers from the base.
struct kind_colours {
    uint32_t kind, entry1, entry2, number1, number2;
};
constexpr kind_colours KINDS[] = {
    {10, 28, 29, 0, 16}, {11, 80, 81, 32, 48}, {25, 43, 0, 64, 0}, {19, 38, 39, 80, 96}};
constexpr uint32_t RESOURCES[] = {10, 11, 25, 19};  // loaded in this order, each after the last

}  // namespace

// 06098000: R4 = where the resources go, R5 = the colour base, kept in R14. The return points of its
// calls are chosen inside the routine. Ends in GAME.BIN's system-task creator with the entry's frame
// popped, which returns to the caller.
SH2_ENTRY void st153_06098000(sh2_ctx *c) {
    push_saves(c, st153::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Au, st153::SPRITE_NAME, st153::SPRITE_DATA, st153::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098026u, st153::BG_NAME, st153::MAP_NAME, st153::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098034u, st153::MAP_FILE, 320u, 100u, 8u);
    c->r[0] = rd32(c->r[15]);
    uint32_t ret = 0x0609803Eu;
    for (uint32_t kind : RESOURCES) {
        GCALL_ARGS(c, game::F_06060DFE, ret, c->r[0], kind);
        ret += 8;
    }

    c->r[13] = game::RES_DIR;
    c->r[12] = 0x400;  // the next palette's first colour entry past the base
    for (const kind_colours &k : KINDS) {
        for (uint32_t e : {k.entry1, k.entry2}) {
            if (e == 0) continue;
            GCALL_ARGS(c, game::F_06063B00, ret, rd32(c->r[13] + 16 * e + 12), c->r[14] + c->r[12], 15u);
            c->r[12] += 16;
            ret += 12;
        }
        GCALL_ARGS(c, game::F_060620D0, ret, k.kind, c->r[14] + k.number1,
                   k.number2 != 0 ? c->r[14] + k.number2 : 0u, 0u);
        ret += 12;
    }
    GCALL_ARGS(c, k0::F_06008714, 0x06098160u, 24u, 15u);

    wr16(game::DIM_LEVEL, st153::DIM);
    wr32(game::STAGE_FRAME_HOOK, st153::F_06099498);
    wr32(game::STAGE_SUBTASK_TABLE, st153::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st153::F_0609819C);
    c->r[15] += 4;
    pop_saves(c, st153::SAVES_06098000);
    c->r[4] = st153::EMPTY;
    c->r[5] = st153::PLACEMENT;
    c->r[6] = st153::MESSAGES;
    GJUMP(c, game::F_06061778);
}
