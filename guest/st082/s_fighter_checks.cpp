// The fighter kind's input checks of check bits 0, 1 and 3: the movement check (GAME.BIN's basic actions
// from the held pad, by tail calls; the same code as ST021.BIN's), the dash-and-attack check (the
// completed commands of GAME.BIN's slots 2 to 4, then the newly pressed buttons by the held directions)
// and the guard-attack check.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

void st021_0609D522(sh2_ctx *c);
SH2_SAME(0x0609E05A, st021_0609D522)  // the movement check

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

}  // namespace

namespace {

// The dash-and-attack check. R14 = the actor, R13 = 0, R11 = 1, the held directions in the frame's
// halfword; R0 = 1 when an action started.
void dash_attack(sh2_ctx *c, bool at_exit) {
    const sh2_saves &S = st082::SAVES_0609E20A;
    uint32_t setter = 0;
    if (at_exit) goto no;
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
            GCALL(c, st082::F_0609D496, 0x0609E246u);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st082::F_0609D496, 0x0609E25Eu);
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
        if (c->r[12] == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_0609D4C8, 0x0609E27Au);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
    const bool b1 = (p & 0x0001u) != 0, b4 = (p & 0x0004u) != 0;
    if (d == 0 && (b1 || b4)) {
        setter = b1 ? game::F_0606AF70 : game::F_0606AF0C;
    } else if ((d == DIR_0 || d == DIR_1) && (b1 || b4)) {
        setter = b1 ? game::F_0606AFA2 : st082::F_0609D502;
    } else if ((c->r[6] & DOWN) && (b1 || b4)) {
        setter = b1 ? game::F_0606B058 : game::F_0606AFD4;
    } else {
        goto no;
    }
}
    c->r[4] = c->r[14];
    if (setter != st082::F_0609D502) {
        GCALL(c, setter, 0x0609E30Eu);
        goto yes;
    }
    GCALL(c, setter, 0x0609E31Cu);
    stage_box_template(game::BOX_REQUEST, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x0609E364u);
yes:
    c->r[0] = c->r[11];
    goto leave;
no:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The guard-attack check; from 0609E3AE past the guard test (R0 = the held word, R5 = the new presses,
// R6 = 4, R7 = the new press 0x0001). Frame: PR, then the held word in a local.
void guard_attack(sh2_ctx *c, bool past_guard) {
    const sh2_saves &S = st082::SAVES_0609E380;
    uint32_t setter = 0;
    if (past_guard) goto buttons;
    push_saves(c, S);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[0] = rd32(c->r[15]);
    if (c->r[0] & 0x0002u) {
        setter = game::F_0606AED8;
        goto call;
    }
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = 4;
    c->r[7] = c->r[5] & 0x0001u;
buttons:
    if (c->r[7] != 0)
        setter = game::F_0606B100;
    else if (c->r[5] & c->r[6])
        setter = (c->r[0] & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter == 0) {
        c->r[0] = 0;
        goto leave;
    }
call:
    GCALL(c, setter, 0x0609E418u);
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609E20A: the dash-and-attack check of actor R4; R0 = 1 when it started an action.
SH2_ENTRY void st082_0609E20A(sh2_ctx *c) {
    dash_attack(c, false);
}
// 0609E36E: the check's exit with R0 = 0 (the local dropped, R11 to R14 and PR popped).
SH2_ENTRY void st082_0609E36E(sh2_ctx *c) {
    dash_attack(c, true);
}

// 0609E380: the guard-attack check: the guard bit held is action 60; else a newly pressed 0x0001 is
// action 178 and 0x0004 action 177 (down held) or 176. R0 = 1 when one was started.
SH2_ENTRY void st082_0609E380(sh2_ctx *c) {
    guard_attack(c, false);
}
// 0609E3AE: the guard-attack check past the guard test (R0 = the held word, R5 = the new presses, R6 =
// 4, R7 = the new press 0x0001, the frame and its local in place).
SH2_ENTRY void st082_0609E3AE(sh2_ctx *c) {
    guard_attack(c, true);
}
