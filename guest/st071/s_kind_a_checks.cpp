// Kind A's input checks of check bits 0, 1 and 3: the movement check (GAME.BIN's basic actions from the
// held pad, by tail calls), the dash-and-attack check (the completed commands of GAME.BIN's slots 2 to 4,
// then the newly pressed buttons by the held directions) and the guard-attack check.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

void st071_0609B0E4(sh2_ctx *c);

SH2_SAME(0x0609B0E4, st071_0609B0E4)  // the standing turn: facing [R4 + R0] = R3, R14 popped, the turn

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The box of action 161: offset (8, -48, 0), sizes (32, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_161[9] = {8, 0xFFD0u, 0, 32, 8, 8, 32, 0, 0};

// Held pad bits.
constexpr uint32_t DOWN = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

// R14 = the action, R5 = the held word, R6 = the facing, R7 = held & 0x20 (R14 pushed); the setter by a
// tail call, or the return.
void movement(sh2_ctx *c, bool at_facing_1) {
    const uint32_t a = c->r[4];
    if (!at_facing_1) {
        push_saves(c, st071::SAVES_0609B072);
        c->r[14] = rd8(a + act::ACTION);
        c->r[5] = rd16(a + act::HELD);
        c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
        c->r[7] = c->r[5] & 0x0020u;
    }
    const uint32_t setter = stage_leaper_movement(a, c->r[14], c->r[5], (int32_t)c->r[6], at_facing_1);
    pop_saves(c, st071::SAVES_0609B072);
    if (setter == 0) {
        RTS(c);
        return;
    }
    GJUMP(c, setter);
}

}  // namespace

// 0609B072: the movement check of actor R4: the first basic action that applies, by a tail call of its
// setter, or nothing.
SH2_ENTRY void st071_0609B072(sh2_ctx *c) {
    movement(c, false);
}
// 0609B138: the standing turn for facing 1 and the rest of the check (R5, R6, R14 as above).
SH2_ENTRY void st071_0609B138(sh2_ctx *c) {
    movement(c, true);
}

namespace {

// The dash-and-attack check. R14 = the actor, R13 = 0, R11 = 1, the held directions in the frame's
// halfword; R0 = 1 when an action started.
void dash_attack(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609B222;
    uint32_t setter = 0;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & DIRS);
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st071::F_0609A4AE, 0x0609B25Eu);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st071::F_0609A4AE, 0x0609B276u);
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
        if (c->r[12] == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609A4E0, 0x0609B292u);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
    const bool b1 = (p & 0x0001u) != 0, b4 = (p & 0x0004u) != 0;
    if (d == 0 && (b1 || b4)) {
        setter = b1 ? game::F_0606AF70 : game::F_0606AF0C;
    } else if ((d == DIR_0 || d == DIR_1) && (b1 || b4)) {
        setter = b1 ? game::F_0606AFA2 : st071::F_0609A51A;
    } else if ((c->r[6] & DOWN) && (b1 || b4)) {
        setter = b1 ? game::F_0606B058 : game::F_0606AFD4;
    } else {
        goto no;
    }
}
    c->r[4] = c->r[14];
    if (setter != st071::F_0609A51A) {
        GCALL(c, setter, 0x0609B326u);
        goto yes;
    }
    GCALL(c, setter, 0x0609B334u);
    stage_box_template(game::BOX_REQUEST, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x0609B37Cu);
yes:
    c->r[0] = c->r[11];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B222: the dash-and-attack check of actor R4; R0 = 1 when it started an action.
SH2_ENTRY void st071_0609B222(sh2_ctx *c) {
    dash_attack(c);
}

// 0609B398: the guard-attack check: the guard bit held is action 60; else a newly pressed 0x0001 is
// action 178 and 0x0004 action 177 (down held) or 176. R0 = 1 when one was started.
SH2_ENTRY void st071_0609B398(sh2_ctx *c) {
    stage_leaper_guard_check(c, st071::SAVES_0609B398, 0x0609B430u);
}
