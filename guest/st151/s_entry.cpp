// The stage entry: the sprite characters, the background, the screen set-up, three kinds' resources back
// to back, the two palettes and colour numbers of each kind (the third kind's halves crosswise), the
// music, the three hooks, then GAME.BIN's system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the kinds' resources go, R5 = the colour base, kept in R14 and raised by 32 per
// kind. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st151_06098000(sh2_ctx *c) {
    uint32_t *r = c->r;
    push(c, r[14]);
    r[14] = r[5];
    r[6] = st151::COLOURS;
    push(c, r[13]);
    push(c, r[12]);
    push(c, r[11]);
    push(c, r[10]);
    push(c, r[9]);
    push(c, c->pr);
    r[15] -= 4;
    r[5] = st151::SPRITE_DATA;
    wr32(r[15], r[4]);
    r[3] = game::F_060609EE;
    r[4] = st151::SPRITE_NAME;
    GCALL(c, r[3], 0x06098020u);
    r[6] = st151::THIRD_IMAGE, r[4] = st151::BG_NAME, r[5] = st151::MAP_NAME, r[2] = game::F_06060A58;
    GCALL(c, r[2], 0x0609802Cu);
    r[7] = 8, r[3] = game::F_06060EA2, r[4] = st151::MAP_FILE, r[5] = 320, r[6] = 100;
    GCALL(c, r[3], 0x06098038u);

    // The three kinds' resources, each loaded where the last ended.
    r[13] = game::F_06060DFE;
    r[4] = rd32(r[15]), r[5] = 15;
    GCALL(c, r[13], 0x06098040u);
    r[4] = r[0], r[5] = 49;
    GCALL(c, r[13], 0x06098046u);
    r[4] = r[0], r[5] = 31;
    GCALL(c, r[13], 0x0609804Cu);

    // Kind 15: directory entries 17 and 18.
    r[9] = 0x400, r[6] = 15, r[0] = 284, r[12] = game::RES_DIR, r[13] = game::F_06063B00;
    r[5] = r[14] + 0x400;
    r[4] = rd32(r[12] + r[0]);
    GCALL(c, r[13], 0x0609805Eu);
    r[6] = 15, r[0] = 300, r[11] = 0x410;
    r[5] = r[14] + 0x410;
    r[4] = rd32(r[12] + r[0]);
    GCALL(c, r[13], 0x0609806Cu);
    r[10] = game::F_060620D0;
    r[7] = 0, r[6] = r[14] + 16, r[5] = r[14], r[4] = 15;
    GCALL(c, r[10], 0x0609807Au);

    // Kind 49: directory entries 65 and 66.
    r[14] += 32;
    r[6] = 15, r[5] = r[14] + r[9];
    r[4] = rd32(r[11] + r[12] + 12);
    GCALL(c, r[13], 0x0609808Au);
    r[6] = 15, r[0] = 1068, r[5] = r[11] + r[14];
    r[4] = rd32(r[12] + r[0]);
    GCALL(c, r[13], 0x06098096u);
    r[7] = 0, r[6] = r[14] + 16, r[5] = r[14], r[4] = 49;
    GCALL(c, r[10], 0x060980A2u);

    // Kind 31: directory entry 27's colours 32-47 first, then its colours 0-15.
    r[14] += 32;
    r[6] = 15, r[5] = r[14] + r[9];
    r[4] = r[12] + 0x1B0;
    wr32(r[15], r[4]);
    r[4] = rd32(r[4] + 12) + 64;
    GCALL(c, r[13], 0x060980B6u);
    r[6] = 15;
    r[4] = rd32(r[15]);
    r[5] = r[11] + r[14];
    r[4] = rd32(r[4] + 12);
    GCALL(c, r[13], 0x060980C2u);
    r[6] = 0, r[7] = 0, r[5] = r[14], r[4] = 31;
    GCALL(c, r[10], 0x060980CCu);

    r[3] = k0::F_06008714, r[4] = 10, r[5] = 15;
    GCALL(c, r[3], 0x060980D4u);

    r[1] = st151::SUBTASKS;
    wr32(game::STAGE_FRAME_HOOK, st151::F_06099470);
    r[0] = game::STAGE_SUBTASK_TABLE;
    wr32(r[0], r[1]);
    r[2] = game::STAGE_ACTOR_ROUTINE;
    r[6] = st151::MESSAGES;
    wr32(r[2], st151::F_06098174);
    r[5] = st151::PLACEMENT;
    r[15] += 4;
    r[3] = game::F_06061778;
    r[4] = st151::EMPTY_STEP;
    pop_saves(c, st151::SAVES_06098000);
    GJUMP(c, r[3]);
}
