// Fighter kind 060A1056's motion modes 26, 27 and 29 (VS.BIN's climb, descent and single shot of type
// 9FAB8, 0x3D8 higher, held in bodies.inc): their listed entries that lie between the held bodies' points
// resume the routine at the start of the step that holds them, with the registers and the frame that step
// expects (mode 29: R13 the fighter, R14 the new object, R12 = 0, its saves and the two angle words pushed).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609FDAC(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FDD4(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609FDF6(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void climb(sh2_ctx *c, uint32_t at) {
    eng_0609FDAC(c, &tvs_reloc, at);
}
void descent(sh2_ctx *c, uint32_t at) {
    eng_0609FDD4(c, &tvs_reloc, at);
}
void shot(sh2_ctx *c, uint32_t at) {
    eng_0609FDF6(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A0190(sh2_ctx *c) {
    climb(c, eng::F_0609FDB2);
}
SH2_ENTRY void tvs_060A0198(sh2_ctx *c) {
    climb(c, eng::F_0609FDB2);
}
SH2_ENTRY void tvs_060A01BC(sh2_ctx *c) {
    descent(c, eng::F_0609FDD4);
}
SH2_ENTRY void tvs_060A01DE(sh2_ctx *c) {
    shot(c, eng::F_0609FE02);
}
SH2_ENTRY void tvs_060A01EA(sh2_ctx *c) {
    shot(c, eng::F_0609FE0A);
}
SH2_ENTRY void tvs_060A0208(sh2_ctx *c) {
    shot(c, eng::F_0609FE28);
}
SH2_ENTRY void tvs_060A021E(sh2_ctx *c) {
    shot(c, eng::F_0609FE3E);
}
SH2_ENTRY void tvs_060A0220(sh2_ctx *c) {
    shot(c, eng::F_0609FE3E);
}
SH2_ENTRY void tvs_060A022E(sh2_ctx *c) {
    shot(c, eng::F_0609FE4C);
}
SH2_ENTRY void tvs_060A0234(sh2_ctx *c) {
    shot(c, eng::F_0609FE4C);
}
SH2_ENTRY void tvs_060A0244(sh2_ctx *c) {
    shot(c, eng::F_0609FE68);
}
SH2_ENTRY void tvs_060A024C(sh2_ctx *c) {
    shot(c, eng::F_0609FE68);
}
SH2_ENTRY void tvs_060A0250(sh2_ctx *c) {
    shot(c, eng::F_0609FE68);
}
SH2_ENTRY void tvs_060A0258(sh2_ctx *c) {
    shot(c, eng::F_0609FE68);
}
SH2_ENTRY void tvs_060A0280(sh2_ctx *c) {
    shot(c, eng::F_0609FEA4);
}
SH2_ENTRY void tvs_060A0292(sh2_ctx *c) {
    shot(c, eng::F_0609FEA4);
}
SH2_ENTRY void tvs_060A0298(sh2_ctx *c) {
    shot(c, eng::F_0609FEA4);
}
SH2_ENTRY void tvs_060A029C(sh2_ctx *c) {
    shot(c, eng::F_0609FEC2);
}
SH2_ENTRY void tvs_060A02A4(sh2_ctx *c) {
    shot(c, eng::F_0609FEC8);
}
SH2_ENTRY void tvs_060A02BC(sh2_ctx *c) {
    shot(c, eng::F_0609FEDC);
}
SH2_ENTRY void tvs_060A02DE(sh2_ctx *c) {
    shot(c, eng::F_0609FF02);
}
SH2_ENTRY void tvs_060A02E4(sh2_ctx *c) {
    shot(c, eng::F_0609FF0A);
}
SH2_ENTRY void tvs_060A02F2(sh2_ctx *c) {
    shot(c, eng::F_0609FF14);
}
SH2_ENTRY void tvs_060A030C(sh2_ctx *c) {
    shot(c, eng::F_0609FF30);
}
SH2_ENTRY void tvs_060A030E(sh2_ctx *c) {
    shot(c, eng::F_0609FF30);
}
SH2_ENTRY void tvs_060A031E(sh2_ctx *c) {
    shot(c, eng::F_0609FF44);
}
SH2_ENTRY void tvs_060A032C(sh2_ctx *c) {
    shot(c, eng::F_0609FF52);
}
SH2_ENTRY void tvs_060A033C(sh2_ctx *c) {
    shot(c, eng::F_0609FF62);
}
SH2_ENTRY void tvs_060A0342(sh2_ctx *c) {
    shot(c, eng::F_0609FF68);
}
SH2_ENTRY void tvs_060A0346(sh2_ctx *c) {
    shot(c, eng::F_0609FF6C);
}
SH2_ENTRY void tvs_060A035C(sh2_ctx *c) {
    shot(c, eng::F_0609FF80);
}
SH2_ENTRY void tvs_060A03B8(sh2_ctx *c) {
    shot(c, eng::F_0609FF88);
}
SH2_ENTRY void tvs_060A03C8(sh2_ctx *c) {
    shot(c, eng::F_0609FFEC);
}
SH2_ENTRY void tvs_060A03CE(sh2_ctx *c) {
    shot(c, eng::F_0609FFF4);
}
SH2_ENTRY void tvs_060A03D4(sh2_ctx *c) {
    shot(c, eng::F_0609FFF4);
}
SH2_ENTRY void tvs_060A03D8(sh2_ctx *c) {
    shot(c, eng::F_0609FFF4);
}
