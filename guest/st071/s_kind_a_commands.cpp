// Kind A's command step (GAME.BIN's standard recognisers, then seven of the kind's own) and its
// special-move check: a completed command slot and a changed attack button start the slot's move
// through the kind's starters, the slot is cleared and R0 = 1.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The kind's own recogniser slots in step order, with the return points of their calls.
struct own_slot {
    uint32_t table, slot, ret;
};
constexpr own_slot OWN[] = {{st071::KIND_A_SLOT8, 8, 0x0609B038u},   {st071::KIND_A_SLOT10, 10, 0x0609B044u},
                            {st071::KIND_A_SLOT11, 11, 0x0609B04Cu}, {st071::KIND_A_SLOT12, 12, 0x0609B054u},
                            {st071::KIND_A_SLOT13, 13, 0x0609B05Cu}, {st071::KIND_A_SLOT14, 14, 0x0609B064u},
                            {st071::KIND_A_SLOT15, 15, 0x0609B06Au}};

// From the start, or from the slot-10 call (R5, R6 set, R13 = the stepper, R14 = the actor).
void command_step(sh2_ctx *c, bool from_slot10) {
    size_t first = 0;
    if (from_slot10) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], OWN[1].ret);
        first = 2;
    } else {
        push_saves(c, st071::SAVES_0609B024);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, 0x0609B02Eu);
        c->r[13] = game::F_0606925C;
    }
    for (size_t i = first; i < sizeof OWN / sizeof OWN[0]; ++i)
        GCALL_ARGS(c, c->r[13], OWN[i].ret, c->r[14], OWN[i].table, OWN[i].slot);
    pop_saves(c, st071::SAVES_0609B024);
    RTS(c);
}

enum special_entry { S_START, S_SLOT8, S_SLOT8_B4, S_AFTER_219, S_SLOT15, S_BUTTON_1000 };

// R14 = the actor, R13 = 0, R12 = 1, R4 = changed & 0x0001, R5 = changed & 0x0004, R6 = the changed
// word, R7 and R11 the completed bytes of slots 14 and 15; a longword local.
void special(sh2_ctx *c, special_entry e) {
    const sh2_saves &S = st071::SAVES_0609B442;
    uint32_t starter = 0, slot = 0, ret = 0;
    int facing = -1;
    switch (e) {
    case S_START: break;
    case S_SLOT8: goto slot8;
    case S_SLOT8_B4: goto slot8_b4;
    case S_AFTER_219: goto after_219;
    case S_SLOT15: goto slot15;
    case S_BUTTON_1000: goto button_1000;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609B45Au);
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto yes;
    }
    c->r[12] = 1;
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = c->r[6] & 0x0001u;
    c->r[5] = c->r[6] & 0x0004u;
    if (rds8(c->r[14] + done_of(8)) != 1) goto slot10;
slot8:
    if (c->r[4] != 0) {
        starter = st071::F_0609A596, slot = 8, ret = 0x0609B488u;
        goto start;
    }
slot8_b4:
    if (c->r[5] != 0) {
        starter = st071::F_0609A628, slot = 8, ret = 0x0609B496u;
        goto start;
    }
slot10:
    if (rds8(c->r[14] + done_of(10)) == 1) {
        if (c->r[4] != 0) {
            starter = st071::F_0609A672, slot = 10, ret = 0x0609B4ACu;
            goto start;
        }
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st071::F_0609A6A6, 0x0609B4BCu);
        after_219:
            wr8(c->r[14] + done_of(10), c->r[13]);
            goto yes;
        }
    }
    c->r[7] = (uint32_t)(int32_t)rds8(c->r[14] + done_of(14));
    if (c->r[7] == 1) {
        if (c->r[4] != 0) {
            starter = st071::F_0609A6DA, slot = 14, facing = 0, ret = 0x0609B4E6u;
            goto start;
        }
        if (c->r[5] != 0) {
            starter = st071::F_0609A708, slot = 14, facing = 0, ret = 0x0609B4FEu;
            goto start;
        }
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + done_of(15));
slot15:
    c->r[11] = c->r[0];
    if (c->r[11] == 1) {
        if (c->r[4] != 0) {
            starter = st071::F_0609A6DA, slot = 15, facing = 1, ret = 0x0609B534u;
            goto start;
        }
        if (c->r[5] != 0) {
            starter = st071::F_0609A708, slot = 15, facing = 1, ret = 0x0609B544u;
            goto start;
        }
    }
button_1000:
    if ((c->r[6] & 0x1000u) == 0) goto no;
    if (c->r[7] == 1) {
        starter = st071::F_0609A76C, slot = 14, facing = 0, ret = 0x0609B566u;
        goto start;
    }
    if (c->r[11] == 1) {
        starter = st071::F_0609A76C, slot = 15, facing = 1, ret = 0x0609B57Au;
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

// 0609B024: the command step of actor R4.
SH2_ENTRY void st071_0609B024(sh2_ctx *c) {
    command_step(c, false);
}
// 0609B03E: the command step from the slot-10 recogniser call on.
SH2_ENTRY void st071_0609B03E(sh2_ctx *c) {
    command_step(c, true);
}
// 0609B442: the special-move check of actor R4; R0 = 1 when a command was consumed.
SH2_ENTRY void st071_0609B442(sh2_ctx *c) {
    special(c, S_START);
}
// 0609B480: the check from slot 8's buttons on.
SH2_ENTRY void st071_0609B480(sh2_ctx *c) {
    special(c, S_SLOT8);
}
// 0609B48E: the check from slot 8's button-0x0004 test on.
SH2_ENTRY void st071_0609B48E(sh2_ctx *c) {
    special(c, S_SLOT8_B4);
}
// 0609B4C0: the tail after action 219: slot 10 cleared, R0 = 1.
SH2_ENTRY void st071_0609B4C0(sh2_ctx *c) {
    special(c, S_AFTER_219);
}
// 0609B526: the check from slot 15 on (R0 = its completed byte).
SH2_ENTRY void st071_0609B526(sh2_ctx *c) {
    special(c, S_SLOT15);
}
// 0609B552: the check from button 0x1000 on.
SH2_ENTRY void st071_0609B552(sh2_ctx *c) {
    special(c, S_BUTTON_1000);
}
