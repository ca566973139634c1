// The stage entry: the sprite characters, the background and its screens, four kinds' resources back to
// back, their palettes and colour numbers, the music, the hooks, then GAME.BIN's system tasks.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st161/st161.h"
#include "runtime/sh2_unit.h"

namespace {

// The fourth word of resource-directory entry e: the address of that entry's colours.
uint32_t colours_of(uint32_t e) {
    return rd32(game::RES_DIR + 16 * e + 12);
}

}  // namespace

// 06098000: R4 = where the resources go, R5 = the colour base C (the kinds' palettes go to 0x400 + C on).
// R4 is kept in a stack word below the saves; R14 holds C, raised for each kind past the first. The
// return points of the calls are chosen inside the routine, in address order. Ends in GAME.BIN's
// system-task creator, which returns to the caller.
SH2_ENTRY void st161_06098000(sh2_ctx *c) {
    push_saves(c, st161::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098014u, st161::CHARS_NAME, st161::CHARS_WORD, st161::CHARS_COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098020u, st161::BG_NAME, st161::SCREEN_NAME, st161::THIRD_IMAGE);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609802Eu, st161::SCREEN, 0x160u, 0x12Cu, 0x30u);

    // The four kinds' resources, each loaded where the last one ended.
    GCALL_ARGS(c, game::F_06060DFE, 0x06098038u, rd32(c->r[15]), 15u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098040u, c->r[0], 35u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098048u, c->r[0], 45u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098050u, c->r[0], 30u);

    // Kind 15: two sets of 16 colours.
    GCALL_ARGS(c, game::F_06063B00, 0x0609805Cu, colours_of(17), c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x06098068u, colours_of(18), c->r[14] + 0x410, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x06098074u, 15u, c->r[14], c->r[14] + 0x10, 0u);
    // Kind 35: two sets of 32 colours, from 0x60 into each entry's colours.
    c->r[14] += 0x20;
    GCALL_ARGS(c, game::F_06063B00, 0x06098082u, colours_of(15) + 0x60, c->r[14] + 0x400, 31u);
    GCALL_ARGS(c, game::F_06063B00, 0x06098090u, colours_of(16) + 0x60, c->r[14] + 0x420, 31u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609809Cu, 35u, c->r[14], c->r[14] + 0x20, 0u);
    // Kind 45: two sets of 16 colours from one entry's colours, no second colour number.
    c->r[14] += 0x40;
    GCALL_ARGS(c, game::F_06063B00, 0x060980AAu, colours_of(54) + 0x80, c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x060980B8u, colours_of(54) + 0x20, c->r[14] + 0x410, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980C4u, 45u, c->r[14], 0u, 0u);
    // Kind 30: one set of 16 colours.
    c->r[14] += 0x20;
    GCALL_ARGS(c, game::F_06063B00, 0x060980D0u, colours_of(26), c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980DCu, 30u, c->r[14], 0u, 0u);

    // CD-DA track 10, repeated.
    GCALL_ARGS(c, k0::F_06008714, 0x060980E6u, 10u, 15u);

    wr32(game::STAGE_FRAME_HOOK, st161::F_06099494);
    wr32(game::STAGE_SUBTASK_TABLE, st161::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st161::F_06098198);
    c->r[15] += 4;
    pop_saves(c, st161::SAVES_06098000);
    c->r[4] = st161::EMPTY_STEP;  // the event list the first system task keeps at its +20
    c->r[5] = st161::CAMERA_LIST;
    c->r[6] = st161::MESSAGES;
    GJUMP(c, game::F_06061778);
}
