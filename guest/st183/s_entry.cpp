// The stage entry: the sprite characters, the background, the screen set-up, five kinds' resources back
// to back, the two palettes and colour numbers of each kind, the music, the dimming level and the three
// hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

// A kind's colours: its two palettes from the fourth words of two directory entries, each plus an
// offset into the colour data.
struct kind_colours {
    uint32_t kind, entry1, offset1, entry2, offset2;
};
// Coloured in the order they are loaded, 32 colour entries apart.
constexpr kind_colours KINDS[] = {
    {10, 28, 0, 29, 0}, {14, 62, 0, 63, 0}, {15, 17, 160, 18, 0}, {11, 80, 0, 81, 0}, {52, 70, 0, 71, 0},
};
constexpr uint32_t RET_LOADS = 0x0609803Eu;    // the first load's return point, 8 bytes per load after it
constexpr uint32_t RET_COLOURS = 0x060980AAu;  // the first kind's first call, 0x30 bytes per kind after it
constexpr uint32_t DIM = 0xFFA0u;              // the dimming level this stage starts at

}  // namespace

// 06098000: R4 = where the resources go, R5 = the colour base. R14 holds the base through the colour
// steps, R12 the colour loader, R13 the resource directory, R9 and R11 the two palettes' colour offsets.
// Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st183_06098000(sh2_ctx *c) {
    push_saves(c, st183::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Au, st183::SPRITE_NAME, st183::SPRITE_DATA, st183::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098026u, st183::BG_NAME, st183::MAP_NAME, st183::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098034u, st183::MAP_FILE, 320u, 100u, 8u);
    c->r[13] = game::F_06060DFE;
    uint32_t ret = RET_LOADS;
    for (const kind_colours &k : KINDS) {
        GCALL_ARGS(c, c->r[13], ret, ret == RET_LOADS ? rd32(c->r[15]) : c->r[0], k.kind);
        ret += 8;
    }

    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;
    c->r[9] = 0x400;
    c->r[11] = 0x410;
    ret = RET_COLOURS;
    for (const kind_colours &k : KINDS) {
        GCALL_ARGS(c, c->r[12], ret, rd32(c->r[13] + 16 * k.entry1 + 12) + k.offset1, c->r[14] + c->r[9],
                   15u);
        GCALL_ARGS(c, c->r[12], ret + 0x0C, rd32(c->r[13] + 16 * k.entry2 + 12) + k.offset2,
                   c->r[14] + c->r[11], 15u);
        GCALL_ARGS(c, game::F_060620D0, ret + 0x18, k.kind, c->r[14], c->r[14] + 16, 0u);
        c->r[14] += 32;
        ret += 0x30;
    }
    GCALL_ARGS(c, k0::F_06008714, ret, 12u, 15u);

    wr16(game::DIM_LEVEL, DIM);
    wr32(game::STAGE_FRAME_HOOK, st183::F_060994E4);
    wr32(game::STAGE_SUBTASK_TABLE, st183::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st183::F_060981E8);
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_06098000);
    c->r[4] = st183::EMPTY_STEP;
    c->r[5] = st183::PLACEMENT;
    c->r[6] = st183::MESSAGES;
    GJUMP(c, game::F_06061778);
}
