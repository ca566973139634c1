// The stage entry: the sprite characters, the background and its screen, the resources of six actor
// kinds back to back, their colours and colour numbers, the music, the hooks, then GAME.BIN's system
// tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

namespace {

// A kind's colours and colour numbers: its kind, the directory entries of its one or two 16-colour
// palettes, and whether its second colour number is set (the kinds with one palette get 0 there).
struct kind_colours {
    uint32_t kind, first, second;  // second = 0: one palette
    uint32_t step;                 // how far R14 moves on past this kind
};
constexpr kind_colours KINDS[] = {
    {10, 28, 29, 0x20}, {12, 79, 0, 0x10},  {44, 51, 0, 0x10},
    {9, 55, 56, 0x20},  {11, 80, 81, 0x20}, {52, 70, 71, 0},
};
constexpr uint32_t RESOURCES[] = {12, 44, 9, 11, 52};  // loaded after the first kind, back to back

}  // namespace

// 06098000: R4 = where the resources go (pushed: the frame's last word), R5 = the colour base B (R14,
// stepped on per kind). R9 = 0x410 and R10 = 0x400 the palettes' offsets, R11 the colour-number setter,
// R12 the colour loader, R13 the directory. Ends in GAME.BIN's system-task creator with the caller's
// registers, which returns to the caller.
SH2_ENTRY void st222_06098000(sh2_ctx *c) {
    push_saves(c, st222::SAVES_06098000);
    c->r[14] = c->r[5];
    push(c, c->r[4]);
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Eu, st222::SPRITE_NAME, st222::SPRITE_DATA, st222::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Au, st222::BG_NAME, st222::MAP_NAME, st222::BG_VRAM);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098038u, st222::SCREEN_FILE, 0x140u, 0x64u, 8u);
    GCALL_ARGS(c, game::F_06060DA8, 0x06098042u, rd32(c->r[15]), 1u, 10u);
    uint32_t ret = 0x06098048u;
    for (uint32_t k : RESOURCES) {
        GCALL_ARGS(c, game::F_06060DFE, ret, c->r[0], k);
        ret += 6;
    }

    // The colours from the fourth word of the kinds' directory entries, and the kinds' colour numbers.
    c->r[10] = 0x400;
    c->r[9] = 0x410;
    c->r[11] = game::F_060620D0;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;
    ret = 0x06098080u;
    for (const kind_colours &k : KINDS) {
        GCALL_ARGS(c, c->r[12], ret, rd32(c->r[13] + 16 * k.first + 12), c->r[14] + c->r[10], 15u);
        ret += 12;
        if (k.second) {
            GCALL_ARGS(c, c->r[12], ret, rd32(c->r[13] + 16 * k.second + 12), c->r[14] + c->r[9], 15u);
            ret += 12;
        }
        GCALL_ARGS(c, c->r[11], ret, k.kind, c->r[14], k.second ? c->r[14] + 0x10u : 0u, 0u);
        ret += 12;
        c->r[14] += k.step;
    }
    GCALL_ARGS(c, k0::F_06008714, 0x0609819Eu, 0x15u, 0x0Fu);

    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st222::F_060994F4);
    wr32(game::STAGE_SUBTASK_TABLE, st222::SUBTASKS);
    c->r[0] = game::STAGE_ACTOR_ROUTINE;
    c->r[1] = st222::F_060981F8;
    wr32(c->r[0], c->r[1]);
    c->r[15] += 4;
    pop_saves(c, st222::SAVES_06098000);
    c->r[2] = game::STAGE_SUBTASK_TABLE;
    c->r[3] = game::F_06061778;
    c->r[4] = st222::PLACEMENT;
    c->r[5] = st222::TASK_DATA;
    c->r[6] = st222::MESSAGES;
    c->r[7] = 0;
    GJUMP(c, c->r[3]);
}
