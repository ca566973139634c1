// Fighter B's per-frame hooks besides its step: the reaction step (the third point pair held at 9999,
// action 192 on a new 0x04 in actions 96 to 98 while the X acceleration is negative, then reaction 184
// its own action, every other reaction GAME.BIN's dispatch), the command recogniser (GAME.BIN's standard
// slots, then the fighter's slots 8 to 14) and the check routine (the movement, command, limited
// command, attack and air checks by the check flags). Each keeps the actor in R14.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_060A4918;

// The fighter's own command slots and their tables (GAME.BIN data), in update order, with each call's
// return.
struct recogniser {
    uint32_t table, slot, ret;
};
constexpr recogniser RECOGNISERS[7] = {
    {0x06092CBCu, 8, 0x060A417Eu},  {0x06092CD4u, 9, 0x060A4188u},  {0x06092EC6u, 10, 0x060A4192u},
    {0x06092ED8u, 11, 0x060A419Cu}, {0x06092F1Au, 12, 0x060A41A6u}, {0x06092F32u, 13, 0x060A41B0u},
    {0x06092CECu, 14, 0x060A41BAu},
};

// The check flags, read afresh before each test.
uint32_t check_flags(const sh2_ctx *c) {
    return rd8(c->r[14] + act::CHECKS);
}

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A4160: the command recogniser of actor R4: GAME.BIN's standard slots 1, 2, 3, 4 and 6, then slots
// 8 to 14 (the recogniser's address kept in R13).
SH2_ENTRY void st271_060A4160(sh2_ctx *c) {
    const sh2_saves &R = st271::SAVES_060A4160;
    push_saves(c, R);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL(c, game::F_0606CE6E, 0x060A4174u);
    for (const recogniser &k : RECOGNISERS) GCALL_ARGS(c, c->r[13], k.ret, c->r[14], k.table, k.slot);
    pop_saves(c, R);
    RTS(c);
}

// 060A4918: the check routine of actor R4: nothing while a reaction is pending; else by the check flags
// +273: the movement check (0x01, its answer ignored), the command check (0x04), the limited command
// check (0x10) and the attack check (0x02), each of these three ending the routine when it started an
// action (the low byte of R0), then the air check (0x08).
SH2_ENTRY void st271_060A4918(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c);
    if ((check_flags(c) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A41AE, 0x060A492Au);
    }
    if ((check_flags(c) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A45C6, 0x060A4938u);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if ((check_flags(c) & 0x10u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A4860, 0x060A494Au);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if ((check_flags(c) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A4360, 0x060A495Cu);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if ((check_flags(c) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A44E6, 0x060A496Eu);
    }
    leave(c);
}

// 060A52CC: the reaction step of actor R4: in the actions 96 to 98 with a negative X acceleration +148,
// a newly pressed 0x0004 is action 192 (GAME.BIN's setter); then, by a tail jump, reaction 184 is the
// fighter's own action 184, every other reaction +275 GAME.BIN's dispatch.
SH2_ENTRY void st271_060A52CC(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    {
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x060A52F6u);
        }
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[0] == 184 ? st271::F_060A20C2 : game::F_06069540);
}
