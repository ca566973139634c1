// Character C's input routines: the air attack input, the slot 8/9 and ground special inputs, the ground
// attack input and the movement input. Its recognisers, check routine and motion routine are held bodies
// of guest/common (stage_held_st231_char_c_roots.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum air_entry : uint32_t {
    A_START = 0x0609C3A0u,
    A_BUTTONS = 0x0609C3CCu,
};

}  // namespace

// 0609C3A0: the air attack input of actor R4 (PR pushed, the held word in a stack word): guard is action
// 60; button 1 action 178; button 2 action 177 with down held, else 176. R0 = 1 when an action started.
// 0609C3CC: from the buttons' test (R5 = the pressed word).
SH2_INNER(st231_char_c_air, 0x0609C3A0u, 0x0609C3CCu)
void st231_char_c_air(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0;
    if (e == A_BUTTONS) goto buttons;
    push_saves(c, st231::SAVES_060999B2);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd16(c->r[15]) & 0x0002u) {
        GCALL(c, game::F_0606AED8, 0x0609C3C0u);
        c->r[0] = 1;
        goto leave;
    }
buttons : {
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED), held = rd16(c->r[15]);
    if (pressed & 0x0001u)
        to = game::F_0606B100;
    else if (pressed & 0x0004u)
        to = (held & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
}
    c->r[0] = 0;
    if (to != 0) {
        GCALL(c, to, 0x0609C3F6u);
        c->r[0] = 1;
    }
leave:
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_060999B2);
    RTS(c);
}

// 0609C4FC: the slot 8/9 special input of actor R4 (R14 and PR pushed): a completed slot 8 starts the
// rise 220, else slot 9 the descent 221 (the flag cleared); R0 = 1 when an action started.
SH2_ENTRY void st231_0609C4FC(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + 322) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609B438, 0x0609C50Eu);
        wr8(c->r[14] + 322, 0);
        c->r[0] = 1;
    } else if (rds8(c->r[14] + 326) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609B46A, 0x0609C52Cu);
        wr8(c->r[14] + 326, 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}

// 0609C2B8: the ground attack input of actor R4 (R14, R13, R12 and PR pushed; R13 = 1, R12 = 0): the runs
// of slots 2 and 3 (not in action 23), the back step of slot 4 (not in action 24), then button 1 before
// button 2 with no direction (162, 160) or one (163, 160); R0 = 1 when an action started.
SH2_ENTRY void st231_0609C2B8(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609C2B8);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    c->r[12] = 0;
    const uint32_t d = rd8(c->r[14] + act::HELD + 1) & 0xF0u, action = rd8(c->r[14] + act::ACTION);
    uint32_t pressed = 0;
    if (action != 23) {
        if (rds8(c->r[14] + 298) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st231::F_0609B406, 0x0609C2E0u);
            wr8(c->r[14] + 298, 0);
            goto yes;
        }
        if (rds8(c->r[14] + 302) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st231::F_0609B406, 0x0609C2FAu);
            wr8(c->r[14] + 302, 0);
            goto yes;
        }
        if (action == 24) goto buttons;
    }
    if (rds8(c->r[14] + 306) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609B4C8, 0x0609C316u);
        wr8(c->r[14] + 306, 0);
        goto yes;
    }
buttons:
    pressed = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[14];
    if (d == 0 || d == 0x80u || d == 0x40u) {
        if (pressed & 0x0001u) {
            GCALL(c, d == 0 ? game::F_0606AF70 : game::F_0606AFA2, 0x0609C33Au);
            goto yes;
        }
        if (pressed & 0x0004u) {
            GCALL(c, game::F_0606AF0C, 0x0609C34Au);
            goto yes;
        }
    }
    c->r[0] = c->r[12];
    pop_saves(c, st231::SAVES_0609C2B8);
    RTS(c);
    return;
yes:
    c->r[0] = c->r[13];
    pop_saves(c, st231::SAVES_0609C2B8);
    RTS(c);
}

// 0609C448: the ground special input of actor R4 (R14, R13, R12 and PR pushed and a stack word): slot 8
// the rise 220; then on the changed bit 0x0001 the shot 222, on 0x0004 the shot 223, by slot 10 (facing
// 0) or 11 (facing 1), the flags read before the tests; the flag used is cleared. R0 = 1 when an action
// started.
SH2_ENTRY void st231_0609C448(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609C2B8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    uint32_t changed = 0, s10 = 0, s11 = 0;
    if (rds8(c->r[14] + 322) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609B438, 0x0609C460u);
        wr8(c->r[14] + 322, 0);
        goto yes;
    }
    c->r[12] = 1;
    changed = rd16(c->r[14] + act::CHANGED);
    s10 = (uint32_t)rds8(c->r[14] + 330), s11 = (uint32_t)rds8(c->r[14] + 334);
    for (int bit = 0; bit < 2; ++bit) {
        if (!(changed & (bit == 0 ? 0x0001u : 0x0004u))) continue;
        const uint32_t to = bit == 0 ? st231::F_0609B5C0 : st231::F_0609B5F6;
        if (s10 == 1 || s11 == 1) {
            const bool first = s10 == 1;
            wr8(c->r[14] + act::FACING, first ? 0 : 1);
            c->r[4] = c->r[14];
            GCALL(c, to, 0x0609C49Au + 0x1Cu * (2 * bit + (first ? 0 : 1)));
            wr8(c->r[14] + (first ? 330 : 334), 0);
            goto yes;
        }
    }
    c->r[0] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_0609C2B8);
    RTS(c);
    return;
yes:
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_0609C2B8);
    RTS(c);
}

// 0609C0D2: the movement input of actor R4 (R14 pushed): the first basic action the held word asks for,
// by a jump to its starter with R14 popped: the depth-plane change, the guards, the jump, the turns, the
// crouch, rising, walking, the crouch 49 from action 18, standing from walking, and action 18 from the
// crouch 49 with only down held. The held word, the action and the facing are read once, the low-posture
// flag at each test.
SH2_ENTRY void st231_0609C0D2(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    uint32_t to = 0;
    push_saves(c, st231::SAVES_0609C0D2);
    const uint32_t h = rd16(a + act::HELD), d = h & 0xF0u;
    if (h & 0xA800u) {
        to = game::F_0606C25C;
        goto jump;
    }
    c->r[6] = h & 0x10u;
    c->r[7] = h & 0x20u;
    if (h & 0x0002u) {
        to = (h & 0x10u) ? game::F_0606AE20 : (h & 0x20u) ? game::F_0606AE7C : game::F_0606ADC4;
        goto jump;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && (h & 0x10u)) {
        to = game::F_0606AB4E;
        goto jump;
    }
    c->r[6] = (uint32_t)rds8(a + act::FACING);
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            to = game::F_0606AAAC;
            goto jump;
        }
        if (c->r[6] == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            to = game::F_0606AAAC;
            goto jump;
        }
    }
    if (c->r[14] == 17 || c->r[14] != 19) {
        if (rds8(a + act::CROUCH) == 1) {
            if (c->r[6] == 0 && (h & 0x40u)) {
                wr8(a + act::FACING, 1);
                to = game::F_0606AAF4;
                goto jump;
            }
            if (c->r[6] == 1 && (h & 0x80u)) {
                wr8(a + act::FACING, 0);
                to = game::F_0606AAF4;
                goto jump;
            }
        }
    }
    if (c->r[14] != 20) {
        if (rds8(a + act::CROUCH) == 0 && (h & 0x20u)) {
            to = game::F_0606AA5C;
            goto jump;
        }
        if (c->r[14] == 21) goto m13;
    }
    if (rds8(a + act::CROUCH) == 1 && !(h & 0x20u)) {
        to = game::F_0606AA84;
        goto jump;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0 &&
        ((c->r[6] == 0 && d == 0x80u) || (c->r[6] == 1 && d == 0x40u))) {
        to = game::F_0606AB1C;
        goto jump;
    }
m13:
    if (c->r[14] == 18 && rds8(a + act::CROUCH) == 1 &&
        ((c->r[6] == 0 && d == 0xA0u) || (c->r[6] == 1 && d == 0x60u))) {
        to = st231::F_0609B502;
        goto jump;
    }
    if (c->r[14] == 22 && d == 0) {
        to = game::F_0606AA00;
        goto jump;
    }
    if (c->r[14] == 49 && d == 0x20u) {
        to = game::F_0606AA36;
        goto jump;
    }
    pop_saves(c, st231::SAVES_0609C0D2);
    RTS(c);
    return;
jump:
    pop_saves(c, st231::SAVES_0609C0D2);
    GJUMP(c, to);
}
