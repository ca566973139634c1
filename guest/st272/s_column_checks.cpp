// The column fighter's check sequencer (the checks its check flags select, in the order bit 0, 2, 4,
// 1, 3; a command or button check that starts an action ends the run) and its pad-movement check (the
// first basic action the held word asks for, by a tail call of GAME.BIN's setter).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The checks after the pad-movement check that can end the run: their flag bit, routine, return point.
struct check {
    uint32_t bit, fn, ret;
};
constexpr check STOPPING[] = {
    {0x04, st272::F_0609C656, 0x0609C9CAu},
    {0x10, st272::F_0609C8F0, 0x0609C9DAu},
    {0x02, st272::F_0609C3F0, 0x0609C9EAu},
};

enum entry_point : uint32_t {
    E_START = 0x0609C9A8u,
    E_BIT_3 = 0x0609C9FEu,
};

}  // namespace

// 0609C9A8: R4 = the actor: pushes R14 and PR, R14 = the actor; R0 = the pending reaction when there is
// one (no check runs), else the stopping check's low byte, else the bit-3 check's, else the flags.
// 0609C9FE: the bit-3 step (T = 1 when bit 3 is clear, R0 = the flags), then the return.
SH2_INNER(st272_check_sequence, 0x0609C9A8u, 0x0609C9FEu)
void st272_check_sequence(sh2_ctx *c, uint32_t e) {
    if (e == E_BIT_3) goto bit_3;
    push_saves(c, st272::SAVES_0609C9A8);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto out;
    if (rd8(c->r[14] + act::CHECKS) & 0x01) GCALL_ARGS(c, st272::F_0609C23E, 0x0609C9BAu, c->r[14]);
    for (const check &k : STOPPING) {
        if (!(rd8(c->r[14] + act::CHECKS) & k.bit)) continue;
        GCALL_ARGS(c, k.fn, k.ret, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) {
            c->r[0] = sx8(c->r[0]);
            goto out;
        }
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    c->t = (c->r[0] & 0x08) == 0;
bit_3:
    if (!c->t) {
        GCALL_ARGS(c, st272::F_0609C576, 0x0609CA08u, c->r[14]);
        c->r[0] = sx8(c->r[0]);
    }
out:
    pop_saves(c, st272::SAVES_0609C9A8);
    RTS(c);
}

// 0609C23E: the pad-movement check of actor R4 (R14 pushed while it chooses): the depth plane through
// 0609C24C and the stand through 0609C3CC, both with R14 still pushed; any other setter after the pop;
// none: R0 = the action.
SH2_ENTRY void st272_0609C23E(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609C23E);
    const uint32_t a = c->r[4];
    c->r[14] = rd8(a + act::ACTION);
    const uint32_t to =
        stage_leaper_movement(a, c->r[14], rd16(a + act::HELD), (int32_t)rds8(a + act::FACING));
    if (to == game::F_0606C25C) GJUMP(c, st272::F_0609C24C);
    if (to == game::F_0606AA00) {
        c->r[3] = to;
        GJUMP(c, st272::F_0609C3CC);
    }
    c->r[0] = c->r[14];
    pop_saves(c, st272::SAVES_0609C23E);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609C24C: the depth-plane exit: pops R14, then GAME.BIN's depth-plane change of actor R4 by a jump.
SH2_ENTRY void st272_0609C24C(sh2_ctx *c) {
    pop_saves(c, st272::SAVES_0609C23E);
    GJUMP(c, game::F_0606C25C);
}
// 060A1CE0: the same exit for another kind's movement check.
SH2_SAME(0x060A1CE0, st272_0609C24C)
