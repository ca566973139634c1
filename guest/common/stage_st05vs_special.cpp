// A tail of ST05VS.BIN's special fighter that other stage overlays hold with the same code, under its
// model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

// 0609BFF4: the changed pad word of the fighter R14 = R3, then the attack choice's end: the two
// longwords of locals dropped, PR and R8 to R14 popped, return.
void st05vs_0609BFF4(sh2_ctx *c) {
    wr16(c->r[14] + act::CHANGED, c->r[3]);
    c->r[15] += 8;
    pop_saves(c, st05vs::SAVES_0609BC54);
    RTS(c);
}
