// Fighter B's satellites at TVS.BIN's addresses: the motion-mode setters, the knock-back reactions, the
// hover of mode 0 and the attacks of modes 1 and 2.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// The satellites' motion-mode setters: VS.BIN's companion mode switches 0x3D8 lower, held in bodies.inc.
// The listed entries 060A9E6A and 060A9ECE lie between the mode-0 and mode-2 setters' points: they
// resume the setter at the start of the step that holds them, its head (R4 the satellite). 060A9F58 is
// the mode-4 setter's step 3 from long +212 (R0 = 180, R2 the step, R3 the mode, R4 = 0, R14 the
// satellite, R14 and PR pushed); its stores from the mode on are the held setter's.
void eng_060A9A7A(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A9AE0(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A9B86(sh2_ctx *, const sh2_reloc *, uint32_t);

SH2_ENTRY void tvs_060A9E6A(sh2_ctx *c) {
    eng_060A9A7A(c, &tvs_reloc, eng::F_060A9A7A);
}
SH2_ENTRY void tvs_060A9ECE(sh2_ctx *c) {
    eng_060A9AE0(c, &tvs_reloc, eng::F_060A9AE0);
}
// 060A9F58: long +212 = R4 (R0 = 180 + 32), then from the mode store (R0 = 263) on.
SH2_ENTRY void tvs_060A9F58(sh2_ctx *c) {
    c->r[0] += 32;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] += 51;
    eng_060A9B86(c, &tvs_reloc, eng::F_060A9B86);
}

// The satellites' knock-back reactions: VS.BIN's companion hit reactions 0x3D8 lower, held in
// bodies.inc. The listed entry 060A9FAE lies between the even reaction's points: it resumes the routine
// at the start of the step that holds it, the routine's head (R4 the satellite).
void eng_060A9BA2(sh2_ctx *, const sh2_reloc *, uint32_t);

SH2_ENTRY void tvs_060A9FAE(sh2_ctx *c) {
    eng_060A9BA2(c, &tvs_reloc, eng::F_060A9BA2);
}

// The satellites' hover of motion mode 0: VS.BIN's companion hover mode 0x3D8 lower, held in bodies.inc
// (its head). The listed entries that lie between the held body's points resume the routine at the
// start of the step that holds them, with the registers and the frame that step expects (R14, R13, R12,
// PR and the three longs; R14 the satellite, R13 the owner, R12 the absolute value): 060AA14A and
// 060AA1C2 the hover point, movement, steering and chance (R0 = 208, R2 = 0, R4 the distance, the
// owner's x in the first long), 060AA252 the switch by action byte on T (the owner's gauge test).
void eng_060A9CF4(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void hover(sh2_ctx *c, uint32_t at) {
    eng_060A9CF4(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060AA14A(sh2_ctx *c) {
    hover(c, eng::F_060A9D58);
}
SH2_ENTRY void tvs_060AA1C2(sh2_ctx *c) {
    hover(c, eng::F_060A9D58);
}
SH2_ENTRY void tvs_060AA252(sh2_ctx *c) {
    hover(c, eng::F_060A9E6A);
}

// The satellites' rotating spawn attack of motion mode 1: VS.BIN's companion volley mode 0x3D8 lower,
// held in bodies.inc (its head). The listed entries that lie between the held body's points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (the six saves and the three longs; R14 the satellite, R13 the opponent, R12 the absolute value, R11 =
// 0): 060AA33E the second length (R3 the length routine, R4 / R5 its arguments), 060AA3EC to 060AA48E
// the z step and the steering (R0 = 144, R4 / R5 = -2.0 / 2.0, R7 the opponent's z), 060AA4EC the trail
// request from +42 (R2 the scale, R3 = 0, R4 the request), 060AA540 and 060AA58A the moving object's
// run of records (R0 the count, R4 / R5 the range, R13 the angle), 060AA666 the store of its y speed (R0
// the speed, R1 = 140, R4 = 0x100, R13 the object).
void eng_060A9EC2(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void volley(sh2_ctx *c, uint32_t at) {
    eng_060A9EC2(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060AA33E(sh2_ctx *c) {
    volley(c, eng::F_060A9F58);
}
SH2_ENTRY void tvs_060AA3EC(sh2_ctx *c) {
    volley(c, eng::F_060A9FAE);
}
SH2_ENTRY void tvs_060AA428(sh2_ctx *c) {
    volley(c, eng::F_060A9FAE);
}
SH2_ENTRY void tvs_060AA470(sh2_ctx *c) {
    volley(c, eng::F_060A9FAE);
}
SH2_ENTRY void tvs_060AA48E(sh2_ctx *c) {
    volley(c, eng::F_060A9FAE);
}
SH2_ENTRY void tvs_060AA4EC(sh2_ctx *c) {
    volley(c, eng::F_060AA0C2);
}
SH2_ENTRY void tvs_060AA540(sh2_ctx *c) {
    volley(c, eng::F_060AA14A);
}
SH2_ENTRY void tvs_060AA58A(sh2_ctx *c) {
    volley(c, eng::F_060AA14A);
}
SH2_ENTRY void tvs_060AA666(sh2_ctx *c) {
    volley(c, eng::F_060AA252);
}

// The satellites' companion attack of motion mode 2: VS.BIN's companion strike mode 0x3D8 lower, held
// in bodies.inc (its head and the trail request from +52). The listed entries that lie between the held
// body's points resume the routine at the start of the step that holds them, with the registers and
// the frame that step expects: 060AA6CA and 060AA6DC the routine's head (R4 the satellite), 060AA80E the
// store of the raised y speed (R4 the speed, R5 / R6 = 2.0 / -2.0, R7 the opponent's z, R13 the
// opponent, R12 the absolute value, R11 = 0; the six saves and the three longs), 060AA896 the depth half
// of the approach test (R0 = 132, R2 the opponent's z).
void eng_060AA2EA(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void strike(sh2_ctx *c, uint32_t at) {
    eng_060AA2EA(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060AA6CA(sh2_ctx *c) {
    strike(c, eng::F_060AA2EA);
}
SH2_ENTRY void tvs_060AA6DC(sh2_ctx *c) {
    strike(c, eng::F_060AA2EA);
}
SH2_ENTRY void tvs_060AA80E(sh2_ctx *c) {
    strike(c, eng::F_060AA428);
}
SH2_ENTRY void tvs_060AA896(sh2_ctx *c) {
    strike(c, eng::F_060AA48E);
}

// 060AAA36: the shared epilogue of the satellites' attack modes: R11 to R14 popped (pushed in the order
// R14 down to R11), return.
SH2_SAME(0x060AAA36, option_0606285C)
