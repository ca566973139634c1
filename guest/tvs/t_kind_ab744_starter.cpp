// Fighter kind 060AB744's action starter of action 163 and the shared last step it ends in. The set-up
// and the other starters are VS.BIN's type 8AA0 bodies under TVS.BIN's map (bodies.inc); this starter
// keeps the momentum, resets the action and clears the speeds as VS.BIN's does, then ends through the
// piece at 060AB856 with R0 = 272, R2 = 0 and R3 = the facing from the held pad (0606DB3E), so that the
// piece's store clears +272 and the facing returns to the starter's caller. 060AB7B0, where the 24/19
// starter ends, is the common exit that pops PR and R14.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void tvs_060A64D4(sh2_ctx *c);

namespace {

const sh2_reloc *const M = &tvs_reloc;

void b8(sh2_ctx *c, uint32_t off, uint32_t v) {
    c->r[0] = off;
    wr8(c->r[14] + c->r[0], v);
}

}  // namespace

SH2_SAME(0x060AB7B0, vs_0606BCC8)

// 060AB82C: action 163 in motion mode 26 with the momentum kept (R14 = R4 in the call's slot), then
// +272 = 0 and the facing from the pad through the shared last step.
SH2_ENTRY void tvs_060AB82C(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06085142);
    c->r[3] = img(M, vs::F_0606D726);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x060AB836u);
    c->r[3] = img(M, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060AB83Cu);
    c->r[3] = img(M, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060AB842u);
    c->r[3] = 163;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 26;
    b8(c, act::MOTION, c->r[2]);
    c->r[4] = c->r[14];
    c->r[0] = act::CROUCH;
    c->r[2] = 0;
    c->r[3] = img(M, vs::F_0606D766);
    tvs_060A64D4(c);
}

// 060AB856: the shared last step of a starter, entered by a jump under its frame (R14, PR): R14 = the
// fighter, R0 = the byte's offset, R2 = its value, R3 = the routine to go on in (guest/common/leaf.cpp).
SH2_SAME(0x060AB856, tvs_060A64D4)
