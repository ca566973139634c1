// Fighter B (kind bytes 55 and 57): the object placed at one of three ranges and the pillar of lines with the
// dropped object, VS.BIN's routines 0x3D8 lower held in bodies.inc. The listed entries that lie between the
// held bodies' entry points resume the routine at the start of the step that holds them (the body's nearest
// entry at or before the address), with the registers and the frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A7B0E(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A7CB4(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A7B0E(sh2_ctx *c, uint32_t at) {
    eng_060A7B0E(c, &tvs_reloc, at);
}

void run_060A7CB4(sh2_ctx *c, uint32_t at) {
    eng_060A7CB4(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A7EF4(sh2_ctx *c) {
    run_060A7B0E(c, eng::F_060A7B0E);
}
SH2_ENTRY void tvs_060A7F1C(sh2_ctx *c) {
    run_060A7B0E(c, eng::F_060A7B24);
}
SH2_ENTRY void tvs_060A7F5E(sh2_ctx *c) {
    run_060A7B0E(c, eng::F_060A7B76);
}
SH2_ENTRY void tvs_060A7F68(sh2_ctx *c) {
    run_060A7B0E(c, eng::F_060A7B76);
}
SH2_ENTRY void tvs_060A7FB4(sh2_ctx *c) {
    run_060A7B0E(c, eng::F_060A7B76);
}
SH2_ENTRY void tvs_060A7FC4(sh2_ctx *c) {
    run_060A7B0E(c, eng::F_060A7B76);
}
SH2_ENTRY void tvs_060A7FE2(sh2_ctx *c) {
    run_060A7B0E(c, eng::F_060A7B76);
}
SH2_ENTRY void tvs_060A7FF8(sh2_ctx *c) {
    run_060A7B0E(c, eng::F_060A7B76);
}
SH2_ENTRY void tvs_060A8026(sh2_ctx *c) {
    run_060A7B0E(c, eng::F_060A7C4C);
}
SH2_ENTRY void tvs_060A81FA(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7E1C);
}
SH2_ENTRY void tvs_060A8208(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7E1C);
}
SH2_ENTRY void tvs_060A820E(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7E1C);
}
SH2_ENTRY void tvs_060A8224(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7E1C);
}
SH2_ENTRY void tvs_060A8230(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7E1C);
}
SH2_ENTRY void tvs_060A82B8(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7EBE);
}
SH2_ENTRY void tvs_060A82BC(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7EBE);
}
SH2_ENTRY void tvs_060A8320(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7F1E);
}
SH2_ENTRY void tvs_060A8328(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7F1E);
}
SH2_ENTRY void tvs_060A836A(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7F68);
}
SH2_ENTRY void tvs_060A8372(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7F68);
}
SH2_ENTRY void tvs_060A8396(sh2_ctx *c) {
    run_060A7CB4(c, eng::F_060A7FB4);
}
