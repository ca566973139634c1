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
