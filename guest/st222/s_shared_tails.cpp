// Rows that are other modules' code at this stage's addresses (tails and a motion mode that reach no
// address of the image), the stage's own shared tail of the kind A charged shot, and the kind C starters'
// tail (guest/common/leaf.cpp).
#include "guest/common/records.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609AE1C, st013_0609AE6C)  // kind A's motion mode 27
SH2_SAME(0x0609B138, st043_060A730A)  // pops R8 to R14, continues in the routine at R2
SH2_SAME(0x0609B744, st061_0609D6D2)  // pops R14, the walk through R2
SH2_SAME(0x0609B8E8, vs_060A0D84)     // pops PR, R11 to R14, returns
SH2_SAME(0x0609B998, vs_060A0AE0)     // pops PR, returns
SH2_SAME(0x0609DD10, demo_0606285C)   // pops R12, R13, R14, returns

// 0609B552: the end of the charged shot's recoil, R14 = the actor, R0 = the offset of the recoil speed:
// once its whole part is 0 the next animation frame (R0 = 87, R1 = -1); then the reserved longword
// dropped, the frame popped and the return.
SH2_ENTRY void st222_0609B552(sh2_ctx *c) {
    if ((rd32(c->r[14] + c->r[0]) >> 16) == 0) {
        c->r[0] = act::FRAME;
        c->r[1] = 0xFFFFFFFFu;
        wr8(c->r[14] + c->r[0], rd8(c->r[14] + c->r[0]) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, c->r[1]);
    }
    c->r[15] += 4;
    pop_saves(c, st222::SAVES_0609B108);
    RTS(c);
}

// 0609DF96: the end of a kind C starter: byte R14 + R0 = R2, PR and R14 popped, then the routine at R3
// (R4 = the actor), which returns to the starter's caller.
SH2_SAME(0x0609DF96, tvs_060A64D4)

// 060A61C0: the end of the command fighter's damage step: R12, R13 and R14 popped in this order, then the
// routine at R3 (PR kept).
SH2_SAME(0x060A61C0, vs_06099AD2)
