// Fighter kind D9038's motion mode 39 (action 216), the double spawn on a chosen depth line: VS.BIN's
// lane object pair routine 0x3D8 lower, held in bodies.inc. The listed entries that lie elsewhere than
// the held body's resume the routine at the start of the step that holds them, with the registers and
// the frame that step expects (R14, R13, R12, PR; R13 the fighter, R14 the object being made, R12 = 0);
// the entries between the way out to standing and the frame test resume at that test.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_0609DFD6(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode39(sh2_ctx *c, uint32_t at) {
    eng_0609DFD6(c, &tvs_reloc, at);
}

// With the frame pushed: the fighter into R13, then on from the end flag's read.
void pair_framed(sh2_ctx *c) {
    c->r[13] = c->r[4];
    mode39(c, eng::F_0609DFE4);
}

}  // namespace

// 0609E3B6..0609E3BA: the frame pushed: R13 = R4, then the end flag's read.
SH2_ENTRY void tvs_0609E3B6(sh2_ctx *c) {
    pair_framed(c);
}
SH2_ENTRY void tvs_0609E3B8(sh2_ctx *c) {
    pair_framed(c);
}
SH2_ENTRY void tvs_0609E3BA(sh2_ctx *c) {
    pair_framed(c);
}
// 0609E3C4: PR popped: R12, R13 and R14 popped, on to standing.
SH2_ENTRY void tvs_0609E3C4(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609E3C4);
    GJUMP(c, tvs::F_0606BED0);
}
// 0609E3F8..0609E406: the frame and tick test.
SH2_ENTRY void tvs_0609E3F8(sh2_ctx *c) {
    mode39(c, eng::F_0609E034);
}
SH2_ENTRY void tvs_0609E3FC(sh2_ctx *c) {
    mode39(c, eng::F_0609E034);
}
SH2_ENTRY void tvs_0609E3FE(sh2_ctx *c) {
    mode39(c, eng::F_0609E034);
}
SH2_ENTRY void tvs_0609E400(sh2_ctx *c) {
    mode39(c, eng::F_0609E034);
}
SH2_ENTRY void tvs_0609E406(sh2_ctx *c) {
    mode39(c, eng::F_0609E034);
}
SH2_ENTRY void tvs_0609E410(sh2_ctx *c) {
    mode39(c, eng::F_0609E036);
}
SH2_ENTRY void tvs_0609E416(sh2_ctx *c) {
    mode39(c, eng::F_0609E03C);
}
SH2_ENTRY void tvs_0609E422(sh2_ctx *c) {
    mode39(c, eng::F_0609E048);
}
SH2_ENTRY void tvs_0609E424(sh2_ctx *c) {
    mode39(c, eng::F_0609E048);
}
SH2_ENTRY void tvs_0609E42C(sh2_ctx *c) {
    mode39(c, eng::F_0609E050);
}
SH2_ENTRY void tvs_0609E444(sh2_ctx *c) {
    mode39(c, eng::F_0609E068);
}
SH2_ENTRY void tvs_0609E44C(sh2_ctx *c) {
    mode39(c, eng::F_0609E070);
}
SH2_ENTRY void tvs_0609E458(sh2_ctx *c) {
    mode39(c, eng::F_0609E076);
}
SH2_ENTRY void tvs_0609E46A(sh2_ctx *c) {
    mode39(c, eng::F_0609E08E);
}
SH2_ENTRY void tvs_0609E472(sh2_ctx *c) {
    mode39(c, eng::F_0609E098);
}
SH2_ENTRY void tvs_0609E47C(sh2_ctx *c) {
    mode39(c, eng::F_0609E0A0);
}
SH2_ENTRY void tvs_0609E48A(sh2_ctx *c) {
    mode39(c, eng::F_0609E0AC);
}
SH2_ENTRY void tvs_0609E49A(sh2_ctx *c) {
    mode39(c, eng::F_0609E0BA);
}
SH2_ENTRY void tvs_0609E49E(sh2_ctx *c) {
    mode39(c, eng::F_0609E0C4);
}
SH2_ENTRY void tvs_0609E4A2(sh2_ctx *c) {
    mode39(c, eng::F_0609E0C4);
}
SH2_ENTRY void tvs_0609E4C2(sh2_ctx *c) {
    mode39(c, eng::F_0609E0E8);
}
SH2_ENTRY void tvs_0609E4C6(sh2_ctx *c) {
    mode39(c, eng::F_0609E0E8);
}
SH2_ENTRY void tvs_0609E4CA(sh2_ctx *c) {
    mode39(c, eng::F_0609E0E8);
}
SH2_ENTRY void tvs_0609E4D2(sh2_ctx *c) {
    mode39(c, eng::F_0609E0E8);
}
SH2_ENTRY void tvs_0609E4E0(sh2_ctx *c) {
    mode39(c, eng::F_0609E0E8);
}
SH2_ENTRY void tvs_0609E4EC(sh2_ctx *c) {
    mode39(c, eng::F_0609E110);
}
SH2_ENTRY void tvs_0609E4FC(sh2_ctx *c) {
    mode39(c, eng::F_0609E110);
}
SH2_ENTRY void tvs_0609E502(sh2_ctx *c) {
    mode39(c, eng::F_0609E110);
}
SH2_ENTRY void tvs_0609E506(sh2_ctx *c) {
    mode39(c, eng::F_0609E110);
}
SH2_ENTRY void tvs_0609E50A(sh2_ctx *c) {
    mode39(c, eng::F_0609E110);
}
SH2_ENTRY void tvs_0609E50C(sh2_ctx *c) {
    mode39(c, eng::F_0609E110);
}
SH2_ENTRY void tvs_0609E518(sh2_ctx *c) {
    mode39(c, eng::F_0609E13C);
}
SH2_ENTRY void tvs_0609E520(sh2_ctx *c) {
    mode39(c, eng::F_0609E13C);
}
SH2_ENTRY void tvs_0609E58C(sh2_ctx *c) {
    mode39(c, eng::F_0609E16A);
}
SH2_ENTRY void tvs_0609E598(sh2_ctx *c) {
    mode39(c, eng::F_0609E1BA);
}
SH2_ENTRY void tvs_0609E5B4(sh2_ctx *c) {
    mode39(c, eng::F_0609E1D4);
}
SH2_ENTRY void tvs_0609E5B8(sh2_ctx *c) {
    mode39(c, eng::F_0609E1DE);
}
SH2_ENTRY void tvs_0609E5D0(sh2_ctx *c) {
    mode39(c, eng::F_0609E1EE);
}
SH2_ENTRY void tvs_0609E5DE(sh2_ctx *c) {
    mode39(c, eng::F_0609E1FE);
}
SH2_ENTRY void tvs_0609E5E6(sh2_ctx *c) {
    mode39(c, eng::F_0609E1FE);
}
SH2_ENTRY void tvs_0609E5EE(sh2_ctx *c) {
    mode39(c, eng::F_0609E1FE);
}
SH2_ENTRY void tvs_0609E5F0(sh2_ctx *c) {
    mode39(c, eng::F_0609E1FE);
}
SH2_ENTRY void tvs_0609E600(sh2_ctx *c) {
    mode39(c, eng::F_0609E220);
}
SH2_ENTRY void tvs_0609E620(sh2_ctx *c) {
    mode39(c, eng::F_0609E23C);
}
SH2_ENTRY void tvs_0609E626(sh2_ctx *c) {
    mode39(c, eng::F_0609E23C);
}
SH2_ENTRY void tvs_0609E62A(sh2_ctx *c) {
    mode39(c, eng::F_0609E250);
}
// 0609E62C: PR popped: R12, R13 and R14 popped, on to sound 31 in the routine's place.
SH2_ENTRY void tvs_0609E62C(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609E3C4);
    c->r[4] = 31;
    GJUMP(c, k0::F_060082B4);
}
// 0609E642: R13 and R14 popped, return.
SH2_ENTRY void tvs_0609E642(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609E642);
    RTS(c);
}
