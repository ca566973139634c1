// Fighter kind 060A1056's set-up and action starters (VS.BIN's type 9FAB8 starters, 0x3D8 higher, held in
// bodies.inc): their listed entries that lie between the held bodies' points resume the starter at the
// start of the step that holds it, with the registers and the frame that step expects (R14 the fighter,
// R14 and PR pushed, R0 an offset, R2 / R3 the routines or values the step takes). Four are the delay
// slots of returns, entered on their own: the set-up's stores the scale and runs on into the starter of
// action 23; those of actions 220, 52 and 222 pop R14 and run on into the next starter. 0609FE9A (the
// set-up's return with its scale store) and 060A0148 (the last store and the return of the second
// starter of action 224) are the landed leaves of that code.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609FAB8(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FAC6(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FAF8(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FB2A(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FB5C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FB88(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FBC2(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FC24(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FC80(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FCB6(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FCEC(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FD34(sh2_ctx *, const sh2_reloc *, uint32_t);
void tvs_0609FE9A(sh2_ctx *c);
void tvs_060A0148(sh2_ctx *c);

namespace {

void setup(sh2_ctx *c, uint32_t at) {
    eng_0609FAB8(c, &tvs_reloc, at);
}
void s23(sh2_ctx *c, uint32_t at) {
    eng_0609FAC6(c, &tvs_reloc, at);
}
void s220(sh2_ctx *c, uint32_t at) {
    eng_0609FAF8(c, &tvs_reloc, at);
}
void s221(sh2_ctx *c, uint32_t at) {
    eng_0609FB2A(c, &tvs_reloc, at);
}
void s52(sh2_ctx *c, uint32_t at) {
    eng_0609FB5C(c, &tvs_reloc, at);
}
void s24(sh2_ctx *c, uint32_t at) {
    eng_0609FB88(c, &tvs_reloc, at);
}
void s49(sh2_ctx *c, uint32_t at) {
    eng_0609FBC2(c, &tvs_reloc, at);
}
void s216(sh2_ctx *c, uint32_t at) {
    eng_0609FC24(c, &tvs_reloc, at);
}
void s222(sh2_ctx *c, uint32_t at) {
    eng_0609FC80(c, &tvs_reloc, at);
}
void s223(sh2_ctx *c, uint32_t at) {
    eng_0609FCB6(c, &tvs_reloc, at);
}
void s224a(sh2_ctx *c, uint32_t at) {
    eng_0609FCEC(c, &tvs_reloc, at);
}
void s224b(sh2_ctx *c, uint32_t at) {
    eng_0609FD34(c, &tvs_reloc, at);
}

// A return's delay slot entered on its own: R14 popped, on into the starter that follows (its return
// goes to the caller of the one left).
void pop_on(sh2_ctx *c, uint32_t next) {
    c->r[14] = pop(c);
    GJUMP(c, img(&tvs_reloc, next));
}

// The set-up's return slot entered on its own: the scale word R2 stored at +R0, on into the starter of
// action 23.
void scale_on(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], c->r[2]);
    GJUMP(c, img(&tvs_reloc, eng::F_0609FAC6));
}

}  // namespace

SH2_ENTRY void tvs_0609FE96(sh2_ctx *c) {
    setup(c, eng::F_0609FABA);
}
SH2_ENTRY void tvs_0609FE98(sh2_ctx *c) {
    setup(c, eng::F_0609FABA);
}
SH2_SAME(0x0609FE9A, tvs_0609FE9A)
SH2_ENTRY void tvs_0609FE9C(sh2_ctx *c) {
    scale_on(c);
}
SH2_ENTRY void tvs_0609FEA4(sh2_ctx *c) {
    s23(c, eng::F_0609FAC6);
}
SH2_ENTRY void tvs_0609FEC2(sh2_ctx *c) {
    s23(c, eng::F_0609FAE6);
}
SH2_ENTRY void tvs_0609FEC6(sh2_ctx *c) {
    s23(c, eng::F_0609FAE6);
}
SH2_ENTRY void tvs_0609FEC8(sh2_ctx *c) {
    s23(c, eng::F_0609FAE6);
}
SH2_ENTRY void tvs_0609FEDC(sh2_ctx *c) {
    s220(c, eng::F_0609FAFC);
}
SH2_ENTRY void tvs_0609FEEE(sh2_ctx *c) {
    s220(c, eng::F_0609FAFC);
}
SH2_ENTRY void tvs_0609FEF0(sh2_ctx *c) {
    s220(c, eng::F_0609FAFC);
}
SH2_ENTRY void tvs_0609FEFA(sh2_ctx *c) {
    s220(c, eng::F_0609FB20);
}
SH2_ENTRY void tvs_0609FF00(sh2_ctx *c) {
    pop_on(c, eng::F_0609FB2A);
}
SH2_ENTRY void tvs_0609FF0A(sh2_ctx *c) {
    s221(c, eng::F_0609FB30);
}
SH2_ENTRY void tvs_0609FF12(sh2_ctx *c) {
    s221(c, eng::F_0609FB30);
}
SH2_ENTRY void tvs_0609FF14(sh2_ctx *c) {
    s221(c, eng::F_0609FB30);
}
SH2_ENTRY void tvs_0609FF26(sh2_ctx *c) {
    s221(c, eng::F_0609FB48);
}
SH2_ENTRY void tvs_0609FF30(sh2_ctx *c) {
    s221(c, eng::F_0609FB48);
}
SH2_ENTRY void tvs_0609FF40(sh2_ctx *c) {
    s52(c, eng::F_0609FB64);
}
SH2_ENTRY void tvs_0609FF44(sh2_ctx *c) {
    s52(c, eng::F_0609FB64);
}
SH2_ENTRY void tvs_0609FF4E(sh2_ctx *c) {
    s52(c, eng::F_0609FB64);
}
SH2_ENTRY void tvs_0609FF52(sh2_ctx *c) {
    s52(c, eng::F_0609FB78);
}
SH2_ENTRY void tvs_0609FF5E(sh2_ctx *c) {
    pop_on(c, eng::F_0609FB88);
}
SH2_ENTRY void tvs_0609FF62(sh2_ctx *c) {
    s24(c, eng::F_0609FB88);
}
SH2_ENTRY void tvs_0609FF66(sh2_ctx *c) {
    s24(c, eng::F_0609FB88);
}
SH2_ENTRY void tvs_0609FF68(sh2_ctx *c) {
    s24(c, eng::F_0609FB88);
}
SH2_ENTRY void tvs_0609FF6C(sh2_ctx *c) {
    s24(c, eng::F_0609FB88);
}
SH2_ENTRY void tvs_0609FF70(sh2_ctx *c) {
    s24(c, eng::F_0609FB96);
}
SH2_ENTRY void tvs_0609FF74(sh2_ctx *c) {
    s24(c, eng::F_0609FB96);
}
SH2_ENTRY void tvs_0609FF7A(sh2_ctx *c) {
    s24(c, eng::F_0609FBA0);
}
SH2_ENTRY void tvs_0609FF80(sh2_ctx *c) {
    s24(c, eng::F_0609FBA0);
}
SH2_ENTRY void tvs_0609FF88(sh2_ctx *c) {
    s24(c, eng::F_0609FBAE);
}
SH2_ENTRY void tvs_0609FFA0(sh2_ctx *c) {
    s49(c, eng::F_0609FBC2);
}
SH2_ENTRY void tvs_0609FFA8(sh2_ctx *c) {
    s49(c, eng::F_0609FBC2);
}
SH2_ENTRY void tvs_0609FFBE(sh2_ctx *c) {
    s49(c, eng::F_0609FBE4);
}
SH2_ENTRY void tvs_0609FFC0(sh2_ctx *c) {
    s49(c, eng::F_0609FBE4);
}
SH2_ENTRY void tvs_060A0014(sh2_ctx *c) {
    s216(c, eng::F_0609FC3A);
}
SH2_ENTRY void tvs_060A0016(sh2_ctx *c) {
    s216(c, eng::F_0609FC3A);
}
SH2_ENTRY void tvs_060A0024(sh2_ctx *c) {
    s216(c, eng::F_0609FC46);
}
SH2_ENTRY void tvs_060A0080(sh2_ctx *c) {
    s222(c, eng::F_0609FC9E);
}
SH2_ENTRY void tvs_060A0084(sh2_ctx *c) {
    s222(c, eng::F_0609FC9E);
}
SH2_ENTRY void tvs_060A0088(sh2_ctx *c) {
    s222(c, eng::F_0609FC9E);
}
SH2_ENTRY void tvs_060A008C(sh2_ctx *c) {
    pop_on(c, eng::F_0609FCB6);
}
SH2_ENTRY void tvs_060A0090(sh2_ctx *c) {
    s223(c, eng::F_0609FCB6);
}
SH2_ENTRY void tvs_060A009C(sh2_ctx *c) {
    s223(c, eng::F_0609FCC0);
}
SH2_ENTRY void tvs_060A00A4(sh2_ctx *c) {
    s223(c, eng::F_0609FCC8);
}
SH2_ENTRY void tvs_060A00CA(sh2_ctx *c) {
    s224a(c, eng::F_0609FCF0);
}
SH2_ENTRY void tvs_060A00CC(sh2_ctx *c) {
    s224a(c, eng::F_0609FCF0);
}
SH2_ENTRY void tvs_060A00D4(sh2_ctx *c) {
    s224a(c, eng::F_0609FCF0);
}
SH2_ENTRY void tvs_060A00DA(sh2_ctx *c) {
    s224a(c, eng::F_0609FCF0);
}
SH2_ENTRY void tvs_060A00DC(sh2_ctx *c) {
    s224a(c, eng::F_0609FCF0);
}
SH2_ENTRY void tvs_060A00E4(sh2_ctx *c) {
    s224a(c, eng::F_0609FD0A);
}
SH2_ENTRY void tvs_060A00F2(sh2_ctx *c) {
    s224a(c, eng::F_0609FD14);
}
SH2_ENTRY void tvs_060A00FC(sh2_ctx *c) {
    s224a(c, eng::F_0609FD14);
}
SH2_ENTRY void tvs_060A0102(sh2_ctx *c) {
    s224a(c, eng::F_0609FD14);
}
SH2_ENTRY void tvs_060A0110(sh2_ctx *c) {
    s224b(c, eng::F_0609FD34);
}
SH2_ENTRY void tvs_060A0124(sh2_ctx *c) {
    s224b(c, eng::F_0609FD40);
}
SH2_ENTRY void tvs_060A012C(sh2_ctx *c) {
    s224b(c, eng::F_0609FD40);
}
SH2_ENTRY void tvs_060A0138(sh2_ctx *c) {
    s224b(c, eng::F_0609FD40);
}
SH2_ENTRY void tvs_060A0140(sh2_ctx *c) {
    s224b(c, eng::F_0609FD40);
}
SH2_SAME(0x060A0148, tvs_060A0148)
