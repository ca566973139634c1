// The stage kind's control by its pad words: the command recognisers of its slots, and the movement
// choice from the held pad word (the depth-plane change, the guards, the jump, the turns, the stance
// changes, the walk and the stop), which ends in a GAME.BIN action setter by a tail call or returns.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The stage kind's command slots and their tables (GAME.BIN data), in the order advanced, with the
// return points of the calls (chosen inside the routine).
struct slot_table {
    uint32_t slot, table, ret;
};
constexpr slot_table SLOTS[] = {
    {8, 0x06092C50u, 0x0609B468u},  {9, 0x06092CECu, 0x0609B470u},  {10, 0x06092BD8u, 0x0609B478u},
    {11, 0x06092C08u, 0x0609B480u}, {12, 0x06092D16u, 0x0609B48Au}, {13, 0x06092D22u, 0x0609B492u},
    {14, 0x06092E96u, 0x0609B49Au}, {15, 0x06092EAEu, 0x0609B4A2u}, {20, 0x06092D3Au, 0x0609B4AAu},
    {21, 0x06092D2Eu, 0x0609B4B2u},
};

// The recognisers from slot SLOTS[i] on; `call_only`: R5 and R6 already set for it.
void recognisers(sh2_ctx *c, int i, bool call_only) {
    if (i == 0) {
        push_saves(c, st262::SAVES_0609B454);
        c->r[14] = c->r[4];
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CE6E, 0x0609B462u);
        c->r[13] = game::F_0606925C;
    }
    for (; i < (int)(sizeof SLOTS / sizeof SLOTS[0]); ++i) {
        if (!call_only) {
            c->r[5] = SLOTS[i].table;
            c->r[6] = SLOTS[i].slot;
        }
        call_only = false;
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], SLOTS[i].ret);
    }
    pop_saves(c, st262::SAVES_0609B454);
    RTS(c);
}

enum move_entry : uint32_t {
    // 0609B4BA: the movement choice of actor R4. 0609B4C0: with R5 = the held word, R14 pushed. 0609B552:
    // the jump test (R0 the action, R6 and R7 the held word's 0x10 and 0x20). 0609B5C0: stance 1's turn
    // toward increasing X (R6 the facing). 0609B63A: the walk by T (facing 0) and R6.
    M_START = 0x0609B4BAu,
    M_HELD = 0x0609B4C0u,
    M_JUMP = 0x0609B552u,
    M_STANCE1_RIGHT = 0x0609B5C0u,
    M_WALK = 0x0609B63Au,
};

// Pops the caller's R14 and ends in the setter fn (R4 = the actor), which returns to the caller.
#define MOVE_TO(c, fn)                                                                                       \
    do {                                                                                                     \
        (c)->r[14] = pop(c);                                                                                 \
        GJUMP((c), (fn));                                                                                    \
    } while (0)
#define MOVE_NONE(c)                                                                                         \
    do {                                                                                                     \
        (c)->r[14] = pop(c);                                                                                 \
        RTS(c);                                                                                              \
        return;                                                                                              \
    } while (0)

}  // namespace

// The movement choice. R4 = the actor, R5 = the held pad word (zero-extended), R14 = the action byte
// from the jump test on, R6 = the facing from the turns on; the caller's R14 pushed.
SH2_INNER(st262_movement, 0x0609B4BAu, 0x0609B4C0u, 0x0609B552u, 0x0609B5C0u, 0x0609B63Au)
void st262_movement(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case M_START: break;
    case M_HELD: goto held;
    case M_JUMP: goto jump;
    case M_STANCE1_RIGHT: goto stance1_right;
    case M_WALK: goto walk;
    }
    push(c, c->r[14]);
    c->r[5] = rds16(c->r[4] + act::HELD);
held:
    c->r[5] &= 0xFFFFu;
    if (c->r[5] & 0xA800u) MOVE_TO(c, game::F_0606C25C);
    if (c->r[5] & 0x0002u) {
        if (c->r[5] & 0x0010u) MOVE_TO(c, game::F_0606AE20);
        if (c->r[5] & 0x0020u) MOVE_TO(c, game::F_0606AE7C);
        MOVE_TO(c, game::F_0606ADC4);
    }
    c->r[6] = c->r[5] & 0x0010u;
    c->r[7] = c->r[5] & 0x0020u;
    c->r[0] = rd8(c->r[4] + act::ACTION);
    c->r[14] = c->r[0];
    if (c->r[0] == 25) goto turns;
jump:
    c->r[14] = c->r[0];
    if (c->r[6] != 0) MOVE_TO(c, game::F_0606AB4E);

    // The turns in stance 0, then in stance 1.
turns:
    c->r[6] = (uint32_t)(int32_t)rds8(c->r[4] + act::FACING);
    if (c->r[14] != 17 && rds8(c->r[4] + act::CROUCH) == 0) {
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[4] + act::FACING, 0);
            MOVE_TO(c, game::F_0606AAAC);
        }
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[4] + act::FACING, 1);
            MOVE_TO(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] == 19 || rds8(c->r[4] + act::CROUCH) != 1) goto stance;
    if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
        wr8(c->r[4] + act::FACING, 1);
        MOVE_TO(c, game::F_0606AAF4);
    }
    c->r[0] = c->r[6];
stance1_right:
    if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
        wr8(c->r[4] + act::FACING, 0);
        MOVE_TO(c, game::F_0606AAF4);
    }

    // The stance changes, the walk and the stop.
stance:
    if (c->r[14] != 20 && rds8(c->r[4] + act::CROUCH) == 0 && (c->r[5] & 0x20u)) MOVE_TO(c, game::F_0606AA5C);
    if (c->r[14] == 21) MOVE_NONE(c);
    if (rds8(c->r[4] + act::CROUCH) == 1 && (c->r[5] & 0x20u) == 0) MOVE_TO(c, game::F_0606AA84);
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(c->r[4] + act::CROUCH) == 0) {
        c->t = c->r[6] == 0;
    walk:
        if (c->t ? (c->r[5] & 0xF0u) == 0x80u : c->r[6] == 1 && (c->r[5] & 0xF0u) == 0x40u)
            MOVE_TO(c, game::F_0606AB1C);
        MOVE_NONE(c);
    }
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) MOVE_TO(c, game::F_0606AA00);
    MOVE_NONE(c);
}

namespace {

#undef MOVE_TO
#undef MOVE_NONE

}  // namespace

// 0609B454: the command recognisers of actor R4: the standard slots, then the stage kind's own.
// 0609B480: from slot 12's call (R14 = the actor, R13 = the recogniser). 0609B48E: slot 13's call with
// R5 and R6 as found, then the rest.
SH2_ENTRY void st262_0609B454(sh2_ctx *c) {
    recognisers(c, 0, false);
}
SH2_ENTRY void st262_0609B480(sh2_ctx *c) {
    recognisers(c, 4, false);
}
SH2_ENTRY void st262_0609B48E(sh2_ctx *c) {
    recognisers(c, 5, true);
}
