// The stage entry: the sprite characters, the background and its screen, the resources of the stage's
// eight kinds back to back, their palettes and colour bases, the music, the three hooks, then GAME.BIN's
// system tasks.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

// The actor routine's common exit is VS.BIN's, held in guest/common.
SH2_SAME(0x0609952A, vs_0606A50A)

namespace {

// The fourth address of the resource directory's entry holding the word at +n.
uint32_t res(uint32_t n) {
    return rd32(game::RES_DIR + n);
}
// A value read back sign-extended from a halfword.
uint32_t rds16_of(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}

}  // namespace

// 06098000: R4 = where the kinds' resources are loaded, R5 = the colour base. R14 holds the running
// colour base through the palette steps; the load address waits on the stack. Ends through 0609820C in
// GAME.BIN's system-task creator, which returns to the caller.
SH2_ENTRY void st032_06098000(sh2_ctx *c) {
    push_saves(c, st032::SAVES_06098000);
    push(c, c->r[4]);
    c->r[14] = c->r[5];
    GCALL_ARGS(c, game::F_060609EE, 0x0609801Eu, st032::SPRITE_NAME, st032::SPRITE_DATA, st032::COLOURS);
    GCALL_ARGS(c, game::F_06060A58, 0x0609802Au, st032::BG_NAME, st032::SCREEN_NAME, st032::BG_PART3);
    GCALL_ARGS(c, game::F_06060EA2, 0x06098036u, st032::SCREEN, 336u, 350u, 48u);
    wr16(game::CAMERA + 418, 300);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098046u, rd32(c->r[15]), 32u);
    GCALL_ARGS(c, game::F_06060DA8, 0x0609804Eu, c->r[0], 1u, 10u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098054u, c->r[0], 13u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609805Au, c->r[0], 15u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098060u, c->r[0], 49u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098066u, c->r[0], 34u);
    GCALL_ARGS(c, game::F_06060DFE, 0x0609806Cu, c->r[0], 33u);
    GCALL_ARGS(c, game::F_06060DFE, 0x06098072u, c->r[0], 36u);
    c->r[9] = game::F_060620D0;
    c->r[10] = 1024;
    c->r[11] = 1040;
    c->r[12] = game::F_06063B00;
    c->r[13] = game::RES_DIR;

    // Kind 32 in the base position.
    GCALL_ARGS(c, c->r[12], 0x06098084u, res(1244), c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098090u, res(1260), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x0609809Cu, 32u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    // Kinds 10 and 13.
    GCALL_ARGS(c, c->r[12], 0x060980AAu, res(460), c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x060980B6u, res(476), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x060980C2u, 10u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    GCALL_ARGS(c, c->r[12], 0x060980D0u, res(492), c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x060980DCu, res(508), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x060980E8u, 13u, c->r[14], c->r[14] + 16u, 0u);
    c->r[14] += 32;
    // Kinds 15 and 16 share a third palette; the shared position goes through a halfword.
    GCALL_ARGS(c, c->r[12], 0x060980F8u, res(284) + 32u, c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098106u, res(284) + 96u, c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[12], 0x06098114u, res(300), c->r[14] + 1056u, 15u);
    GCALL_ARGS(c, c->r[9], 0x06098124u, 15u, c->r[14], rds16_of(c->r[14] + 32u), 0u);
    GCALL_ARGS(c, c->r[9], 0x06098134u, 16u, c->r[14] + 16u, rds16_of(c->r[14] + 32u), 0u);
    c->r[14] += 48;
    // Kind 34.
    GCALL_ARGS(c, c->r[12], 0x06098144u, res(1340) + 32u, c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[9], 0x06098150u, 34u, c->r[14], 0u, 0u);
    c->r[14] += 16;
    // Kind 33, its third value from a halfword too.
    GCALL_ARGS(c, c->r[12], 0x0609815Eu, res(380), c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[12], 0x0609816Au, res(396), c->r[14] + c->r[11], 15u);
    GCALL_ARGS(c, c->r[9], 0x0609817Au, 33u, c->r[14], c->r[14] + 16u, rds16_of(c->r[14] + 16u));
    c->r[14] += 32;
    // Kind 36.
    GCALL_ARGS(c, c->r[12], 0x06098188u, res(236), c->r[14] + c->r[10], 15u);
    GCALL_ARGS(c, c->r[9], 0x06098194u, 36u, c->r[14], 0u, 0u);

    GCALL_ARGS(c, k0::F_06008714, 0x0609819Eu, 7u, 15u);
    wr32(game::STAGE_FRAME_HOOK, st032::F_06099554);
    wr32(game::STAGE_SUBTASK_TABLE, st032::SUBTASKS);
    GJUMP(c, st032::F_0609820C);
}

// 0609820C: the entry's tail: the actor routine's hook, the frame dropped, GAME.BIN's system tasks.
SH2_ENTRY void st032_0609820C(sh2_ctx *c) {
    wr32(game::STAGE_ACTOR_ROUTINE, st032::F_06098258);
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_06098000);
    c->r[4] = st032::F_060A6690;
    c->r[5] = st032::PLACEMENT;
    c->r[6] = st032::MESSAGES;
    GJUMP(c, game::F_06061778);
}
