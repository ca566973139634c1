// Fighter B (kind bytes 55 and 57): the airborne handlers: the move with an effect pair, the one that leaves
// trail objects, the spray of particles and the steered hover, VS.BIN's routines 0x3D8 lower held in
// bodies.inc. The listed entries that lie between the held bodies' entry points resume the routine
// at the start of the step that holds them (the body's nearest entry at or before the address), with
// the registers and the frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A73A4(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A772C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A7830(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A7980(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A73A4(sh2_ctx *c, uint32_t at) {
    eng_060A73A4(c, &tvs_reloc, at);
}

void run_060A772C(sh2_ctx *c, uint32_t at) {
    eng_060A772C(c, &tvs_reloc, at);
}

void run_060A7830(sh2_ctx *c, uint32_t at) {
    eng_060A7830(c, &tvs_reloc, at);
}

void run_060A7980(sh2_ctx *c, uint32_t at) {
    eng_060A7980(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A7788(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A73A4);
}
SH2_ENTRY void tvs_060A77A8(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A73CA);
}
SH2_ENTRY void tvs_060A77AA(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A73CA);
}
SH2_ENTRY void tvs_060A77C6(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A73DE);
}
SH2_ENTRY void tvs_060A7800(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A73FA);
}
SH2_ENTRY void tvs_060A7832(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A7446);
}
SH2_ENTRY void tvs_060A7838(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A7446);
}
SH2_ENTRY void tvs_060A7866(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A7446);
}
SH2_ENTRY void tvs_060A78B4(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A74A6);
}
SH2_ENTRY void tvs_060A78BC(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A74A6);
}
SH2_ENTRY void tvs_060A78C0(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A74E6);
}
SH2_ENTRY void tvs_060A78C4(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A74E6);
}
SH2_ENTRY void tvs_060A78CE(sh2_ctx *c) {
    run_060A73A4(c, eng::F_060A74E6);
}
SH2_ENTRY void tvs_060A7B0C(sh2_ctx *c) {
    run_060A772C(c, eng::F_060A772C);
}
SH2_ENTRY void tvs_060A7B24(sh2_ctx *c) {
    run_060A772C(c, eng::F_060A773E);
}
SH2_ENTRY void tvs_060A7B38(sh2_ctx *c) {
    run_060A772C(c, eng::F_060A773E);
}
SH2_ENTRY void tvs_060A7B76(sh2_ctx *c) {
    run_060A772C(c, eng::F_060A7788);
}
SH2_ENTRY void tvs_060A7C32(sh2_ctx *c) {
    run_060A7830(c, eng::F_060A783E);
}
SH2_ENTRY void tvs_060A7C3A(sh2_ctx *c) {
    run_060A7830(c, eng::F_060A783E);
}
SH2_ENTRY void tvs_060A7C4C(sh2_ctx *c) {
    run_060A7830(c, eng::F_060A7866);
}
SH2_ENTRY void tvs_060A7C90(sh2_ctx *c) {
    run_060A7830(c, eng::F_060A78B4);
}
SH2_ENTRY void tvs_060A7D10(sh2_ctx *c) {
    run_060A7830(c, eng::F_060A78FC);
}
SH2_ENTRY void tvs_060A7D28(sh2_ctx *c) {
    run_060A7830(c, eng::F_060A78FC);
}
SH2_ENTRY void tvs_060A7D6C(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7980);
}
SH2_ENTRY void tvs_060A7D9E(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A799E);
}
SH2_ENTRY void tvs_060A7DB6(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A799E);
}
SH2_ENTRY void tvs_060A7DCC(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A79E6);
}
SH2_ENTRY void tvs_060A7DEC(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7A06);
}
SH2_ENTRY void tvs_060A7E06(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7A2C);
}
SH2_ENTRY void tvs_060A7E0C(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7A2C);
}
SH2_ENTRY void tvs_060A7E10(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7A2C);
}
SH2_ENTRY void tvs_060A7E1C(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7A3C);
}
SH2_ENTRY void tvs_060A7E78(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7A3C);
}
SH2_ENTRY void tvs_060A7EB8(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7AD8);
}
SH2_ENTRY void tvs_060A7EBE(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7AE4);
}
SH2_ENTRY void tvs_060A7ED2(sh2_ctx *c) {
    run_060A7980(c, eng::F_060A7AE4);
}
