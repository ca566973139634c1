// The stage entry of the second area: its files, the characters no player has chosen, the area's two
// resources and their colours, the music, the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_unit.h"

namespace {

// The palette address of resource directory entry n.
uint32_t palette_of(uint32_t n) {
    return rd32(game::RES_DIR + 16 * n + 12);
}

constexpr uint32_t PLAYER1 = k0::STORY_PARTY + 1, PLAYER2 = k0::STORY_PARTY + 2;

}  // namespace

// 06098000: R4 = the first free address for the area's resources (the base), R5 = the colour offset
// of the area's own colours. R14 = the base, R13 = the colour offset, R12 = the character mask. Ends in
// GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st012_06098000(sh2_ctx *c) {
    push_saves(c, st012::SAVES_06098000);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Cu, st012::SPRITE_NAME, st012::SPRITE_DATA, st012::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Au, st012::BG_NAME, st012::SCREEN_NAME, 0x25E5B000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609803Au, st012::SCREEN, 0x160u, 0x1C2u, 16u);
    wr16(game::CAMERA_418, 0);
    c->r[12] = 0xFFFFFFFFu;
    // Player 1's character, then player 2's: a taken character needs no load.
    c->r[11] = PLAYER1;
player:
    c->r[2] = rds8(c->r[11]);
    if ((int32_t)c->r[2] < 0) {
        c->r[14] -= 0x20000u;
    } else {
        c->r[0] = 15;
        c->r[1] = c->r[2] << 2;
        GCALL(c, k0::F_0601B944, c->r[11] == PLAYER1 ? 0x0609806Au : 0x06098088u);
        c->r[12] &= ~shar(c->r[0], 4);
    }
    if (c->r[11] == PLAYER1) {
        c->r[11] = PLAYER2;
        goto player;
    }
    if ((c->r[12] & 0xFu) != 0) {
        GCALL_ARGS(c, game::F_06060DFE, 0x060980A2u, c->r[14], 1u);
        c->r[14] = c->r[0];
        GCALL_ARGS(c, game::F_06063B00, 0x060980B2u, palette_of(2), 0x560u, 15u);
        GCALL_ARGS(c, game::F_06063B00, 0x060980C2u, palette_of(3), 0x570u, 15u);
        GCALL_ARGS(c, game::F_060620D0, 0x060980D2u, 1u, 0x160u, 0x170u, 0u);
        c->r[12] &= ~0xFu;
    }
    GCALL_ARGS(c, game::F_06062D58, 0x060980E6u, c->r[14], c->r[12] & 0x88888u);
    GCALL_ARGS(c, game::F_06060DFE, 0x060980F0u, c->r[0], 0x31u);
    GCALL_ARGS(c, game::F_06060DFE, 0x060980FAu, c->r[0], 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609810Au, palette_of(65), c->r[13] + 0x400u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609811Au, palette_of(66), c->r[13] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609812Au, 0x31u, c->r[13], c->r[13] + 16u, 0u);
    c->r[13] += 32;
    GCALL_ARGS(c, game::F_06063B00, 0x0609813Cu, palette_of(17), c->r[13] + 0x400u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609814Cu, palette_of(18), c->r[13] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609815Cu, 15u, c->r[13], c->r[13] + 16u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x06098168u, 3u, 15u);
    wr32(game::STAGE_FRAME_HOOK, st012::F_060994E8);
    wr32(game::STAGE_SUBTASK_TABLE, st012::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st012::F_060981EC);
    pop_saves(c, st012::SAVES_06098000);
    c->r[4] = st012::CAMERA_SCRIPT;
    c->r[5] = st012::WAVE_DATA;
    c->r[6] = st012::MESSAGES;
    GJUMP(c, game::F_06061778);
}
