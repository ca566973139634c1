// The stage entry: the sprite characters, the background and its screen, four kinds' resources back to
// back, eight palettes and the four kinds' colour numbers, the music, the three hooks, then GAME.BIN's
// system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st261/st261.h"
#include "runtime/sh2_unit.h"

// R6 + 1 colours from directory entry n's fourth address + off (R12 = the directory) to colour entry e.
#define PALETTE(c, n, off, e, count, ret)                                                                    \
    do {                                                                                                     \
        (c)->r[6] = (count);                                                                                 \
        (c)->r[5] = (e);                                                                                     \
        (c)->r[4] = rd32((c)->r[12] + 16u * (n) + 12u) + (off);                                              \
        GCALL((c), game::F_06063B00, (ret));                                                                 \
    } while (0)

// 06098000: R4 = where the four resources go (kept on the stack below the saves), R5 = the colour base
// (kept in R14, moved on by 96, 32 and 16 for the later kinds). The return points of its calls are
// chosen inside the routine. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st261_06098000(sh2_ctx *c) {
    uint32_t *r = c->r;
    push_saves(c, st261::SAVES_06098000);
    push(c, r[4]);
    r[14] = r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Cu, st261::SPRITE_NAME, st261::SPRITE_DATA, st261::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Au, st261::BG_NAME, st261::SCREEN_NAME, st261::BG_PART3);
    GCALL_ARGS(c, game::F_06060E5C, 0x06098038u, st261::SCREEN, 0x180u, 0x96u, 0u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098042u, rd32(r[15]), 35u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Au, r[0], 45u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098052u, r[0], 25u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Au, r[0], 30u);

    r[12] = game::RES_DIR;
    r[11] = 0x400;
    PALETTE(c, 15, 32, r[14] + r[11], 15u, 0x0609806Cu);
    PALETTE(c, 15, 96, r[14] + 0x410u, 31u, 0x0609807Au);
    PALETTE(c, 16, 32, r[14] + 0x430u, 15u, 0x06098088u);
    PALETTE(c, 16, 96, r[14] + 0x440u, 31u, 0x06098096u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980A4u, 35u, r[14], r[14] + 48u, 0u);
    r[14] += 96;
    PALETTE(c, 54, 0, r[14] + r[11], 31u, 0x060980B4u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980C2u, 45u, r[14], 0u, 0u);
    r[14] += 32;
    PALETTE(c, 43, 160, r[14] + r[11], 15u, 0x060980D2u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980E0u, 25u, r[14], 0u, 0u);
    r[14] += 16;
    PALETTE(c, 26, 160, r[14] + r[11], 15u, 0x060980F0u);
    PALETTE(c, 26, 96, r[14] + 0x410u, 15u, 0x060980FEu);
    GCALL_ARGS(c, game::F_060620D0, 0x0609810Cu, 30u, r[14], 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x06098116u, 18u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st261::F_060994B0);
    wr32(game::STAGE_SUBTASK_TABLE, st261::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st261::F_060981B4);
    r[15] += 4;
    pop_saves(c, st261::SAVES_06098000);
    r[4] = st261::EMPTY;
    r[5] = st261::PLACEMENT;
    r[6] = st261::MESSAGES;
    GJUMP(c, game::F_06061778);
}

#undef PALETTE
