// The fighter kind of runner 060A1056: motion mode 28, the free flight. TVS.BIN's routine is VS.BIN's
// flight control 0x3D8 lower, held in bodies.inc. The listed entries that lie between the held body's
// points resume the routine at the start of the step that holds them, with the registers and the frame
// that step expects (R14, R13, R12, PR and the local long; R14 the fighter, R12 = 1, R13 = 0, the steps
// 0.25 and -0.25 in R4 and R5). 060A0A98 clears the slot 2 flag and pops the frame after the first
// swoop.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A0440(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void flight(sh2_ctx *c, uint32_t at) {
    eng_060A0440(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A0832(sh2_ctx *c) {
    flight(c, eng::F_060A0458);
}
SH2_ENTRY void tvs_060A083A(sh2_ctx *c) {
    flight(c, eng::F_060A045C);
}
SH2_ENTRY void tvs_060A0840(sh2_ctx *c) {
    flight(c, eng::F_060A045C);
}
SH2_ENTRY void tvs_060A084C(sh2_ctx *c) {
    flight(c, eng::F_060A0472);
}
SH2_ENTRY void tvs_060A085E(sh2_ctx *c) {
    flight(c, eng::F_060A0480);
}
SH2_ENTRY void tvs_060A0880(sh2_ctx *c) {
    flight(c, eng::F_060A04A4);
}
SH2_ENTRY void tvs_060A0884(sh2_ctx *c) {
    flight(c, eng::F_060A04A4);
}
SH2_ENTRY void tvs_060A088C(sh2_ctx *c) {
    flight(c, eng::F_060A04A4);
}
SH2_ENTRY void tvs_060A0892(sh2_ctx *c) {
    flight(c, eng::F_060A04B8);
}
SH2_ENTRY void tvs_060A08A4(sh2_ctx *c) {
    flight(c, eng::F_060A04C8);
}
SH2_ENTRY void tvs_060A08B0(sh2_ctx *c) {
    flight(c, eng::F_060A04D6);
}
SH2_ENTRY void tvs_060A08B8(sh2_ctx *c) {
    flight(c, eng::F_060A04D6);
}
SH2_ENTRY void tvs_060A08BE(sh2_ctx *c) {
    flight(c, eng::F_060A04D6);
}
SH2_ENTRY void tvs_060A08FE(sh2_ctx *c) {
    flight(c, eng::F_060A0512);
}
SH2_ENTRY void tvs_060A0904(sh2_ctx *c) {
    flight(c, eng::F_060A0528);
}
SH2_ENTRY void tvs_060A0938(sh2_ctx *c) {
    flight(c, eng::F_060A0558);
}
SH2_ENTRY void tvs_060A093A(sh2_ctx *c) {
    flight(c, eng::F_060A0558);
}
SH2_ENTRY void tvs_060A0958(sh2_ctx *c) {
    flight(c, eng::F_060A057C);
}
SH2_ENTRY void tvs_060A095C(sh2_ctx *c) {
    flight(c, eng::F_060A057C);
}
SH2_ENTRY void tvs_060A0988(sh2_ctx *c) {
    flight(c, eng::F_060A05A0);
}
SH2_ENTRY void tvs_060A099C(sh2_ctx *c) {
    flight(c, eng::F_060A05BC);
}
SH2_ENTRY void tvs_060A09B2(sh2_ctx *c) {
    flight(c, eng::F_060A05D8);
}
SH2_ENTRY void tvs_060A09B4(sh2_ctx *c) {
    flight(c, eng::F_060A05D8);
}
SH2_ENTRY void tvs_060A09B8(sh2_ctx *c) {
    flight(c, eng::F_060A05D8);
}
SH2_ENTRY void tvs_060A09D6(sh2_ctx *c) {
    flight(c, eng::F_060A05FC);
}
SH2_ENTRY void tvs_060A09E2(sh2_ctx *c) {
    flight(c, eng::F_060A0606);
}
SH2_ENTRY void tvs_060A0A02(sh2_ctx *c) {
    flight(c, eng::F_060A0624);
}
SH2_ENTRY void tvs_060A0A38(sh2_ctx *c) {
    flight(c, eng::F_060A062C);
}
SH2_ENTRY void tvs_060A0A60(sh2_ctx *c) {
    flight(c, eng::F_060A0680);
}
SH2_ENTRY void tvs_060A0A68(sh2_ctx *c) {
    flight(c, eng::F_060A068C);
}
SH2_ENTRY void tvs_060A0A6C(sh2_ctx *c) {
    flight(c, eng::F_060A068C);
}
SH2_ENTRY void tvs_060A0A7A(sh2_ctx *c) {
    flight(c, eng::F_060A069C);
}
SH2_ENTRY void tvs_060A0A8E(sh2_ctx *c) {
    flight(c, eng::F_060A06A4);
}
// 060A0A98: the slot 2 flag cleared after the first swoop, the frame popped, return.
SH2_ENTRY void tvs_060A0A98(sh2_ctx *c) {
    flight(c, eng::F_060A06CC);
}
SH2_ENTRY void tvs_060A0AA0(sh2_ctx *c) {
    flight(c, eng::F_060A06C4);
}
SH2_ENTRY void tvs_060A0AA2(sh2_ctx *c) {
    flight(c, eng::F_060A06C4);
}
SH2_ENTRY void tvs_060A0AB4(sh2_ctx *c) {
    flight(c, eng::F_060A06D6);
}
SH2_ENTRY void tvs_060A0AC8(sh2_ctx *c) {
    flight(c, eng::F_060A06EE);
}
SH2_ENTRY void tvs_060A0AD2(sh2_ctx *c) {
    flight(c, eng::F_060A06EE);
}
SH2_ENTRY void tvs_060A0AD8(sh2_ctx *c) {
    flight(c, eng::F_060A06FE);
}
SH2_ENTRY void tvs_060A0AE0(sh2_ctx *c) {
    flight(c, eng::F_060A0704);
}
SH2_ENTRY void tvs_060A0AEE(sh2_ctx *c) {
    flight(c, eng::F_060A0714);
}
SH2_ENTRY void tvs_060A0AF8(sh2_ctx *c) {
    flight(c, eng::F_060A0714);
}
SH2_ENTRY void tvs_060A0B32(sh2_ctx *c) {
    flight(c, eng::F_060A0724);
}
