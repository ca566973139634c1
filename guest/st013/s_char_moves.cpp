// The first character kind's command moves: the attack input (the completed dash and leap sequences,
// then six ground attacks by the held direction, one with an attack box), the sequence-move input (the
// kind's own moves of slots 1, 8, 10, 14 and 15) and the check dispatch; the motion dispatch and the
// reaction step are shared (guest/common/stage_held_st013_char_steps.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// The check dispatch from its entries (R14 = the actor, R14 and PR pushed): no check while a reaction
// is pending, else the checks of bits 0, 2, 1, 3, the second and third ending it when they start an
// action. 0609BB5A: R0 = the reaction byte; 0609BB8A: from the bit-1 check on.

SH2_INNER(st013_checks, st013::F_0609BB50, 0x0609BB5Au, 0x0609BB8Au)
void st013_checks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609BB50;
    if (entry == 0x0609BB5Au) goto test;
    if (entry == 0x0609BB8Au) goto bit1;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
test:
    if (c->r[0] != 0) goto done;
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) GCALL_ARGS(c, st013::F_0609B61E, 0x0609BB6Au, c->r[14]);
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        GCALL_ARGS(c, st013::F_0609B9EE, 0x0609BB7Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
bit1:
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        GCALL_ARGS(c, st013::F_0609B7CE, 0x0609BB92u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) GCALL_ARGS(c, st013::F_0609B944, 0x0609BBA2u, c->r[14]);
done:
    pop_saves(c, S);
    RTS(c);
}
