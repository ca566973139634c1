// Fighter kind B's own check routines (its ground and air button checks are VS.BIN's type 8AA0's, held):
// the movement check (the held pad word alone: the depth change, the button-0x02 actions, the jump, the
// two turns, posture 1 in and out, the walk; every start a tail jump to GAME.BIN's setter; type 8AA0's
// copy keeps the fighter in R14 and the action in R6, this one the fighter in R4 and the action in R14)
// and the command check (the completed slots alone or with a bit of the changed pad word). The checks
// return R0 = 1 when they started an action, else 0. Return points the code does not give are chosen
// inside each routine, one per call site.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_inner.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

namespace {

enum : uint32_t { E_POSTURE_TURN = 0x0609D1E8u, E_POSTURE_OUT = 0x0609D24Cu };

constexpr uint32_t UP = 0x10u, DOWN = 0x20u, DIR_1 = 0x40u, DIR_0 = 0x80u, DIRS = 0xF0u;

}  // namespace

// 0609D138: the movement check of actor R4 (R14 pushed; R5 = the held word, R6 = the facing, R7 = the
// held 0x20 bit, R14 = the action through the routine). 0609D1E8: from the turn test in posture 1;
// 0609D24C: from the test out of posture 1 (R0 = 272).
SH2_INNER(st252_kind_b_movement, st252::F_0609D138, 0x0609D1E8u, 0x0609D24Cu)
void st252_kind_b_movement(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st252::SAVES_0609D138;
    uint32_t setter = 0;
    switch (entry) {
    case E_POSTURE_TURN: goto posture_turn;
    case E_POSTURE_OUT: goto posture_out;
    default: break;
    }
    push_saves(c, S);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[5] & 0xA800u) {
        setter = game::F_0606C25C;
        goto start;
    }
    if (c->r[5] & 0x02u) {
        setter = (c->r[5] & UP) ? game::F_0606AE20 : (c->r[5] & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
        goto start;
    }
    c->r[6] = c->r[5] & UP;
    c->r[7] = c->r[5] & DOWN;
    if (c->r[14] != 25 && c->r[6] != 0) {
        setter = game::F_0606AB4E;
        goto start;
    }
    c->r[6] = (uint32_t)(int32_t)rds8(c->r[4] + act::FACING);
    if (c->r[14] != 17 && rds8(c->r[4] + act::CROUCH) == 0) {
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(c->r[4] + act::FACING, 0);
            setter = game::F_0606AAAC;
            goto start;
        }
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(c->r[4] + act::FACING, 1);
            setter = game::F_0606AAAC;
            goto start;
        }
    }
    if (c->r[14] == 19) goto posture_in;
posture_turn:
    if (rds8(c->r[4] + act::CROUCH) == 1) {
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(c->r[4] + act::FACING, 0);
            setter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(c->r[4] + act::FACING, 1);
            setter = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[14] == 20) {
        c->r[0] = act::CROUCH;
        goto posture_out;
    }
posture_in:
    if (rds8(c->r[4] + act::CROUCH) == 0 && c->r[7] != 0) {
        setter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[14] == 21) {
        c->r[0] = 21;
        goto leave;
    }
    c->r[0] = act::CROUCH;
posture_out:
    if (rds8(c->r[4] + c->r[0]) == 1 && c->r[7] == 0) {
        setter = game::F_0606AA84;
        goto start;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(c->r[4] + act::CROUCH) == 0) {
        if ((c->r[6] == 1 && (c->r[5] & DIRS) == DIR_1) || (c->r[6] == 0 && (c->r[5] & DIRS) == DIR_0)) {
            setter = game::F_0606AB1C;
            goto start;
        }
    }
    if (c->r[14] == 22 && (c->r[5] & DIRS) == 0) {
        setter = game::F_0606AA00;
        goto start;
    }
leave:
    pop_saves(c, S);
    RTS(c);
    return;
start:
    pop_saves(c, S);
    GJUMP(c, setter);
}

namespace {

// A special from a completed slot: the slot, the setter, the facing written first (-1: none) and the
// setter's return point.
struct special {
    uint32_t slot, setter;
    int facing;
    uint32_t ret;
};

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// 0609D4E2: the command check of actor R4 (R14 = the actor, R13 = 0, R12 = 1; four words of slot
// addresses below the frame). 0609D5C0: from the slots with a button (R4 = the changed word, R6 and R7 its
// 0x04 and 0x01 bits, T = 0x01 clear, R2, R9 and R5 the completed bytes of slots 8, 9 and 14).
// 0609D6D2: slot 16's end (its byte = R13, R0 = 1).
SH2_INNER(st252_kind_b_command, st252::F_0609D4E2, 0x0609D5C0u, 0x0609D6D2u)
void st252_kind_b_command(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st252::SAVES_0609D4E2;
    special k{};
    switch (entry) {
    case 0x0609D5C0u: goto buttons;
    case 0x0609D6D2u: goto slot_16_end;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr32(c->r[15] + 0, c->r[14] + done_of(9));
    wr32(c->r[15] + 4, c->r[14] + done_of(14));
    wr32(c->r[15] + 8, c->r[14] + done_of(15));
    wr32(c->r[15] + 12, c->r[14] + done_of(8));
    if (rd8(c->r[14] + done_of(1)) == 1) {
        k = {1, game::F_0606C55E, -1, 0x0609D532u};
        goto use;
    }
    if (rd8(c->r[14] + done_of(11)) == 1) {
        k = {11, st252::F_0609C110, -1, 0x0609D54Eu};
        goto use;
    }
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    c->r[6] = c->r[4] & 0x04u;
    c->r[7] = c->r[4] & 0x01u;
    if (rd8(c->r[14] + done_of(10)) == 1) {
        if (c->r[6])
            k = {10, st252::F_0609C13E, -1, 0x0609D574u};
        else if (c->r[7])
            k = {10, st252::F_0609C186, -1, 0x0609D584u};
        else if (c->r[4] & 0x02u)
            k = {10, st252::F_0609C1CA, -1, 0x0609D594u};
        if (k.setter) goto use;
    }
    c->t = c->r[7] == 0;
    c->r[2] = rd8(c->r[14] + done_of(8));
    c->r[9] = rd8(c->r[14] + done_of(9));
    c->r[5] = rd8(c->r[14] + done_of(14));
buttons:
    if (!c->t) {
        if (c->r[2] == 1)
            k = {8, st252::F_0609BFAC, 0, 0x0609D5D4u};
        else if (c->r[9] == 1)
            k = {9, st252::F_0609BFAC, 1, 0x0609D5E8u};
        else if (c->r[5] == 1)
            k = {14, st252::F_0609C038, 0, 0x0609D5FCu};
        else if (rd8(rd32(c->r[15] + 8)) == 1)
            k = {15, st252::F_0609C038, 1, 0x0609D614u};
        if (k.setter) goto use;
    }
    if (c->r[6]) {
        if (c->r[2] == 1)
            k = {8, st252::F_0609BFF2, 0, 0x0609D630u};
        else if (c->r[9] == 1)
            k = {9, st252::F_0609BFF2, 1, 0x0609D644u};
        else if (c->r[5] == 1)
            k = {14, st252::F_0609C0C8, 0, 0x0609D658u};
        else if (rd8(rd32(c->r[15] + 8)) == 1)
            k = {15, st252::F_0609C0C8, 1, 0x0609D66Cu};
        if (k.setter) goto use;
    }
    if (c->r[4] & 0x1000u) {
        if (rd8(c->r[14] + done_of(16)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st252::F_0609C248, 0x0609D6D2u, c->r[14]);
        slot_16_end:
            c->r[4] = c->r[14];
            wr8(c->r[14] + done_of(16), c->r[13]);
            c->r[0] = 1;
            goto leave;
        }
        if (rd8(c->r[14] + done_of(17)) == 1) k = {17, st252::F_0609C248, 1, 0x0609D6A8u};
        if (k.setter) goto use;
    }
    c->r[0] = 0;
    goto leave;
use:
    if (k.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)k.facing);
    GCALL_ARGS(c, k.setter, k.ret, c->r[14]);
    wr8(c->r[14] + done_of(k.slot), c->r[13]);
    c->r[0] = c->r[12];
leave:
    c->r[15] += 16;
    pop_saves(c, S);
    RTS(c);
}
