// Fighter kind D8FF8's movement, ground attack and air attack choosers: VS.BIN's kind 8C60 movement
// chooser and command groups C and D 0x3D8 higher, held in bodies.inc. The listed entries that lie
// between the held bodies' points resume the routine at the start of the step that holds them, with
// the registers and the frame that step expects (the movement chooser R14 pushed and R4 the fighter;
// the ground chooser R14..R11 and PR and the direction word below them, R14 the fighter, R13 = 0,
// R11 = 1; the air chooser PR and the held word below it).
// The listed entries that are the routines' ends are in t_kind_d8ff8_tails.cpp.

#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609A4EE(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609A6AA(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609A852(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void movement(sh2_ctx *c, uint32_t at) {
    eng_0609A4EE(c, &tvs_reloc, at);
}
void ground(sh2_ctx *c, uint32_t at) {
    eng_0609A6AA(c, &tvs_reloc, at);
}
void air(sh2_ctx *c, uint32_t at) {
    eng_0609A852(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609A8E0(sh2_ctx *c) {
    movement(c, eng::F_0609A506);
}
SH2_ENTRY void tvs_0609A8E2(sh2_ctx *c) {
    movement(c, eng::F_0609A506);
}
SH2_ENTRY void tvs_0609A8E8(sh2_ctx *c) {
    movement(c, eng::F_0609A506);
}
SH2_ENTRY void tvs_0609A948(sh2_ctx *c) {
    movement(c, eng::F_0609A514);
}
SH2_ENTRY void tvs_0609A960(sh2_ctx *c) {
    movement(c, eng::F_0609A582);
}
SH2_ENTRY void tvs_0609A970(sh2_ctx *c) {
    movement(c, eng::F_0609A582);
}
SH2_ENTRY void tvs_0609A988(sh2_ctx *c) {
    movement(c, eng::F_0609A582);
}
SH2_ENTRY void tvs_0609A990(sh2_ctx *c) {
    movement(c, eng::F_0609A5B4);
}
SH2_ENTRY void tvs_0609A99C(sh2_ctx *c) {
    movement(c, eng::F_0609A5B4);
}
SH2_ENTRY void tvs_0609A9AC(sh2_ctx *c) {
    movement(c, eng::F_0609A5D2);
}
SH2_ENTRY void tvs_0609A9C2(sh2_ctx *c) {
    movement(c, eng::F_0609A5E8);
}
SH2_ENTRY void tvs_0609A9F2(sh2_ctx *c) {
    movement(c, eng::F_0609A612);
}
SH2_ENTRY void tvs_0609A9F4(sh2_ctx *c) {
    movement(c, eng::F_0609A612);
}
SH2_ENTRY void tvs_0609AA18(sh2_ctx *c) {
    movement(c, eng::F_0609A612);
}
SH2_ENTRY void tvs_0609AA1C(sh2_ctx *c) {
    movement(c, eng::F_0609A612);
}
SH2_ENTRY void tvs_0609AA26(sh2_ctx *c) {
    movement(c, eng::F_0609A64C);
}
SH2_ENTRY void tvs_0609AA40(sh2_ctx *c) {
    movement(c, eng::F_0609A65A);
}
SH2_ENTRY void tvs_0609AA4C(sh2_ctx *c) {
    movement(c, eng::F_0609A66C);
}
SH2_ENTRY void tvs_0609AA58(sh2_ctx *c) {
    movement(c, eng::F_0609A66C);
}
SH2_ENTRY void tvs_0609AA5A(sh2_ctx *c) {
    movement(c, eng::F_0609A66C);
}
SH2_ENTRY void tvs_0609AA5C(sh2_ctx *c) {
    movement(c, eng::F_0609A66C);
}
SH2_ENTRY void tvs_0609AA72(sh2_ctx *c) {
    movement(c, eng::F_0609A68E);
}
SH2_ENTRY void tvs_0609AA96(sh2_ctx *c) {
    ground(c, eng::F_0609A6B4);
}
SH2_ENTRY void tvs_0609AA98(sh2_ctx *c) {
    ground(c, eng::F_0609A6B4);
}
SH2_ENTRY void tvs_0609AABC(sh2_ctx *c) {
    ground(c, eng::F_0609A6DC);
}
SH2_ENTRY void tvs_0609AABE(sh2_ctx *c) {
    ground(c, eng::F_0609A6DC);
}
SH2_ENTRY void tvs_0609AAC4(sh2_ctx *c) {
    ground(c, eng::F_0609A6EA);
}
SH2_ENTRY void tvs_0609AAFC(sh2_ctx *c) {
    ground(c, eng::F_0609A6EE);
}
SH2_ENTRY void tvs_0609AAFE(sh2_ctx *c) {
    ground(c, eng::F_0609A6EE);
}
SH2_ENTRY void tvs_0609AB0E(sh2_ctx *c) {
    ground(c, eng::F_0609A734);
}
SH2_ENTRY void tvs_0609AB28(sh2_ctx *c) {
    ground(c, eng::F_0609A748);
}
SH2_ENTRY void tvs_0609AB3C(sh2_ctx *c) {
    ground(c, eng::F_0609A75E);
}
SH2_ENTRY void tvs_0609AB42(sh2_ctx *c) {
    ground(c, eng::F_0609A75E);
}
SH2_ENTRY void tvs_0609AB5A(sh2_ctx *c) {
    ground(c, eng::F_0609A77A);
}
SH2_ENTRY void tvs_0609AB8E(sh2_ctx *c) {
    ground(c, eng::F_0609A7B4);
}
SH2_ENTRY void tvs_0609ABB6(sh2_ctx *c) {
    ground(c, eng::F_0609A7DC);
}
SH2_ENTRY void tvs_0609ABBE(sh2_ctx *c) {
    ground(c, eng::F_0609A7E4);
}
SH2_ENTRY void tvs_0609ABFC(sh2_ctx *c) {
    ground(c, eng::F_0609A7E4);
}
SH2_ENTRY void tvs_0609AC00(sh2_ctx *c) {
    ground(c, eng::F_0609A7E4);
}
SH2_ENTRY void tvs_0609AC18(sh2_ctx *c) {
    ground(c, eng::F_0609A83A);
}
SH2_ENTRY void tvs_0609AC2E(sh2_ctx *c) {
    air(c, eng::F_0609A852);
}
SH2_ENTRY void tvs_0609AC30(sh2_ctx *c) {
    air(c, eng::F_0609A852);
}
SH2_ENTRY void tvs_0609AC34(sh2_ctx *c) {
    air(c, eng::F_0609A852);
}
SH2_ENTRY void tvs_0609AC3C(sh2_ctx *c) {
    air(c, eng::F_0609A85E);
}
SH2_ENTRY void tvs_0609AC46(sh2_ctx *c) {
    air(c, eng::F_0609A85E);
}
SH2_ENTRY void tvs_0609AC68(sh2_ctx *c) {
    air(c, eng::F_0609A884);
}
SH2_ENTRY void tvs_0609AC74(sh2_ctx *c) {
    air(c, eng::F_0609A884);
}
SH2_ENTRY void tvs_0609AC76(sh2_ctx *c) {
    air(c, eng::F_0609A884);
}
SH2_ENTRY void tvs_0609AC7E(sh2_ctx *c) {
    air(c, eng::F_0609A8A0);
}
SH2_ENTRY void tvs_0609ACA6(sh2_ctx *c) {
    air(c, eng::F_0609A8C2);
}
