// Fighter kind D9038's motion mode 33 (action 177), the carried companion: VS.BIN's airborne routine
// with a held object 0x3D8 lower, held in bodies.inc. The listed entries that lie between the held
// body's points resume the routine at the start of the step that holds them, with the registers and the
// frame that step expects (R14, R13, PR, MACL; R14 the fighter, R13 the new companion, R4 the held one).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609D2FA(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void carry(sh2_ctx *c, uint32_t at) {
    eng_0609D2FA(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609D6EC(sh2_ctx *c) {
    carry(c, eng::F_0609D310);
}
SH2_ENTRY void tvs_0609D750(sh2_ctx *c) {
    carry(c, eng::F_0609D36C);
}
SH2_ENTRY void tvs_0609D770(sh2_ctx *c) {
    carry(c, eng::F_0609D390);
}
SH2_ENTRY void tvs_0609D784(sh2_ctx *c) {
    carry(c, eng::F_0609D3A0);
}
SH2_ENTRY void tvs_0609D78A(sh2_ctx *c) {
    carry(c, eng::F_0609D3B0);
}
SH2_ENTRY void tvs_0609D78C(sh2_ctx *c) {
    carry(c, eng::F_0609D3B0);
}
SH2_ENTRY void tvs_0609D78E(sh2_ctx *c) {
    carry(c, eng::F_0609D3B0);
}
SH2_ENTRY void tvs_0609D7B0(sh2_ctx *c) {
    carry(c, eng::F_0609D3C0);
}
SH2_ENTRY void tvs_0609D7C0(sh2_ctx *c) {
    carry(c, eng::F_0609D3E0);
}
SH2_ENTRY void tvs_0609D7CA(sh2_ctx *c) {
    carry(c, eng::F_0609D3F0);
}
SH2_ENTRY void tvs_0609D7D2(sh2_ctx *c) {
    carry(c, eng::F_0609D3F4);
}
SH2_ENTRY void tvs_0609D7E0(sh2_ctx *c) {
    carry(c, eng::F_0609D402);
}
SH2_ENTRY void tvs_0609D7E8(sh2_ctx *c) {
    carry(c, eng::F_0609D402);
}
SH2_ENTRY void tvs_0609D7EC(sh2_ctx *c) {
    carry(c, eng::F_0609D402);
}
SH2_ENTRY void tvs_0609D80A(sh2_ctx *c) {
    carry(c, eng::F_0609D430);
}
SH2_ENTRY void tvs_0609D826(sh2_ctx *c) {
    carry(c, eng::F_0609D442);
}
SH2_ENTRY void tvs_0609D838(sh2_ctx *c) {
    carry(c, eng::F_0609D45E);
}
SH2_ENTRY void tvs_0609D850(sh2_ctx *c) {
    carry(c, eng::F_0609D474);
}
