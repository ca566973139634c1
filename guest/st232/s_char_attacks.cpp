// The stage character's button attacks: on the ground the runs of slots 2 to 4, then the attack by the
// held direction and the pressed button (action 161 with its hit box); in the air the guard, then the
// attacks by the pressed button.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves GROUND_FRAME{14, 13, 12, 11, SH2_PR};  // then a word: the held directions
constexpr sh2_saves AIR_FRAME{SH2_PR};                     // then a word: the held word
constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;

enum ground_entry : uint32_t {
    G_START = 0x0609B382u,
    G_BOX_8 = 0x0609B480u,
    G_BOX_14 = 0x0609B48Eu,
    G_DOWN_2 = 0x0609B4C0u,
};
enum air_entry : uint32_t {
    A_START = 0x0609B52Au,
    A_TESTS = 0x0609B552u,
};

}  // namespace

// 0609B382: the ground attacks of actor R4 (R14, R13, R12, R11 and PR pushed and a word, the held
// directions; R13 = 0, R11 = 1): the runs of slots 2 and 3 (not in action 23), the back run of slot 4
// (not in action 24), then by the directions: none 162/160, one horizontal 163/161 (161 with its hit
// box), down 170/168, and any other with down held 170/168. R0 = 1 when an action started.
// 0609B480: the hit box from its +8 on (R4 = the block, R3 = the box routine, R5 = 8, R13 = 0).
// 0609B48E: the hit box from its +14 on (R0 = 16).
// 0609B4C0: down held without button 1: T = button 2 not pressed, R4 = pressed & 4, R5 = pressed & 1,
// R6 = the held word.
SH2_INNER(st232_char_ground_attacks, 0x0609B382u, 0x0609B480u, 0x0609B48Eu, 0x0609B4C0u)
void st232_char_ground_attacks(sh2_ctx *c, uint32_t e) {
    uint32_t action = 0, d = 0, pressed = 0, to = 0;
    switch (e) {
    case G_BOX_8: goto box_8;
    case G_BOX_14: goto box_14;
    case G_DOWN_2:
        if (!c->t) {
            to = game::F_0606AFD4;
            goto call;
        }
        goto down_held;
    default: break;
    }
    push_saves(c, GROUND_FRAME);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        for (const uint32_t flag : {SLOT2, SLOT3}) {
            if (rds8(c->r[14] + flag) != 1) continue;
            wr8(c->r[14] + act::FACING, flag == SLOT2 ? 0 : 1);
            c->r[4] = c->r[14];
            GCALL(c, st232::F_06099ACA, flag == SLOT2 ? 0x0609B3B0u : 0x0609B3CAu);
            wr8(c->r[14] + flag, c->r[13]);
            goto yes;
        }
        if (action == 24) goto buttons;
    }
    if (rds8(c->r[14] + SLOT4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st232::F_06099AFC, 0x0609B3E4u);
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
            GCALL(c, st232::F_06099B6A, 0x0609B45Eu);
            wr8(game::BOX_REQUEST + 4, 184);
            wr8(game::BOX_REQUEST + 5, 28);
            wr16(game::BOX_REQUEST + 6, 8);
            c->r[4] = game::BOX_REQUEST;
            c->r[3] = game::F_0606E0E0;
            c->r[5] = 8;
            goto box_8;
        }
    } else if (d == 0x20u) {
        to = (pressed & 0x0001u) ? game::F_0606B058 : (pressed & 0x0004u) ? game::F_0606AFD4 : 0;
    }
    if (to != 0) goto call;
down_held:
    pressed = rd16(c->r[14] + act::PRESSED);
    if (!(rd16(c->r[14] + act::HELD) & 0x20u)) goto no;
    to = (pressed & 0x0001u) ? game::F_0606B058 : (pressed & 0x0004u) ? game::F_0606AFD4 : 0;
    if (to == 0) goto no;
call:
    c->r[4] = c->r[14];
    GCALL(c, to, 0x0609B50Au);
    goto yes;
box_8:
    wr16(c->r[4] + 8, (uint32_t)-48);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, 32);
    c->r[0] = 16;
box_14:
    wr16(c->r[4] + 14, c->r[0]);
    wr16(c->r[4] + 16, c->r[5]);
    wr16(c->r[4] + 18, 2);
    wr16(c->r[4] + 20, (uint32_t)-64);
    wr16(c->r[4] + 22, c->r[13]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B4A6u);
yes:
    c->r[0] = c->r[11];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    c->r[15] += 4;
    pop_saves(c, GROUND_FRAME);
    RTS(c);
}

// 0609B52A: the air attacks of actor R4 (PR pushed and a word, the held word): the guard 60; button 1
// 178; button 2 177 with down held, else 176. R0 = 1 when an action started.
// 0609B552: from the tests on: R0 = the held word, R5 = the pressed word, R6 = 4, R7 = 1.
SH2_INNER(st232_char_air_attacks, 0x0609B52Au, 0x0609B552u)
void st232_char_air_attacks(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0;
    if (e != A_TESTS) {
        push_saves(c, AIR_FRAME);
        c->r[15] -= 4;
        c->r[0] = (uint32_t)rds16(c->r[4] + act::HELD);
        wr32(c->r[15], c->r[0]);
        c->r[5] = rd16(c->r[4] + act::PRESSED);
        c->r[6] = 4;
        c->r[7] = 1;
    }
    if (c->r[0] & 0x0002u)
        to = game::F_0606AED8;
    else if (c->r[5] & c->r[7])
        to = game::F_0606B100;
    else if (c->r[5] & c->r[6])
        to = (rd32(c->r[15]) & 0x20u) ? game::F_0606B0DE : game::F_0606B0BC;
    c->r[0] = 0;
    if (to != 0) {
        GCALL(c, to, 0x0609B572u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, AIR_FRAME);
    RTS(c);
}
