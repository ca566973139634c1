// Fighter kind D9038's motion mode 35 (action 222), the charged shot: VS.BIN's charged throw routine
// 0x3D8 lower, held in bodies.inc. The listed entries that lie elsewhere than the held body's resume
// the routine at the start of the step that holds them, with the registers and the frame that step
// expects (R14, R13, R12, PR, MACL and the slot with the charge step 2.0; R14 the fighter, R13 the line
// request and then the shot, R12 = 0). 0609DB18 and 0609DE86 are the shared tail that pops R14 and
// jumps to the address in R2; 0609DE94 the one that pops R14 and returns.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609D718(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode35(sh2_ctx *c, uint32_t at) {
    eng_0609D718(c, &tvs_reloc, at);
}

// The tail past every save but R14: R14 popped, on to R2.
void tail_r2(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[2]);
}

}  // namespace

SH2_ENTRY void tvs_0609DAF8(sh2_ctx *c) {
    mode35(c, eng::F_0609D71E);
}
SH2_ENTRY void tvs_0609DB18(sh2_ctx *c) {
    tail_r2(c);
}
SH2_ENTRY void tvs_0609DB42(sh2_ctx *c) {
    mode35(c, eng::F_0609D72C);
}
SH2_ENTRY void tvs_0609DB44(sh2_ctx *c) {
    mode35(c, eng::F_0609D72C);
}
SH2_ENTRY void tvs_0609DB4C(sh2_ctx *c) {
    mode35(c, eng::F_0609D770);
}
SH2_ENTRY void tvs_0609DB54(sh2_ctx *c) {
    mode35(c, eng::F_0609D770);
}
SH2_ENTRY void tvs_0609DB56(sh2_ctx *c) {
    mode35(c, eng::F_0609D770);
}
SH2_ENTRY void tvs_0609DB68(sh2_ctx *c) {
    mode35(c, eng::F_0609D78E);
}
SH2_ENTRY void tvs_0609DB6A(sh2_ctx *c) {
    mode35(c, eng::F_0609D78E);
}
SH2_ENTRY void tvs_0609DB6C(sh2_ctx *c) {
    mode35(c, eng::F_0609D78E);
}
SH2_ENTRY void tvs_0609DB6E(sh2_ctx *c) {
    mode35(c, eng::F_0609D78E);
}
SH2_ENTRY void tvs_0609DB78(sh2_ctx *c) {
    mode35(c, eng::F_0609D78E);
}
SH2_ENTRY void tvs_0609DBA6(sh2_ctx *c) {
    mode35(c, eng::F_0609D7CA);
}
SH2_ENTRY void tvs_0609DBB0(sh2_ctx *c) {
    mode35(c, eng::F_0609D7D2);
}
SH2_ENTRY void tvs_0609DBCA(sh2_ctx *c) {
    mode35(c, eng::F_0609D7EC);
}
SH2_ENTRY void tvs_0609DBE4(sh2_ctx *c) {
    mode35(c, eng::F_0609D80A);
}
SH2_ENTRY void tvs_0609DC08(sh2_ctx *c) {
    mode35(c, eng::F_0609D826);
}
SH2_ENTRY void tvs_0609DC14(sh2_ctx *c) {
    mode35(c, eng::F_0609D838);
}
SH2_ENTRY void tvs_0609DC1C(sh2_ctx *c) {
    mode35(c, eng::F_0609D838);
}
SH2_ENTRY void tvs_0609DC1E(sh2_ctx *c) {
    mode35(c, eng::F_0609D838);
}
SH2_ENTRY void tvs_0609DC24(sh2_ctx *c) {
    mode35(c, eng::F_0609D838);
}
SH2_ENTRY void tvs_0609DC2C(sh2_ctx *c) {
    mode35(c, eng::F_0609D850);
}
SH2_ENTRY void tvs_0609DC2E(sh2_ctx *c) {
    mode35(c, eng::F_0609D850);
}
SH2_ENTRY void tvs_0609DC30(sh2_ctx *c) {
    mode35(c, eng::F_0609D850);
}
SH2_ENTRY void tvs_0609DC3C(sh2_ctx *c) {
    mode35(c, eng::F_0609D85A);
}
SH2_ENTRY void tvs_0609DC84(sh2_ctx *c) {
    mode35(c, eng::F_0609D8A8);
}
SH2_ENTRY void tvs_0609DCAA(sh2_ctx *c) {
    mode35(c, eng::F_0609D8BE);
}
SH2_ENTRY void tvs_0609DCD8(sh2_ctx *c) {
    mode35(c, eng::F_0609D8EC);
}
SH2_ENTRY void tvs_0609DCFE(sh2_ctx *c) {
    mode35(c, eng::F_0609D912);
}
SH2_ENTRY void tvs_0609DD04(sh2_ctx *c) {
    mode35(c, eng::F_0609D912);
}
SH2_ENTRY void tvs_0609DD34(sh2_ctx *c) {
    mode35(c, eng::F_0609D958);
}
SH2_ENTRY void tvs_0609DD36(sh2_ctx *c) {
    mode35(c, eng::F_0609D958);
}
SH2_ENTRY void tvs_0609DD3C(sh2_ctx *c) {
    mode35(c, eng::F_0609D962);
}
SH2_ENTRY void tvs_0609DD56(sh2_ctx *c) {
    mode35(c, eng::F_0609D97C);
}
SH2_ENTRY void tvs_0609DD58(sh2_ctx *c) {
    mode35(c, eng::F_0609D97C);
}
SH2_ENTRY void tvs_0609DD60(sh2_ctx *c) {
    mode35(c, eng::F_0609D97C);
}
SH2_ENTRY void tvs_0609DD68(sh2_ctx *c) {
    mode35(c, eng::F_0609D97C);
}
SH2_ENTRY void tvs_0609DD70(sh2_ctx *c) {
    mode35(c, eng::F_0609D97C);
}
SH2_ENTRY void tvs_0609DDA8(sh2_ctx *c) {
    mode35(c, eng::F_0609D9CA);
}
SH2_ENTRY void tvs_0609DDCE(sh2_ctx *c) {
    mode35(c, eng::F_0609D9F4);
}
SH2_ENTRY void tvs_0609DE38(sh2_ctx *c) {
    mode35(c, eng::F_0609DA5C);
}
SH2_ENTRY void tvs_0609DE48(sh2_ctx *c) {
    mode35(c, eng::F_0609DA5C);
}
SH2_ENTRY void tvs_0609DE54(sh2_ctx *c) {
    mode35(c, eng::F_0609DA74);
}
SH2_ENTRY void tvs_0609DE56(sh2_ctx *c) {
    mode35(c, eng::F_0609DA74);
}
SH2_ENTRY void tvs_0609DE5C(sh2_ctx *c) {
    mode35(c, eng::F_0609DA80);
}
SH2_ENTRY void tvs_0609DE5E(sh2_ctx *c) {
    mode35(c, eng::F_0609DA80);
}
SH2_ENTRY void tvs_0609DE64(sh2_ctx *c) {
    mode35(c, eng::F_0609DA80);
}
SH2_ENTRY void tvs_0609DE6A(sh2_ctx *c) {
    mode35(c, eng::F_0609DA80);
}
SH2_ENTRY void tvs_0609DE72(sh2_ctx *c) {
    mode35(c, eng::F_0609DA98);
}
SH2_ENTRY void tvs_0609DE78(sh2_ctx *c) {
    mode35(c, eng::F_0609DA98);
}
SH2_ENTRY void tvs_0609DE7C(sh2_ctx *c) {
    mode35(c, eng::F_0609DA98);
}
SH2_ENTRY void tvs_0609DE82(sh2_ctx *c) {
    mode35(c, eng::F_0609DAA8);
}
SH2_ENTRY void tvs_0609DE84(sh2_ctx *c) {
    mode35(c, eng::F_0609DAA8);
}
SH2_ENTRY void tvs_0609DE86(sh2_ctx *c) {
    tail_r2(c);
}
SH2_ENTRY void tvs_0609DE88(sh2_ctx *c) {
    mode35(c, eng::F_0609DAAE);
}
// 0609DE94: R14 popped, return.
SH2_ENTRY void tvs_0609DE94(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
