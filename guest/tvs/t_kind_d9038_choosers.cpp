// Fighter kind D9038's command routine, movement chooser and ground attack chooser: VS.BIN's kind
// 9B480 routines 0x3D8 lower, held in bodies.inc. TVS.BIN's table lists entries that lie between the
// bodies' points: those resume the routine at the start of the step that holds them, with the
// registers and the frame that step expects (the command routine: R14, R13, PR pushed, R14 the fighter,
// R13 the matcher; the movement chooser: R14 pushed, R4 the fighter; the ground attack chooser: R14 ..
// R11, PR and the local word of the held direction, R14 the fighter, R13 = 0, R11 = 1). The movement
// chooser's entries inside its first test find R14 pushed and run that test again. 0609EC44 is the
// command routine's last delay slot (R4 = R14, then the pops and the return), 0609EF94 the ground
// attack chooser's common exit with R0 as found.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_0609E818(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609E876(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609EA2C(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void cmd(sh2_ctx *c, uint32_t at) {
    eng_0609E818(c, &tvs_reloc, at);
}

// The last call's delay slot: R4 = the fighter, PR, R13 and R14 popped, return.
void cmd_return(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

void move(sh2_ctx *c, uint32_t at) {
    eng_0609E876(c, &tvs_reloc, at);
}

// R14 pushed: the depth-line test (R5 the held word), then on at the guard test.
void move_after_push(sh2_ctx *c) {
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0xA800u) {
        c->r[14] = pop(c);
        c->r[3] = tvs::F_0606D72C;
        GJUMP(c, c->r[3]);
        return;
    }
    move(c, eng::F_0609E89A);
}

void ground(sh2_ctx *c, uint32_t at) {
    eng_0609EA2C(c, &tvs_reloc, at);
}

// The common exit (every way there has released the local): R14 .. R11 and PR popped, return with R0
// as found.
void ground_exit(sh2_ctx *c) {
    pop_saves(c, eng::SAVES_0609EAF2);
    RTS(c);
}

}  // namespace

SH2_ENTRY void tvs_0609EBFA(sh2_ctx *c) {
    cmd(c, eng::F_0609E820);
}
SH2_ENTRY void tvs_0609EC04(sh2_ctx *c) {
    cmd(c, eng::F_0609E828);
}
SH2_ENTRY void tvs_0609EC14(sh2_ctx *c) {
    cmd(c, eng::F_0609E830);
}
SH2_ENTRY void tvs_0609EC1C(sh2_ctx *c) {
    cmd(c, eng::F_0609E830);
}
SH2_ENTRY void tvs_0609EC24(sh2_ctx *c) {
    cmd(c, eng::F_0609E846);
}
SH2_ENTRY void tvs_0609EC44(sh2_ctx *c) {
    cmd_return(c);
}
SH2_ENTRY void tvs_0609EC58(sh2_ctx *c) {
    move_after_push(c);
}
SH2_ENTRY void tvs_0609EC5A(sh2_ctx *c) {
    move_after_push(c);
}
SH2_ENTRY void tvs_0609EC5E(sh2_ctx *c) {
    move_after_push(c);
}
SH2_ENTRY void tvs_0609EC66(sh2_ctx *c) {
    move_after_push(c);
}
SH2_ENTRY void tvs_0609EC6A(sh2_ctx *c) {
    move_after_push(c);
}
SH2_ENTRY void tvs_0609EC6C(sh2_ctx *c) {
    move_after_push(c);
}
SH2_ENTRY void tvs_0609EC7C(sh2_ctx *c) {
    move(c, eng::F_0609E89E);
}
SH2_ENTRY void tvs_0609EC84(sh2_ctx *c) {
    move(c, eng::F_0609E89E);
}
SH2_ENTRY void tvs_0609EC86(sh2_ctx *c) {
    move(c, eng::F_0609E89E);
}
SH2_ENTRY void tvs_0609EC94(sh2_ctx *c) {
    move(c, eng::F_0609E8B8);
}
SH2_ENTRY void tvs_0609ECAC(sh2_ctx *c) {
    move(c, eng::F_0609E8CC);
}
SH2_ENTRY void tvs_0609ECBA(sh2_ctx *c) {
    move(c, eng::F_0609E8CC);
}
SH2_ENTRY void tvs_0609ECC0(sh2_ctx *c) {
    move(c, eng::F_0609E8CC);
}
SH2_ENTRY void tvs_0609ECD4(sh2_ctx *c) {
    move(c, eng::F_0609E8F0);
}
SH2_ENTRY void tvs_0609ED38(sh2_ctx *c) {
    move(c, eng::F_0609E954);
}
SH2_ENTRY void tvs_0609ED4E(sh2_ctx *c) {
    move(c, eng::F_0609E974);
}
SH2_ENTRY void tvs_0609ED58(sh2_ctx *c) {
    move(c, eng::F_0609E978);
}
SH2_ENTRY void tvs_0609ED62(sh2_ctx *c) {
    move(c, eng::F_0609E978);
}
SH2_ENTRY void tvs_0609ED7A(sh2_ctx *c) {
    move(c, eng::F_0609E99A);
}
SH2_ENTRY void tvs_0609ED90(sh2_ctx *c) {
    move(c, eng::F_0609E9B6);
}
SH2_ENTRY void tvs_0609EDAA(sh2_ctx *c) {
    move(c, eng::F_0609E9C8);
}
SH2_ENTRY void tvs_0609EDAC(sh2_ctx *c) {
    move(c, eng::F_0609E9C8);
}
SH2_ENTRY void tvs_0609EDDE(sh2_ctx *c) {
    move(c, eng::F_0609E9FE);
}
SH2_ENTRY void tvs_0609EE24(sh2_ctx *c) {
    ground(c, eng::F_0609EA48);
}
SH2_ENTRY void tvs_0609EE2E(sh2_ctx *c) {
    ground(c, eng::F_0609EA54);
}
SH2_ENTRY void tvs_0609EE30(sh2_ctx *c) {
    ground(c, eng::F_0609EA54);
}
SH2_ENTRY void tvs_0609EE60(sh2_ctx *c) {
    ground(c, eng::F_0609EA78);
}
SH2_ENTRY void tvs_0609EE84(sh2_ctx *c) {
    ground(c, eng::F_0609EAA8);
}
SH2_ENTRY void tvs_0609EE8A(sh2_ctx *c) {
    ground(c, eng::F_0609EAA8);
}
SH2_ENTRY void tvs_0609EE90(sh2_ctx *c) {
    ground(c, eng::F_0609EAA8);
}
SH2_ENTRY void tvs_0609EE94(sh2_ctx *c) {
    ground(c, eng::F_0609EAA8);
}
SH2_ENTRY void tvs_0609EE9C(sh2_ctx *c) {
    ground(c, eng::F_0609EAC2);
}
SH2_ENTRY void tvs_0609EEA0(sh2_ctx *c) {
    ground(c, eng::F_0609EAC2);
}
SH2_ENTRY void tvs_0609EEA8(sh2_ctx *c) {
    ground(c, eng::F_0609EAC2);
}
SH2_ENTRY void tvs_0609EEC0(sh2_ctx *c) {
    ground(c, eng::F_0609EAD8);
}
SH2_ENTRY void tvs_0609EEC4(sh2_ctx *c) {
    ground(c, eng::F_0609EAD8);
}
SH2_ENTRY void tvs_0609EEFA(sh2_ctx *c) {
    ground(c, eng::F_0609EB20);
}
SH2_ENTRY void tvs_0609EEFC(sh2_ctx *c) {
    ground(c, eng::F_0609EB20);
}
SH2_ENTRY void tvs_0609EF12(sh2_ctx *c) {
    ground(c, eng::F_0609EB38);
}
SH2_ENTRY void tvs_0609EF14(sh2_ctx *c) {
    ground(c, eng::F_0609EB38);
}
SH2_ENTRY void tvs_0609EF4C(sh2_ctx *c) {
    ground(c, eng::F_0609EB6C);
}
SH2_ENTRY void tvs_0609EF50(sh2_ctx *c) {
    ground(c, eng::F_0609EB76);
}
SH2_ENTRY void tvs_0609EF54(sh2_ctx *c) {
    ground(c, eng::F_0609EB76);
}
SH2_ENTRY void tvs_0609EF5A(sh2_ctx *c) {
    ground(c, eng::F_0609EB80);
}
SH2_ENTRY void tvs_0609EF5C(sh2_ctx *c) {
    ground(c, eng::F_0609EB80);
}
SH2_ENTRY void tvs_0609EF62(sh2_ctx *c) {
    ground(c, eng::F_0609EB88);
}
SH2_SAME(0x0609EF64, tvs_0609EF50)  // R0 = 1, the local released, the common exit
SH2_ENTRY void tvs_0609EF6A(sh2_ctx *c) {
    ground(c, eng::F_0609EB88);
}
SH2_SAME(0x0609EF70, tvs_0609EE9C)  // R4 = R14, R0 = 1, the local released, the common exit
SH2_ENTRY void tvs_0609EF74(sh2_ctx *c) {
    ground(c, eng::F_0609EB96);
}
SH2_ENTRY void tvs_0609EF7A(sh2_ctx *c) {
    ground(c, eng::F_0609EBA0);
}
SH2_ENTRY void tvs_0609EF82(sh2_ctx *c) {
    ground(c, eng::F_0609EBA0);
}
SH2_ENTRY void tvs_0609EF94(sh2_ctx *c) {
    ground_exit(c);
}
