// Routines of ST122.BIN that other stage overlays run with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609FE90: a two-object burst's last step (R0 = 187, R13 = the actor, R14 = the second object, the
// burst's frame of R14, R13, R12, R11, PR and MACL): the object's scale from the actor, then the frame
// popped.
void st122_0609FE90(sh2_ctx *c) {
    c->r[0] -= 23;
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
    pop_saves(c, stg::SAVES_060A0568);
    RTS(c);
}
