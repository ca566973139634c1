// The type B character's own entries around its held frame (ST043.BIN's type B, 0x42C higher; the
// button-sequence step, the check dispatcher, the checks, the motion step and the action step are
// held bodies, guest/common/stage_held_st043_type_b_frame.cpp): the inner points of the checks that
// are entries of this stage alone, and the motion routine of mode 26, which other stages share.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

void st043_060A03B6(sh2_ctx *c);

SH2_SAME(0x060A07E2, st043_060A03B6)  // motion mode 26: the plane change's move into the new depth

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
    pop_saves(c, stg::SAVES_060A383A);
    RTS(c);
}

// 060A3F08: the sequence moves' common tail: byte [R14 + R0] = R13 (a completed flag cleared), R0 = 1,
// the frame popped.
SH2_ENTRY void st103_060A3F08(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] = 1;
    pop_saves(c, stg::SAVES_060A3A7A);
    RTS(c);
}
