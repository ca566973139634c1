// The stage entry: the sprite characters, the background and its screen, the chained resource loads (the
// character set chosen by story flag 3.1), the colours and kind parameters of the stage's kinds, the
// music, the display parameter and the three hooks, then GAME.BIN's system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The fourth address of resource directory entry n (the palette source of the kind loaded there).
uint32_t dir_colours(uint32_t n) {
    return rd32(game::RES_DIR + 16 * n + 12);
}

}  // namespace

// 06098000: R5 = the colour base (kept in R11; R4 unused); R14 carries the end of the last load and R13
// the flag tests that pick the character set. Ends in GAME.BIN's system-task creator, which returns to
// the caller.
// 0609820C: the music and what follows, under the seven words 06098000 pushed.
SH2_INNER(st292_entry, 0x06098000u, 0x0609820Cu)
void st292_entry(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609820Cu) goto music;
    push_saves(c, st292::SAVES_06098000);
    c->r[11] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Cu, st292::SPRITE_NAME, st292::SPRITE_DATA, st292::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098028u, st292::BG_NAME, st292::SCREEN_NAME, st292::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098036u, st292::SCREEN, 384u, 200u, 8u);

    // The resources back to back from 00200000: 1, then 7 or 2 by flag 3.1, then 3, 6, 4, 5, 10, 55.
    GCALL_ARGS(c, game::F_06060DFE, 0x0609803Eu, st292::RESOURCES, 1u);
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_06062428, 0x06098046u, st292::FLAG_SET_B);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098056u, c->r[14], c->r[0] != 0 ? 7u : 2u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Cu, c->r[0], 3u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098062u, c->r[0], 6u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098068u, c->r[0], 4u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609806Eu, c->r[0], 5u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098074u, c->r[0], 10u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609807Au, c->r[0], 55u);

    // Kinds 10 and 55 on the colour base, then the fixed colour entries of kinds 1 to 7.
    GCALL_ARGS(c, game::F_06063B00, 0x0609808Au, dir_colours(28), c->r[11] + 0x400u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x06098096u, dir_colours(29), c->r[11] + 0x410u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980A4u, 10u, c->r[11], c->r[11] + 16u, 0u);
    GCALL_ARGS(c, game::F_06063B00, 0x060980B2u, dir_colours(82), c->r[11] + 0x420u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980BCu, 55u, c->r[11] + 32u, 0u, 0u);
    GCALL_ARGS(c, game::F_06063B00, 0x060980C4u, dir_colours(2), 0x560u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x060980CCu, dir_colours(3), 0x570u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060980D8u, 1u, 0x160u, 0x170u, 0u);
    GCALL_ARGS(c, game::F_06063B00, 0x060980E2u, dir_colours(6), 0x580u, 15u);
    GCALL_ARGS(c, game::F_06062428, 0x060980E8u, st292::FLAG_SET_B);
    if (c->r[0] != 0) {
        // Character set B: kind 7's colours from entry 8, its second 16 colours with flag 3.2.
        GCALL_ARGS(c, game::F_06062428, 0x060980F2u, st292::FLAG_SET_B2);
        c->r[13] = c->r[0];
        GCALL_ARGS(c, game::F_06063B00, 0x06098108u, dir_colours(8) + (c->r[13] != 0 ? 32u : 0u), 0x590u,
                   15u);
        GCALL_ARGS(c, game::F_060620D0, 0x06098112u, 7u, 384u, 400u, 0u);
    } else {
        GCALL_ARGS(c, game::F_06063B00, 0x06098186u, dir_colours(7), 0x590u, 15u);
    }
    GCALL_ARGS(c, game::F_060620D0, 0x06098190u, 2u, 384u, 400u, 0u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609819Au, dir_colours(4), 0x5A0u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x060981A4u, dir_colours(5), 0x5B0u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060981B0u, 3u, 0x1A0u, 0x1B0u, 0u);
    GCALL_ARGS(c, game::F_06063B00, 0x060981BAu, dir_colours(34), 0x5C0u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060981C4u, 6u, 0x1C0u, 0u, 0u);
    GCALL_ARGS(c, game::F_06063B00, 0x060981CEu, dir_colours(9), 0x5D0u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x060981D8u, dir_colours(10), 0x5E0u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x060981E4u, 4u, 0x1D0u, 0x1E0u, 0u);
    GCALL_ARGS(c, game::F_06063B00, 0x060981EEu, dir_colours(11), 0x5F0u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x060981F8u, dir_colours(12), 0x600u, 15u);
    GCALL_ARGS(c, game::F_06063B00, 0x06098202u, dir_colours(13), 0x610u, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609820Eu, 5u, 0x1F0u, 0x200u, 0x210u);

music:
    GCALL_ARGS(c, k0::F_06008714, 0x06098216u, 14u, 15u);
    wr16(game::DIM_LEVEL, 0xA0FFu);
    wr32(game::STAGE_FRAME_HOOK, st292::F_0609959C);
    wr32(game::STAGE_SUBTASK_TABLE, st292::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st292::F_060982A0);
    c->r[4] = st292::F_0609C514;
    c->r[5] = st292::PLACEMENT;
    c->r[6] = st292::MESSAGES;
    pop_saves(c, st292::SAVES_06098000);
    GJUMP(c, game::F_06061778);
}
