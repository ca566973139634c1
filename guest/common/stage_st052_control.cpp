// The end of state 2 of ST052.BIN's kind D control task, which another stage runs at its own address
// with the same code.
#include "guest/common/records.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// 060A1B04: the delay slot of state 2's second call, R4 = R14, then the stores past the calls: action
// 101 and motion mode R9 of the actor R14, state 18 of the control record R13; PR and R8 to R14 popped,
// return.
void st052_060A1B04(sh2_ctx *c) {
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 101);
    wr8(c->r[14] + act::MOTION, c->r[9]);
    wr16(c->r[13] + ctl::STATE, 18);
    pop_saves(c, st052::SAVES_060A19EE);
    RTS(c);
}
