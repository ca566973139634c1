// The special fighter's setters of its own: the back hop (two halves), the hop attack, the knock to the
// floor and the charged blast, with the record work the stages' leaping fighter shares. The return
// points of their calls are chosen inside each setter.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_unit.h"

namespace {

// The reset of the action fields and of the speeds, R14 = the actor, the frame built; `at` the setter's
// start (the carry call first where asked).
#define SPECIAL_RESET(c, at, carry)                                                                          \
    do {                                                                                                     \
        if (carry) GCALL_ARGS((c), game::F_0606C62E, (at) + 0x0Au, (c)->r[14]);                              \
        GCALL_ARGS((c), game::F_0606C5F0, (at) + ((carry) ? 0x12u : 0x0Au), (c)->r[14]);                     \
        GCALL_ARGS((c), game::F_0606C612, (at) + ((carry) ? 0x1Au : 0x12u), (c)->r[14]);                     \
    } while (0)

}  // namespace

// 06099B48: the back hop's second half (R14 = the actor, R0 = 272, R3 = 0, the setter's frame pushed): the
// stance from R3 and the hop's speeds, then the return to the setter's caller.
SH2_ENTRY void st102_06099B48(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], c->r[3]);
    wr32(a + act::VX, 0xFFFA0000u);
    wr32(a + act::VHEIGHT, 0xFFFB8000u);
    wr32(a + act::AHEIGHT, 0x00006000u);
    pop_saves(c, st102::SAVES_06099B28);
    RTS(c);
}
// 06099B28: the back hop (action 24, motion mode 21) of actor R4; on in its second half.
SH2_ENTRY void st102_06099B28(sh2_ctx *c) {
    push_saves(c, st102::SAVES_06099B28);
    c->r[14] = c->r[4];
    SPECIAL_RESET(c, 0x06099B28u, false);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 21);
    c->r[0] = act::CROUCH;
    c->r[3] = 0;
    st102_06099B48(c);
}
// 06099B62: the hop attack (action 161, motion mode 21) of actor R4, the speed carried first, +278
// cleared; the facing from the held directions by a tail call.
SH2_ENTRY void st102_06099B62(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(2, 0x06099B62u), st102::SAVES_06099B28);
}
// 06099BAA: knocked to the floor (action 184, motion mode 2) of actor R4; on in the shared last stores
// (R0 = 120, R4 = 0: the floor into the height, the stance and the carried speed cleared, the return).
SH2_ENTRY void st102_06099BAA(sh2_ctx *c) {
    push_saves(c, st102::SAVES_06099B28);
    c->r[14] = c->r[4];
    SPECIAL_RESET(c, 0x06099BAAu, false);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    c->r[0] = act::FLOOR;
    c->r[4] = 0;
    GJUMP(c, st102::F_06099BCA);
}
// 06099DB4: the charged blast (action 221, motion mode 29) of actor R4 for 64 points: when GAME.BIN refuses
// the payment the actor stays as it was; else the charge counter +156 starts at 64.
SH2_ENTRY void st102_06099DB4(sh2_ctx *c) {
    stage_leaper_charged_start(c, 0x06099DB4u, st102::SAVES_06099B28);
}

#undef SPECIAL_RESET
