// Fighter kind D9038 played by the computer: its close-combat pad step (0609F7B0) and its keep-range pad
// step (0609FC96), VS.BIN's kind 9B480 move chooser and steering 0x3D8 lower, held in bodies.inc. Listed
// entries that lie between the held bodies' points resume the step at the start of the step that holds
// them, with the frame and registers it expects (the eight saves and, for the close-combat step, its two
// stack longs, the direction toward the opponent and |dz|; R14 the own fighter, R13 the opponent, the
// distances in R12 and R8 or R11, R9 = 4 or 96.0, R10 the turn or 4, R11 = 1). 0609FC8C is the last pops
// (R11 to R14) and the return; 0609FC94, the return's delay slot, pops R14 and runs on into 0609FC96.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609F3D8(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609F8BE(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void close(sh2_ctx *c, uint32_t at) {
    eng_0609F3D8(c, &tvs_reloc, at);
}
void keep(sh2_ctx *c, uint32_t at) {
    eng_0609F8BE(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609F7CA(sh2_ctx *c) {
    close(c, eng::F_0609F3E6);
}
SH2_ENTRY void tvs_0609F7CC(sh2_ctx *c) {
    close(c, eng::F_0609F3E6);
}
SH2_ENTRY void tvs_0609F7CE(sh2_ctx *c) {
    close(c, eng::F_0609F3E6);
}
SH2_ENTRY void tvs_0609F7D8(sh2_ctx *c) {
    close(c, eng::F_0609F3E6);
}
SH2_ENTRY void tvs_0609F7E2(sh2_ctx *c) {
    close(c, eng::F_0609F3E6);
}
SH2_ENTRY void tvs_0609F7EC(sh2_ctx *c) {
    close(c, eng::F_0609F412);
}
SH2_ENTRY void tvs_0609F7F6(sh2_ctx *c) {
    close(c, eng::F_0609F412);
}
SH2_ENTRY void tvs_0609F7F8(sh2_ctx *c) {
    close(c, eng::F_0609F412);
}
SH2_ENTRY void tvs_0609F7FC(sh2_ctx *c) {
    close(c, eng::F_0609F412);
}
SH2_ENTRY void tvs_0609F836(sh2_ctx *c) {
    close(c, eng::F_0609F412);
}
SH2_ENTRY void tvs_0609F83C(sh2_ctx *c) {
    close(c, eng::F_0609F462);
}
SH2_ENTRY void tvs_0609F84C(sh2_ctx *c) {
    close(c, eng::F_0609F468);
}
SH2_ENTRY void tvs_0609F85C(sh2_ctx *c) {
    close(c, eng::F_0609F47C);
}
SH2_ENTRY void tvs_0609F86C(sh2_ctx *c) {
    close(c, eng::F_0609F488);
}
SH2_ENTRY void tvs_0609F87C(sh2_ctx *c) {
    close(c, eng::F_0609F4A0);
}
SH2_ENTRY void tvs_0609F882(sh2_ctx *c) {
    close(c, eng::F_0609F4A0);
}
SH2_ENTRY void tvs_0609F894(sh2_ctx *c) {
    close(c, eng::F_0609F4B6);
}
SH2_ENTRY void tvs_0609F896(sh2_ctx *c) {
    close(c, eng::F_0609F4B6);
}
SH2_ENTRY void tvs_0609F8A4(sh2_ctx *c) {
    close(c, eng::F_0609F4C0);
}
SH2_ENTRY void tvs_0609F8B0(sh2_ctx *c) {
    close(c, eng::F_0609F4D6);
}
SH2_ENTRY void tvs_0609F8C4(sh2_ctx *c) {
    close(c, eng::F_0609F4EA);
}
SH2_ENTRY void tvs_0609F8EC(sh2_ctx *c) {
    close(c, eng::F_0609F512);
}
SH2_ENTRY void tvs_0609F8FE(sh2_ctx *c) {
    close(c, eng::F_0609F524);
}
SH2_ENTRY void tvs_0609F900(sh2_ctx *c) {
    close(c, eng::F_0609F524);
}
SH2_ENTRY void tvs_0609F93A(sh2_ctx *c) {
    close(c, eng::F_0609F560);
}
SH2_ENTRY void tvs_0609F942(sh2_ctx *c) {
    close(c, eng::F_0609F564);
}
SH2_ENTRY void tvs_0609F946(sh2_ctx *c) {
    close(c, eng::F_0609F56C);
}
SH2_ENTRY void tvs_0609F94E(sh2_ctx *c) {
    close(c, eng::F_0609F574);
}
SH2_ENTRY void tvs_0609F95A(sh2_ctx *c) {
    close(c, eng::F_0609F574);
}
SH2_ENTRY void tvs_0609F96C(sh2_ctx *c) {
    close(c, eng::F_0609F592);
}
SH2_ENTRY void tvs_0609F974(sh2_ctx *c) {
    close(c, eng::F_0609F598);
}
SH2_ENTRY void tvs_0609F97E(sh2_ctx *c) {
    close(c, eng::F_0609F598);
}
SH2_ENTRY void tvs_0609F986(sh2_ctx *c) {
    close(c, eng::F_0609F5AC);
}
SH2_ENTRY void tvs_0609F98C(sh2_ctx *c) {
    close(c, eng::F_0609F5B2);
}
SH2_ENTRY void tvs_0609F998(sh2_ctx *c) {
    close(c, eng::F_0609F5B8);
}
SH2_ENTRY void tvs_0609F9A0(sh2_ctx *c) {
    close(c, eng::F_0609F5B8);
}
SH2_ENTRY void tvs_0609F9AA(sh2_ctx *c) {
    close(c, eng::F_0609F5CA);
}
SH2_ENTRY void tvs_0609F9AE(sh2_ctx *c) {
    close(c, eng::F_0609F5CA);
}
SH2_ENTRY void tvs_0609F9B0(sh2_ctx *c) {
    close(c, eng::F_0609F5CA);
}
SH2_ENTRY void tvs_0609F9C4(sh2_ctx *c) {
    close(c, eng::F_0609F5E2);
}
SH2_ENTRY void tvs_0609F9DA(sh2_ctx *c) {
    close(c, eng::F_0609F600);
}
SH2_ENTRY void tvs_0609F9E8(sh2_ctx *c) {
    close(c, eng::F_0609F604);
}
SH2_ENTRY void tvs_0609FA18(sh2_ctx *c) {
    close(c, eng::F_0609F604);
}
SH2_ENTRY void tvs_0609FA24(sh2_ctx *c) {
    close(c, eng::F_0609F604);
}
SH2_ENTRY void tvs_0609FA30(sh2_ctx *c) {
    close(c, eng::F_0609F604);
}
SH2_ENTRY void tvs_0609FA32(sh2_ctx *c) {
    close(c, eng::F_0609F604);
}
SH2_ENTRY void tvs_0609FA3E(sh2_ctx *c) {
    close(c, eng::F_0609F65E);
}
SH2_ENTRY void tvs_0609FA42(sh2_ctx *c) {
    close(c, eng::F_0609F668);
}
SH2_ENTRY void tvs_0609FA66(sh2_ctx *c) {
    close(c, eng::F_0609F67A);
}
SH2_ENTRY void tvs_0609FA6C(sh2_ctx *c) {
    close(c, eng::F_0609F67A);
}
SH2_ENTRY void tvs_0609FA74(sh2_ctx *c) {
    close(c, eng::F_0609F67A);
}
SH2_ENTRY void tvs_0609FA78(sh2_ctx *c) {
    close(c, eng::F_0609F67A);
}
SH2_ENTRY void tvs_0609FA8E(sh2_ctx *c) {
    close(c, eng::F_0609F6A4);
}
SH2_ENTRY void tvs_0609FA98(sh2_ctx *c) {
    close(c, eng::F_0609F6A4);
}
SH2_ENTRY void tvs_0609FAAA(sh2_ctx *c) {
    close(c, eng::F_0609F6CC);
}
SH2_ENTRY void tvs_0609FAB6(sh2_ctx *c) {
    close(c, eng::F_0609F6CC);
}
SH2_ENTRY void tvs_0609FABA(sh2_ctx *c) {
    close(c, eng::F_0609F6CC);
}
SH2_ENTRY void tvs_0609FADE(sh2_ctx *c) {
    close(c, eng::F_0609F702);
}
SH2_ENTRY void tvs_0609FB1A(sh2_ctx *c) {
    close(c, eng::F_0609F73C);
}
SH2_ENTRY void tvs_0609FB24(sh2_ctx *c) {
    close(c, eng::F_0609F748);
}
SH2_ENTRY void tvs_0609FB2C(sh2_ctx *c) {
    close(c, eng::F_0609F748);
}
SH2_ENTRY void tvs_0609FB30(sh2_ctx *c) {
    close(c, eng::F_0609F748);
}
SH2_ENTRY void tvs_0609FB62(sh2_ctx *c) {
    close(c, eng::F_0609F77E);
}
SH2_ENTRY void tvs_0609FB64(sh2_ctx *c) {
    close(c, eng::F_0609F77E);
}
SH2_ENTRY void tvs_0609FB78(sh2_ctx *c) {
    close(c, eng::F_0609F79C);
}
SH2_ENTRY void tvs_0609FB80(sh2_ctx *c) {
    close(c, eng::F_0609F79C);
}
SH2_ENTRY void tvs_0609FB96(sh2_ctx *c) {
    close(c, eng::F_0609F7B2);
}
SH2_ENTRY void tvs_0609FBA0(sh2_ctx *c) {
    close(c, eng::F_0609F7B2);
}
SH2_ENTRY void tvs_0609FBAE(sh2_ctx *c) {
    close(c, eng::F_0609F7CE);
}
SH2_ENTRY void tvs_0609FBE4(sh2_ctx *c) {
    close(c, eng::F_0609F7E2);
}
SH2_ENTRY void tvs_0609FBEC(sh2_ctx *c) {
    close(c, eng::F_0609F7E2);
}
SH2_ENTRY void tvs_0609FBF4(sh2_ctx *c) {
    close(c, eng::F_0609F7E2);
}
SH2_ENTRY void tvs_0609FC28(sh2_ctx *c) {
    close(c, eng::F_0609F84C);
}
SH2_ENTRY void tvs_0609FC38(sh2_ctx *c) {
    close(c, eng::F_0609F85C);
}
SH2_ENTRY void tvs_0609FC3A(sh2_ctx *c) {
    close(c, eng::F_0609F85C);
}
SH2_ENTRY void tvs_0609FC46(sh2_ctx *c) {
    close(c, eng::F_0609F86C);
}
SH2_ENTRY void tvs_0609FC6A(sh2_ctx *c) {
    close(c, eng::F_0609F882);
}
SH2_ENTRY void tvs_0609FC72(sh2_ctx *c) {
    close(c, eng::F_0609F896);
}
SH2_ENTRY void tvs_0609FC7E(sh2_ctx *c) {
    close(c, eng::F_0609F8A4);
}
SH2_ENTRY void tvs_0609FC8C(sh2_ctx *c) {
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
SH2_ENTRY void tvs_0609FC94(sh2_ctx *c) {
    c->r[14] = pop(c);
    keep(c, eng::F_0609F8BE);
}
SH2_ENTRY void tvs_0609FC9E(sh2_ctx *c) {
    keep(c, eng::F_0609F8C4);
}
SH2_ENTRY void tvs_0609FCB2(sh2_ctx *c) {
    keep(c, eng::F_0609F8C4);
}
SH2_ENTRY void tvs_0609FCC0(sh2_ctx *c) {
    keep(c, eng::F_0609F8C4);
}
SH2_ENTRY void tvs_0609FCF0(sh2_ctx *c) {
    keep(c, eng::F_0609F910);
}
SH2_ENTRY void tvs_0609FD0A(sh2_ctx *c) {
    keep(c, eng::F_0609F930);
}
SH2_ENTRY void tvs_0609FD3C(sh2_ctx *c) {
    keep(c, eng::F_0609F95A);
}
SH2_ENTRY void tvs_0609FD40(sh2_ctx *c) {
    keep(c, eng::F_0609F95A);
}
SH2_ENTRY void tvs_0609FD84(sh2_ctx *c) {
    keep(c, eng::F_0609F9AA);
}
SH2_ENTRY void tvs_0609FD8A(sh2_ctx *c) {
    keep(c, eng::F_0609F9B0);
}
SH2_ENTRY void tvs_0609FD8C(sh2_ctx *c) {
    keep(c, eng::F_0609F9B0);
}
SH2_ENTRY void tvs_0609FD90(sh2_ctx *c) {
    keep(c, eng::F_0609F9B0);
}
SH2_ENTRY void tvs_0609FD98(sh2_ctx *c) {
    keep(c, eng::F_0609F9B0);
}
SH2_ENTRY void tvs_0609FDEA(sh2_ctx *c) {
    keep(c, eng::F_0609FA0C);
}
SH2_ENTRY void tvs_0609FDF4(sh2_ctx *c) {
    keep(c, eng::F_0609FA18);
}
SH2_ENTRY void tvs_0609FE00(sh2_ctx *c) {
    keep(c, eng::F_0609FA24);
}
SH2_ENTRY void tvs_0609FE02(sh2_ctx *c) {
    keep(c, eng::F_0609FA24);
}
SH2_ENTRY void tvs_0609FE18(sh2_ctx *c) {
    keep(c, eng::F_0609FA3E);
}
SH2_ENTRY void tvs_0609FE1C(sh2_ctx *c) {
    keep(c, eng::F_0609FA42);
}
SH2_ENTRY void tvs_0609FE22(sh2_ctx *c) {
    keep(c, eng::F_0609FA42);
}
SH2_ENTRY void tvs_0609FE28(sh2_ctx *c) {
    keep(c, eng::F_0609FA42);
}
SH2_ENTRY void tvs_0609FE34(sh2_ctx *c) {
    keep(c, eng::F_0609FA42);
}
SH2_ENTRY void tvs_0609FE3C(sh2_ctx *c) {
    keep(c, eng::F_0609FA42);
}
SH2_ENTRY void tvs_0609FE4A(sh2_ctx *c) {
    keep(c, eng::F_0609FA6C);
}
SH2_ENTRY void tvs_0609FE5E(sh2_ctx *c) {
    keep(c, eng::F_0609FA78);
}
SH2_ENTRY void tvs_0609FE64(sh2_ctx *c) {
    keep(c, eng::F_0609FA78);
}
