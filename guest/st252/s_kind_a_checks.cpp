// Fighter kind A's check step, R4 = the actor: nothing while a reaction is pending, else the kind's
// checks by the check-flag byte, read afresh before each test: bit 0 the movement check, bit 2 the
// command check, bit 1 the ground button check, bit 3 the air button check; an action started by the
// second or the third (the low byte of R0) ends the step. Saves R14 and PR. 0609B854 is the bit-1
// check's return point (R14 = the actor, R0 its result): R4 = R14 and R0 sign-extended from its low
// byte, then 0609B858, the zero test of R0 before the bit-3 check. The other return points are chosen
// inside the routine.
#include "guest/common/records.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_INNER(st252_kind_a_checks, st252::F_0609B818, st252::F_0609B854, st252::F_0609B858)
void st252_kind_a_checks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st252::SAVES_0609B818;
    if (entry == st252::F_0609B854) goto after_bit1;
    if (entry == st252::F_0609B858) goto zero_test;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) GCALL_ARGS(c, st252::F_0609B2E6, 0x0609B832u, c->r[14]);
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        GCALL_ARGS(c, st252::F_0609B6B6, 0x0609B842u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) == 0) goto bit3;
    GCALL_ARGS(c, st252::F_0609B496, st252::F_0609B854, c->r[14]);
after_bit1:
    c->r[4] = c->r[14];
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
zero_test:
    if (c->r[0] != 0) goto done;
bit3:
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) GCALL_ARGS(c, st252::F_0609B60C, 0x0609B86Au, c->r[14]);
done:
    pop_saves(c, S);
    RTS(c);
}
