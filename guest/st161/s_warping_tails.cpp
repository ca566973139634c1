// The warping fighter's entries inside its held setters that the model is not entered at and that
// make only their last stores.
#include "guest/st161/st161.h"
#include "runtime/sh2_unit.h"

// 0609B138: the end of the action-177 setter, entered with R14 = the fighter, R0 = 140 (the height
// speed's offset), R3 = its value and R4 = the carried speed's value, R14 and PR pushed: the two longs
// stored, R14 and PR popped, return.
SH2_ENTRY void st161_0609B138(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + c->r[0] + 72, c->r[4]);
    pop_saves(c, st161::SAVES_0609B006);
    RTS(c);
}
