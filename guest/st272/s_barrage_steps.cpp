// The barrage fighter's check sequencer (the ground-movement check, which never ends the run, then the
// command, button and airborne checks by the check flags) and its motion step (its own modes 26 to 29,
// GAME.BIN's for the others, then the checks once more on request).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

namespace {

// The checks that can end the run: their flag bit, routine, return point.
struct check {
    uint32_t bit, fn, ret;
};
constexpr check STOPPING[] = {
    {0x04, st272::F_060A04C2, 0x060A0648u},
    {0x02, st272::F_060A02A2, 0x060A0658u},
};

// The kind's own motion modes 26 to 29.
constexpr uint32_t MODES[4] = {st272::F_0609F828, st272::F_0609F940, st272::F_0609F9A4, st272::F_0609FC2C};

}  // namespace

// 060A0624: R4 = the actor (pushes R14 and PR): R0 = the pending reaction (no check), else the stopping
// check's low byte, else the airborne check's, else the flags.
SH2_ENTRY void st272_060A0624(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609D35C);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto out;
    if (rd8(c->r[14] + act::CHECKS) & 0x01) GCALL_ARGS(c, st272::F_060A00F2, 0x060A0638u, c->r[14]);
    for (const check &k : STOPPING) {
        if (!(rd8(c->r[14] + act::CHECKS) & k.bit)) continue;
        GCALL_ARGS(c, k.fn, k.ret, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) {
            c->r[0] = sx8(c->r[0]);
            goto out;
        }
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08) {
        GCALL_ARGS(c, st272::F_060A0418, 0x060A066Au, c->r[14]);
        c->r[0] = sx8(c->r[0]);
    }
out:
    pop_saves(c, st272::SAVES_0609D35C);
    RTS(c);
}

// 060A067E: R4 = the actor (pushes R14 and PR): the motion mode's routine, then the checks on request.
SH2_ENTRY void st272_060A067E(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609D35C);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    if (mode >= 26 && mode <= 29)
        GCALL_ARGS(c, MODES[mode - 26], 0x060A0694u + 8 * (mode - 26), c->r[14]);
    else
        GCALL_ARGS(c, game::F_0606943C, 0x060A06B4u, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st272::F_060A0624, 0x060A06C4u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st272::SAVES_0609D35C);
    RTS(c);
}

namespace {

constexpr uint32_t PAD = 422;  // u16 changed pad bits of the frame
constexpr uint32_t DONE_1 = 294, DONE_8 = 322, DONE_10 = 330, DONE_14 = 346, DONE_15 = 350;

bool done(uint32_t a, uint32_t at) {
    return rds8(a + at) == 1;
}

// The setter `fn` on the actor R14 (the facing `facing` written first unless negative), then the flag
// at `at` cleared and R0 = 1. False: the setter returned elsewhere, and the routine must return at once.
bool start(sh2_ctx *c, uint32_t fn, uint32_t ret, uint32_t at, int facing = -1) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, fn, ret);
    wr8(c->r[14] + at, 0);
    c->r[0] = 1;
    return true;
}

}  // namespace

// 060A04C2: the command-move check of actor R4 (pushes R14 to R11 and PR): slot 1's action 46; slots 8
// and 10 by button 0x0001 or 0x0004; slots 14 and 15 (facing 0 / 1) likewise; the barrage by 0x1000.
SH2_ENTRY void st272_060A04C2(sh2_ctx *c) {
    push_saves(c, st272::SAVES_060A04C2);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], pad = rd16(a + PAD), p1 = pad & 0x0001, p4 = pad & 0x0004;
    c->r[0] = 0;
    if (done(a, DONE_1)) {
        if (!start(c, game::F_0606C55E, 0x060A04DCu, DONE_1)) return;
    } else if (done(a, DONE_8) && (p1 || p4)) {
        if (!start(c, p1 ? st272::F_0609F616 : st272::F_0609F6A8, p1 ? 0x060A04F4u : 0x060A0500u, DONE_8))
            return;
    } else if (done(a, DONE_10) && (p1 || p4)) {
        if (!start(c, p1 ? st272::F_0609F6F2 : st272::F_0609F726, p1 ? 0x060A051Cu : 0x060A0528u, DONE_10))
            return;
    } else if (done(a, DONE_14) && (p1 || p4)) {
        if (!start(c, p1 ? st272::F_0609F75A : st272::F_0609F788, p1 ? 0x060A0548u : 0x060A0556u, DONE_14, 0))
            return;
    } else if (done(a, DONE_15) && (p1 || p4)) {
        if (!start(c, p1 ? st272::F_0609F75A : st272::F_0609F788, p1 ? 0x060A0576u : 0x060A0584u, DONE_15, 1))
            return;
    } else if (pad & 0x1000) {
        if (done(a, DONE_14)) {
            if (!start(c, st272::F_0609F7EC, 0x060A05A4u, DONE_14, 0)) return;
        } else if (done(a, DONE_15)) {
            if (!start(c, st272::F_0609F7EC, 0x060A05BCu, DONE_15, 1)) return;
        }
    }
    pop_saves(c, st272::SAVES_060A04C2);
    RTS(c);
}
