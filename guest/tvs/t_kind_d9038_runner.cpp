// Fighter kind D9038's reaction step, input routine and action runner: VS.BIN's kind 9B480 routines
// 0x3D8 lower, held in bodies.inc. Listed entries that lie between the held bodies' points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (the reaction step: R14 the fighter under R14 and PR; the input routine: the same frame, T the test of
// its step; the runner: R14 the fighter, R10 to R13 the line services and record under its six saves).
// The call stubs' second ways in are the same code as the stub they repeat: 0609F4EA goes on at the
// re-run step 0609F598, 0609F4FC sets R4 = R14 first; 0609F486 and 0609F590 run on into the shared
// motion step's call 0609F592. 0609F5AC is the last pops after PR, 0609F5B2 the shared tail that pops
// R13 and R14 and returns.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609F224(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609EF50(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609EFBA(sh2_ctx *, const sh2_reloc *, uint32_t);
void vs_0609A4E8(sh2_ctx *c);

namespace {

void reaction(sh2_ctx *c, uint32_t at) {
    eng_0609F224(c, &tvs_reloc, at);
}
void input(sh2_ctx *c, uint32_t at) {
    eng_0609EF50(c, &tvs_reloc, at);
}
void runner(sh2_ctx *c, uint32_t at) {
    eng_0609EFBA(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609F338(sh2_ctx *c) {
    input(c, eng::F_0609EF5C);
}
SH2_ENTRY void tvs_0609F374(sh2_ctx *c) {
    input(c, eng::F_0609EF94);
}
SH2_ENTRY void tvs_0609F380(sh2_ctx *c) {
    input(c, eng::F_0609EF94);
}
SH2_ENTRY void tvs_0609F382(sh2_ctx *c) {
    input(c, eng::F_0609EF94);
}
SH2_ENTRY void tvs_0609F3E2(sh2_ctx *c) {
    runner(c, eng::F_0609F008);
}
SH2_ENTRY void tvs_0609F3E6(sh2_ctx *c) {
    runner(c, eng::F_0609F008);
}
SH2_ENTRY void tvs_0609F410(sh2_ctx *c) {
    runner(c, eng::F_0609F02C);
}
SH2_ENTRY void tvs_0609F438(sh2_ctx *c) {
    runner(c, eng::F_0609F058);
}
SH2_ENTRY void tvs_0609F43E(sh2_ctx *c) {
    runner(c, eng::F_0609F058);
}
SH2_ENTRY void tvs_0609F440(sh2_ctx *c) {
    runner(c, eng::F_0609F058);
}
SH2_ENTRY void tvs_0609F44A(sh2_ctx *c) {
    runner(c, eng::F_0609F06E);
}
SH2_ENTRY void tvs_0609F450(sh2_ctx *c) {
    runner(c, eng::F_0609F076);
}
SH2_ENTRY void tvs_0609F460(sh2_ctx *c) {
    runner(c, eng::F_0609F080);
}
SH2_ENTRY void tvs_0609F462(sh2_ctx *c) {
    runner(c, eng::F_0609F080);
}
SH2_ENTRY void tvs_0609F468(sh2_ctx *c) {
    runner(c, eng::F_0609F080);
}
SH2_ENTRY void tvs_0609F47C(sh2_ctx *c) {
    runner(c, eng::F_0609F0A2);
}
SH2_ENTRY void tvs_0609F486(sh2_ctx *c) {
    runner(c, eng::F_0609F1BA);
}
SH2_ENTRY void tvs_0609F488(sh2_ctx *c) {
    runner(c, eng::F_0609F0A2);
}
SH2_ENTRY void tvs_0609F4EA(sh2_ctx *c) {
    runner(c, eng::F_0609F1B6);
}
SH2_SAME(0x0609F4F4, tvs_0609F4EA)
SH2_ENTRY void tvs_0609F4FC(sh2_ctx *c) {
    runner(c, eng::F_0609F138);
}
SH2_ENTRY void tvs_0609F502(sh2_ctx *c) {
    runner(c, eng::F_0609F120);
}
SH2_SAME(0x0609F508, tvs_0609F4EA)
SH2_ENTRY void tvs_0609F50C(sh2_ctx *c) {
    runner(c, eng::F_0609F120);
}
SH2_SAME(0x0609F512, tvs_0609F4EA)
SH2_SAME(0x0609F524, tvs_0609F4FC)
SH2_ENTRY void tvs_0609F534(sh2_ctx *c) {
    runner(c, eng::F_0609F15A);
}
SH2_ENTRY void tvs_0609F552(sh2_ctx *c) {
    runner(c, eng::F_0609F178);
}
SH2_ENTRY void tvs_0609F55A(sh2_ctx *c) {
    runner(c, eng::F_0609F180);
}
SH2_SAME(0x0609F560, tvs_0609F4FC)
SH2_SAME(0x0609F574, tvs_0609F4FC)
SH2_ENTRY void tvs_0609F590(sh2_ctx *c) {
    runner(c, eng::F_0609F1BA);
}
SH2_SAME(0x0609F596, tvs_0609F4FC)
SH2_ENTRY void tvs_0609F598(sh2_ctx *c) {
    runner(c, eng::F_0609F1B6);
}
SH2_ENTRY void tvs_0609F5AC(sh2_ctx *c) {
    c->r[10] = pop(c);
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
SH2_SAME(0x0609F5B2, vs_0609A4E8)
SH2_ENTRY void tvs_0609F622(sh2_ctx *c) {
    reaction(c, eng::F_0609F22C);
}
SH2_ENTRY void tvs_0609F630(sh2_ctx *c) {
    reaction(c, eng::F_0609F22C);
}
SH2_ENTRY void tvs_0609F63C(sh2_ctx *c) {
    reaction(c, eng::F_0609F260);
}
