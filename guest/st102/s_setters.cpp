// The special fighter's action setters: the run, the back hop (two halves), the hop attack, the knock to the
// floor, the two rising attacks, the two slides, the two volleys and the charged blast. The return points
// of their calls are chosen inside each setter (at its start + 0x0A, + 0x12, + 0x1A).
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter SET_AF6{0x06099AF6u, false, false, 23, 19, 0, 0x00060000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_BDE{0x06099BDEu, true, false, 216, 26, 0, 0x00040000u, 0xFFFB0000u, 0xFFFFC000u,
                               0x00004000u, S_VX | S_VH | S_AX | S_AH, true};
constexpr stage_setter SET_C70{0x06099C70u, true, false, 217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u,
                               0x00003800u, S_VX | S_VH | S_AX | S_AH, true};
constexpr stage_setter SET_CBA{0x06099CBAu, false, false, 218, 27, 0, 0x000C0000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, false};
constexpr stage_setter SET_CEE{0x06099CEEu, false, false, 219, 27, 0, 0x000C0000u, 0, 0xFFFFC000u, 0, S_VX | S_AX, false};
constexpr stage_setter SET_D22{0x06099D22u, false, false, 222, 28, 0, 0x00030000u, 0, 0, 0, S_VX, false};
constexpr stage_setter SET_D50{0x06099D50u, false, false, 222, 28, 0, 0x00060000u, 0, 0, 0, S_VX, false};
// clang-format on

}  // namespace

// 06099AF6: the run (action 23), the carried speed cleared.
SH2_ENTRY void st102_06099AF6(sh2_ctx *c) {
    stage_set(c, SET_AF6, false);
}
// 06099BDE: the low rising attack (action 216), facing from the held directions.
SH2_ENTRY void st102_06099BDE(sh2_ctx *c) {
    stage_set(c, SET_BDE, false);
}
// 06099C70: the high rising attack (action 217), facing from the held directions.
SH2_ENTRY void st102_06099C70(sh2_ctx *c) {
    stage_set(c, SET_C70, false);
}
// 06099CBA: the slide of action 218.
SH2_ENTRY void st102_06099CBA(sh2_ctx *c) {
    stage_set(c, SET_CBA, false);
}
// 06099CEE: the slide of action 219.
SH2_ENTRY void st102_06099CEE(sh2_ctx *c) {
    stage_set(c, SET_CEE, false);
}
// 06099D22: the volley with slow shots (speed 3.0).
SH2_ENTRY void st102_06099D22(sh2_ctx *c) {
    stage_set(c, SET_D22, false);
}
// 06099D50: the volley with fast shots (speed 6.0).
SH2_ENTRY void st102_06099D50(sh2_ctx *c) {
    stage_set(c, SET_D50, false);
}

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
    push_saves(c, st102::SAVES_06099B28);
    c->r[14] = c->r[4];
    SPECIAL_RESET(c, 0x06099B62u, true);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 161);
    wr8(a + act::MOTION, 21);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00030000u);
    wr32(a + act::VHEIGHT, 0xFFFE0000u);
    wr32(a + act::AHEIGHT, 0x00001400u);
    wr8(a + act::AIR_JUMPS, 0);
    c->r[4] = a;
    pop_saves(c, st102::SAVES_06099B28);
    GJUMP(c, game::F_0606C66E);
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
    push_saves(c, st102::SAVES_06099B28);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x06099DBEu, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099DC8u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x06099DD0u, c->r[14]);
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 221);
        wr8(a + act::MOTION, 29);
        wr32(a + act::MOTION_WORD, 64);
        wr8(a + act::CROUCH, 0);
    }
    pop_saves(c, st102::SAVES_06099B28);
    RTS(c);
}
