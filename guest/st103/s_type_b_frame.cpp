// The type B character's own entries around its held frame (ST043.BIN's type B, 0x42C higher; the
// button-sequence step, the check dispatcher, the checks, the motion step and the action step are
// held bodies, guest/common/stage_held_st043_type_b_frame.cpp): the inner points of the checks that
// are entries of this stage alone, and the routines of this area that other stages share: mode 26, a
// set-up, an empty routine and the type C character's exit; and an exit of motion mode 33.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A07E2, st043_060A03B6)    // motion mode 26: the plane change's move into the new depth
SH2_SAME(0x060A3FB6, m_0krnl_06016810)  // R0 = 0 and return; no routine reaches it
SH2_SAME(0x060A4CD4, st021_0609E050)    // a set-up: the parameter block 06093ECC and scale 1.0 of actor R4
SH2_SAME(0x060A51E8, vs_0609A572)       // the type C routines' exit: R14 popped, on to the routine in R3

// 060A3B30: an exit of the ground control that no routine reaches: two words popped (R14 the second),
// then GAME.BIN's attack setter of action 40 with R4 as it is.
SH2_ENTRY void st103_060A3B30(sh2_ctx *c) {
    c->r[15] += 4;
    c->r[14] = pop(c);
    GJUMP(c, game::F_0606ADC4);
}

// 060A3CDC: the command moves from the delay slot of the slot-3 dash's call (R14 = the actor, the frame
// and its word pushed): R4 = R14, slot 3's completed byte = R13, R0 = R10, the common exit.
SH2_ENTRY void st103_060A3CDC(sh2_ctx *c) {
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::COMMANDS + 4 * 3 + 2, c->r[13]);
    c->r[0] = c->r[10];
    c->r[15] += 4;
    pop_saves(c, st043::SAVES_060A383A);
    RTS(c);
}

// 060A3F08: the sequence moves' common tail: byte [R14 + R0] = R13 (a completed flag cleared), R0 = 1,
// the frame popped (a leaf other stages hold too).
SH2_SAME(0x060A3F08, st103_060A3F08)

// 060A0FF0: motion mode 33's exit at the animation's end (R4 = the actor, the five saves pushed): the
// frame popped, then GAME.BIN's standing setter.
SH2_ENTRY void st103_060A0FF0(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_060A0958);
    GJUMP(c, game::F_0606AA00);
}
