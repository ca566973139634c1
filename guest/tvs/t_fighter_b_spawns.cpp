// Fighter B (kind bytes 55 and 57): the frame-keyed spawn handlers: the paired spawns, the frame-1 effect
// pair, the sub-object launch and the frontal effect pair, VS.BIN's routines 0x3D8 lower held in bodies.inc.
// The listed entries that lie between the held bodies' entry points resume the routine at the start of the
// step that holds them (the body's nearest entry at or before the address), with the registers and the frame
// that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A6DF2(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A6F32(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A7034(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A713E(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A72A2(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A6DF2(sh2_ctx *c, uint32_t at) {
    eng_060A6DF2(c, &tvs_reloc, at);
}

void run_060A6F32(sh2_ctx *c, uint32_t at) {
    eng_060A6F32(c, &tvs_reloc, at);
}

void run_060A7034(sh2_ctx *c, uint32_t at) {
    eng_060A7034(c, &tvs_reloc, at);
}

void run_060A713E(sh2_ctx *c, uint32_t at) {
    eng_060A713E(c, &tvs_reloc, at);
}

void run_060A72A2(sh2_ctx *c, uint32_t at) {
    eng_060A72A2(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A7216(sh2_ctx *c) {
    run_060A6DF2(c, eng::F_060A6E06);
}
SH2_ENTRY void tvs_060A7236(sh2_ctx *c) {
    run_060A6DF2(c, eng::F_060A6E06);
}
SH2_ENTRY void tvs_060A7258(sh2_ctx *c) {
    run_060A6DF2(c, eng::F_060A6E6A);
}
SH2_ENTRY void tvs_060A7262(sh2_ctx *c) {
    run_060A6DF2(c, eng::F_060A6E86);
}
SH2_ENTRY void tvs_060A729C(sh2_ctx *c) {
    run_060A6DF2(c, eng::F_060A6EBC);
}
SH2_ENTRY void tvs_060A7346(sh2_ctx *c) {
    run_060A6F32(c, eng::F_060A6F3C);
}
SH2_ENTRY void tvs_060A7356(sh2_ctx *c) {
    run_060A6F32(c, eng::F_060A6F70);
}
SH2_ENTRY void tvs_060A739E(sh2_ctx *c) {
    run_060A6F32(c, eng::F_060A6FC4);
}
SH2_ENTRY void tvs_060A73CA(sh2_ctx *c) {
    run_060A6F32(c, eng::F_060A6FE2);
}
SH2_ENTRY void tvs_060A73DE(sh2_ctx *c) {
    run_060A6F32(c, eng::F_060A6FE2);
}
SH2_ENTRY void tvs_060A7446(sh2_ctx *c) {
    run_060A7034(c, eng::F_060A7042);
}
SH2_ENTRY void tvs_060A7490(sh2_ctx *c) {
    run_060A7034(c, eng::F_060A7074);
}
SH2_ENTRY void tvs_060A74A6(sh2_ctx *c) {
    run_060A7034(c, eng::F_060A70BA);
}
SH2_ENTRY void tvs_060A74E6(sh2_ctx *c) {
    run_060A7034(c, eng::F_060A7108);
}
SH2_ENTRY void tvs_060A759C(sh2_ctx *c) {
    run_060A713E(c, eng::F_060A71B2);
}
SH2_ENTRY void tvs_060A75C6(sh2_ctx *c) {
    run_060A713E(c, eng::F_060A71EC);
}
SH2_ENTRY void tvs_060A75E0(sh2_ctx *c) {
    run_060A713E(c, eng::F_060A71F4);
}
SH2_ENTRY void tvs_060A75E4(sh2_ctx *c) {
    run_060A713E(c, eng::F_060A71F4);
}
SH2_ENTRY void tvs_060A75F4(sh2_ctx *c) {
    run_060A713E(c, eng::F_060A7216);
}
SH2_ENTRY void tvs_060A7600(sh2_ctx *c) {
    run_060A713E(c, eng::F_060A7216);
}
SH2_ENTRY void tvs_060A762A(sh2_ctx *c) {
    run_060A713E(c, eng::F_060A7242);
}
SH2_ENTRY void tvs_060A762C(sh2_ctx *c) {
    run_060A713E(c, eng::F_060A7242);
}
SH2_ENTRY void tvs_060A7638(sh2_ctx *c) {
    run_060A713E(c, eng::F_060A7258);
}
SH2_ENTRY void tvs_060A767C(sh2_ctx *c) {
    run_060A72A2(c, eng::F_060A72A2);
}
SH2_ENTRY void tvs_060A76BC(sh2_ctx *c) {
    run_060A72A2(c, eng::F_060A72A2);
}
SH2_ENTRY void tvs_060A76BE(sh2_ctx *c) {
    run_060A72A2(c, eng::F_060A72A2);
}
SH2_ENTRY void tvs_060A76C4(sh2_ctx *c) {
    run_060A72A2(c, eng::F_060A72A2);
}
SH2_ENTRY void tvs_060A7722(sh2_ctx *c) {
    run_060A72A2(c, eng::F_060A7346);
}
SH2_ENTRY void tvs_060A773E(sh2_ctx *c) {
    run_060A72A2(c, eng::F_060A7356);
}
