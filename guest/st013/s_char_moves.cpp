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

// The attack input from its entries: R14 = the actor, R13 = 0, R11 = 1, the held direction nibble in
// the local word. The entries past the prologue carry the registers the guest has there; each ends
// through the routine's exit.
SH2_INNER(st013_attacks, st013::F_0609B7CE, 0x0609B7E2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u, 0x0609B866u,
          0x0609B884u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B92Au)
void st013_attacks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609B7CE;
    uint32_t slot = 0, starter = 0, ret = 0;
    switch (entry) {
    case 0x0609B7E2u: goto reserve;
    case 0x0609B80Eu: goto rule3;
    case 0x0609B854u: c->r[4] &= c->r[7], c->t = c->r[5] == 0; [[fallthrough]];
    case 0x0609B858u: goto d0;
    case 0x0609B866u: goto d0_n4;
    case 0x0609B884u: goto horizontal;
    case 0x0609B8B6u: goto box;
    case 0x0609B8CAu: goto box_words;
    case 0x0609B8E8u: goto box_call;
    case 0x0609B8FEu: goto started;
    case 0x0609B91Au: goto stance_dir;
    case 0x0609B92Au: goto stance_n4;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[3] = 0xF0;
    c->r[11] = 1;
    c->r[13] = 0;
reserve:
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + c->r[0]) & c->r[3]);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    c->r[4] = c->r[0];
    if (c->r[4] == 23) {
        if (rds8(c->r[14] + done_of(4)) != 1) goto table;
        slot = 4, starter = st013::F_0609AA8C, ret = 0x0609B7FEu;
        goto serve;
    }
    if (rds8(c->r[14] + done_of(2)) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        slot = 2, starter = st013::F_0609AA5A, ret = 0x0609B808u;
        goto serve;
    }
rule3:
    if (rds8(c->r[14] + done_of(3)) == 1) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        slot = 3, starter = st013::F_0609AA5A, ret = 0x0609B81Cu;
        goto serve;
    }
    if (c->r[4] != 24 && rds8(c->r[14] + done_of(4)) == 1) {
        slot = 4, starter = st013::F_0609AA8C, ret = 0x0609B836u;
        goto serve;
    }
table:
    c->r[12] = rd16(c->r[15]);
    c->r[7] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[7] & 0x0004u;
    c->r[5] = c->r[7] & 0x0001u;
    c->t = c->r[5] == 0;
    if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        c->r[6] = rd16(c->r[14] + act::HELD);
        c->r[11] = 0x20;
        goto horizontal;
    }
    if ((c->r[12] & 0x20u) != 0) goto stance_dir;
    if (c->r[12] != 0) goto none;
d0:
    if (!c->t) {
        starter = game::F_0606AF70, ret = 0x0609B862u;
        goto call;
    }
    c->t = c->r[4] == 0;
d0_n4:
    if (!c->t) {
        starter = game::F_0606AF0C, ret = 0x0609B870u;
        goto call;
    }
    goto none;
horizontal:
    if (!c->t) {
        starter = game::F_0606AFA2, ret = 0x0609B88Eu;
        goto call;
    }
    if (c->r[4] == 0) goto none;
    GCALL_ARGS(c, st013::F_0609AAC6, 0x0609B8B6u, c->r[14]);
box:
    c->r[5] = 8;
    c->r[3] = game::F_0606E0E0;
    c->r[4] = st013::ATTACK_BOX;
    wr8(c->r[4] + 4, 0xB8);
    wr8(c->r[4] + 5, 26);
    wr16(c->r[4] + 6, c->r[5]);
box_words:
    wr16(c->r[4] + 8, 0xFFD0u);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, c->r[11]);
    wr16(c->r[4] + 14, c->r[5]);
    wr16(c->r[4] + 16, c->r[5]);
    c->r[5] = c->r[4];
    wr16(c->r[4] + 18, c->r[11]);
    wr16(c->r[4] + 20, c->r[13]);
    wr16(c->r[4] + 22, c->r[13]);
box_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B8F0u);
    goto started;
stance_dir:
    if (!c->t) {
        starter = game::F_0606B058, ret = 0x0609B924u;
        goto call;
    }
stance_n4:
    if (c->r[4] == 0) goto none;
    starter = game::F_0606AFD4, ret = 0x0609B932u;
call:
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    goto started;
serve:
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
started:
    c->r[4] = c->r[14];
    c->r[0] = 1;
    goto leave;
none:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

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
