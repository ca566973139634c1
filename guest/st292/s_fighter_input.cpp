// The stage fighter's input: the input step (the routines the check flags select), the ground movement
// from the held pad word, the motion step by the motion mode (the input step again on a re-run request),
// the command recognisers, the ground and air attacks and the special moves of its command slots.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES_R14_PR{14, SH2_PR};
constexpr uint32_t DIRS = 0xF0, DIR_0 = 0x80, DIR_1 = 0x40, DOWN = 0x20, UP = 0x10, GUARD = 0x02;
constexpr uint32_t DEPTH_KEYS = 0xA800;
// The completion flags of the command slots (+288 + 4k + 2).
constexpr uint32_t SLOT1 = 294, SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT8 = 322, SLOT10 = 330,
                   SLOT14 = 346, SLOT15 = 350;

bool flag(const sh2_ctx *c, uint32_t at) {
    return rds8(c->r[14] + at) == 1;
}

// The shared epilogue 0609B6A8's code: PR and R14 popped, return.
void pop_r14_pr(sh2_ctx *c) {
    pop_saves(c, SAVES_R14_PR);
    RTS(c);
}

}  // namespace

// 0609B654: the input step of actor R4: nothing while a reaction is pending; the ground movement, then
// the special moves, the ground attacks and the air attacks as the check flags select them, the first
// of the last three that starts an action ending the step.
SH2_ENTRY void st292_0609B654(sh2_ctx *c) {
    push_saves(c, SAVES_R14_PR);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return pop_r14_pr(c);
    if (rd8(c->r[14] + act::CHECKS) & 1) GCALL_ARGS(c, st292::F_0609B122, 0x0609B670u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 4) {
        GCALL_ARGS(c, st292::F_0609B4F2, 0x0609B67Cu, c->r[14]);
        if (c->r[0] & 0xFFu) return pop_r14_pr(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 2) {
        GCALL_ARGS(c, st292::F_0609B2D2, 0x0609B68Cu, c->r[14]);
        if (c->r[0] & 0xFFu) return pop_r14_pr(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 8) GCALL_ARGS(c, st292::F_0609B448, 0x0609B6A4u, c->r[14]);
    pop_r14_pr(c);
}

// 0609B122: the ground movement of actor R4 from its held pad word: the depth keys, the guards, the jump,
// the turns in either stance, going down and getting up, the walk and the stop, each by a tail call of
// GAME.BIN's setter; the first rule that fits.
// 0609B138: past the depth keys' test, R5 = the held word, R6 = 0x10, R14 pushed.
SH2_INNER(st292_ground_moves, 0x0609B122u, 0x0609B138u)
void st292_ground_moves(sh2_ctx *c, uint32_t entry) {
    uint32_t a = c->r[4], h = 0, n = 0, f = 0, s = 0, setter = 0;
    if (entry == 0x0609B138u) goto past_depth;
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = UP;
    if (c->r[5] & DEPTH_KEYS) {
        setter = game::F_0606C25C;
        goto end;
    }
past_depth:
    h = c->r[5];
    n = rd8(a + act::ACTION), f = rd8(a + act::FACING), s = rd8(a + act::CROUCH);
    if (h & GUARD) {
        setter = (h & UP) ? game::F_0606AE20 : (h & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
    } else if (n != 25 && (h & c->r[6])) {
        setter = game::F_0606AB4E;
    } else {
        for (uint32_t stance = 0; stance <= 1 && setter == 0; ++stance) {
            if (n == (stance == 0 ? 17u : 19u) || s != stance) continue;
            const uint32_t turn = stance == 0 ? game::F_0606AAAC : game::F_0606AAF4;
            if (f == 1 && (h & DIR_0)) {
                wr8(a + act::FACING, 0);
                setter = turn;
            } else if (f == 0 && (h & DIR_1)) {
                wr8(a + act::FACING, 1);
                setter = turn;
            }
        }
        if (setter == 0) {
            if (n != 20 && s == 0 && (h & DOWN))
                setter = game::F_0606AA5C;
            else if (n != 21 && s == 1 && (h & DOWN) == 0)
                setter = game::F_0606AA84;
            else if ((n == 16 || n == 1) && s == 0 &&
                     ((f == 0 && (h & DIRS) == DIR_0) || (f == 1 && (h & DIRS) == DIR_1)))
                setter = game::F_0606AB1C;
            else if (n == 22 && (h & DIRS) == 0)
                setter = game::F_0606AA00;
        }
    }
end:
    c->r[14] = pop(c);
    if (setter != 0) GJUMP(c, setter);
    RTS(c);
}

// 0609B6AE: the motion step of actor R4 by its motion mode (the stage's modes 26 to 29, GAME.BIN's step
// for the others), then the input step again when the re-run flag is 1, the flag cleared by the shared
// tail.
SH2_ENTRY void st292_0609B6AE(sh2_ctx *c) {
    push_saves(c, SAVES_R14_PR);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st292::F_0609A858; break;
    case 27: c->r[3] = st292::F_0609A970; break;
    case 28: c->r[3] = st292::F_0609A9D4; break;
    case 29: c->r[3] = st292::F_0609AC5C; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    GCALL_ARGS(c, c->r[3], 0x0609B6EAu, c->r[14]);
    if (rds8(c->r[14] + act::RERUN) != 1) return pop_r14_pr(c);
    GCALL_ARGS(c, st292::F_0609B654, 0x0609B6FCu, c->r[14]);
    c->r[0] = act::RERUN;
    c->r[3] = 0;
    wr8(c->r[14] + c->r[0], c->r[3]);  // 0609B704's code
    pop_r14_pr(c);
}

// 0609B6A8: the shared epilogue: PR and R14 popped, return (R0 kept).
SH2_ENTRY void st292_0609B6A8(sh2_ctx *c) {
    pop_r14_pr(c);
}

// 0609B704: the shared tail: the byte R3 at R14 + R0, then PR and R14 popped, return.
SH2_ENTRY void st292_0609B704(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    pop_r14_pr(c);
}

// 0609B0D4: the command recognisers of actor R4: GAME.BIN's standard ones (slots 1, 2, 3, 4 and 6), then
// slots 8, 10, 11, 12, 13, 14 and 15 against their tables.
// 0609B0E4: past the standard ones, R13 = the recogniser, R6 = 8.
SH2_INNER(st292_recognisers, 0x0609B0D4u, 0x0609B0E4u)
void st292_recognisers(sh2_ctx *c, uint32_t entry) {
    struct slot {
        uint32_t n, table;
    };
    static constexpr slot SLOTS[] = {{10, 0x06092CECu}, {11, 0x06092CFEu}, {12, 0x06092D52u},
                                     {13, 0x06092D82u}, {14, 0x06092E96u}, {15, 0x06092EAEu}};
    if (entry == 0x0609B0E4u) goto slot8;
    push_saves(c, st292::SAVES_0609B0D4);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609B0DEu, c->r[14]);
    c->r[13] = game::F_0606925C;
    c->r[6] = 8;
slot8:
    GCALL_ARGS(c, c->r[13], 0x0609B0EEu, c->r[14], 0x06092C50u);
    for (uint32_t i = 0; i < 6; ++i)
        GCALL_ARGS(c, c->r[13], 0x0609B0F8u + 10 * i, c->r[14], SLOTS[i].table, SLOTS[i].n);
    pop_saves(c, st292::SAVES_0609B0D4);
    RTS(c);
}

// 0609B2D2: the ground attacks of actor R4; R0 = 1 when one started: the command moves of slots 2 and 3
// (toward the facing they name) and 4, then the attack by the direction held and the button pressed.
SH2_ENTRY void st292_0609B2D2(sh2_ctx *c) {
    uint32_t a = 0, h = 0, n = 0, d = 0, setter = 0;
    push_saves(c, st292::SAVES_0609B2D2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = a = rd8(c->r[14] + act::ACTION);
    c->r[12] = h = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], d = h & DIRS);
    c->r[11] = 1;
    if (a != 23) {
        if (flag(c, SLOT2)) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st292::F_0609A55E, 0x0609B30Au, c->r[14]);
            wr8(c->r[14] + SLOT2, 0);
            goto started;
        }
        if (flag(c, SLOT3)) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            GCALL_ARGS(c, st292::F_0609A55E, 0x0609B320u, c->r[14]);
            wr8(c->r[14] + SLOT3, 0);
            goto started;
        }
        if (a == 24) goto choice;
    }
    if (flag(c, SLOT4)) {
        GCALL_ARGS(c, st292::F_0609A590, 0x0609B338u, c->r[14]);
        wr8(c->r[14] + SLOT4, 0);
        goto started;
    }
choice:
    n = rd16(c->r[14] + act::PRESSED);
    d = rd16(c->r[15]);
    if (d == 0) {
        setter = (n & 1) ? game::F_0606AF70 : (n & 4) ? game::F_0606AF0C : 0;
    } else if (d == DIR_0 || d == DIR_1) {
        if (n & 1) {
            setter = game::F_0606AFA2;
        } else if (n & 4) {
            GCALL_ARGS(c, st292::F_0609A5CA, 0x0609B3A4u, c->r[14]);
            wr8(game::BOX_REQUEST + 4, 184);
            wr8(game::BOX_REQUEST + 5, 26);
            wr16(game::BOX_REQUEST + 6, 8);
            wr16(game::BOX_REQUEST + 8, 0xFFD0u);
            wr16(game::BOX_REQUEST + 10, 0);
            wr16(game::BOX_REQUEST + 12, 32);
            wr16(game::BOX_REQUEST + 14, 8);
            wr16(game::BOX_REQUEST + 16, 8);
            wr16(game::BOX_REQUEST + 18, 32);
            wr16(game::BOX_REQUEST + 20, 0);
            wr16(game::BOX_REQUEST + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609B3E0u, c->r[14], game::BOX_REQUEST);
            goto started;
        }
    } else if (d == DOWN) {
        setter = (n & 1) ? game::F_0606B058 : (n & 4) ? game::F_0606AFD4 : 0;
    }
    if (setter == 0 && (c->r[12] & DOWN))
        setter = (n & 1) ? game::F_0606B058 : (n & 4) ? game::F_0606AFD4 : 0;
    if (setter == 0) {
        c->r[0] = 0;
        goto end;
    }
    GCALL_ARGS(c, setter, 0x0609B42Au, c->r[14]);
started:
    c->r[0] = c->r[11];
end:
    c->r[15] += 4;
    pop_saves(c, st292::SAVES_0609B2D2);
    RTS(c);
}

void st292_0609B48E(sh2_ctx *c);

// 0609B448: the air attacks of actor R4; R0 = 1 when one started: the air guard, then by down held the
// low air attacks, else the high ones.
// 0609B480: the low branch with button 0x01: action 178.
SH2_INNER(st292_air_attacks, 0x0609B448u, 0x0609B480u)
void st292_air_attacks(sh2_ctx *c, uint32_t entry) {
    uint32_t h = 0, n = 0;
    if (entry == 0x0609B480u) goto low_178;
    push(c, c->pr);
    c->r[15] -= 4;
    h = rd16(c->r[4] + act::HELD);
    n = rd16(c->r[4] + act::PRESSED);
    wr32(c->r[15], n);
    if (h & GUARD) {
        GCALL(c, game::F_0606AED8, 0x0609B466u);
        c->r[0] = 1;
        goto end;
    }
    if (h & DOWN) {
        c->r[6] = n & 4;
        if ((n & 1) == 0) return st292_0609B48E(c);
    low_178:
        GCALL(c, game::F_0606B100, 0x0609B484u);
        c->r[0] = 1;
        goto end;
    }
    if (n & 1) {
        GCALL(c, game::F_0606B100, 0x0609B4D2u);
    } else if (n & 4) {
        GCALL(c, game::F_0606B0BC, 0x0609B4E0u);
    } else {
        c->r[0] = 0;
        goto end;
    }
    c->r[0] = 1;
end:
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}

// 0609B48E: the low air branch without button 0x01: action 177 when R6 (button 0x04) is set, R0 = 1,
// else R0 = 0; the local dropped, PR popped.
SH2_ENTRY void st292_0609B48E(sh2_ctx *c) {
    if (c->r[6] != 0) {
        GCALL(c, game::F_0606B0DE, 0x0609B496u);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}

// 0609B4F2: the special moves of actor R4; R0 = 1 when one started: the command of slot 1, then those of
// slots 8, 10, 14 and 15 with the button that changed (0x01 before 0x04), then the third button's move
// toward slot 14's or slot 15's facing. R14 = the actor, R13 = 0, R12 = 1, R6 = the changed word, R4 and
// R5 its buttons 0x01 and 0x04.
// 0609B526: slot 8's test, R0 = 422, R5 = 4. 0609B552: slot 10's, R0 = 330. 0609B5C0: slot 14's move
// with button 0x04, the facing written. 0609B604: the third button's test, R7 and R11 the flags of slots
// 14 and 15.
SH2_INNER(st292_special_moves, 0x0609B4F2u, 0x0609B526u, 0x0609B552u, 0x0609B5C0u, 0x0609B604u)
void st292_special_moves(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B526u: goto slot8;
    case 0x0609B552u: goto slot10;
    case 0x0609B5C0u: goto slot14_b;
    case 0x0609B604u: goto third;
    default: break;
    }
    push_saves(c, st292::SAVES_0609B4F2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (flag(c, SLOT1)) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609B50Eu, c->r[14]);
        wr8(c->r[14] + SLOT1, c->r[13]);
        goto started;
    }
    c->r[0] = act::CHANGED;
    c->r[5] = 4;
slot8:
    c->r[6] = rd16(c->r[14] + c->r[0]);
    c->r[4] = c->r[6] & c->r[12];
    c->r[5] &= c->r[6];
    if (rds8(c->r[14] + c->r[0] - 100) == 1 && (c->r[4] | c->r[5])) {
        c->r[3] = c->r[4] ? st292::F_0609A646 : st292::F_0609A6D8;
        GCALL_ARGS(c, c->r[3], 0x0609B53Cu, c->r[14]);
        wr8(c->r[14] + SLOT8, c->r[13]);
        goto started;
    }
    c->r[0] = SLOT10;
slot10:
    if (rds8(c->r[14] + c->r[0]) == 1 && (c->r[4] | c->r[5])) {
        c->r[3] = c->r[4] ? st292::F_0609A722 : st292::F_0609A756;
        GCALL_ARGS(c, c->r[3], 0x0609B568u, c->r[14]);
        wr8(c->r[14] + SLOT10, c->r[13]);
        goto started;
    }
    c->r[7] = rds8(c->r[14] + SLOT14);
    if (c->r[7] == 1 && (c->r[4] | c->r[5])) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        if (c->r[4] == 0) goto slot14_b;
        GCALL_ARGS(c, st292::F_0609A78A, 0x0609B5B0u, c->r[14]);
        wr8(c->r[14] + SLOT14, c->r[13]);
        goto started;
    slot14_b:
        GCALL_ARGS(c, st292::F_0609A7B8, 0x0609B5C6u, c->r[14]);
        wr8(c->r[14] + SLOT14, c->r[13]);
        goto started;
    }
    c->r[11] = rds8(c->r[14] + SLOT15);
    if (c->r[11] == 1 && (c->r[4] | c->r[5])) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[3] = c->r[4] ? st292::F_0609A78A : st292::F_0609A7B8;
        GCALL_ARGS(c, c->r[3], 0x0609B5F6u, c->r[14]);
        wr8(c->r[14] + SLOT15, c->r[13]);
        goto started;
    }
third:
    if ((c->r[6] & 0x1000u) == 0 || (c->r[7] != 1 && c->r[11] != 1)) {
        c->r[0] = 0;
        goto end;
    }
    if (c->r[7] == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        GCALL_ARGS(c, st292::F_0609A81C, 0x0609B61Au, c->r[14]);
        wr8(c->r[14] + SLOT14, c->r[13]);
    } else {
        wr8(c->r[14] + act::FACING, c->r[12]);
        GCALL_ARGS(c, st292::F_0609A81C, 0x0609B630u, c->r[14]);
        wr8(c->r[14] + SLOT15, c->r[13]);
    }
started:
    c->r[0] = 1;
end:
    c->r[15] += 4;
    pop_saves(c, st292::SAVES_0609B4F2);  // 0609B63A's code
    RTS(c);
}

// 0609B63A: the shared epilogue: PR, R11, R12, R13 and R14 popped, return (R0 kept).
SH2_ENTRY void st292_0609B63A(sh2_ctx *c) {
    pop_saves(c, st292::SAVES_0609B4F2);
    RTS(c);
}
