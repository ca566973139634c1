// The fighter kind's button-attack decisions: the dash moves of button-sequence slots 2 to 4, then the
// attacks of the newly pressed buttons by the held direction (the first decision), or the speed-keeping
// attacks (the second); R0 = 1 when something started, else 0. Each is a guest routine with entries
// inside it: one body each, entered at a label.
//
// The first decision's frame: R14 to R11 and PR, then a word holding the held direction bits; R14 = the
// actor, R13 = 0, R11 = 1. Its exits drop the word and leave through the controller tasks' common end.
// The second's: R14 to R12 and PR; R13 = 1, R12 = 0, R5 = the held pad word.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B4C0: PR and R11 to R14 popped, return (the end the first decision leaves through).
SH2_SAME(0x0609B4C0, vs_060A0D84)

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // button-sequence slots' done flags

enum entry_point : uint32_t {
    A_HEAD = 0x0609B32Au,
    A_HELD_1 = 0x0609B480u,  // the held-0x20 attack of R3 (button 0x0001)
    A_HELD_4 = 0x0609B48Eu,  // the same (button 0x0004)
    S_HEAD = 0x0609B4CCu,
    S_SLOT2 = 0x0609B4F2u,   // slot 2's move at its facing write, R0 = 187
    S_START = 0x0609B526u,   // the attack of R3
    S_HELD_4 = 0x0609B552u,  // pad bit 0x20 held, at button 0x0004's test (T = clear)
};

// The first decision's exits: R0, the word dropped, the common end.
void attack_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    vs_060A0D84(c);
}
void speed_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st291::SAVES_0609B4CC);
    RTS(c);
}

}  // namespace

// 0609B32A: R4 = the actor. 0609B480 / 0609B48E: the held-0x20 attacks (entry_point).
SH2_INNER(st291_fighter_attack, st291::F_0609B32A, 0x0609B480u, 0x0609B48Eu)
void st291_fighter_attack(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, d = 0, n = 0;
    uint32_t to = 0, ret = 0;
    switch ((entry_point)e) {
    case A_HELD_1: ret = 0x0609B484u; goto held;
    case A_HELD_4: ret = 0x0609B492u; goto held;
    default: break;
    }
    push_saves(c, st291::SAVES_0609B32A);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    a = c->r[14];
    d = rd16(a + act::HELD) & 0xF0u;
    wr16(c->r[15], d);
    if (rd8(a + act::ACTION) != 23) {
        if (rds8(a + DONE_2) == 1) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st291::F_0609A0EE, 0x0609B364u, c->r[14]);
            wr8(c->r[14] + DONE_2, c->r[13]);
            return attack_end(c, 1);
        }
        if (rds8(a + DONE_3) == 1) {
            wr8(a + act::FACING, c->r[11]);
            GCALL_ARGS(c, st291::F_0609A0EE, 0x0609B37Eu, c->r[14]);
            wr8(c->r[14] + DONE_3, c->r[13]);
            return attack_end(c, 1);
        }
        if (rd8(a + act::ACTION) == 24) goto by_direction;
    }
    if (rds8(a + DONE_4) == 1) {
        GCALL_ARGS(c, st291::F_0609A152, 0x0609B39Au, c->r[14]);
        wr8(c->r[14] + DONE_4, c->r[13]);
        return attack_end(c, 1);
    }
by_direction:
    n = rd16(a + act::PRESSED);
    if (d == 0) {
        if (n & 0x0001u)
            to = game::F_0606AF70, ret = 0x0609B3E4u;
        else if (n & 0x0004u)
            to = game::F_0606AF0C, ret = 0x0609B3F2u;
    } else if (d == 0x80 || d == 0x40) {
        if (n & 0x0001u) {
            to = game::F_0606AFA2, ret = 0x0609B40Cu;
        } else if (n & 0x0004u) {
            // Action 161 with its box: 32 by 48 at 8.0 ahead and 32.0 up.
            GCALL_ARGS(c, st291::F_0609A1B8, 0x0609B41Au, c->r[14]);
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 0xB8);
            wr8(b + 5, 26);
            wr16(b + 6, 8);
            wr16(b + 8, 0xFFE0u);
            wr16(b + 10, 0);
            wr16(b + 12, 32);
            wr16(b + 14, 8);
            wr16(b + 16, 8);
            wr16(b + 18, 48);
            wr16(b + 20, 0);
            wr16(b + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609B44Eu, c->r[14], b);
            return attack_end(c, 1);
        }
    } else if (d == 0x20) {
        if (n & 0x0001u)
            to = game::F_0606B058, ret = 0x0609B462u;
        else if (n & 0x0004u)
            to = game::F_0606AFD4, ret = 0x0609B470u;
    }
    if (to != 0) {
        GCALL_ARGS(c, to, ret, c->r[14]);
        return attack_end(c, 1);
    }
    // The direction 0x20 held with others.
    if ((rd16(a + act::HELD) & 0x20u) == 0) return attack_end(c, 0);
    if (n & 0x0001u) {
        c->r[3] = game::F_0606B058;
        ret = 0x0609B484u;
    } else if (n & 0x0004u) {
        c->r[3] = game::F_0606AFD4;
        ret = 0x0609B492u;
    } else {
        return attack_end(c, 0);
    }
held:
    GCALL_ARGS(c, c->r[3], ret, c->r[14]);
    attack_end(c, 1);
}

// 0609B4CC: R4 = the actor. 0609B4F2, 0609B526, 0609B552: inside it (entry_point).
SH2_INNER(st291_fighter_speed_attack, st291::F_0609B4CC, 0x0609B4F2u, 0x0609B526u, 0x0609B552u)
void st291_fighter_speed_attack(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0;
    switch ((entry_point)e) {
    case S_SLOT2: goto slot2;
    case S_START: goto start;
    case S_HELD_4: goto held_4;
    default: break;
    }
    push_saves(c, st291::SAVES_0609B4CC);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    a = c->r[14];
    c->r[5] = rd16(a + act::HELD);
    c->r[12] = 0;
    if (rd8(a + act::ACTION) != 23) {
        if (rds8(a + DONE_2) == 1) {
            c->r[0] = act::FACING;
        slot2:
            wr8(c->r[14] + c->r[0], c->r[12]);
            GCALL_ARGS(c, st291::F_0609A120, 0x0609B4FAu, c->r[14]);
            wr8(c->r[14] + DONE_2, c->r[12]);
            return speed_end(c, 1);
        }
        if (rds8(a + DONE_3) == 1) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st291::F_0609A120, 0x0609B514u, c->r[14]);
            wr8(c->r[14] + DONE_3, c->r[12]);
            return speed_end(c, 1);
        }
    }
    if (c->r[5] & 0x0002u) {
        c->r[3] = game::F_0606AED8;
    start:
        GCALL_ARGS(c, c->r[3], 0x0609B52Au, c->r[14]);
        return speed_end(c, 1);
    }
    if (c->r[5] & 0x20u) {
        if (rd16(a + act::PRESSED) & 0x0001u) {
            GCALL_ARGS(c, game::F_0606B100, 0x0609B54Cu, c->r[14]);
            return speed_end(c, 1);
        }
        c->t = (rd16(a + act::PRESSED) & 0x0004u) == 0;
    held_4:
        if (c->t) return speed_end(c, 0);
        GCALL_ARGS(c, game::F_0606B0DE, 0x0609B55Au, c->r[14]);
        return speed_end(c, 1);
    }
    if (rd16(a + act::PRESSED) & 0x0001u) {
        GCALL_ARGS(c, game::F_0606B100, 0x0609B568u, c->r[14]);
        return speed_end(c, 1);
    }
    if (rd16(a + act::PRESSED) & 0x0004u) {
        GCALL_ARGS(c, game::F_0606B0BC, 0x0609B576u, c->r[14]);
        return speed_end(c, 1);
    }
    speed_end(c, 0);
}
