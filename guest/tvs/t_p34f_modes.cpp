// Fighter kind 060AFD50's motion modes 27, 28 and 31. Modes 28 and 31 are the same code as the leap and
// the hop of 06082D00 and 06083108 (tail jumps only, so the same rows serve both entries). Mode 27 does
// what VS.BIN's type AF978 mode 27 does, at TVS.BIN's own call site: a contact (bit 0 of +284) ends the
// stand in action 219, mode 2, speeds 0 (the accelerations kept); else the animation's end stands.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

namespace {
const sh2_reloc *const M = &tvs_reloc;
}  // namespace

SH2_SAME(0x060B05F8, tvs_06082D00)
SH2_SAME(0x060B0A0C, tvs_06083108)

// 060B05AC: R14 the fighter (R14 and PR saved).
SH2_ENTRY void tvs_060B05AC(sh2_ctx *c) {
    const sh2_saves &S = eng::SAVES_06085142;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::CONTACTS) & 1u) {
        GCALL_ARGS(c, img(M, eng::F_0606D6E8), 0x060B05C0u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 219);
        wr8(c->r[14] + act::MOTION, 2);
        c->r[2] = 0;
        wr8(c->r[14] + act::CROUCH, c->r[2]);
        wr32(c->r[14] + act::VX, c->r[2]);
        wr32(c->r[14] + act::VHEIGHT, c->r[2]);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[3] = img(M, eng::F_0606BAF8);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    pop_saves(c, S);
    RTS(c);
}
