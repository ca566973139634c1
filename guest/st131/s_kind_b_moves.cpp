// Kind B's motion modes 26 to 29, its recognisers, input checks and motion router: ST012.BIN's fighter
// kind 0x1794 higher (the held bodies of bodies.inc, guest/common/stage_held_st012_fighter.cpp), its leap
// and ground check the plain bodies other stages share, and the two entries at a routine's last
// instruction, the pop of R14 in its return's delay slot, which go on into the next routine.
#include "guest/st131/st131.h"
#include "runtime/sh2_unit.h"

void st131_0609BB8C(sh2_ctx *c);  // motion mode 28, the held body's entry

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

// 0609BB8A: motion mode 27's last instruction (R14 popped), then motion mode 28 from its head.
SH2_ENTRY void st131_0609BB8A(sh2_ctx *c) {
    c->r[14] = pop(c);
    st131_0609BB8C(c);
}
