// The stage entry: the sprite characters, the background and its screen, the party's graphics (only the
// characters no companion slot holds), two resources back to back with their colours and kind
// parameters, the music, the three hook words, then GAME.BIN's system tasks.
#include <initializer_list>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_unit.h"

namespace {
// The colours of resource-directory entry n: its fourth address.
uint32_t colours(uint32_t n) {
    return rd32(game::RES_DIR + 16 * n + 12);
}
}  // namespace

// 06098000: R4 = where the party's graphics and the resources go (kept on the stack), R5 = the colour
// base (kept in R14, moved on for the second kind). The party mask starts with all five characters
// (a nibble each) and loses the nibble of each companion slot's character. Ends in GAME.BIN's
// system-task creator, which returns to the caller.
SH2_ENTRY void st282_06098000(sh2_ctx *c) {
    push_saves(c, st282::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Au, st282::SPRITE_NAME, st282::SPRITE_DATA, st282::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098026u, st282::BG_NAME, st282::SCREEN_NAME, st282::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098036u, game::SCREEN_DATA, 0x180u, 0xC8u, 8u);
    wr16(game::CAMERA_418, 300);

    c->r[5] = 0xFFFFFFFFu;
    for (uint32_t slot : {k0::STORY_PARTY + 1, k0::STORY_PARTY + 2}) {
        c->r[2] = rds8(slot);
        if ((int32_t)c->r[2] < 0) continue;
        c->r[0] = 15;
        c->r[1] = (c->r[2] & 0xFFu) << 2;
        GCALL(c, k0::F_0601B944, slot == k0::STORY_PARTY + 1 ? 0x0609804Cu : 0x06098060u);
        c->r[5] &= ~shar(c->r[0], 4);
    }
    c->r[5] &= 0x00088888u;
    GCALL_ARGS(c, game::F_06062D58, 0x06098070u, rd32(c->r[15]), c->r[5]);

    GCALL_ARGS(c, game::F_06060DFE, 0x06098078u, c->r[0], 10u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098080u, c->r[0], 55u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609808Eu, colours(28) + 32u, c->r[14] + 1024, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609809Cu, colours(29) + 32u, c->r[14] + 1040, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980AAu, 10u, c->r[14], c->r[14] + 16, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, game::F_06063B00, 0x060980B8u, colours(82), c->r[14] + 1024, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980C4u, 55u, c->r[14], 0u, 0u);
    GCALL_ARGS(c, k0::F_06008714, 0x060980CEu, 13u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st282::F_06099490);
    wr32(game::STAGE_SUBTASK_TABLE, st282::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st282::F_06098194);
    c->r[15] += 4;
    pop_saves(c, st282::SAVES_06098000);
    c->r[4] = st282::EMPTY;
    c->r[5] = st282::PLACEMENT;
    c->r[6] = st282::MESSAGES;
    c->r[3] = game::F_06061778;
    GJUMP(c, c->r[3]);
}
