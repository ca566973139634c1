// The end of a computer-control task that several modules hold with the same code, under its model's
// name; the modules that hold a copy list it with an SH2_SAME row.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0608A8E4: the end of a task whose record lies at R15 above a pushed PR, R12, R13 and R14: the record
// popped into R4, its state +2 raised by 1, PR, R12, R13 and R14 popped, then the kernel's free of the
// run R4.
void tvs_0608A8E4(sh2_ctx *c) {
    c->r[4] = rd32(c->r[15]);
    c->r[15] += 4;
    wr16(c->r[4] + 2, rd16(c->r[4] + 2) + 1u);
    c->pr = rd32(c->r[15]);
    c->r[12] = rd32(c->r[15] + 4);
    c->r[13] = rd32(c->r[15] + 8);
    c->r[14] = rd32(c->r[15] + 12);
    c->r[15] += 16;
    GJUMP(c, k0::F_060093FA);
}
