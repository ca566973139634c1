// The fighter kind's command-move decisions: the moves of the button-sequence slots whose done flags
// are set (slot 1, 11 and 12 at once, 14, 15, 8 and 10 with a button of the changed pad word), the flag
// used cleared; R0 = 1 when a move started, else 0. Each is a guest routine with entries inside it: one
// body each, entered at a label.
//
// Frames: R14, R13, R12 and PR, then three words (actor + 344, + 320, + 348) for the first decision and
// one (actor + 344) for the second; R14 = the actor, R13 = 0, R12 = 1 from the button part on.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B604: a used flag cleared (R0 = its offset), R0 = 1, the three words dropped, the frame popped.
SH2_SAME(0x0609B604, st242_060A2798)

namespace {

// Done flags of the button-sequence slots.
constexpr uint32_t DONE_1 = 294, DONE_8 = 322, DONE_10 = 330, DONE_11 = 334, DONE_12 = 338, DONE_14 = 346,
                   DONE_15 = 350;

enum entry_point : uint32_t {
    F_HEAD = 0x0609B586u,
    F_BUTTONS = 0x0609B63Au,   // R3 = R4 = the changed word, R7 / R5 / R0 = slots 14 / 15 / 8's flags
    F_SLOT14_4 = 0x0609B6A8u,  // slot 14 with 0x0004 at its facing write, R0 = 187
    F_SLOT8_4 = 0x0609B704u,   // slot 8 with 0x0004, R2 = its setter
    S_HEAD = 0x0609B722u,
    S_SLOT11 = 0x0609B744u,    // the slot-11 call's delay slot
    S_BUTTONS = 0x0609B782u,   // R5 = the changed word, R0 = slot 14's flag, R7 = actor + 348
    S_SLOT15_1 = 0x0609B7B2u,  // slot 15 with 0x0001 past its facing write, R3 = the setter
    S_SLOT14_4 = 0x0609B80Eu,  // slot 14 with 0x0004
};

// The exits: R0, the words dropped, the frame popped.
void end(sh2_ctx *c, uint32_t r0, uint32_t words) {
    c->r[0] = r0;
    c->r[15] += 4 * words;
    pop_saves(c, st291::SAVES_0609B586);
    RTS(c);
}
// The held direction bits (the held pad word's low byte).
uint32_t direction(const sh2_ctx *c) {
    return rd8(c->r[14] + act::HELD + 1) & 0xF0u;
}

}  // namespace

// 0609B586: R4 = the actor. 0609B63A, 0609B6A8, 0609B704: inside it (entry_point).
SH2_INNER(st291_fighter_commands, st291::F_0609B586, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u)
void st291_fighter_commands(sh2_ctx *c, uint32_t e) {
    uint32_t s14 = 0, s15 = 0, s8 = 0, ch = 0;
    switch ((entry_point)e) {
    case F_BUTTONS: goto buttons;
    case F_SLOT14_4: goto slot14_4;
    case F_SLOT8_4: goto slot8_4;
    default: break;
    }
    push_saves(c, st291::SAVES_0609B586);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rds8(c->r[14] + DONE_1) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609B5AAu, c->r[14]);
        wr8(c->r[14] + DONE_1, c->r[13]);
        return end(c, 1, 3);
    }
    if (rds8(c->r[14] + DONE_11) == 1) {
        GCALL_ARGS(c, st291::F_0609A308, 0x0609B5E6u, c->r[14]);
        wr8(c->r[14] + DONE_11, c->r[13]);
        return end(c, 1, 3);
    }
    if (rds8(c->r[14] + DONE_12) == 1 && direction(c) == 0) {
        GCALL_ARGS(c, st291::F_0609A3AE, 0x0609B602u, c->r[14]);
        c->r[0] = DONE_12;
        st242_060A2798(c);
        return;
    }
    c->r[12] = 1;
    c->r[3] = c->r[4] = rd16(c->r[14] + act::CHANGED);
    c->r[7] = rds8(c->r[14] + DONE_14);
    wr32(c->r[15], c->r[14] + 344);
    c->r[5] = rds8(c->r[14] + DONE_15);
    wr32(c->r[15] + 8, c->r[14] + 348);
    c->r[0] = rds8(c->r[14] + DONE_8);
    wr32(c->r[15] + 4, c->r[14] + 320);
buttons:
    s14 = c->r[7], s15 = c->r[5], s8 = c->r[0], ch = c->r[3];
    if (ch & 0x0001u) {
        if (s14 == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st291::F_0609A298, 0x0609B650u, c->r[14]);
            wr8(c->r[14] + DONE_14, c->r[13]);
            return end(c, 1, 3);
        }
        if (s15 == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            GCALL_ARGS(c, st291::F_0609A298, 0x0609B668u, c->r[14]);
            wr8(c->r[14] + DONE_15, c->r[13]);
            return end(c, 1, 3);
        }
        if (s8 == 1) {
            GCALL_ARGS(c, st291::F_0609A210, 0x0609B67Cu, c->r[14]);
            wr8(c->r[14] + DONE_8, c->r[13]);
            return end(c, 1, 3);
        }
    }
    if ((ch & 0x0004u) == 0) return end(c, 0, 3);
    if (rds8(c->r[14] + DONE_10) == 1) {
        GCALL_ARGS(c, st291::F_0609A3E0, 0x0609B698u, c->r[14]);
        wr8(c->r[14] + DONE_10, c->r[13]);
        return end(c, 1, 3);
    }
    if (s14 == 1) {
        c->r[0] = act::FACING;
    slot14_4:
        wr8(c->r[14] + c->r[0], c->r[13]);
        GCALL_ARGS(c, st291::F_0609A2D0, 0x0609B6B0u, c->r[14]);
        wr8(c->r[14] + DONE_14, c->r[13]);
        return end(c, 1, 3);
    }
    if (s15 == 1) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        GCALL_ARGS(c, st291::F_0609A2D0, 0x0609B6F4u, c->r[14]);
        wr8(c->r[14] + DONE_15, c->r[13]);
        return end(c, 1, 3);
    }
    if (s8 != 1) return end(c, 0, 3);
    c->r[2] = st291::F_0609A254;
slot8_4:
    GCALL_ARGS(c, c->r[2], 0x0609B708u, c->r[14]);
    wr8(c->r[14] + DONE_8, c->r[13]);
    end(c, 1, 3);
}

// 0609B722: R4 = the actor (no slot 1 or 8). 0609B744 to 0609B80E: inside it (entry_point).
SH2_INNER(st291_fighter_commands2, st291::F_0609B722, 0x0609B744u, 0x0609B782u, 0x0609B7B2u, 0x0609B80Eu)
void st291_fighter_commands2(sh2_ctx *c, uint32_t e) {
    uint32_t s14 = 0, ch = 0;
    switch ((entry_point)e) {
    case S_SLOT11: c->r[4] = c->r[14]; goto slot11_done;
    case S_BUTTONS: goto buttons;
    case S_SLOT15_1: goto slot15_1;
    case S_SLOT14_4: goto slot14_4;
    default: break;
    }
    push_saves(c, st291::SAVES_0609B722);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rds8(c->r[14] + DONE_11) == 1) {
        GCALL_ARGS(c, st291::F_0609A308, 0x0609B746u, c->r[14]);
    slot11_done:
        wr8(c->r[14] + DONE_11, c->r[13]);
        return end(c, 1, 1);
    }
    if (rds8(c->r[14] + DONE_12) == 1 && direction(c) == 0) {
        GCALL_ARGS(c, st291::F_0609A3AE, 0x0609B762u, c->r[14]);
        wr8(c->r[14] + DONE_12, c->r[13]);
        return end(c, 1, 1);
    }
    c->r[12] = 1;
    c->r[5] = rd16(c->r[14] + act::CHANGED);
    wr32(c->r[15], c->r[14] + 344);
    c->r[0] = rds8(c->r[14] + DONE_14);
    c->r[7] = c->r[14] + 348;
buttons:
    s14 = c->r[0], ch = c->r[5];
    if (ch & 0x0001u) {
        if (s14 == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st291::F_0609A298, 0x0609B79Eu, c->r[14]);
            wr8(c->r[14] + DONE_14, c->r[13]);
            return end(c, 1, 1);
        }
        if (rds8(c->r[7] + 2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[3] = st291::F_0609A298;
        slot15_1:
            GCALL_ARGS(c, c->r[3], 0x0609B7B6u, c->r[14]);
            wr8(c->r[14] + DONE_15, c->r[13]);
            return end(c, 1, 1);
        }
    }
    if ((ch & 0x0004u) == 0) return end(c, 0, 1);
    if (rds8(c->r[14] + DONE_10) == 1) {
        GCALL_ARGS(c, st291::F_0609A3E0, 0x0609B7D2u, c->r[14]);
        wr8(c->r[14] + DONE_10, c->r[13]);
        return end(c, 1, 1);
    }
    if (s14 == 1) {
    slot14_4:
        wr8(c->r[14] + act::FACING, c->r[13]);
        GCALL_ARGS(c, st291::F_0609A2D0, 0x0609B818u, c->r[14]);
        wr8(c->r[14] + DONE_14, c->r[13]);
        return end(c, 1, 1);
    }
    if (rds8(c->r[14] + DONE_15) != 1) return end(c, 0, 1);
    wr8(c->r[14] + act::FACING, c->r[12]);
    GCALL_ARGS(c, st291::F_0609A2D0, 0x0609B830u, c->r[14]);
    wr8(c->r[14] + DONE_15, c->r[13]);
    end(c, 1, 1);
}
