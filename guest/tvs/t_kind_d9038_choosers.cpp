// Fighter kind D9038's command routine and move choosers at TVS.BIN's addresses.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

// Fighter kind D9038's command routine, movement chooser and ground attack chooser: VS.BIN's kind
// 9B480 routines 0x3D8 lower, held in bodies.inc. TVS.BIN's table lists entries that lie between the
// bodies' points: those resume the routine at the start of the step that holds them, with the
// registers and the frame that step expects (the command routine: R14, R13, PR pushed, R14 the fighter,
// R13 the matcher; the movement chooser: R14 pushed, R4 the fighter; the ground attack chooser: R14 ..
// R11, PR and the local word of the held direction, R14 the fighter, R13 = 0, R11 = 1). The movement
// chooser's entries inside its first test find R14 pushed and run that test again. 0609EC44 is the
// command routine's last delay slot (R4 = R14, then the pops and the return), 0609EF94 the ground
// attack chooser's common exit with R0 as found.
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

// Fighter kind D9038's press chooser (guard and the four plain button moves) and its two sequence-move
// choosers: VS.BIN's kind 9B480 choosers 0x3D8 lower, held in bodies.inc. Listed entries that lie
// between the held bodies' points resume the chooser at the start of the step that holds them, with the
// frame and registers that step expects (the press chooser: PR and the held word's local, R4 the
// fighter; the sequence choosers: their saves and stack longs, R14 the fighter, R13 = 0, R12 = 1, R10 or
// the third long the changed buttons). The exits are the same code as shared leaves: the local dropped
// and PR popped with R0 = 1 (0609EFB4, 0609F03A) or R0 = 0 (0609F040), R0 = 1 and return (0609F008,
// 0609F02C), R10, R12, R13 and R14 popped (0609F21E), R14 popped (0609F304). 0609F148 (and 0609F178, the
// same code) is the result 1 with the stack locals dropped, on to the common exit.
void eng_0609EBC8(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609EC74(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609EE50(sh2_ctx *, const sh2_reloc *, uint32_t);
void vs_060A5098(sh2_ctx *c);
void vs_060A509E(sh2_ctx *c);
void vs_06092A9C(sh2_ctx *c);
void m_0krnl_06016652(sh2_ctx *c);
void tvs_0609F21E(sh2_ctx *c);

namespace {

void press(sh2_ctx *c, uint32_t at) {
    eng_0609EBC8(c, &tvs_reloc, at);
}
void sequence_a(sh2_ctx *c, uint32_t at) {
    eng_0609EC74(c, &tvs_reloc, at);
}
void sequence_b(sh2_ctx *c, uint32_t at) {
    eng_0609EE50(c, &tvs_reloc, at);
}

}  // namespace

SH2_SAME(0x0609EFB4, vs_060A5098)
SH2_ENTRY void tvs_0609EFEE(sh2_ctx *c) {
    press(c, eng::F_0609EC14);
}
SH2_ENTRY void tvs_0609EFF6(sh2_ctx *c) {
    press(c, eng::F_0609EC1C);
}
SH2_ENTRY void tvs_0609F004(sh2_ctx *c) {
    press(c, eng::F_0609EC24);
}
SH2_SAME(0x0609F008, m_0krnl_06016652)
SH2_ENTRY void tvs_0609F02A(sh2_ctx *c) {
    press(c, eng::F_0609EC44);
}
SH2_SAME(0x0609F02C, m_0krnl_06016652)
SH2_SAME(0x0609F03A, vs_060A5098)
SH2_SAME(0x0609F040, vs_060A509E)
SH2_ENTRY void tvs_0609F056(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC7C);
}
SH2_ENTRY void tvs_0609F058(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC7C);
}
SH2_ENTRY void tvs_0609F06E(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC94);
}
SH2_ENTRY void tvs_0609F076(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC94);
}
SH2_ENTRY void tvs_0609F080(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC94);
}
SH2_ENTRY void tvs_0609F094(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECBA);
}
SH2_ENTRY void tvs_0609F09C(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECC0);
}
SH2_ENTRY void tvs_0609F0A2(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECC0);
}
SH2_ENTRY void tvs_0609F0D8(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECF0);
}
SH2_ENTRY void tvs_0609F0DC(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECF0);
}
SH2_ENTRY void tvs_0609F0E4(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECF0);
}
SH2_ENTRY void tvs_0609F120(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECF0);
}
SH2_ENTRY void tvs_0609F138(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED58);
}
SH2_ENTRY void tvs_0609F148(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECE4);
}
SH2_ENTRY void tvs_0609F14A(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED62);
}
SH2_ENTRY void tvs_0609F156(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED7A);
}
SH2_ENTRY void tvs_0609F15A(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED7A);
}
SH2_SAME(0x0609F178, tvs_0609F148)
SH2_ENTRY void tvs_0609F180(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED90);
}
SH2_ENTRY void tvs_0609F18C(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDAC);
}
SH2_ENTRY void tvs_0609F18E(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDAC);
}
SH2_ENTRY void tvs_0609F194(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDAC);
}
SH2_ENTRY void tvs_0609F1A8(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDAC);
}
SH2_ENTRY void tvs_0609F1C6(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDDE);
}
SH2_ENTRY void tvs_0609F1D0(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDF4);
}
SH2_ENTRY void tvs_0609F1D2(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDF4);
}
SH2_ENTRY void tvs_0609F1E8(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EE00);
}
SH2_SAME(0x0609F21E, tvs_0609F21E)
SH2_ENTRY void tvs_0609F25A(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EE74);
}
SH2_ENTRY void tvs_0609F25E(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EE84);
}
SH2_ENTRY void tvs_0609F260(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EE84);
}
SH2_ENTRY void tvs_0609F29A(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EEC0);
}
SH2_ENTRY void tvs_0609F2DC(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EEFC);
}
SH2_ENTRY void tvs_0609F2E4(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EEFC);
}
SH2_ENTRY void tvs_0609F2FC(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EF22);
}
SH2_SAME(0x0609F304, vs_06092A9C)
