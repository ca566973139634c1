// Character D's checks: the ground movement (the depth-plane change, the guards, the jump, the turns, the
// crouch, rising, walking and stopping), the command moves of its own recogniser slots 8 to 13, the
// ground attacks (the runs of slots 2 to 4, then the buttons by the held direction, the low attacks and
// the hit box of action 161) and the air attacks.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609DAE4, past the command moves: R0 = 0 and return.
SH2_SAME(0x0609DAE4, m_0krnl_06016810)

namespace {

constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;

enum move_entry : uint32_t {
    M_START = 0x0609D5FAu,
    M_LOW_TURN = 0x0609D6D2u,
    M_CROUCH = 0x0609D718u,
};
enum command_entry : uint32_t {
    C_START = 0x0609D9B0u,
    C_LAST = 0x0609DAD0u,
};
enum attack_entry : uint32_t {
    A_START = 0x0609D7A8u,
    A_BOX = 0x0609D8A0u,
};

// The box of action 161 past its first three fields: halfwords +8 to +22.
constexpr int16_t BOX_TAIL[] = {-24, 0, 16, 24, 8, 48, -16, 0};

}  // namespace

// 0609D5FA: the ground movement of actor R4 (R14 pushed): the first basic action the held word asks for,
// by a jump to its setter with R14 popped. R0 = R14 = the action, R5 = the held word, R6 = the facing,
// R7 = held & 0x20; the landing variant is read at each test.
// 0609D6D2: from the low turn's test on.
// 0609D718: from the crouch's test on (the action is not 20 and the variant 0).
SH2_INNER(st231_char_d_move, 0x0609D5FAu, 0x0609D6D2u, 0x0609D718u)
void st231_char_d_move(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    uint32_t to = 0, d = 0;
    switch (e) {
    case M_LOW_TURN: goto low_turn;
    case M_CROUCH: goto crouch;
    default: break;
    }
    push_saves(c, st231::SAVES_060996C8);
    c->r[5] = rd16(a + act::HELD);
    if (c->r[5] & 0xA800u) {
        to = game::F_0606C25C;
        goto jump;
    }
    if (c->r[5] & 0x0002u) {
        to = (c->r[5] & 0x10u) ? game::F_0606AE20 : (c->r[5] & 0x20u) ? game::F_0606AE7C : game::F_0606ADC4;
        goto jump;
    }
    c->r[0] = c->r[14] = rd8(a + act::ACTION);
    c->r[7] = c->r[5] & 0x20u;
    if (c->r[14] != 25 && (c->r[5] & 0x10u)) {
        to = game::F_0606AB4E;
        goto jump;
    }
    c->r[6] = (uint32_t)rds8(a + act::FACING);
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            to = game::F_0606AAAC;
            goto jump;
        }
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            to = game::F_0606AAAC;
            goto jump;
        }
    }
low_turn:
    if (c->r[14] != 19 && rds8(a + act::CROUCH) == 1) {
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            to = game::F_0606AAF4;
            goto jump;
        }
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            to = game::F_0606AAF4;
            goto jump;
        }
    }
    if (c->r[14] != 20 && rds8(a + act::CROUCH) == 0) goto crouch;
    if (c->r[14] != 21 && rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
        to = game::F_0606AA84;
        goto jump;
    }
    goto stop;
crouch:
    if (c->r[7] != 0) {
        to = game::F_0606AA5C;
        goto jump;
    }
    d = c->r[5] & 0xF0u;
    if ((c->r[14] == 16 || c->r[14] == 1) && ((c->r[6] == 1 && d == 0x40u) || (c->r[6] == 0 && d == 0x80u))) {
        to = game::F_0606AB1C;
        goto jump;
    }
stop:
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) {
        to = game::F_0606AA00;
        goto jump;
    }
    pop_saves(c, st231::SAVES_060996C8);
    RTS(c);
    return;
jump:
    pop_saves(c, st231::SAVES_060996C8);
    c->r[4] = a;
    GJUMP(c, to);
}

// 0609D9B0: the command moves of actor R4 (R14, R13, R12 and PR pushed; R13 = 0, R12 = 1): slots 8 to
// 13 in order, each acting on the changed bit 0x0001 before 0x0004 (slot 9 on any), slots 10 to 13 with
// the facing written first; the flag used is cleared. R0 = 1 when an action started.
// 0609DAD0: the end of slot 13 on 0x0004: its flag cleared, R0 = 1.
SH2_INNER(st231_char_d_commands, 0x0609D9B0u, 0x0609DAD0u)
void st231_char_d_commands(sh2_ctx *c, uint32_t e) {
    struct slot {
        uint32_t flag, on_1, on_4;
        int facing;  // -1: not written
    };
    static constexpr slot SLOTS[] = {
        {322, st231::F_0609CE70, st231::F_0609CE3E, -1}, {326, st231::F_0609CFB0, st231::F_0609CFB0, -1},
        {330, st231::F_0609CF08, st231::F_0609CED0, 0},  {334, st231::F_0609CF08, st231::F_0609CED0, 1},
        {338, st231::F_0609CF78, st231::F_0609CF40, 0},  {342, st231::F_0609CF78, st231::F_0609CF40, 1},
    };
    uint32_t changed = 0;
    if (e == C_LAST) goto last;
    push_saves(c, st231::SAVES_0609C2B8);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    changed = rd16(c->r[14] + act::CHANGED);
    for (uint32_t k = 0; k < 6; ++k) {
        const slot &s = SLOTS[k];
        if (rds8(c->r[14] + s.flag) != 1) continue;
        const bool any = s.on_1 == s.on_4;
        const bool first = (changed & 0x0001u) != 0;
        if (!any && !first && !(changed & 0x0004u)) continue;
        if (s.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)s.facing);
        c->r[4] = c->r[14];
        GCALL(c, any || first ? s.on_1 : s.on_4, 0x0609D9CCu + 0x16u * (2 * k + (any || first ? 0 : 1)));
        if (k == 5 && !first) goto last;
        wr8(c->r[14] + s.flag, c->r[13]);
        c->r[0] = c->r[12];
        goto leave;
    }
    c->r[0] = c->r[13];
    goto leave;
last:
    wr8(c->r[14] + 342, c->r[13]);
    c->r[0] = c->r[12];
leave:
    pop_saves(c, st231::SAVES_0609C2B8);
    RTS(c);
}

// 0609D7A8: the ground attacks of actor R4 (R14, R13, R12, R11 and PR pushed and a stack word, the held
// directions; R13 = 0, R11 = 1): the runs of slots 2 and 3 (not in action 23), the back run of slot 4
// (not in action 24), then the buttons: 162 and 160 with no direction, 163 and 161 with one (161 with its
// hit box), 170 and 168 with down alone or, in any other case, while down is held. R0 = 1 when an action
// started.
// 0609D8A0: the hit box of action 161 past its first three fields, then its registration; R0 = 1.
SH2_INNER(st231_char_d_attacks, 0x0609D7A8u, 0x0609D8A0u)
void st231_char_d_attacks(sh2_ctx *c, uint32_t e) {
    uint32_t action = 0, d = 0, pressed = 0, to = 0;
    if (e == A_BOX) goto box;
    push_saves(c, st231::SAVES_0609D7A8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rds8(c->r[14] + SLOT2) == 1 || rds8(c->r[14] + SLOT3) == 1) {
            const bool two = rds8(c->r[14] + SLOT2) == 1;
            wr8(c->r[14] + act::FACING, two ? 0 : 1);
            c->r[4] = c->r[14];
            GCALL(c, st231::F_0609CD72, two ? 0x0609D7CEu : 0x0609D7E6u);
            wr8(c->r[14] + (two ? SLOT2 : SLOT3), c->r[13]);
            goto yes;
        }
        if (action == 24) goto buttons;
    }
    if (rds8(c->r[14] + SLOT4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609CDA4, 0x0609D800u);
        wr8(c->r[14] + SLOT4, c->r[13]);
        goto yes;
    }
buttons:
    d = rd32(c->r[15]);
    pressed = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        to = (pressed & 0x0001u) ? game::F_0606AF70 : (pressed & 0x0004u) ? game::F_0606AF0C : 0;
    } else if (d == 0x80u || d == 0x40u) {
        if (pressed & 0x0001u) {
            to = game::F_0606AFA2;
        } else if (pressed & 0x0004u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF3E, 0x0609D87Cu);
            wr8(game::BOX_REQUEST + 4, 184);
            wr8(game::BOX_REQUEST + 5, 28);
            wr16(game::BOX_REQUEST + 6, 16);
            goto box;
        }
    } else if (d == 0x20u) {
        to = (pressed & 0x0001u) ? game::F_0606B058 : (pressed & 0x0004u) ? st231::F_0609CE06 : 0;
    }
    if (to == 0 && (rd16(c->r[14] + act::HELD) & 0x20u))
        to = (pressed & 0x0001u) ? game::F_0606B058 : (pressed & 0x0004u) ? st231::F_0609CE06 : 0;
    if (to == 0) {
        c->r[0] = c->r[13];
        goto leave;
    }
    c->r[4] = c->r[14];
    GCALL(c, to, 0x0609D868u);
    goto yes;
box:
    for (uint32_t k = 0; k < 8; ++k) wr16(game::BOX_REQUEST + 8 + 2 * k, (uint16_t)BOX_TAIL[k]);
    GCALL_ARGS(c, game::F_0606E0E0, 0x0609D8CAu, c->r[14], game::BOX_REQUEST);
yes:
    c->r[0] = c->r[11];
leave:
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_0609D7A8);
    RTS(c);
}

// 0609D91A: the air attacks of actor R4 (PR pushed and a stack word, the held word): button 1 is 179
// with down held, else 178; button 2 is 176. R0 = 1 when an action started.
SH2_ENTRY void st231_0609D91A(sh2_ctx *c) {
    push_saves(c, st231::SAVES_060999B2);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED), down = rd32(c->r[15]) & 0x20u;
    const uint32_t to = (pressed & 0x0001u)   ? (down ? game::F_0606B122 : game::F_0606B100)
                        : (pressed & 0x0004u) ? game::F_0606B0BC
                                              : 0;
    c->r[0] = 0;
    if (to != 0) {
        GCALL(c, to, 0x0609D95Au);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_060999B2);
    RTS(c);
}
