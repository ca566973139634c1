// Fighter B (kind bytes 55 and 57): the horizontal move handlers and the fan spawn handler, VS.BIN's routines
// 0x3D8 lower held in bodies.inc. The listed entries that lie between the held bodies' entry points resume
// the routine at the start of the step that holds them (the body's nearest entry at or before the address),
// with the registers and the frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A6988(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A6A6A(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A6B60(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A6988(sh2_ctx *c, uint32_t at) {
    eng_060A6988(c, &tvs_reloc, at);
}

void run_060A6A6A(sh2_ctx *c, uint32_t at) {
    eng_060A6A6A(c, &tvs_reloc, at);
}

void run_060A6B60(sh2_ctx *c, uint32_t at) {
    eng_060A6B60(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A6D62(sh2_ctx *c) {
    run_060A6988(c, eng::F_060A6988);
}
SH2_ENTRY void tvs_060A6E06(sh2_ctx *c) {
    run_060A6988(c, eng::F_060A6A2A);
}
SH2_ENTRY void tvs_060A6E28(sh2_ctx *c) {
    run_060A6988(c, eng::F_060A6A2A);
}
SH2_ENTRY void tvs_060A6E2E(sh2_ctx *c) {
    run_060A6988(c, eng::F_060A6A2A);
}
SH2_ENTRY void tvs_060A6E86(sh2_ctx *c) {
    run_060A6A6A(c, eng::F_060A6AAC);
}
SH2_ENTRY void tvs_060A6E92(sh2_ctx *c) {
    run_060A6A6A(c, eng::F_060A6AB8);
}
SH2_ENTRY void tvs_060A6EBC(sh2_ctx *c) {
    run_060A6A6A(c, eng::F_060A6AB8);
}
SH2_ENTRY void tvs_060A6F3C(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6B60);
}
SH2_ENTRY void tvs_060A6F52(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6B6A);
}
SH2_ENTRY void tvs_060A6F70(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6B6A);
}
SH2_ENTRY void tvs_060A6FC4(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6BD2);
}
SH2_ENTRY void tvs_060A6FCE(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6BD2);
}
SH2_ENTRY void tvs_060A7042(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6C0A);
}
SH2_ENTRY void tvs_060A7074(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6C84);
}
SH2_ENTRY void tvs_060A70F4(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6C84);
}
SH2_ENTRY void tvs_060A70FE(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6C84);
}
SH2_ENTRY void tvs_060A7108(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6C84);
}
SH2_ENTRY void tvs_060A712E(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6D40);
}
SH2_ENTRY void tvs_060A7162(sh2_ctx *c) {
    run_060A6B60(c, eng::F_060A6D62);
}
