// The fighter kind's selectors: the ground attacks (the dashes and the back-step of the completed
// sequences first, then the buttons by the held direction), the air attacks, and the special moves of
// its six own sequences. Each returns R0 = 1 when it started something, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_0609A86A(sh2_ctx *c);  // PR popped, R0 = 1, return

namespace {

uint32_t done_byte(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The box of kind 184 that action 161 adds: the request's bytes +4/+5 and halfwords +6 to +22.
constexpr int16_t BOX[9] = {16, -24, 0, 16, 24, 8, 48, -16, 0};

}  // namespace

// 060A126C: the ground attacks, R4 = the actor (R14 the actor, R13 = 0, R11 = 1, the direction bits in
// the local halfword).
SH2_ENTRY void st281_060A126C(sh2_ctx *c) {
    push_saves(c, st281::SAVES_060A126C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0x00F0u);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    uint32_t used = 0;
    if (action != 23) {
        if (rd8(c->r[14] + done_byte(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            used = 2;
        } else if (rd8(c->r[14] + done_byte(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            used = 3;
        }
        if (used) {
            GCALL_ARGS(c, st281::F_060A0836, 0x060A12A0u, c->r[14]);
            goto used_up;
        }
    }
    if (action != 24 && rd8(c->r[14] + done_byte(4)) == 1) {
        used = 4;
        GCALL_ARGS(c, st281::F_060A0868, 0x060A12C2u, c->r[14]);
        goto used_up;
    }
    {
        const uint32_t d = rd16(c->r[15]), p = rd16(c->r[14] + act::PRESSED);
        if (d == 0) {
            if (p & 0x0001u) {
                GCALL_ARGS(c, game::F_0606AF70, 0x060A12E0u, c->r[14]);
                goto one;
            }
            if (p & 0x0004u) {
                GCALL_ARGS(c, game::F_0606AF0C, 0x060A12EEu, c->r[14]);
                goto one;
            }
        } else if (d == 0x0080u || d == 0x0040u) {
            if (p & 0x0001u) {
                GCALL_ARGS(c, game::F_0606AFA2, 0x060A1310u, c->r[14]);
                goto one;
            }
            if (p & 0x0004u) {
                GCALL_ARGS(c, game::F_0606AF3E, 0x060A131Eu, c->r[14]);
                wr8(game::BOX_REQUEST + 4, 184);
                wr8(game::BOX_REQUEST + 5, 28);
                for (int i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, (uint16_t)BOX[i]);
                GCALL_ARGS(c, game::F_0606E0E0, 0x060A1360u, c->r[14], game::BOX_REQUEST);
                goto one;
            }
        } else if (d == 0x0020u) {
            if (p & 0x0001u) {
                GCALL_ARGS(c, game::F_0606B058, 0x060A137Eu, c->r[14]);
                goto one;
            }
            if (p & 0x0004u) {
                GCALL_ARGS(c, st281::F_060A08CA, 0x060A138Cu, c->r[14]);
                goto one;
            }
        }
    }
    if (rd16(c->r[14] + act::HELD) & 0x0020u) {
        const uint32_t p = rd16(c->r[14] + act::PRESSED);
        if (p & 0x0001u) {
            GCALL_ARGS(c, game::F_0606B058, 0x060A13A6u, c->r[14]);
            goto one;
        }
        if (p & 0x0004u) {
            GCALL_ARGS(c, st281::F_060A08CA, 0x060A13B4u, c->r[14]);
            goto one;
        }
    }
    c->r[0] = 0;
    goto out;
used_up:
    wr8(c->r[14] + done_byte(used), c->r[13]);
one:
    c->r[0] = c->r[11];
out:
    c->r[15] += 4;
    pop_saves(c, st281::SAVES_060A126C);
    RTS(c);
}

// 060A13DE: the air attacks, R4 = the actor (PR pushed, a local word). 060A1424: without the low bit held
// (T = the first button not pressed, R6 = the second's bit). Each start returns through 060A1464.
SH2_INNER(st281_fighter_air, st281::F_060A13DE, 0x060A1424u)
void st281_fighter_air(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A1424u) goto plain;
    push(c, c->pr);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[6] = rd16(c->r[4] + act::PRESSED) & 0x0004u;
    c->t = (rd16(c->r[4] + act::PRESSED) & 0x0001u) == 0;
    if (rd16(c->r[15]) & 0x0020u) {
        if (!c->t) {
            GCALL(c, game::F_0606B122, 0x060A140Au);
            goto one;
        }
        if (c->r[6]) goto second;
        goto none;
    }
plain:
    if (!c->t) {
        GCALL(c, game::F_0606B100, 0x060A1432u);
        goto one;
    }
    if (c->r[6] == 0) goto none;
second:
    GCALL(c, game::F_0606B0BC, 0x060A1440u);
one:
    c->r[15] += 4;
    vs_0609A86A(c);
    return;
none:
    c->r[15] += 4;
    c->pr = pop(c);
    c->r[0] = 0;
    RTS(c);
}

// 060A1474: the special moves, R4 = the actor (R14 the actor, R13 = 0, R12 = 1, R5 = the changed word's
// first button, R4 its second). 060A1496: row 1 past its flag test (R4 = 4, R6 = the changed word);
// 060A14CA: row 3 on; 060A1522: row 4's end (its flag cleared, R0 = 1); 060A1570: row 6 (R0 = its flag).
SH2_INNER(st281_fighter_special, st281::F_060A1474, 0x060A1496u, 0x060A14CAu, 0x060A1522u, 0x060A1570u)
void st281_fighter_special(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x060A1496u: goto row1;
    case 0x060A14CAu: goto row3;
    case 0x060A1522u: goto row4_end;
    case 0x060A1570u: goto row6;
    default: break;
    }
    push_saves(c, st281::SAVES_060A1474);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[5] = c->r[6] & 0x0001u;
    c->r[4] = 4;
    if (rd8(c->r[14] + done_byte(8)) == 1) {
    row1:
        c->r[5] = c->r[6] & 0x0001u;
        c->r[4] &= c->r[6];
        if (c->r[5] || c->r[4]) {
            GCALL_ARGS(c, c->r[5] ? st281::F_060A0934 : st281::F_060A0902, 0x060A14A8u, c->r[14]);
            wr8(c->r[14] + done_byte(8), c->r[13]);
            goto one;
        }
    } else {
        c->r[4] &= c->r[6];
    }
    if (rd8(c->r[14] + done_byte(9)) == 1) {
        // Used up whether or not the points sufficed.
        GCALL_ARGS(c, st281::F_060A0A74, 0x060A14C0u, c->r[14]);
        wr8(c->r[14] + done_byte(9), c->r[13]);
        goto one;
    }
row3:
    if (rd8(c->r[14] + done_byte(10)) == 1 && (c->r[5] || c->r[4])) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        GCALL_ARGS(c, c->r[5] ? st281::F_060A09CC : st281::F_060A0994, 0x060A14F0u, c->r[14]);
        wr8(c->r[14] + done_byte(10), c->r[13]);
        goto one;
    }
    if (rd8(c->r[14] + done_byte(11)) == 1 && (c->r[5] || c->r[4])) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        GCALL_ARGS(c, c->r[5] ? st281::F_060A09CC : st281::F_060A0994, 0x060A151Cu, c->r[14]);
    row4_end:
        wr8(c->r[14] + done_byte(11), c->r[13]);
        goto one;
    }
    if (rd8(c->r[14] + done_byte(12)) == 1 && (c->r[5] || c->r[4])) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        GCALL_ARGS(c, c->r[5] ? st281::F_060A0A3C : st281::F_060A0A04, 0x060A1568u, c->r[14]);
        wr8(c->r[14] + done_byte(12), c->r[13]);
        goto one;
    }
    c->r[0] = rd8(c->r[14] + done_byte(13));
row6:
    if (c->r[0] == 1 && (c->r[5] || c->r[4])) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        GCALL_ARGS(c, c->r[5] ? st281::F_060A0A3C : st281::F_060A0A04, 0x060A1590u, c->r[14]);
        wr8(c->r[14] + done_byte(13), c->r[13]);
        goto one;
    }
    c->r[0] = 0;
    goto out;
one:
    c->r[0] = c->r[12];
out:
    pop_saves(c, st281::SAVES_060A1474);
    RTS(c);
}
