// The fighter kind of runner 060A1056 played by the computer: the controller task and its close-combat
// and keep-range pad steps. TVS.BIN's routines are VS.BIN's 0x3D8 lower, held in bodies.inc. The
// listed entries that lie between the held bodies' points resume the routine at the start of the step
// that holds them, with the registers and the frame that step expects (the task: R14, R13, R12, R11
// and PR pushed, R14 the controller record, R13 the fighter, R12 = 0, R11 = 16; the pad steps: R14 to
// R8 and PR pushed, the close-combat step's two local longs below them, R14 the fighter, R13 the
// opponent, R12 and R9 or R11 the distances, R8 = 96.0). 060A1282 is the free jump's slot (R14 popped,
// on to R3); 060A15A6, 060A15AC and 060A15B2 are points of the close-combat step's exit.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A0D16(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A0EE4(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A11E2(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void task(sh2_ctx *c, uint32_t at) {
    eng_060A0D16(c, &tvs_reloc, at);
}
void combat(sh2_ctx *c, uint32_t at) {
    eng_060A0EE4(c, &tvs_reloc, at);
}
void keep(sh2_ctx *c, uint32_t at) {
    eng_060A11E2(c, &tvs_reloc, at);
}

// R14 popped in the jump's slot, on to the address in R3.
void tail_r3(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
// The close-combat step's exit: the two locals released, PR and R8 to R14 popped, return.
void combat_exit(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, eng::SAVES_0608E32C);
    RTS(c);
}
// Its last pops from R9 on, and from R12 on.
void pop_from(sh2_ctx *c, int r) {
    for (; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}
void pop_r9(sh2_ctx *c) {
    pop_from(c, 9);
}
void pop_r12(sh2_ctx *c) {
    pop_from(c, 12);
}

}  // namespace

SH2_ENTRY void tvs_060A1136(sh2_ctx *c) {
    task(c, eng::F_060A0D5C);
}
SH2_ENTRY void tvs_060A11B0(sh2_ctx *c) {
    task(c, eng::F_060A0DCC);
}
SH2_ENTRY void tvs_060A11F4(sh2_ctx *c) {
    task(c, eng::F_060A0E0C);
}
SH2_ENTRY void tvs_060A1216(sh2_ctx *c) {
    task(c, eng::F_060A0E24);
}
SH2_ENTRY void tvs_060A1248(sh2_ctx *c) {
    task(c, eng::F_060A0E66);
}
SH2_ENTRY void tvs_060A1282(sh2_ctx *c) {
    tail_r3(c);
}
SH2_ENTRY void tvs_060A12BE(sh2_ctx *c) {
    combat(c, eng::F_060A0EE4);
}
SH2_ENTRY void tvs_060A12C4(sh2_ctx *c) {
    combat(c, eng::F_060A0EE4);
}
SH2_ENTRY void tvs_060A12E6(sh2_ctx *c) {
    combat(c, eng::F_060A0F0C);
}
SH2_ENTRY void tvs_060A1302(sh2_ctx *c) {
    combat(c, eng::F_060A0F1E);
}
SH2_ENTRY void tvs_060A1318(sh2_ctx *c) {
    combat(c, eng::F_060A0F34);
}
SH2_ENTRY void tvs_060A1324(sh2_ctx *c) {
    combat(c, eng::F_060A0F34);
}
SH2_ENTRY void tvs_060A1338(sh2_ctx *c) {
    combat(c, eng::F_060A0F34);
}
SH2_ENTRY void tvs_060A133C(sh2_ctx *c) {
    combat(c, eng::F_060A0F34);
}
SH2_ENTRY void tvs_060A1348(sh2_ctx *c) {
    combat(c, eng::F_060A0F6E);
}
SH2_ENTRY void tvs_060A134C(sh2_ctx *c) {
    combat(c, eng::F_060A0F6E);
}
SH2_ENTRY void tvs_060A135E(sh2_ctx *c) {
    combat(c, eng::F_060A0F84);
}
SH2_ENTRY void tvs_060A1364(sh2_ctx *c) {
    combat(c, eng::F_060A0F88);
}
SH2_ENTRY void tvs_060A1368(sh2_ctx *c) {
    combat(c, eng::F_060A0F88);
}
SH2_ENTRY void tvs_060A13A0(sh2_ctx *c) {
    combat(c, eng::F_060A0FBA);
}
SH2_ENTRY void tvs_060A13DC(sh2_ctx *c) {
    combat(c, eng::F_060A0FBA);
}
SH2_ENTRY void tvs_060A13E8(sh2_ctx *c) {
    combat(c, eng::F_060A0FBA);
}
SH2_ENTRY void tvs_060A13EE(sh2_ctx *c) {
    combat(c, eng::F_060A1014);
}
SH2_ENTRY void tvs_060A1414(sh2_ctx *c) {
    combat(c, eng::F_060A102E);
}
SH2_ENTRY void tvs_060A1416(sh2_ctx *c) {
    combat(c, eng::F_060A102E);
}
SH2_ENTRY void tvs_060A142C(sh2_ctx *c) {
    combat(c, eng::F_060A1040);
}
SH2_ENTRY void tvs_060A144C(sh2_ctx *c) {
    combat(c, eng::F_060A1068);
}
SH2_ENTRY void tvs_060A1452(sh2_ctx *c) {
    combat(c, eng::F_060A1078);
}
SH2_ENTRY void tvs_060A145A(sh2_ctx *c) {
    combat(c, eng::F_060A1078);
}
SH2_ENTRY void tvs_060A1460(sh2_ctx *c) {
    combat(c, eng::F_060A1086);
}
SH2_ENTRY void tvs_060A1464(sh2_ctx *c) {
    combat(c, eng::F_060A1086);
}
SH2_ENTRY void tvs_060A14AC(sh2_ctx *c) {
    combat(c, eng::F_060A10A4);
}
SH2_ENTRY void tvs_060A14BC(sh2_ctx *c) {
    combat(c, eng::F_060A10D8);
}
SH2_ENTRY void tvs_060A14C4(sh2_ctx *c) {
    combat(c, eng::F_060A10D8);
}
SH2_ENTRY void tvs_060A14CC(sh2_ctx *c) {
    combat(c, eng::F_060A10D8);
}
SH2_ENTRY void tvs_060A14CE(sh2_ctx *c) {
    combat(c, eng::F_060A10D8);
}
SH2_ENTRY void tvs_060A14F4(sh2_ctx *c) {
    combat(c, eng::F_060A10D8);
}
SH2_ENTRY void tvs_060A1510(sh2_ctx *c) {
    combat(c, eng::F_060A1136);
}
SH2_ENTRY void tvs_060A1530(sh2_ctx *c) {
    combat(c, eng::F_060A1140);
}
SH2_ENTRY void tvs_060A1574(sh2_ctx *c) {
    combat(c, eng::F_060A1188);
}
SH2_ENTRY void tvs_060A157A(sh2_ctx *c) {
    combat(c, eng::F_060A1188);
}
SH2_ENTRY void tvs_060A157E(sh2_ctx *c) {
    combat(c, eng::F_060A1188);
}
SH2_ENTRY void tvs_060A1590(sh2_ctx *c) {
    combat(c, eng::F_060A11B0);
}
SH2_ENTRY void tvs_060A15A6(sh2_ctx *c) {
    combat_exit(c);
}
SH2_ENTRY void tvs_060A15AC(sh2_ctx *c) {
    pop_r9(c);
}
SH2_ENTRY void tvs_060A15B2(sh2_ctx *c) {
    pop_r12(c);
}
SH2_ENTRY void tvs_060A15C8(sh2_ctx *c) {
    keep(c, eng::F_060A11E2);
}
SH2_ENTRY void tvs_060A15DC(sh2_ctx *c) {
    keep(c, eng::F_060A11F4);
}
SH2_ENTRY void tvs_060A15EC(sh2_ctx *c) {
    keep(c, eng::F_060A11F4);
}
SH2_ENTRY void tvs_060A1608(sh2_ctx *c) {
    keep(c, eng::F_060A1216);
}
SH2_ENTRY void tvs_060A1610(sh2_ctx *c) {
    keep(c, eng::F_060A1216);
}
SH2_ENTRY void tvs_060A1614(sh2_ctx *c) {
    keep(c, eng::F_060A1216);
}
SH2_ENTRY void tvs_060A1624(sh2_ctx *c) {
    keep(c, eng::F_060A1248);
}
SH2_ENTRY void tvs_060A162E(sh2_ctx *c) {
    keep(c, eng::F_060A1248);
}
SH2_ENTRY void tvs_060A1634(sh2_ctx *c) {
    keep(c, eng::F_060A1258);
}
SH2_ENTRY void tvs_060A163C(sh2_ctx *c) {
    keep(c, eng::F_060A1258);
}
SH2_ENTRY void tvs_060A1640(sh2_ctx *c) {
    keep(c, eng::F_060A1258);
}
SH2_ENTRY void tvs_060A16C0(sh2_ctx *c) {
    keep(c, eng::F_060A12E6);
}
SH2_ENTRY void tvs_060A16C6(sh2_ctx *c) {
    keep(c, eng::F_060A12E6);
}
SH2_ENTRY void tvs_060A16D4(sh2_ctx *c) {
    keep(c, eng::F_060A12E6);
}
SH2_ENTRY void tvs_060A16E0(sh2_ctx *c) {
    keep(c, eng::F_060A1302);
}
SH2_ENTRY void tvs_060A16E8(sh2_ctx *c) {
    keep(c, eng::F_060A1302);
}
SH2_ENTRY void tvs_060A16F2(sh2_ctx *c) {
    keep(c, eng::F_060A1318);
}
SH2_ENTRY void tvs_060A1754(sh2_ctx *c) {
    keep(c, eng::F_060A1348);
}
SH2_ENTRY void tvs_060A175C(sh2_ctx *c) {
    keep(c, eng::F_060A1348);
}
SH2_ENTRY void tvs_060A178A(sh2_ctx *c) {
    keep(c, eng::F_060A13A4);
}
SH2_ENTRY void tvs_060A1796(sh2_ctx *c) {
    keep(c, eng::F_060A13A4);
}
SH2_ENTRY void tvs_060A179C(sh2_ctx *c) {
    keep(c, eng::F_060A13A4);
}
