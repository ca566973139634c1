// Fighter kind D9038's motion mode 34 (action 178), the airborne sparks: VS.BIN's random-angle shot
// routine 0x3D8 lower, whose start effect here takes its place, look and depth bias from the fighter
// (VS.BIN's from the shot). The frame is R14, R13, R12, PR and MACL with 8 bytes of locals; R13 holds
// the fighter, R14 the angle and then the spark, R12 = 0. An inner entry resumes the routine at the
// start of the step that holds it (the step after a call for a call's return point), with the frame
// and the locals in place; 0609D8A8 is entered with R14, R13, R12 and PR pushed, 0609DAE6 with MACL
// already popped.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_air_shot_run(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

namespace {

void mode34(sh2_ctx *c, uint32_t at) {
    eng_air_shot_run(c, &tvs_reloc, at, true);
}

}  // namespace

// 0609D8A0: motion mode 34 of fighter R4: the move, the extra jump, the spark on frame 1's first tick
// (sound 29, the effect at the fighter), the landing.
SH2_ENTRY void tvs_0609D8A0(sh2_ctx *c) {
    mode34(c, eng::F_0609D4C8);
}
// 0609D8A8: the last save and the locals, then the routine.
SH2_ENTRY void tvs_0609D8A8(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_0609D8A0, 4);
    c->r[15] -= 8;
    mode34(c, eng::F_0609D4D4);
}
// Inner entries with the frame in place.
SH2_ENTRY void tvs_0609D8AE(sh2_ctx *c) {
    mode34(c, eng::F_0609D4D4);
}
SH2_ENTRY void tvs_0609D8B2(sh2_ctx *c) {
    mode34(c, eng::F_0609D4D4);
}
SH2_ENTRY void tvs_0609D8B4(sh2_ctx *c) {
    mode34(c, eng::F_0609D4D4);
}
SH2_ENTRY void tvs_0609D8B6(sh2_ctx *c) {
    mode34(c, eng::F_0609D4D4);
}
SH2_ENTRY void tvs_0609D8BA(sh2_ctx *c) {
    mode34(c, eng::F_0609D4D4);
}
SH2_ENTRY void tvs_0609D8BE(sh2_ctx *c) {
    mode34(c, eng::F_0609D4D4);
}
SH2_ENTRY void tvs_0609D8D8(sh2_ctx *c) {
    mode34(c, eng::F_0609D4D4);
}
SH2_ENTRY void tvs_0609D8E0(sh2_ctx *c) {
    mode34(c, eng::F_0609D508);
}
SH2_ENTRY void tvs_0609D8E2(sh2_ctx *c) {
    mode34(c, eng::F_0609D508);
}
SH2_ENTRY void tvs_0609D8E4(sh2_ctx *c) {
    mode34(c, eng::F_0609D508);
}
SH2_ENTRY void tvs_0609D8E6(sh2_ctx *c) {
    mode34(c, eng::F_0609D508);
}
SH2_ENTRY void tvs_0609D8EC(sh2_ctx *c) {
    mode34(c, eng::F_0609D510);
}
SH2_ENTRY void tvs_0609D902(sh2_ctx *c) {
    mode34(c, eng::F_0609D520);
}
SH2_ENTRY void tvs_0609D912(sh2_ctx *c) {
    mode34(c, eng::F_0609D530);
}
SH2_ENTRY void tvs_0609D940(sh2_ctx *c) {
    mode34(c, eng::F_0609D54A);
}
SH2_ENTRY void tvs_0609D954(sh2_ctx *c) {
    mode34(c, eng::F_0609D574);
}
SH2_ENTRY void tvs_0609D958(sh2_ctx *c) {
    mode34(c, eng::F_0609D580);
}
SH2_ENTRY void tvs_0609D960(sh2_ctx *c) {
    mode34(c, eng::F_0609D580);
}
SH2_ENTRY void tvs_0609D962(sh2_ctx *c) {
    mode34(c, eng::F_0609D590);
}
SH2_ENTRY void tvs_0609D96C(sh2_ctx *c) {
    mode34(c, eng::F_0609D592);
}
SH2_ENTRY void tvs_0609D96E(sh2_ctx *c) {
    mode34(c, eng::F_0609D592);
}
SH2_ENTRY void tvs_0609D97C(sh2_ctx *c) {
    mode34(c, eng::F_0609D59C);
}
SH2_ENTRY void tvs_0609D99C(sh2_ctx *c) {
    mode34(c, eng::F_0609D5C4);
}
SH2_ENTRY void tvs_0609D9BE(sh2_ctx *c) {
    mode34(c, eng::F_0609D5E4);
}
SH2_ENTRY void tvs_0609D9C0(sh2_ctx *c) {
    mode34(c, eng::F_0609D5E4);
}
SH2_ENTRY void tvs_0609D9C4(sh2_ctx *c) {
    mode34(c, eng::F_0609D5E4);
}
SH2_ENTRY void tvs_0609D9CA(sh2_ctx *c) {
    mode34(c, eng::F_0609D5F0);
}
SH2_ENTRY void tvs_0609D9D4(sh2_ctx *c) {
    mode34(c, eng::F_0609D5FA);
}
SH2_ENTRY void tvs_0609D9DC(sh2_ctx *c) {
    mode34(c, eng::F_0609D5FA);
}
SH2_ENTRY void tvs_0609D9DE(sh2_ctx *c) {
    mode34(c, eng::F_0609D5FA);
}
SH2_ENTRY void tvs_0609D9F4(sh2_ctx *c) {
    mode34(c, eng::F_0609D60C);
}
SH2_ENTRY void tvs_0609D9FA(sh2_ctx *c) {
    mode34(c, eng::F_0609D61E);
}
SH2_ENTRY void tvs_0609DA0C(sh2_ctx *c) {
    mode34(c, eng::F_0609D634);
}
SH2_ENTRY void tvs_0609DA1C(sh2_ctx *c) {
    mode34(c, eng::F_0609D634);
}
SH2_ENTRY void tvs_0609DA72(sh2_ctx *c) {
    mode34(c, eng::F_0609D696);
}
SH2_ENTRY void tvs_0609DA74(sh2_ctx *c) {
    mode34(c, eng::F_0609D696);
}
SH2_ENTRY void tvs_0609DA80(sh2_ctx *c) {
    mode34(c, eng::F_0609D696);
}
SH2_ENTRY void tvs_0609DA94(sh2_ctx *c) {
    mode34(c, eng::F_0609D6B4);
}
SH2_ENTRY void tvs_0609DA98(sh2_ctx *c) {
    mode34(c, eng::F_0609D6B4);
}
SH2_ENTRY void tvs_0609DAA6(sh2_ctx *c) {
    mode34(c, eng::F_0609D6CE);
}
SH2_ENTRY void tvs_0609DAA8(sh2_ctx *c) {
    mode34(c, eng::F_0609D6CE);
}
SH2_ENTRY void tvs_0609DAAE(sh2_ctx *c) {
    mode34(c, eng::F_0609D6CE);
}
SH2_ENTRY void tvs_0609DABE(sh2_ctx *c) {
    mode34(c, eng::F_0609D6CE);
}
SH2_ENTRY void tvs_0609DACA(sh2_ctx *c) {
    mode34(c, eng::F_0609D6EC);
}
SH2_ENTRY void tvs_0609DACC(sh2_ctx *c) {
    mode34(c, eng::F_0609D6EC);
}
SH2_ENTRY void tvs_0609DAE0(sh2_ctx *c) {
    mode34(c, eng::F_0609D6EC);
}
// 0609DAE6: MACL popped: PR, R12, R13 and R14 popped, return.
SH2_ENTRY void tvs_0609DAE6(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609DAE6);
    RTS(c);
}
SH2_ENTRY void tvs_0609DAE8(sh2_ctx *c) {
    mode34(c, eng::F_0609D710);
}
