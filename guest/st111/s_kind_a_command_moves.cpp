// The first stage kind's command moves, run by its input selection: R14 = the actor, R14, R13, R12 and PR
// pushed above three words of locals (reserved, not read here); R12 = 1, R13 = 0 throughout. A sequence
// slot's completed flag starts its move (the facing set where the slot gives one), the flag is cleared
// from R13 and R0 is non-zero; R0 = 0 when no move applies.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B8CA: R0 = 1, the locals dropped, PR, R12, R13 and R14 popped, return.
SH2_SAME(0x0609B8CA, vs_06093E4C)
// 0609B92A: the return-0 exit: R0 = 0, the frame popped.
SH2_SAME(0x0609B92A, st111_0609B92A)

namespace {

constexpr uint32_t LOCALS = 12;
constexpr uint32_t LOW_BITS = 284;  // byte whose low three bits the follow-up of action 162 needs
// Completed flags of sequence slots 1, 6, 8, 14 and 15; the slots' records start at +288.
constexpr uint32_t DONE_1 = 294, DONE_6 = 314, DONE_8 = 322, DONE_14 = 346, DONE_15 = 350;
constexpr uint32_t B1 = 0x0001, B4 = 0x0004, B1000 = 0x1000, DIRS = 0x00F0;

enum entry_point : uint32_t {
    E_MOVES = 0x0609B7AEu,
    E_PUSHED = 0x0609B7B2u,
    E_FOLLOW_UP = 0x0609B7E2u,
    E_CHANGED = 0x0609B80Eu,
    E_B1_SLOT_15 = 0x0609B854u,
    E_B1_SLOT_8 = 0x0609B858u,
    E_CLEAR_15 = 0x0609B866u,
    E_B4 = 0x0609B8B6u,
    E_B4_SLOT_8 = 0x0609B8E8u,
    E_B1000 = 0x0609B8FEu,
    E_B1000_AGAIN = 0x0609B91Au,
};

}  // namespace

// 0609B7AE: the command moves, R4 = the actor.
// 0609B7B2: past the pushes of R14 and R13.
// 0609B7E2: the follow-up of action 162: R3 = the action byte, R2 = 162, R4 = the held word & 0xF0.
// 0609B80E: the changed word's tests: R0 = 422, R3 = 288.
// 0609B854: button 1 with slot 15: R0 = slot 15's flag, R4 / R5 / R7 = the flags of slots 15 / 14 / 8,
// R6 = the changed word. 0609B858: button 1 with slot 8, the same registers.
// 0609B866: slot 15's flag cleared from R13, R0 = R12, the frame popped.
// 0609B8B6: button 4, the registers of 0609B858. 0609B8E8: button 4 with slot 8, R0 = slot 8's flag.
// 0609B8FE, 0609B91A: button 0x1000, T = the button unchanged. (0609B92A: the exit without a move, a leaf.)
SH2_INNER(st111_command_moves, 0x0609B7AEu, 0x0609B7B2u, 0x0609B7E2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u,
          0x0609B866u, 0x0609B8B6u, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au)
void st111_command_moves(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_MOVES: break;
    case E_PUSHED: goto pushed;
    case E_FOLLOW_UP: goto follow_up;
    case E_CHANGED: goto changed;
    case E_B1_SLOT_15: goto b1_slot_15;
    case E_B1_SLOT_8: goto b1_slot_8;
    case E_CLEAR_15: goto clear_15;
    case E_B4: goto b4;
    case E_B4_SLOT_8: goto b4_slot_8;
    case E_B1000:
    case E_B1000_AGAIN: goto b1000;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
pushed:
    push_saves(c, st111::SAVES_0609B7AE, 2);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    if (rd8(c->r[14] + DONE_1) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609B7CEu);
        wr8(c->r[14] + DONE_1, c->r[13]);
        return vs_06093E4C(c);
    }
    c->r[4] = rd16(c->r[14] + act::HELD) & DIRS;
    c->r[3] = rd8(c->r[14] + act::ACTION);
    c->r[2] = 162;
follow_up:
    if (c->r[3] == c->r[2] && (rd8(c->r[14] + LOW_BITS) & 7) != 0 && rd8(c->r[14] + DONE_6) == 1 &&
        c->r[4] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609A756, 0x0609B7FEu);
        wr8(c->r[14] + DONE_6, c->r[13]);
        return vs_06093E4C(c);
    }
    c->r[0] = act::CHANGED;
    c->r[3] = act::COMMANDS;
changed:
    c->r[6] = rd16(c->r[14] + c->r[0]);
    c->r[3] += c->r[14];
    c->r[4] = rd8(c->r[3] + (DONE_15 - act::COMMANDS));
    c->r[5] = rd8(c->r[3] + (DONE_14 - act::COMMANDS));
    c->r[7] = rd8(c->r[3] + (DONE_8 - act::COMMANDS));
    if (c->r[6] & B1) {
        if (c->r[5] == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609A84A, 0x0609B836u);
            wr8(c->r[14] + DONE_14, c->r[13]);
            return vs_06093E4C(c);
        }
        c->r[0] = c->r[4];
    b1_slot_15:
        if (c->r[0] == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609A84A, 0x0609B864u);
            goto clear_15;
        }
    b1_slot_8:
        if (c->r[7] == 1) {
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609A7A8, 0x0609B874u);
            wr8(c->r[14] + DONE_8, c->r[13]);
            return vs_06093E4C(c);
        }
    }
b4:
    if (c->r[6] & B4) {
        if (c->r[5] == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609A87C, 0x0609B8C6u);
            wr8(c->r[14] + DONE_14, c->r[13]);
            return vs_06093E4C(c);
        }
        if (c->r[4] == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609A87C, 0x0609B8E2u);
            goto clear_15;
        }
        c->r[0] = c->r[7];
    b4_slot_8:
        if (c->r[0] == 1) {
            c->r[4] = c->r[14];
            GCALL(c, st111::F_0609A7E2, 0x0609B8F0u);
            wr8(c->r[14] + DONE_8, c->r[13]);
            return vs_06093E4C(c);
        }
    }
    c->t = (c->r[6] & B1000) == 0;
b1000:
    if (c->t) goto none;
    if (c->r[5] == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609A974, 0x0609B910u);
        wr8(c->r[14] + DONE_14, c->r[13]);
        return vs_06093E4C(c);
    }
    if (c->r[4] != 1) goto none;
    wr8(c->r[14] + act::FACING, 1);
    c->r[4] = c->r[14];
    GCALL(c, st111::F_0609A974, 0x0609B928u);
clear_15:
    wr8(c->r[14] + DONE_15, c->r[13]);
    c->r[0] = c->r[12];
    c->r[15] += LOCALS;
    pop_saves(c, st111::SAVES_0609B7AE);
    RTS(c);
none:
    st111_0609B92A(c);
}
