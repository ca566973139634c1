// The stage entry: the sprite characters, the background and its screen, nine resources back to back,
// the colours and colour numbers of the stage's actor kinds, the music, the hooks, then GAME.BIN's
// system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st141/st141.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the resources go, R5 = the colour base B. R4 is kept in a stack word below the
// saves; R14 holds B through the colour steps, R13 the resource loader and then the directory's fourth
// words, R12 the colour loader, R10 the colour-number setter. The calls' return points lie inside the
// routine in its order of calls. Ends in GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st141_06098000(sh2_ctx *c) {
    push_saves(c, st141::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098018u, st141::SPRITE_NAME, st141::SPRITE_DATA, st141::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x06098024u, st141::BG_NAME, st141::MAP_NAME, st141::BG_VRAM);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098032u, st141::SCREEN_FILE, 0x160u, 0x1C2u, 0x10u);

    // The nine resources, each loaded where the last one ended.
    c->r[13] = game::F_06060DFE;
    GCALL_ARGS(c, c->r[13], 0x0609803Au, rd32(c->r[15]), 19u);
    GCALL_ARGS(c, c->r[13], 0x06098042u, c->r[0], 15u);
    GCALL_ARGS(c, c->r[13], 0x0609804Au, c->r[0], 49u);
    GCALL_ARGS(c, c->r[13], 0x06098052u, c->r[0], 46u);
    GCALL_ARGS(c, c->r[13], 0x0609805Au, c->r[0], 39u);
    GCALL_ARGS(c, c->r[13], 0x06098062u, c->r[0], 40u);
    GCALL_ARGS(c, c->r[13], 0x0609806Au, c->r[0], 41u);
    GCALL_ARGS(c, c->r[13], 0x06098072u, c->r[0], 42u);
    GCALL_ARGS(c, c->r[13], 0x0609807Au, c->r[0], 43u);

    // The colours from the fourth word of the kinds' directory entries, and the kinds' colour numbers:
    // kinds 15 and 16 share the two 32-colour blocks, 16 taking their first halves and 15 their second.
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR + 12;
    c->r[10] = game::F_060620D0;
    GCALL_ARGS(c, c->r[12], 0x06098088u, rd32(c->r[13] + 16 * 38), c->r[14] + 0x400u, 15u);
    GCALL_ARGS(c, c->r[12], 0x06098094u, rd32(c->r[13] + 16 * 39), c->r[14] + 0x410u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980A0u, 19u, c->r[14], c->r[14] + 0x10u, 0u);
    GCALL_ARGS(c, c->r[12], 0x060980ACu, rd32(c->r[13] + 16 * 17) + 0x40u, c->r[14] + 0x420u, 31u);
    GCALL_ARGS(c, c->r[12], 0x060980B8u, rd32(c->r[13] + 16 * 18) + 0x40u, c->r[14] + 0x440u, 31u);
    GCALL_ARGS(c, c->r[10], 0x060980C4u, 15u, c->r[14] + 0x30u, c->r[14] + 0x50u, 0u);
    GCALL_ARGS(c, c->r[10], 0x060980D0u, 16u, c->r[14] + 0x20u, c->r[14] + 0x40u, 0u);
    GCALL_ARGS(c, c->r[12], 0x060980DCu, rd32(c->r[13] + 16 * 65) + 0x40u, c->r[14] + 0x460u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980E8u, rd32(c->r[13] + 16 * 66) + 0x40u, c->r[14] + 0x470u, 15u);
    GCALL_ARGS(c, c->r[10], 0x060980F4u, 49u, c->r[14] + 0x60u, c->r[14] + 0x70u, 0u);
    GCALL_ARGS(c, c->r[12], 0x06098100u, rd32(c->r[13] + 16 * 58) + 0xA0u, c->r[14] + 0x480u, 15u);
    GCALL_ARGS(c, c->r[12], 0x0609810Cu, rd32(c->r[13] + 16 * 59) + 0xA0u, c->r[14] + 0x490u, 15u);
    GCALL_ARGS(c, c->r[10], 0x06098118u, 46u, c->r[14] + 0x80u, c->r[14] + 0x90u, 0u);
    GCALL_ARGS(c, c->r[12], 0x06098124u, rd32(c->r[13] + 16 * 46), c->r[14] + 0x4A0u, 47u);
    GCALL_ARGS(c, c->r[10], 0x06098130u, 39u, c->r[14] + 0xA0u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x06098138u, 40u, c->r[14] + 0xA0u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x06098140u, 41u, c->r[14] + 0xA0u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x06098148u, 42u, c->r[14] + 0xA0u, 0u, 0u);
    GCALL_ARGS(c, c->r[10], 0x06098150u, 43u, c->r[14] + 0xA0u, 0u, 0u);
    GCALL_ARGS(c, k0::F_060087F4, 0x0609815Cu, st141::MUSIC_TRACK, st141::MUSIC_MODE, st141::MUSIC_SECTORS);

    // The hooks, after the music and before the system tasks.
    wr16(game::DIM_LEVEL, 0xFFA0u);
    wr32(game::STAGE_FRAME_HOOK, st141::F_06099534);
    wr32(game::STAGE_SUBTASK_TABLE, st141::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st141::F_06098238);
    c->r[15] += 4;
    pop_saves(c, st141::SAVES_06098000);
    c->r[4] = st141::EMPTY_STEP;
    c->r[5] = st141::TASK_DATA;
    c->r[6] = st141::MESSAGES;
    GJUMP(c, game::F_06061778);
}
