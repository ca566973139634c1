// The fighter kind's command step (GAME.BIN's standard recognisers, then seven of the kind's own) and its
// special-move check: a completed command slot and a changed attack button start the slot's move
// through the kind's starters, the slot is cleared and R0 = 1.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The kind's own recogniser slots in step order, with the return points of their calls.
struct own_slot {
    uint32_t table, slot, ret;
};
constexpr own_slot OWN[] = {
    {st082::FIGHTER_SLOT8, 8, 0x0609E020u},   {st082::FIGHTER_SLOT10, 10, 0x0609E02Cu},
    {st082::FIGHTER_SLOT11, 11, 0x0609E034u}, {st082::FIGHTER_SLOT12, 12, 0x0609E03Cu},
    {st082::FIGHTER_SLOT13, 13, 0x0609E044u}, {st082::FIGHTER_SLOT14, 14, 0x0609E04Cu},
    {st082::FIGHTER_SLOT15, 15, 0x0609E052u}};

// R14 = the actor, R13 = the recogniser.
void command_step(sh2_ctx *c) {
    push_saves(c, st082::SAVES_0609E00C);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609E016u);
    c->r[13] = game::F_0606925C;
    for (size_t i = 0; i < sizeof OWN / sizeof OWN[0]; ++i)
        GCALL_ARGS(c, c->r[13], OWN[i].ret, c->r[14], OWN[i].table, OWN[i].slot);
    pop_saves(c, st082::SAVES_0609E00C);
    RTS(c);
}

// R14 = the actor, R13 = 0, R12 = 1, R4 = changed & 0x0001, R5 = changed & 0x0004, R6 = the changed
// word, R7 and R11 the completed bytes of slots 14 and 15; a longword local.
void special(sh2_ctx *c) {
    const sh2_saves &S = st082::SAVES_0609E42A;
    uint32_t starter = 0, slot = 0, ret = 0;
    int facing = -1;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609E442u);
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto yes;
    }
    c->r[12] = 1;
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = c->r[6] & 0x0001u;
    c->r[5] = c->r[6] & 0x0004u;
    if (rds8(c->r[14] + done_of(8)) != 1) goto slot10;
    if (c->r[4] != 0) {
        starter = st082::F_0609D57E, slot = 8, ret = 0x0609E470u;
        goto start;
    }
    if (c->r[5] != 0) {
        starter = st082::F_0609D610, slot = 8, ret = 0x0609E47Eu;
        goto start;
    }
slot10:
    if (rds8(c->r[14] + done_of(10)) == 1) {
        if (c->r[4] != 0) {
            starter = st082::F_0609D65A, slot = 10, ret = 0x0609E494u;
            goto start;
        }
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st082::F_0609D68E, 0x0609E4A4u);
            wr8(c->r[14] + done_of(10), c->r[13]);
            goto yes;
        }
    }
    c->r[7] = (uint32_t)(int32_t)rds8(c->r[14] + done_of(14));
    if (c->r[7] == 1) {
        if (c->r[4] != 0) {
            starter = st082::F_0609D6C2, slot = 14, facing = 0, ret = 0x0609E4CEu;
            goto start;
        }
        if (c->r[5] != 0) {
            starter = st082::F_0609D6F0, slot = 14, facing = 0, ret = 0x0609E4E6u;
            goto start;
        }
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + done_of(15));
    c->r[11] = c->r[0];
    if (c->r[11] == 1) {
        if (c->r[4] != 0) {
            starter = st082::F_0609D6C2, slot = 15, facing = 1, ret = 0x0609E51Cu;
            goto start;
        }
        if (c->r[5] != 0) {
            starter = st082::F_0609D6F0, slot = 15, facing = 1, ret = 0x0609E52Cu;
            goto start;
        }
    }
    if ((c->r[6] & 0x1000u) == 0) goto no;
    if (c->r[7] == 1) {
        starter = st082::F_0609D754, slot = 14, facing = 0, ret = 0x0609E54Eu;
        goto start;
    }
    if (c->r[11] == 1) {
        starter = st082::F_0609D754, slot = 15, facing = 1, ret = 0x0609E562u;
        goto start;
    }
no:
    c->r[0] = c->r[13];
    goto leave;
start:
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
yes:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609E00C: the command step of actor R4: GAME.BIN's standard recognisers, then the kind's slots 8 and
// 10 to 15.
SH2_ENTRY void st082_0609E00C(sh2_ctx *c) {
    command_step(c);
}
// 0609E42A: the special-move check of actor R4: slot 1, then slots 8, 10, 14 and 15 on a changed attack
// button, then slots 14 and 15 on a changed 0x1000; R0 = 1 when a command was consumed.
SH2_ENTRY void st082_0609E42A(sh2_ctx *c) {
    special(c);
}
