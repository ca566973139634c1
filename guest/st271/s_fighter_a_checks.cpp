// Fighter A's two checks of the pad words. The movement check (a frame of R14, which holds the action)
// starts a depth-plane change, action 52, a turn, a walk or standing, each by a tail jump with R14
// popped, or nothing; its last test is the stage's shared walk-or-stand tail. The attack check (R14,
// R13, R12, PR and a word) starts the run of a completed command of slot 2 or 3, the back run of slot 4
// or one of the attacks by the held direction bits and the new presses 0x01 and 0x04, R0 = 1 when it
// started one (the stage's shared result tail), else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st081_0609BC5C(sh2_ctx *c);
void st232_0609B866(sh2_ctx *c);

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Pad bits.
constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;
constexpr uint32_t PLANE = 0xA800u;

void move_to(sh2_ctx *c, uint32_t starter) {
    pop_saves(c, st271::SAVES_060A135A);
    GJUMP(c, starter);
}

// The attack check's result 0: the word dropped, the frame popped.
void attack_none(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, st271::SAVES_060A1468);
    RTS(c);
}

}  // namespace

// 060A135A: the movement check of actor R4 (R5 = the held word, R6 = the facing, signed, R14 = the
// action): the plane bits first, then held 0x10 outside action 25, the turn toward a held side
// outside action 17 with the action flag +272 clear, and the walk (T) or the stand from 22 in the tail.
// A facing other than 0 and 1 takes neither a turn nor a walk.
SH2_ENTRY void st271_060A135A(sh2_ctx *c) {
    push_saves(c, st271::SAVES_060A135A);
    const uint32_t a = c->r[4];
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[5] & PLANE) return move_to(c, game::F_0606C25C);
    if (c->r[14] != 25 && (c->r[5] & UP)) return move_to(c, st271::F_0609FC72);
    const bool upright = c->r[14] != 17 && rds8(a + act::CROUCH) == 0;
    if (upright) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            return move_to(c, game::F_0606AAAC);
        }
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            return move_to(c, game::F_0606AAAC);
        }
    }
    bool walk = false;
    if (upright && (c->r[14] == 16 || c->r[14] == 1)) {
        const uint32_t d = c->r[5] & DIRS;
        walk = (c->r[6] == 0 && d == DIR_0) || (c->r[6] == 1 && d == DIR_1);
    }
    // T = 1: the walk applies; else the tail stands the actor up from action 22 with no direction held.
    c->t = walk ? 1u : 0u;
    st081_0609BC5C(c);
}

// 060A1468: the attack check of actor R4. 060A1496: slot 2's run (R14 the actor, R13 = 0, the frame
// pushed). 060A14CA: slot 4's test (R0 = 306, R7 the held word, R12 = 1, R13 = 0). 060A14F6: the
// attack with no direction held (T = 1 when the press 0x01 is clear, R5 = the press 0x04, R13 the
// direction bits). 060A1522: the call of the starter R3 with the actor.
SH2_INNER(st271_fighter_a_attack, st271::F_060A1468, st271::F_060A1496, st271::F_060A14CA, st271::F_060A14F6,
          st271::F_060A1522)
void st271_fighter_a_attack(sh2_ctx *c, uint32_t entry) {
    uint32_t pressed;
    switch (entry) {
    case st271::F_060A1496: goto run_2;
    case st271::F_060A14CA: goto slot_4;
    case st271::F_060A14F6: goto no_direction;
    case st271::F_060A1522: goto call;
    default: break;
    }
    push_saves(c, st271::SAVES_060A1468);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    c->r[7] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[7] & DIRS);
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action == 23) goto slot_4_read;
        if (rds8(c->r[14] + done_of(2)) == 1) goto run_2;
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st271::F_0609FBE2, 0x060A14BAu);
            wr8(c->r[14] + done_of(3), c->r[13]);
            st232_0609B866(c);
            return;
        }
        if (action == 24) goto attacks;
    }
slot_4_read:
    c->r[0] = done_of(4);
slot_4:
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_0609FC14, 0x060A14D8u);
        wr8(c->r[14] + done_of(4), c->r[13]);
        st232_0609B866(c);
        return;
    }
attacks:
    pressed = rd16(c->r[14] + act::PRESSED);
    c->r[5] = pressed & 0x0004u;
    c->t = (pressed & 0x0001u) == 0 ? 1u : 0u;
    c->r[13] = c->r[7] & DIRS;
    if (c->r[13] == 0) goto no_direction;
    if (c->r[13] == DIR_0 || c->r[13] == DIR_1) {
        c->r[3] = !c->t ? st271::F_0609FD40 : c->r[5] ? game::F_0606AF3E : 0;
    } else if (c->r[13] == DOWN) {
        c->r[3] = !c->t ? st271::F_0609FC9E : c->r[5] ? game::F_0606AF0C : 0;
    } else if (c->r[13] & DOWN) {
        c->r[3] = !c->t ? st271::F_0609FD40 : c->r[5] ? game::F_0606AF3E : 0;
    } else {
        c->r[3] = 0;
    }
    goto chosen;
no_direction:
    c->r[3] = !c->t ? st271::F_0609FCC0 : c->r[5] ? game::F_0606AF0C : 0;
chosen:
    if (c->r[3] == 0) return attack_none(c);
call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A1526u);
    st232_0609B866(c);
    return;
run_2:
    wr8(c->r[14] + act::FACING, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, st271::F_0609FBE2, 0x060A14A0u);
    wr8(c->r[14] + done_of(2), c->r[13]);
    st232_0609B866(c);
}

// 060A1432: the movement check's end (R14 pushed, R14 the action, R5 the held word): the walk when T = 1,
// else the stand from action 22 with no direction held, R14 popped first.
SH2_SAME(0x060A1432, st081_0609BC5C)
