// Kind D's two input reactions: the movement reaction (depth plane, action 52, turn, walk, stand, each
// by a tail jump) and the attack reaction (the steps of recogniser slots 2 to 4, then the buttons by the
// held direction; R0 = 1 when it started an action).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2_DONE = act::COMMANDS + 4 * 2 + 2, SLOT3_DONE = act::COMMANDS + 4 * 3 + 2,
                   SLOT4_DONE = act::COMMANDS + 4 * 4 + 2;

// Where the movement reaction is entered: its head, the turn toward +X, the walk of facing 0.
enum move_from : uint32_t {
    M_HEAD = 0x060A1616u,
    M_TURN1 = 0x060A169Cu,
    M_WALK0 = 0x060A16CCu,
};

void leave(sh2_ctx *c, uint32_t to) {
    c->r[14] = pop(c);
    GJUMP(c, to);
}

}  // namespace

// The movement reaction, R4 = the actor, R14's old value pushed. From its head R5 = the held word;
// inside, R14 = the action, R5 = the held word (zero-extended), R0 = R6 = the facing.
SH2_INNER(st052_move, 0x060A1616u, 0x060A169Cu, 0x060A16CCu)
void st052_move(sh2_ctx *c, uint32_t from) {
    const uint32_t a4 = c->r[4];
    if (from == M_HEAD) {
        if (c->r[5] & c->r[3]) {
            leave(c, game::F_0606C25C);
            return;
        }
        c->r[14] = rd8(a4 + act::ACTION);
        c->r[5] &= 0xFFFFu;
        if (c->r[14] != 25 && (c->r[5] & 0x10u)) {
            leave(c, st052::F_0609FF26);
            return;
        }
    }
    const uint32_t a = c->r[14], held = c->r[5], dir = held & 0xF0u;
    bool walk = false;
    if (from != M_HEAD || (a != 17 && rds8(a4 + act::CROUCH) == 0)) {
        if (from == M_HEAD) c->r[0] = c->r[6] = (uint32_t)rds8(a4 + act::FACING);
        const int32_t facing = (int32_t)c->r[6];
        if (from == M_HEAD && facing == 0 && (held & 0x40u)) {
            wr8(a4 + act::FACING, 1);
            leave(c, game::F_0606AAAC);
            return;
        }
        if ((from == M_HEAD || from == M_TURN1) && facing == 1 && (held & 0x80u)) {
            wr8(a4 + act::FACING, 0);
            leave(c, game::F_0606AAAC);
            return;
        }
        if (from == M_WALK0 || a == 16 || a == 1) {
            c->r[1] = 0xF0;
            walk =
                from == M_WALK0 ? dir == 0x80 : (facing == 0 && dir == 0x80) || (facing == 1 && dir == 0x40);
        }
    }
    if (walk) {
        leave(c, game::F_0606AB1C);
        return;
    }
    if (a == 22 && dir == 0) {
        c->r[3] = game::F_0606AA00;
        GJUMP(c, st052::F_060A16FC);
        return;
    }
    c->r[14] = pop(c);
    RTS(c);
}

namespace {

// The attack reaction's exit: R0 = v, the local dropped, PR, R12, R13 and R14 popped.
void done(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_060A171C);
    RTS(c);
}

// An action entry or setter for the actor, back at `ret`; then the recogniser byte `slot` (0: none)
// cleared and R0 = 1.
void act_slot(sh2_ctx *c, uint32_t to, uint32_t ret, uint32_t slot) {
    GCALL_ARGS(c, to, ret, c->r[14]);
    if (slot != 0) wr8(c->r[14] + slot, c->r[13]);
    done(c, c->r[12]);
}

// Step 5.4: held bit 0x20 with button 0x0001 or 0x0004 (R4 = button 1, R5 = button 4).
void buttons_20(sh2_ctx *c) {
    if (c->r[4] != 0) {
        act_slot(c, st052::F_0609FFF4, 0x060A1848u, 0);
        return;
    }
    if (c->r[5] != 0) {
        act_slot(c, game::F_0606AF3E, 0x060A1854u, 0);
        return;
    }
    done(c, 0);
}

// Step 5: the buttons by the held direction kept in the local.
void buttons(sh2_ctx *c) {
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    const uint32_t dir = rd16(c->r[15]);
    const bool b1 = (p & 1u) != 0, b4 = (p & 4u) != 0;
    uint32_t to = 0, ret = 0;
    if (dir == 0) {
        if (b1)
            to = st052::F_0609FF74, ret = 0x060A17AAu;
        else if (b4)
            to = game::F_0606AF0C, ret = 0x060A17B6u;
    } else if (dir == 0x80 || dir == 0x40) {
        if (b1)
            to = st052::F_0609FFF4, ret = 0x060A17D4u;
        else if (b4)
            to = game::F_0606AF3E, ret = 0x060A17E0u;
    } else if (dir == 0x20) {
        if (b1)
            to = st052::F_0609FF52, ret = 0x060A17F8u;
        else if (b4)
            to = game::F_0606AF0C, ret = 0x060A1804u;
    }
    if (to != 0) {
        act_slot(c, to, ret, 0);
        return;
    }
    if (rd16(c->r[14] + act::HELD) & 0x20u) {
        c->r[4] = p & 1u;
        c->r[5] = p & 4u;
        buttons_20(c);
        return;
    }
    done(c, 0);
}

// Steps 3.2 to 4: slot 3 (facing 1, action 23), then slot 4 outside action 24; R4 = the action.
void slots_3(sh2_ctx *c) {
    if (rd8(c->r[14] + SLOT3_DONE) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        act_slot(c, st052::F_0609FE96, 0x060A1768u, SLOT3_DONE);
        return;
    }
    if (c->r[4] != 24 && rds8(c->r[14] + SLOT4_DONE) == 1) {
        act_slot(c, st052::F_0609FEC8, 0x060A1782u, SLOT4_DONE);
        return;
    }
    buttons(c);
}

// From the push of PR on (060A172C): the local = the held direction, then the recogniser steps.
void attack(sh2_ctx *c) {
    push(c, c->pr);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + c->r[0]) & c->r[3]);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (rds8(c->r[14] + SLOT4_DONE) == 1) {
            act_slot(c, st052::F_0609FEC8, 0x060A1740u, SLOT4_DONE);
            return;
        }
        buttons(c);
        return;
    }
    if (rds8(c->r[14] + SLOT2_DONE) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        act_slot(c, st052::F_0609FE96, 0x060A1754u, SLOT2_DONE);
        return;
    }
    slots_3(c);
}

}  // namespace

// 060A160E: the movement reaction (check flag 0x01).
SH2_ENTRY void st052_060A160E(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[5] = (uint32_t)rds16(c->r[4] + act::HELD);
    c->r[3] = 0xA800;
    st052_move(c, M_HEAD);
}

// 060A171C: the attack reaction (check flag 0x02).
SH2_ENTRY void st052_060A171C(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[3] = 0xF0;
    c->r[12] = 1;
    c->r[13] = 0;
    attack(c);
}
SH2_ENTRY void st052_060A172C(sh2_ctx *c) {
    attack(c);
}
SH2_ENTRY void st052_060A175C(sh2_ctx *c) {
    slots_3(c);
}
SH2_ENTRY void st052_060A1796(sh2_ctx *c) {
    buttons(c);
}
SH2_ENTRY void st052_060A183C(sh2_ctx *c) {
    buttons_20(c);
}
SH2_ENTRY void st052_060A1830(sh2_ctx *c) {
    c->r[4] = c->r[14];
    done(c, 1);
}
