// The fourth kind's decision routine for its computer control: from the distances to the nearest
// opponent, the pad words or a completed sequence of one frame, which the kind's input routines
// then read like a player's. It starts nothing itself.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

// Each command slot takes four bytes and its completed flag is the third of them, so slot 8's flag
// lies 34 bytes past COMMANDS.
constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2, DONE_10 = act::COMMANDS + 4 * 10 + 2,
                   DONE_11 = act::COMMANDS + 4 * 11 + 2;

// Compares as signed, since coordinates can be negative: 0xFFFF0000 counts as below 0 here, while
// a plain uint32_t compare would put it above.
bool lt(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}
bool gt(uint32_t v, uint32_t bound) {
    return (int32_t)v > (int32_t)bound;
}
// An exact match is needed, so an actor even a fraction off its floor counts as airborne.
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}

}  // namespace

// A one-in-16 test: one draw, R0 & 15 = 0 passes.
#define D_ONE_IN_16(c, ret) GRANDOM((c), (ret))
// Reads R0 as the draw left it, so no call may come between the draw and this test.
#define D_PASSED(c)         (((c)->r[0] & 15u) == 0)
// The pad words, the turn toward the opponent, the exit.
#define D_PRESS(c, held, pressed)                                                                            \
    do {                                                                                                     \
        GPAD_PRESS((c), (held), (pressed));                                                                  \
        goto turn;                                                                                           \
    } while (0)
// Marks a sequence as completed without its buttons being entered. The macro jumps to `turn`, so
// it works only inside decide().
#define D_COMPLETE(c, byte)                                                                                  \
    do {                                                                                                     \
        wr8((c)->r[14] + (byte), 1);                                                                         \
        wr16((c)->r[14] + act::CHANGED, 4);                                                                  \
        goto turn;                                                                                           \
    } while (0)

namespace {

// R14 = O, R13 = P, R12 = dx, R8 = dy; [R15] toward, [R15 + 4] toward + 0x20.
void decide(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A4398);
    // Two longs of scratch space; every exit must pass through `leave`, which gives them back
    // before the saved registers are popped.
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A43B0u, c->r[14]);
    // Only the low byte of the result counts; on zero the pad words stay as the control handler
    // left them, cleared.
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A43C0u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A43CEu);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A43DCu);
    // A depth gap of exactly 16.0 still goes on, anything more ends the routine.
    if (gt(c->r[0], 0x100000)) goto leave;
    // Equal X counts as the 0x40 side. With the opponent at the larger X the two cells hold 0x80
    // and 0xA0.
    c->r[1] = lt(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x80u : 0x40u;
    wr32(c->r[15], c->r[1]);
    wr32(c->r[15] + 4, c->r[1] + 0x20u);
    if (!on_floor(c->r[14])) goto leave;
    if (on_floor(c->r[13])) goto ground;
    // Height grows downward, so a value below the floor's means the opponent is up in the air.
    if (lt(rd32(c->r[13] + act::HEIGHT), rd32(c->r[13] + act::FLOOR))) goto air;
    goto leave;
ground:
    // Strictly between 128.0 and 160.0. A failed draw falls through to the draws below.
    if (gt(c->r[12], 0x800000) && c->r[12] < 0xA00000u) {
        D_ONE_IN_16(c, 0x060A4430u);
        if (D_PASSED(c)) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) + 0x10u);
            goto leave;
        }
    }
    D_ONE_IN_16(c, 0x060A444Au);
    if (D_PASSED(c)) D_COMPLETE(c, DONE_8);
    if (gt(c->r[12], 0x1000000)) {
        D_ONE_IN_16(c, 0x060A4462u);
        if (D_PASSED(c)) D_COMPLETE(c, rd8(c->r[14] + act::FACING) == 0 ? DONE_10 : DONE_11);
    }
    // The first bound that fits wins: a distance of 0x1700000 (368.0) fails the 80.0 and 320.0
    // tests and presses 4 with no direction. From 512.0 on nothing is pressed.
    if (lt(c->r[12], 0x500000)) D_PRESS(c, 0, 1);
    if (c->r[12] < 0x1400000u) D_PRESS(c, rd32(c->r[15]), 4);
    if (c->r[12] < 0x1800000u) D_PRESS(c, 0, 4);
    if (c->r[12] < 0x2000000u) D_COMPLETE(c, DONE_8);
    goto leave;
air:
    // Both distances count here: 0x100000 across and 0x700000 up fails this height bound but meets
    // the next line's, giving 4 with no direction.
    if (lt(c->r[12], 0x200000) && lt(c->r[8], 0x600000)) D_PRESS(c, rd32(c->r[15] + 4), 1);
    if (c->r[12] < 0x800000u && lt(c->r[8], 0xC00000)) D_PRESS(c, 0, 4);
    if (c->r[12] < 0x800000u) D_PRESS(c, rd32(c->r[15]), 4);
    if (c->r[12] < 0x1000000u && gt(c->r[8], 0x400000)) D_PRESS(c, rd32(c->r[15]), 4);
    goto leave;
turn:
    GCALL_ARGS(c, game::F_0606EEFE, 0x060A4530u, c->r[14], c->r[13]);
leave:
    c->r[15] += 8;
    pop_saves(c, st032::SAVES_060A4398);
    RTS(c);
}

}  // namespace

// 060A4398: the decision routine, R4 = the control record.
SH2_ENTRY void st032_060A4398(sh2_ctx *c) {
    decide(c);
}

#undef D_ONE_IN_16
#undef D_PASSED
#undef D_PRESS
#undef D_COMPLETE
