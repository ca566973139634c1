// The stage entry: the stage's files, the screen, the resources of its four actor kinds and their
// palettes and colour bases, the music, the three hooks, then GAME.BIN's system tasks; and the frame
// hook that ends the scene once the last phase has begun and slots 8 to 31 are empty.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

// 06098000: R4 = where the kinds' resources are loaded, R5 = the colour base. R14 holds the colour
// base, R13 the resource directory, R12 the colour loader, R11 and R10 the colour entries 1040 and
// 1024, R9 the colour-base setter; the load address waits on the stack. Ends in GAME.BIN's system-task
// creator, which returns to the caller.
SH2_ENTRY void st042_06098000(sh2_ctx *c) {
    push_saves(c, st042::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x06098020u, st042::SPRITE_NAME, st042::SPRITE_DATA, st042::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Cu, st042::BG_NAME, st042::SCREEN_NAME, st042::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098038u, st042::SCREEN, 0x0180u, 0x00C8u, 16u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098040u, rd32(c->r[15]), 15u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098046u, c->r[0], 23u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609804Cu, c->r[0], 44u);
    c->r[9] = game::F_060620D0;
    c->r[10] = 1024;
    c->r[11] = 1040;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;

    // Kinds 15 and 16: directory entries 17 and 18, each the first and the fourth palette.
    GCALL_ARGS(c, c->r[12], 0x0609805Eu, rd32(c->r[13] + 16 * 17 + 12), c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x0609806Cu, rd32(c->r[13] + 16 * 17 + 12) + 96u, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[12], 0x0609807Au, rd32(c->r[13] + 16 * 18 + 12), c->r[14] + 0x420u, 15u);
    GCALL_ARGS(c, c->r[12], 0x06098088u, rd32(c->r[13] + 16 * 18 + 12) + 96u, c->r[14] + 0x430u, 15u);
    GCALL_ARGS(c, c->r[9], 0x06098094u, 15u, c->r[14], c->r[14] + 32u, 0u);
    GCALL_ARGS(c, c->r[9], 0x060980A0u, 16u, c->r[14] + 16u, c->r[14] + 48u, 0u);
    // Kind 23: entries 32 and 33.
    GCALL_ARGS(c, c->r[12], 0x060980AEu, rd32(c->r[13] + 16 * 32 + 12), c->r[14] + 0x440u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980BCu, rd32(c->r[13] + 16 * 33 + 12), c->r[14] + 0x450u, 15u);
    GCALL_ARGS(c, c->r[9], 0x060980C8u, 23u, c->r[14] + 0x40u, c->r[14] + 0x50u, 0u);
    // Kind 44: entry 51, its first and sixth palette; the kind takes only the first.
    GCALL_ARGS(c, c->r[12], 0x060980D6u, rd32(c->r[13] + 16 * 51 + 12), c->r[14] + 0x460u, 15u);
    GCALL_ARGS(c, c->r[12], 0x060980E4u, rd32(c->r[13] + 16 * 51 + 12) + 160u, c->r[14] + 0x470u, 15u);
    GCALL_ARGS(c, c->r[9], 0x060980F0u, 44u, c->r[14] + 0x60u, 0u, 0u);

    GCALL_ARGS(c, k0::F_06008714, 0x060980F8u, 23u, 15u);
    wr32(game::STAGE_FRAME_HOOK, st042::F_060994AC);
    wr32(game::STAGE_SUBTASK_TABLE, st042::SUBTASKS);
    wr32(game::STAGE_ACTOR_ROUTINE, st042::F_060981B0);
    c->r[4] = st042::TAIL_ROUTINE;
    c->r[5] = st042::PLACEMENT;
    c->r[6] = st042::MESSAGES;
    c->r[15] += 4;
    pop_saves(c, st042::SAVES_06098000);
    GJUMP(c, game::F_06061778);
}

namespace {

constexpr uint32_t FIRED = 10;  // u8 of the system task's record: the scene end has been requested

// The frame hook from its phase test: R3 = the phase byte, R1 = 4; PR and the record pushed.
void scene_end_test(sh2_ctx *c) {
    if ((int32_t)sx8(c->r[3]) >= (int32_t)c->r[1]) {
        c->r[4] = 8;
        c->r[5] = 31;
        GCALL(c, game::F_0606352A, 0x060994D0u);
        if (c->r[0] == 0) {
            if (rds8(k0::DIFFICULTY) != 0) {
                wr8(k0::AVAILABLE + 23, 1);
                wr8(k0::AVAILABLE + 44, 1);
            }
            wr8(k0::STORY_END, 0xFFu);
            c->r[2] = rd32(c->r[15]);
            wr8(c->r[2] + FIRED, rd8(c->r[2] + FIRED) + 1);
        }
    }
    pop_saves(c, st042::SAVES_060994AC);
    RTS(c);
}

}  // namespace

// 060994AC: the frame hook, R4 = GAME.BIN's system task record: once the phase is 4 or more and no
// actor is left in slots 8 to 31, the scene end request (and, above the lowest difficulty, two
// entries of the kernel's character table), once per stage.
SH2_ENTRY void st042_060994AC(sh2_ctx *c) {
    push_saves(c, st042::SAVES_060994AC);
    if (rd8(c->r[4] + FIRED) != 0) {
        pop_saves(c, st042::SAVES_060994AC);
        RTS(c);
        return;
    }
    c->r[1] = 4;
    c->r[2] = k0::STORY_WAVES;
    c->r[3] = rds8(c->r[2]);
    scene_end_test(c);
}
// 060994C4: the phase test (R3 = the phase, R1 = 4), the frame pushed.
SH2_ENTRY void st042_060994C4(sh2_ctx *c) {
    scene_end_test(c);
}
