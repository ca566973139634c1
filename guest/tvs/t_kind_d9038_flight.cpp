// Fighter kind D9038's motion modes 37 and 38, the free flight and the take-off: VS.BIN's flight and
// lift-off routines 0x3D8 lower, held in bodies.inc. The listed entries that lie elsewhere than the held
// bodies' resume the routine at the start of the step that holds them, with the registers and the
// frame that step expects (the flight: R14 and PR, R14 the fighter; the take-off: no frame).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609DD10(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609DF96(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode37(sh2_ctx *c, uint32_t at) {
    eng_0609DD10(c, &tvs_reloc, at);
}
void mode38(sh2_ctx *c, uint32_t at) {
    eng_0609DF96(c, &tvs_reloc, at);
}

}  // namespace

// Mode 37, the flight.
SH2_ENTRY void tvs_0609E110(sh2_ctx *c) {
    mode37(c, eng::F_0609DD36);
}
SH2_ENTRY void tvs_0609E13C(sh2_ctx *c) {
    mode37(c, eng::F_0609DD60);
}
SH2_ENTRY void tvs_0609E14C(sh2_ctx *c) {
    mode37(c, eng::F_0609DD70);
}
SH2_ENTRY void tvs_0609E14E(sh2_ctx *c) {
    mode37(c, eng::F_0609DD70);
}
SH2_ENTRY void tvs_0609E16A(sh2_ctx *c) {
    mode37(c, eng::F_0609DD70);
}
SH2_ENTRY void tvs_0609E188(sh2_ctx *c) {
    mode37(c, eng::F_0609DDAC);
}
SH2_ENTRY void tvs_0609E18C(sh2_ctx *c) {
    mode37(c, eng::F_0609DDAC);
}
SH2_ENTRY void tvs_0609E18E(sh2_ctx *c) {
    mode37(c, eng::F_0609DDAC);
}
SH2_ENTRY void tvs_0609E19C(sh2_ctx *c) {
    mode37(c, eng::F_0609DDAC);
}
SH2_ENTRY void tvs_0609E1A4(sh2_ctx *c) {
    mode37(c, eng::F_0609DDAC);
}
SH2_ENTRY void tvs_0609E1BA(sh2_ctx *c) {
    mode37(c, eng::F_0609DDCE);
}
SH2_ENTRY void tvs_0609E21C(sh2_ctx *c) {
    mode37(c, eng::F_0609DE38);
}
SH2_ENTRY void tvs_0609E23A(sh2_ctx *c) {
    mode37(c, eng::F_0609DE5E);
}
SH2_ENTRY void tvs_0609E262(sh2_ctx *c) {
    mode37(c, eng::F_0609DE88);
}
SH2_ENTRY void tvs_0609E268(sh2_ctx *c) {
    mode37(c, eng::F_0609DE88);
}
SH2_ENTRY void tvs_0609E270(sh2_ctx *c) {
    mode37(c, eng::F_0609DE94);
}
SH2_ENTRY void tvs_0609E278(sh2_ctx *c) {
    mode37(c, eng::F_0609DE9C);
}
SH2_ENTRY void tvs_0609E27E(sh2_ctx *c) {
    mode37(c, eng::F_0609DEA4);
}
SH2_ENTRY void tvs_0609E282(sh2_ctx *c) {
    mode37(c, eng::F_0609DEA8);
}
SH2_ENTRY void tvs_0609E28C(sh2_ctx *c) {
    mode37(c, eng::F_0609DEB0);
}
SH2_ENTRY void tvs_0609E294(sh2_ctx *c) {
    mode37(c, eng::F_0609DEBA);
}
SH2_ENTRY void tvs_0609E298(sh2_ctx *c) {
    mode37(c, eng::F_0609DEBE);
}
SH2_ENTRY void tvs_0609E29A(sh2_ctx *c) {
    mode37(c, eng::F_0609DEBE);
}
SH2_ENTRY void tvs_0609E2B4(sh2_ctx *c) {
    mode37(c, eng::F_0609DED6);
}
SH2_ENTRY void tvs_0609E2BC(sh2_ctx *c) {
    mode37(c, eng::F_0609DEDE);
}
SH2_ENTRY void tvs_0609E2CC(sh2_ctx *c) {
    mode37(c, eng::F_0609DEEC);
}
SH2_ENTRY void tvs_0609E2CE(sh2_ctx *c) {
    mode37(c, eng::F_0609DEEC);
}
SH2_ENTRY void tvs_0609E300(sh2_ctx *c) {
    mode37(c, eng::F_0609DEFC);
}
SH2_ENTRY void tvs_0609E306(sh2_ctx *c) {
    mode37(c, eng::F_0609DEFC);
}
SH2_ENTRY void tvs_0609E316(sh2_ctx *c) {
    mode37(c, eng::F_0609DF3C);
}
SH2_ENTRY void tvs_0609E340(sh2_ctx *c) {
    mode37(c, eng::F_0609DF64);
}
SH2_ENTRY void tvs_0609E348(sh2_ctx *c) {
    mode37(c, eng::F_0609DF6C);
}
SH2_ENTRY void tvs_0609E34E(sh2_ctx *c) {
    mode37(c, eng::F_0609DF6C);
}
// 0609E368: R14 popped, return.
SH2_ENTRY void tvs_0609E368(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
// Mode 38, the take-off.
SH2_ENTRY void tvs_0609E386(sh2_ctx *c) {
    mode38(c, eng::F_0609DFA8);
}
// 0609E3AA: the plain return.
SH2_ENTRY void tvs_0609E3AA(sh2_ctx *c) {
    RTS(c);
}
