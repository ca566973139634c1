// Fighter kind 060A5622's gauge specials, motion modes 43 to 46: VS.BIN's kind 1424 routines 0x3D8
// lower, held in bodies.inc. The listed entries that lie between the held bodies' points resume the
// routine at the start of the step that holds them (the body's last point before them that is not a
// call's delay slot), with the registers and the frame that step expects; those that lie inside a
// routine's first step (before any inner point of the body) run the routine from its head. The ends of the
// routines' frames are their own rows: 060A3A68 pops R13 and R14 and returns (060A3A6A only R14), 060A3AA4
// pops R13 and R14 and hands the fighter to the standing starter, 060A3CC4 pops R12, R13 and R14 and requests
// the sound effect in R4, 060A3CD6 pops R13 and R14 and returns, 060A3EE8 drops the 8 bytes of locals, pops
// the whole frame and hands on to the attribute copy (R4 the fighter, R5 the child), 060A3F00 pops R12, R13
// and R14 and returns.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_060A32D4(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A33CE(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A3696(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A3904(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode43(sh2_ctx *c, uint32_t at) {
    eng_060A32D4(c, &tvs_reloc, at);
}
void mode44(sh2_ctx *c, uint32_t at) {
    eng_060A33CE(c, &tvs_reloc, at);
}
void mode45(sh2_ctx *c, uint32_t at) {
    eng_060A3696(c, &tvs_reloc, at);
}
void mode46(sh2_ctx *c, uint32_t at) {
    eng_060A3904(c, &tvs_reloc, at);
}

// The last pops of a frame, then back to PR.
void pop_r13_r14(sh2_ctx *c) {
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
void pop_r14(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
void pop_r12_r14(sh2_ctx *c) {
    c->r[12] = pop(c);
    pop_r13_r14(c);
}
// Mode 45's end of the animation: R13, R14 popped, the fighter (R4) back to standing.
void stand_tail(sh2_ctx *c) {
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, tvs::F_0606BED0);
}
// Mode 45's last ray: R12, R13, R14 popped, on to the sound effect request (R4 the effect).
void sound_tail(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, k0::F_060082B4);
}
// Mode 46's piece: the locals dropped, the frame popped, on to the attribute copy (R4, R5 as found).
void attributes_tail(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, eng::SAVES_0607A34C);
    GJUMP(c, tvs::F_06070904);
}

}  // namespace

// Mode 43, the rising object
SH2_ENTRY void tvs_060A3752(sh2_ctx *c) {
    mode43(c, eng::F_060A3376);
}
SH2_ENTRY void tvs_060A3768(sh2_ctx *c) {
    mode43(c, eng::F_060A3376);
}
// Mode 44, the rising pieces
SH2_ENTRY void tvs_060A37C6(sh2_ctx *c) {
    mode44(c, eng::F_060A33CE);
}
SH2_ENTRY void tvs_060A3850(sh2_ctx *c) {
    mode44(c, eng::F_060A33F8);
}
SH2_ENTRY void tvs_060A385E(sh2_ctx *c) {
    mode44(c, eng::F_060A33F8);
}
SH2_ENTRY void tvs_060A386C(sh2_ctx *c) {
    mode44(c, eng::F_060A348C);
}
SH2_ENTRY void tvs_060A3894(sh2_ctx *c) {
    mode44(c, eng::F_060A348C);
}
SH2_ENTRY void tvs_060A38B0(sh2_ctx *c) {
    mode44(c, eng::F_060A34C8);
}
SH2_ENTRY void tvs_060A38B4(sh2_ctx *c) {
    mode44(c, eng::F_060A34C8);
}
SH2_ENTRY void tvs_060A38BC(sh2_ctx *c) {
    mode44(c, eng::F_060A34C8);
}
SH2_ENTRY void tvs_060A3938(sh2_ctx *c) {
    mode44(c, eng::F_060A354C);
}
SH2_ENTRY void tvs_060A3954(sh2_ctx *c) {
    mode44(c, eng::F_060A3566);
}
SH2_ENTRY void tvs_060A3958(sh2_ctx *c) {
    mode44(c, eng::F_060A3566);
}
SH2_ENTRY void tvs_060A3A68(sh2_ctx *c) {
    pop_r13_r14(c);
}
SH2_ENTRY void tvs_060A3A6A(sh2_ctx *c) {
    pop_r14(c);
}
// Mode 45, the companion and rays
SH2_ENTRY void tvs_060A3A78(sh2_ctx *c) {
    mode45(c, eng::F_060A3696);
}
SH2_ENTRY void tvs_060A3A88(sh2_ctx *c) {
    mode45(c, eng::F_060A3696);
}
SH2_ENTRY void tvs_060A3A8A(sh2_ctx *c) {
    mode45(c, eng::F_060A3696);
}
SH2_ENTRY void tvs_060A3AA4(sh2_ctx *c) {
    stand_tail(c);
}
SH2_ENTRY void tvs_060A3AC4(sh2_ctx *c) {
    mode45(c, eng::F_060A3696);
}
SH2_ENTRY void tvs_060A3B18(sh2_ctx *c) {
    mode45(c, eng::F_060A3696);
}
SH2_ENTRY void tvs_060A3B54(sh2_ctx *c) {
    mode45(c, eng::F_060A3768);
}
SH2_ENTRY void tvs_060A3BB8(sh2_ctx *c) {
    mode45(c, eng::F_060A3768);
}
SH2_ENTRY void tvs_060A3BC0(sh2_ctx *c) {
    mode45(c, eng::F_060A3768);
}
SH2_ENTRY void tvs_060A3BE0(sh2_ctx *c) {
    mode45(c, eng::F_060A3768);
}
SH2_ENTRY void tvs_060A3C04(sh2_ctx *c) {
    mode45(c, eng::F_060A3812);
}
SH2_ENTRY void tvs_060A3C7C(sh2_ctx *c) {
    mode45(c, eng::F_060A3812);
}
SH2_ENTRY void tvs_060A3CB8(sh2_ctx *c) {
    mode45(c, eng::F_060A38BC);
}
SH2_ENTRY void tvs_060A3CC4(sh2_ctx *c) {
    sound_tail(c);
}
SH2_ENTRY void tvs_060A3CD6(sh2_ctx *c) {
    pop_r13_r14(c);
}
// Mode 46, the falling pieces
SH2_ENTRY void tvs_060A3CE2(sh2_ctx *c) {
    mode46(c, eng::F_060A3904);
}
SH2_ENTRY void tvs_060A3D04(sh2_ctx *c) {
    mode46(c, eng::F_060A3904);
}
SH2_ENTRY void tvs_060A3D5C(sh2_ctx *c) {
    mode46(c, eng::F_060A3974);
}
SH2_ENTRY void tvs_060A3D72(sh2_ctx *c) {
    mode46(c, eng::F_060A3990);
}
SH2_ENTRY void tvs_060A3D82(sh2_ctx *c) {
    mode46(c, eng::F_060A3990);
}
SH2_ENTRY void tvs_060A3DAA(sh2_ctx *c) {
    mode46(c, eng::F_060A3990);
}
SH2_ENTRY void tvs_060A3DBE(sh2_ctx *c) {
    mode46(c, eng::F_060A3990);
}
SH2_ENTRY void tvs_060A3DD8(sh2_ctx *c) {
    mode46(c, eng::F_060A3990);
}
SH2_ENTRY void tvs_060A3E04(sh2_ctx *c) {
    mode46(c, eng::F_060A3990);
}
SH2_ENTRY void tvs_060A3E16(sh2_ctx *c) {
    mode46(c, eng::F_060A3990);
}
SH2_ENTRY void tvs_060A3E26(sh2_ctx *c) {
    mode46(c, eng::F_060A3990);
}
SH2_ENTRY void tvs_060A3E36(sh2_ctx *c) {
    mode46(c, eng::F_060A3990);
}
SH2_ENTRY void tvs_060A3EE8(sh2_ctx *c) {
    attributes_tail(c);
}
SH2_ENTRY void tvs_060A3F00(sh2_ctx *c) {
    pop_r12_r14(c);
}
