// Motion modes 41 and 42 of the fighter kind of 060A5622 (the free flight and the take-off): VS.BIN's kind
// 1424 routines 0x3D8 lower, held in bodies.inc. The listed entries that lie between the held bodies'
// points resume the routine at the start of the step that holds them, with the registers and the frame that
// step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A2F40(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A3224(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A2F40(sh2_ctx *c, uint32_t at) {
    eng_060A2F40(c, &tvs_reloc, at);
}
void run_060A3224(sh2_ctx *c, uint32_t at) {
    eng_060A3224(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A3342(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A2F5E);
}
SH2_ENTRY void tvs_060A3346(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A2F6C);
}
SH2_ENTRY void tvs_060A334A(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A2F6C);
}
SH2_ENTRY void tvs_060A3376(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A2F7C);
}
SH2_ENTRY void tvs_060A33AC(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A2FAC);
}
SH2_ENTRY void tvs_060A33C6(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A2FDE);
}
SH2_ENTRY void tvs_060A33F8(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A3010);
}
SH2_ENTRY void tvs_060A3442(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A3056);
}
SH2_ENTRY void tvs_060A348C(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A309C);
}
SH2_ENTRY void tvs_060A34C4(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A309C);
}
SH2_ENTRY void tvs_060A34C8(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A309C);
}
SH2_ENTRY void tvs_060A34EE(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A310C);
}
SH2_ENTRY void tvs_060A34F8(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A310C);
}
SH2_ENTRY void tvs_060A34FC(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A310C);
}
SH2_ENTRY void tvs_060A354C(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A3164);
}
SH2_ENTRY void tvs_060A3558(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A3164);
}
SH2_ENTRY void tvs_060A3566(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A3164);
}
SH2_ENTRY void tvs_060A358E(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A31B4);
}
SH2_ENTRY void tvs_060A35A4(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A31B4);
}
SH2_ENTRY void tvs_060A35A8(sh2_ctx *c) {
    run_060A2F40(c, eng::F_060A31B4);
}
// 060A35D0: the common restore (PR already popped): R12, R13 and R14 popped, return.
SH2_ENTRY void tvs_060A35D0(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
SH2_ENTRY void tvs_060A360A(sh2_ctx *c) {
    run_060A3224(c, eng::F_060A3224);
}
SH2_ENTRY void tvs_060A362E(sh2_ctx *c) {
    run_060A3224(c, eng::F_060A3254);
}
SH2_ENTRY void tvs_060A3634(sh2_ctx *c) {
    run_060A3224(c, eng::F_060A3254);
}
SH2_ENTRY void tvs_060A363C(sh2_ctx *c) {
    run_060A3224(c, eng::F_060A3262);
}
SH2_ENTRY void tvs_060A363E(sh2_ctx *c) {
    run_060A3224(c, eng::F_060A3262);
}
SH2_ENTRY void tvs_060A364A(sh2_ctx *c) {
    run_060A3224(c, eng::F_060A3262);
}
SH2_ENTRY void tvs_060A3678(sh2_ctx *c) {
    run_060A3224(c, eng::F_060A329C);
}
SH2_ENTRY void tvs_060A3696(sh2_ctx *c) {
    run_060A3224(c, eng::F_060A329C);
}
