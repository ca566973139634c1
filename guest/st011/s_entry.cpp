// The stage entry: loads what the stage draws (sprite characters, background, screen set-up, its own
// resource, the characters that neither player slot holds), starts the music, plugs the stage's three
// routines into GAME.BIN and ends in GAME.BIN's creation of the story-mode system tasks.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = load address of the stage's resource (the later loads follow it), R5 = colour code of
// the stage's own kind. R14 = the colour code, R13 = the next load address, R12 = the mask of the
// characters still to load (a nibble per character 1 to 5), R11 = the resource directory, R10 = the
// colour installer, R9 = the player slot byte under test.
SH2_ENTRY void st011_06098000(sh2_ctx *c) {
    push_saves(c, st011::SAVES_06098000);
    c->r[15] -= 4;
    wr32(c->r[15], c->r[4]);
    c->r[14] = c->r[5];
    c->r[11] = game::RES_DIR;
    c->r[10] = game::F_06063B00;
    GCALL_ARGS(c, game::F_060609EE, 0x06098022u, st011::NAME_SPRITES, st011::STAGE_TABLE,
               st011::SPRITE_COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Eu, st011::NAME_CONTAINER, st011::NAME_SCREEN, 0x25E5B000u);
    GCALL_ARGS(c, game::F_06060EA2, 0x0609803Cu, game::SCREEN_DATA, 0x0160u, 0x0050u, 4u);
    wr16(game::CAMERA_418, 0);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Au, rd32(c->r[15]), 15u);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, c->r[10], 0x06098056u, rd32(c->r[11] + 284), c->r[14] + 0x400, 15u);
    GCALL_ARGS(c, c->r[10], 0x06098062u, rd32(c->r[11] + 300), c->r[14] + 0x410, 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609806Eu, 15u, c->r[14], c->r[14] + 16, 0u);
    // The characters of player slots 1 and 2 need no load: their nibbles are cleared.
    c->r[12] = 0xFFFFFFFFu;
    c->r[9] = k0::STORY_PARTY + 1;
    if ((int32_t)rds8(c->r[9]) >= 0) {
        c->r[0] = 15;
        c->r[1] = rds8(c->r[9]) << 2;
        GCALL(c, k0::F_0601B944, 0x06098084u);
        c->r[12] &= ~shar(c->r[0], 4);
    }
    c->r[9] = k0::STORY_PARTY + 2;
    if ((int32_t)rds8(c->r[9]) >= 0) {
        c->r[0] = 15;
        c->r[1] = rds8(c->r[9]) << 2;
        GCALL(c, k0::F_0601B944, 0x06098098u);
        c->r[12] &= ~shar(c->r[0], 4);
    }
    if (c->r[12] & 0x0Fu) {
        GCALL_ARGS(c, game::F_06060DFE, 0x060980A8u, c->r[13], 1u);
        c->r[13] = c->r[0];
        GCALL_ARGS(c, c->r[10], 0x060980B4u, rd32(c->r[11] + 44), 0x560u, 15u);
        GCALL_ARGS(c, c->r[10], 0x060980C0u, rd32(c->r[11] + 60), 0x570u, 15u);
        GCALL_ARGS(c, game::F_060620D0, 0x060980CCu, 1u, 0x0160u, 0x0170u, 0u);
        c->r[12] &= 0xFFFFFFF0u;
    }
    if (c->r[12] & 0xF0u) {
        GCALL_ARGS(c, game::F_06060DFE, 0x060980DCu, c->r[13], 7u);
        c->r[13] = c->r[0];
        GCALL_ARGS(c, c->r[10], 0x060980E8u, rd32(c->r[11] + 108), 0x580u, 15u);
        GCALL_ARGS(c, c->r[10], 0x060980F4u, rd32(c->r[11] + 140), 0x590u, 15u);
        GCALL_ARGS(c, game::F_060620D0, 0x06098100u, 7u, 0x0180u, 0x0190u, 0u);
        GCALL_ARGS(c, game::F_060620D0, 0x0609810Au, 2u, 0x0180u, 0x0190u, 0u);
        c->r[12] &= 0xFFFFFF0Fu;
    }
    GCALL_ARGS(c, game::F_06062D58, 0x06098116u, c->r[13], c->r[12] & 0x00088888u);
    GCALL_ARGS(c, k0::F_06008714, 0x06098120u, 4u, 15u);
    wr32(game::STAGE_FRAME_HOOK, st011::F_060994F4);
    wr32(game::STAGE_SUBTASK_TABLE, st011::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st011::F_060981F8);
    c->r[4] = st011::UNTRANSLATED;
    c->r[5] = st011::PLACEMENT_VALUE;
    c->r[6] = st011::MESSAGES;
    c->r[15] += 4;
    pop_saves(c, st011::SAVES_06098000);
    GJUMP(c, game::F_06061778);
}
