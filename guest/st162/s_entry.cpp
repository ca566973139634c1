// The stage entry: the sprite characters, the background and its screens, two kinds' resources back to
// back, their palettes and colour numbers, the music, the hooks, then GAME.BIN's system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base C (the kinds' palettes go to 0x400 + C on,
// 32 entries a kind). R4 is kept in a stack word below the saves; R14 holds C and then C + 32, R12 the
// resource directory, R13 the palette loader. The return points of the calls are chosen inside the
// routine, in address order. Ends in GAME.BIN's system-task creator (through R3), which returns to the
// caller.
SH2_ENTRY void st162_06098000(sh2_ctx *c) {
    push_saves(c, st162::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098014u, st162::CHARS_NAME, st162::CHARS_WORD, st162::CHARS_COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098020u, st162::BG_NAME, st162::SCREEN_NAME, st162::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609802Eu, st162::SCREEN, 0x160u, 0x12Cu, 0x30u);

    // The two kinds' resources, the second loaded where the first ended.
    GCALL_ARGS(c, game::F_06060DFE, 0x06098038u, rd32(c->r[15]), 10u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098040u, c->r[0], 8u);

    // Two sets of 16 colours and the colour numbers of kinds 10 and 8.
    c->r[12] = game::RES_DIR;
    c->r[13] = game::F_06063B00;
    GCALL_ARGS(c, c->r[13], 0x0609804Eu, rd32(c->r[12] + 16 * 28 + 12), c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, c->r[13], 0x0609805Au, rd32(c->r[12] + 16 * 29 + 12), c->r[14] + 0x410, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098066u, 10u, c->r[14], c->r[14] + 0x10, 0u);
    c->r[14] += 0x20;
    GCALL_ARGS(c, c->r[13], 0x06098074u, rd32(c->r[12] + 16 * 44 + 12), c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, c->r[13], 0x06098080u, rd32(c->r[12] + 16 * 45 + 12), c->r[14] + 0x410, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609808Cu, 8u, c->r[14], c->r[14] + 0x10, 0u);

    // CD-DA track 4, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x06098096u, 4u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st162::F_06099434);
    wr32(game::STAGE_SUBTASK_TABLE, st162::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st162::F_06098138);
    c->r[15] += 4;
    pop_saves(c, st162::SAVES_06098000);
    c->r[3] = game::F_06061778;
    c->r[4] = st162::EMPTY_STEP;  // the event list the first system task keeps at its +20
    c->r[5] = st162::CAMERA_LIST;
    c->r[6] = st162::MESSAGES;
    GJUMP(c, c->r[3]);
}
