// Fighter kind D9038's motion modes 18 and 27, the depth jump and the gauge charge: VS.BIN's kind 9B480
// depth snap and charge stance 0x3D8 lower, held in bodies.inc. TVS.BIN's table lists entries that lie
// between the bodies' points: those resume the routine at the start of the step that holds them, with
// the registers and the frame that step expects (mode 18, a leaf: R4 the fighter, R0 the end flag at
// its test; mode 27: R14 .. R8, PR and MACL pushed, R14 the fighter, and in the spark's steps R13 the
// effect request, R12 the absolute value, R11 = 192.0, R10 the random routine, R9 = -96.0). 0609C432
// and 0609C436 lie in mode 27's pushes (one and three saves made): they push the rest and go on.
// (0609C618, the exit's last pops, is the shared leaf row that pops R10 to R14 and returns.)
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609BFF4(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609C058(sh2_ctx *, const sh2_reloc *, uint32_t);
void tvs_0609C618(sh2_ctx *c);

namespace {

void snap(sh2_ctx *c, uint32_t at) {
    eng_0609BFF4(c, &tvs_reloc, at);
}

void charge(sh2_ctx *c, uint32_t at) {
    eng_0609C058(c, &tvs_reloc, at);
}

// Inside the prologue with the first `pushed` saves made: the rest, then R14 = the fighter and on.
void charge_after_pushes(sh2_ctx *c, int pushed) {
    push_saves(c, eng::SAVES_0606E3B4, pushed);
    charge(c, eng::F_0609C06A);
}

}  // namespace

SH2_ENTRY void tvs_0609C3D8(sh2_ctx *c) {
    snap(c, eng::F_0609BFF8);
}
SH2_ENTRY void tvs_0609C3DC(sh2_ctx *c) {
    snap(c, eng::F_0609BFF8);
}
SH2_ENTRY void tvs_0609C432(sh2_ctx *c) {
    charge_after_pushes(c, 1);
}
SH2_ENTRY void tvs_0609C436(sh2_ctx *c) {
    charge_after_pushes(c, 3);
}
SH2_ENTRY void tvs_0609C440(sh2_ctx *c) {
    charge(c, eng::F_0609C064);
}
SH2_ENTRY void tvs_0609C44C(sh2_ctx *c) {
    charge(c, eng::F_0609C06E);
}
SH2_ENTRY void tvs_0609C450(sh2_ctx *c) {
    charge(c, eng::F_0609C06E);
}
SH2_ENTRY void tvs_0609C458(sh2_ctx *c) {
    charge(c, eng::F_0609C06E);
}
SH2_ENTRY void tvs_0609C464(sh2_ctx *c) {
    charge(c, eng::F_0609C08A);
}
SH2_ENTRY void tvs_0609C47A(sh2_ctx *c) {
    charge(c, eng::F_0609C0A0);
}
SH2_ENTRY void tvs_0609C486(sh2_ctx *c) {
    charge(c, eng::F_0609C0AC);
}
SH2_ENTRY void tvs_0609C48A(sh2_ctx *c) {
    charge(c, eng::F_0609C0AC);
}
SH2_ENTRY void tvs_0609C490(sh2_ctx *c) {
    charge(c, eng::F_0609C0B6);
}
SH2_ENTRY void tvs_0609C49A(sh2_ctx *c) {
    charge(c, eng::F_0609C0C0);
}
SH2_ENTRY void tvs_0609C4A8(sh2_ctx *c) {
    charge(c, eng::F_0609C0CE);
}
SH2_ENTRY void tvs_0609C4B4(sh2_ctx *c) {
    charge(c, eng::F_0609C0DA);
}
SH2_ENTRY void tvs_0609C4C2(sh2_ctx *c) {
    charge(c, eng::F_0609C0DA);
}
SH2_ENTRY void tvs_0609C4CA(sh2_ctx *c) {
    charge(c, eng::F_0609C0F0);
}
SH2_ENTRY void tvs_0609C4FC(sh2_ctx *c) {
    charge(c, eng::F_0609C120);
}
SH2_ENTRY void tvs_0609C50A(sh2_ctx *c) {
    charge(c, eng::F_0609C130);
}
SH2_ENTRY void tvs_0609C512(sh2_ctx *c) {
    charge(c, eng::F_0609C130);
}
SH2_ENTRY void tvs_0609C518(sh2_ctx *c) {
    charge(c, eng::F_0609C13E);
}
SH2_ENTRY void tvs_0609C51A(sh2_ctx *c) {
    charge(c, eng::F_0609C13E);
}
SH2_ENTRY void tvs_0609C528(sh2_ctx *c) {
    charge(c, eng::F_0609C14E);
}
SH2_ENTRY void tvs_0609C52A(sh2_ctx *c) {
    charge(c, eng::F_0609C14E);
}
SH2_ENTRY void tvs_0609C52C(sh2_ctx *c) {
    charge(c, eng::F_0609C14E);
}
SH2_ENTRY void tvs_0609C542(sh2_ctx *c) {
    charge(c, eng::F_0609C168);
}
SH2_ENTRY void tvs_0609C564(sh2_ctx *c) {
    charge(c, eng::F_0609C18A);
}
SH2_ENTRY void tvs_0609C570(sh2_ctx *c) {
    charge(c, eng::F_0609C192);
}
SH2_ENTRY void tvs_0609C578(sh2_ctx *c) {
    charge(c, eng::F_0609C19E);
}
SH2_ENTRY void tvs_0609C57C(sh2_ctx *c) {
    charge(c, eng::F_0609C19E);
}
SH2_ENTRY void tvs_0609C57E(sh2_ctx *c) {
    charge(c, eng::F_0609C19E);
}
SH2_ENTRY void tvs_0609C594(sh2_ctx *c) {
    charge(c, eng::F_0609C1B4);
}
SH2_ENTRY void tvs_0609C596(sh2_ctx *c) {
    charge(c, eng::F_0609C1B4);
}
SH2_ENTRY void tvs_0609C59C(sh2_ctx *c) {
    charge(c, eng::F_0609C1C2);
}
SH2_ENTRY void tvs_0609C5AE(sh2_ctx *c) {
    charge(c, eng::F_0609C1D4);
}
SH2_ENTRY void tvs_0609C5B2(sh2_ctx *c) {
    charge(c, eng::F_0609C1D4);
}
SH2_ENTRY void tvs_0609C5BC(sh2_ctx *c) {
    charge(c, eng::F_0609C1E2);
}
SH2_ENTRY void tvs_0609C5BE(sh2_ctx *c) {
    charge(c, eng::F_0609C1E2);
}
SH2_ENTRY void tvs_0609C5C4(sh2_ctx *c) {
    charge(c, eng::F_0609C1EA);
}
SH2_ENTRY void tvs_0609C5D2(sh2_ctx *c) {
    charge(c, eng::F_0609C1F8);
}
SH2_SAME(0x0609C618, tvs_0609C618)  // the exit's last pops: R10 .. R14, return
