// Fighter B (kind bytes 55 and 57): the CPU controller task and its decision routine, VS.BIN's routines 0x3D8
// lower held in bodies.inc. The listed entries that lie between the held bodies' entry points resume the
// routine at the start of the step that holds them (the body's nearest entry at or before the address), with
// the registers and the frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A9206(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A9318(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A9206(sh2_ctx *c, uint32_t at) {
    eng_060A9206(c, &tvs_reloc, at);
}

void run_060A9318(sh2_ctx *c, uint32_t at) {
    eng_060A9318(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A95F8(sh2_ctx *c) {
    run_060A9206(c, eng::F_060A9206);
}
SH2_ENTRY void tvs_060A966A(sh2_ctx *c) {
    run_060A9206(c, eng::F_060A9256);
}
SH2_ENTRY void tvs_060A96C4(sh2_ctx *c) {
    run_060A9206(c, eng::F_060A92EA);
}
SH2_ENTRY void tvs_060A96D2(sh2_ctx *c) {
    run_060A9206(c, eng::F_060A92EA);
}
SH2_ENTRY void tvs_060A974A(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A935C);
}
SH2_ENTRY void tvs_060A976A(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A935C);
}
SH2_ENTRY void tvs_060A978A(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A935C);
}
SH2_ENTRY void tvs_060A9814(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A942E);
}
SH2_ENTRY void tvs_060A9816(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A942E);
}
SH2_ENTRY void tvs_060A9828(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A942E);
}
SH2_ENTRY void tvs_060A9874(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A946C);
}
SH2_ENTRY void tvs_060A98D6(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A946C);
}
SH2_ENTRY void tvs_060A9924(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A9542);
}
SH2_ENTRY void tvs_060A99C6(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A9556);
}
SH2_ENTRY void tvs_060A9A26(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A95F8);
}
SH2_ENTRY void tvs_060A9A3A(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A95F8);
}
SH2_ENTRY void tvs_060A9B2E(sh2_ctx *c) {
    run_060A9318(c, eng::F_060A974A);
}
