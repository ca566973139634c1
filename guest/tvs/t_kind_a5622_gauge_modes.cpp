// Fighter kind 060A5622's gauge specials, motion modes 43 to 46: VS.BIN's kind 1424 routines 0x3D8 lower,
// held in bodies.inc. The ends of the routines' frames are their own rows: 060A3A68 pops R13 and R14 and
// returns (060A3A6A only R14), 060A3AA4 pops R13 and R14 and hands the fighter to the standing starter,
// 060A3CC4 pops R12, R13 and R14 and requests the sound effect in R4, 060A3CD6 pops R13 and R14 and returns,
// 060A3EE8 drops the 8 bytes of locals, pops the whole frame and hands on to the attribute copy (R4 the
// fighter, R5 the child), 060A3F00 pops R12, R13 and R14 and returns. TVS.BIN's listed entries between the
// bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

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
    pop_saves(c, vs::SAVES_0607A34C);
    GJUMP(c, tvs::F_06070904);
}

}  // namespace

SH2_ENTRY void tvs_060A3A68(sh2_ctx *c) {
    pop_r13_r14(c);
}
SH2_ENTRY void tvs_060A3A6A(sh2_ctx *c) {
    pop_r14(c);
}
SH2_ENTRY void tvs_060A3AA4(sh2_ctx *c) {
    stand_tail(c);
}
SH2_ENTRY void tvs_060A3CC4(sh2_ctx *c) {
    sound_tail(c);
}
SH2_ENTRY void tvs_060A3CD6(sh2_ctx *c) {
    pop_r13_r14(c);
}
SH2_ENTRY void tvs_060A3EE8(sh2_ctx *c) {
    attributes_tail(c);
}
SH2_ENTRY void tvs_060A3F00(sh2_ctx *c) {
    pop_r12_r14(c);
}
