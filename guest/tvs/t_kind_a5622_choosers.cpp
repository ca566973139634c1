// The move choosers of the fighter kind of 060A5622 (fighter A) at TVS.BIN's addresses.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// The basic-move chooser and the command-move chooser's head of the fighter kind of 060A5622: VS.BIN's kind
// 1424 choosers 0x3D8 lower. The command-move chooser runs VS.BIN's body with the box request's last word +22
// = 8 (VS.BIN stores 0 there).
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
// 060A5244: the chooser past the head's push of R14 (R4 the fighter).
SH2_ENTRY void tvs_060A5244(sh2_ctx *c) {
    command(c, vs::F_060A4E6C);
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
// last word +22 = 8, as its head runs it. Each takes the chooser's frame (R14 to R10, PR and the local of
// the direction) and R14 = the fighter, R13 = 0, R10 = 1 (32 from the direction rules on), R11 = 4.

// 060A5274: slot 2's facing 0 (from R13), then its dash; 060A5278 the dash alone (060A180A), +298 = 0 and
// the return of 1.
SH2_ENTRY void tvs_060A5274(sh2_ctx *c) {
    command(c, vs::F_060A4E9C);
}
SH2_ENTRY void tvs_060A5278(sh2_ctx *c) {
    command(c, vs::F_060A4EA0);
}
// 060A52B6: slot 3's call of the starter in R3; 060A52BA the return point of that call: +302 = 0, R0 = R10.
SH2_ENTRY void tvs_060A52B6(sh2_ctx *c) {
    command(c, vs::F_060A4EDE);
}
SH2_ENTRY void tvs_060A52BA(sh2_ctx *c) {
    command(c, vs::F_060A4EE2);
}
// 060A52CC: slot 4's test of R0 (its flag +306): 1 starts 24/19 (060A183C), clears the flag and returns 1;
// anything else goes on with the button rules.
SH2_ENTRY void tvs_060A52CC(sh2_ctx *c) {
    command(c, vs::F_060A4EF4);
}
// 060A532A: the delay slot of the chooser's call of starter 163/34 (R4 = R14) entered alone, then
// R0 = 1 and the exit.
SH2_ENTRY void tvs_060A532A(sh2_ctx *c) {
    command(c, vs::F_060A4F52);
}
// 060A5370 and 060A5384: the returns of 1 (the frame popped) that follow the box request's call of 0606F5B0
// and 0x20's call of 162/33.
SH2_ENTRY void tvs_060A5370(sh2_ctx *c) {
    command(c, vs::F_060A4F98);
}
SH2_ENTRY void tvs_060A5384(sh2_ctx *c) {
    command(c, vs::F_060A4FAC);
}
// 060A53E8: the gauge rule with R2 = the gauge (R0 = 246): below the maximum +248 with the held word R7
// holding 0x04 (R11) it starts the charge (060A18CE) and returns 1, else returns 0.
SH2_ENTRY void tvs_060A53E8(sh2_ctx *c) {
    command(c, vs::F_060A5010);
}
