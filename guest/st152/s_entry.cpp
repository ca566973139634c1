// The stage entry: the sprite characters, the background and its map, the screen set-up, four actor
// resources back to back, the two palettes and colour numbers of each of the four kinds, the music, the
// three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_unit.h"

namespace {

// A kind's colours: its two palettes from the fourth words of two directory entries plus an offset.
struct kind_colours {
    uint32_t kind, entry1, entry2, offset;
};
// Coloured in this order, 32 colour entries apart (loaded in another: 15, 46, 23, 49).
constexpr kind_colours KINDS[] = {{15, 17, 18, 64}, {49, 65, 66, 96}, {46, 58, 59, 0}, {23, 32, 33, 32}};
constexpr uint32_t RET_COLOURS[] = {0x060980A2u, 0x060980D2u, 0x06098102u, 0x06098132u};

}  // namespace

// The entry with every address of the overlay's own data `shift` bytes higher (ST182.BIN's data lies 156
// bytes above this stage's; the address past the code handed to the system tasks stays).
void st152_stage_entry(sh2_ctx *c, uint32_t shift) {
    push_saves(c, st152::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Au, st152::SPRITE_NAME + shift, st152::SPRITE_DATA + shift,
               st152::COLOURS + shift);
    GCALL_ARGS(c, game::F_06060A58, 0x06098026u, st152::BG_NAME + shift, st152::MAP_NAME + shift,
               st152::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098034u, st152::MAP_FILE, 320u, 100u, 8u);
    c->r[13] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[13], 0x0609803Eu, rd32(c->r[15]), 15u);
    GCALL_ARGS(c, c->r[13], 0x06098046u, c->r[0], 46u);
    GCALL_ARGS(c, c->r[13], 0x0609804Eu, c->r[0], 23u);
    GCALL_ARGS(c, c->r[13], 0x06098056u, c->r[0], 49u);

    c->r[9] = game::F_060620D0;
    c->r[10] = 0x400;
    c->r[11] = 0x410;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;
    for (int i = 0; i < 4; ++i) {
        const kind_colours &k = KINDS[i];
        const uint32_t ret = RET_COLOURS[i];
        GCALL_ARGS(c, c->r[12], ret, rd32(c->r[13] + 16 * k.entry1 + 12) + k.offset, c->r[14] + c->r[10],
                   15u);
        GCALL_ARGS(c, c->r[12], ret + 0x0C, rd32(c->r[13] + 16 * k.entry2 + 12) + k.offset,
                   c->r[14] + c->r[11], 15u);
        GCALL_ARGS(c, c->r[9], ret + 0x18, k.kind, c->r[14], c->r[14] + 16, 0u);
        c->r[14] += 32;
    }
    GCALL_ARGS(c, k0::F_06008714, 0x0609815Cu, 16u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st152::F_060994A8);
    c->r[0] = game::STAGE_SUBTASK_TABLE;
    wr32(c->r[0], st152::SUBTASKS + shift);
    c->r[2] = game::STAGE_ACTOR_ROUTINE;
    wr32(c->r[2], st152::F_060981AC);
    c->r[15] += 4;
    pop_saves(c, st152::SAVES_06098000);
    c->r[4] = st152::AREA_LIST;
    c->r[5] = st152::PLACEMENT + shift;
    c->r[6] = st152::MESSAGES + shift;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}

// 06098000: R4 = where the resources go, R5 = the colour base. R14 holds the base through the colour
// steps, R9 the colour-number setter, R12 the colour loader, R13 the resource directory, R10 and R11 the
// two palettes' colour offsets. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st152_06098000(sh2_ctx *c) {
    st152_stage_entry(c, 0);
}
