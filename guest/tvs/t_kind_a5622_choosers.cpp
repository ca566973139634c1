// The move choosers of the fighter kind of 060A5622 (fighter A) at TVS.BIN's addresses.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// The basic-move chooser and the command-move chooser's head of the fighter kind of 060A5622: VS.BIN's kind
// 1424 choosers 0x3D8 lower. The command-move chooser runs VS.BIN's body with the box request's last word +22
// = 8 (VS.BIN stores 0 there). TVS.BIN's listed entries between the bodies' points have no row: they run
// interpreted.
void eng_kind1424_command(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t);

namespace {

void command(sh2_ctx *c, uint32_t at) {
    eng_kind1424_command(c, &tvs_reloc, at, 8);
}

}  // namespace

// 060A523E: the shared return, R14 popped.
SH2_ENTRY void tvs_060A523E(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
SH2_ENTRY void tvs_060A5242(sh2_ctx *c) {
    command(c, vs::F_060A4E6A);
}

// Fighter A's button chooser (060A5410) and sequence chooser (060A5482): VS.BIN's kind 1424 choosers 0x3D8
// lower, held in bodies.inc. 060A545C, the button chooser's return of 1, is the same code as VS.BIN's.
// TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.

namespace {

constexpr uint32_t done_flag(uint32_t slot) {
    return act::COMMANDS + 4u * slot + 2u;
}

}  // namespace

SH2_SAME(0x060A545C, vs_060A5098)

// The listed inner entries of the command-move chooser of the fighter kind of 060A5622 (its head is
// 060A5242): VS.BIN's kind 1424 command chooser 0x3D8 lower, run under TVS.BIN's map with the box request's
// last word +22 = 8, as its head runs it. TVS.BIN's listed entries between the bodies' points have no row:
// they run interpreted.

SH2_ENTRY void tvs_060A52B6(sh2_ctx *c) {
    command(c, vs::F_060A4EDE);
}
// 060A532A: the delay slot of the chooser's call of starter 163/34 (R4 = R14) entered alone, then
// R0 = 1 and the exit.
SH2_ENTRY void tvs_060A532A(sh2_ctx *c) {
    command(c, vs::F_060A4F52);
}
