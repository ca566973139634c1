// Kind B's motion modes 26 to 29, its recognisers, input checks and motion router: ST012.BIN's fighter
// kind 0x1794 higher (the held bodies of bodies.inc, guest/common/stage_held_st012_fighter.cpp), its leap
// and ground check the plain bodies other stages share, and the two entries at a routine's last
// instruction, the pop of R14 in its return's delay slot, which go on into the next routine.
#include "guest/common/records.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_unit.h"

void st131_0609BB8C(sh2_ctx *c);           // motion mode 28, the held body's entry
void stage_st012_leap_flight(sh2_ctx *c);  // the leap past its X step: the height, landing and stand

// 0609B99A: motion mode 26, the leap; 0609BA80: its landing dust from the description R5 (R4 = the
// actor); 0609BC5C: the end of mode 28's trail object (R4 = the description, R2 = its facing, R14 and PR
// pushed); 0609BFB2: the standard ground check; 0609C058: inside it, at the pop of R14 before its turn
// and walk tests (that value then taken as the action).
SH2_SAME(0x0609B99A, st012_0609A206)
SH2_SAME(0x0609BA80, st092_0609E818)
SH2_SAME(0x0609BC5C, st101_0609AD0C)
SH2_SAME(0x0609BFB2, st012_0609A81E)
SH2_SAME(0x0609C058, st012_0609A8C4)
// 0609C53C: R0 = 0 and the return (the kernel's leaf at the stage's address; nothing calls it).
SH2_SAME(0x0609C53C, m_0krnl_06016810)

// 0609B998: the action-221 setter's last instruction (R14 popped), then motion mode 26 from its head.
SH2_ENTRY void st131_0609B998(sh2_ctx *c) {
    c->r[14] = pop(c);
    st012_0609A206(c);
}

// 0609B9A4 and 0609B9DC: the two halves of motion mode 26's X step, the facing non-zero one (X less the
// X speed) and the facing-0 one (X plus the X speed), actor R4, each going on with the flight. The X
// speed is read from the actor, where the step has just stored it.
SH2_ENTRY void st131_0609B9A4(sh2_ctx *c) {
    wr32(c->r[4] + act::X, rd32(c->r[4] + act::X) - rd32(c->r[4] + act::VX));
    stage_st012_leap_flight(c);
}
SH2_ENTRY void st131_0609B9DC(sh2_ctx *c) {
    wr32(c->r[4] + act::X, rd32(c->r[4] + act::X) + rd32(c->r[4] + act::VX));
    stage_st012_leap_flight(c);
}

// 0609BB8A: motion mode 27's last instruction (R14 popped), then motion mode 28 from its head.
SH2_ENTRY void st131_0609BB8A(sh2_ctx *c) {
    c->r[14] = pop(c);
    st131_0609BB8C(c);
}
