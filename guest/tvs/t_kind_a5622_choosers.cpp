// The basic-move chooser and the command-move chooser's head of the fighter kind of 060A5622: VS.BIN's kind
// 1424 choosers 0x3D8 lower. The basic-move chooser is held in bodies.inc; the listed entries that lie
// between its points resume the routine at the start of the step that holds them, with the registers and
// the frame that step expects. The command-move chooser runs VS.BIN's body with the box request's last word
// +22 = 8 (VS.BIN stores 0 there).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A4CBC(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_kind1424_command(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t);

namespace {

void run_060A4CBC(sh2_ctx *c, uint32_t at) {
    eng_060A4CBC(c, &tvs_reloc, at);
}
void command(sh2_ctx *c, uint32_t at) {
    eng_kind1424_command(c, &tvs_reloc, at, 8);
}

}  // namespace

SH2_ENTRY void tvs_060A5098(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4CBC);
}
SH2_ENTRY void tvs_060A509E(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4CBC);
}
SH2_ENTRY void tvs_060A50F6(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4CBC);
}
SH2_ENTRY void tvs_060A5110(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D22);
}
SH2_ENTRY void tvs_060A513A(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D22);
}
SH2_ENTRY void tvs_060A514A(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D22);
}
SH2_ENTRY void tvs_060A5152(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D22);
}
SH2_ENTRY void tvs_060A5166(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D84);
}
SH2_ENTRY void tvs_060A516C(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D84);
}
SH2_ENTRY void tvs_060A516E(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D84);
}
SH2_ENTRY void tvs_060A5184(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4DA6);
}
SH2_ENTRY void tvs_060A5186(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4DA6);
}
SH2_ENTRY void tvs_060A519A(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4DA6);
}
SH2_ENTRY void tvs_060A51F0(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4DA6);
}
SH2_ENTRY void tvs_060A5200(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4E1C);
}
SH2_ENTRY void tvs_060A520E(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4E1C);
}
SH2_ENTRY void tvs_060A523C(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4E1C);
}
// 060A523E: the shared return, R14 popped.
SH2_ENTRY void tvs_060A523E(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
SH2_ENTRY void tvs_060A5242(sh2_ctx *c) {
    command(c, eng::F_060A4E6A);
}
// 060A5244: R14 pushed by the head; R13 pushed and R14 = R4 here, then on with the rest of the set-up.
SH2_ENTRY void tvs_060A5244(sh2_ctx *c) {
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    command(c, eng::F_060A4E70);
}
