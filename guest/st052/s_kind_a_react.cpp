// Actor kind A's reactions: the movement reaction (depth-plane change, jump, turn, walk, stop from the
// held pad), the command move of GAME.BIN's slot 1, the attack reaction (the backward hop of slot 4,
// then the attack buttons by the held direction) and the second attack reaction. Each of the last three
// reports in R0 whether it started an action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_1 = 294, DONE_4 = 306;  // completed bytes of GAME.BIN's slots 1 and 4

// The movement reaction from its jump test: R5 = the held word, R14 = the action, R14 pushed.
void move_rest(sh2_ctx *c) {
    const uint32_t a = c->r[4], h = c->r[5], action = c->r[14];
    uint32_t setter = 0;
    if (action != 25 && (h & 0x10u)) {
        setter = game::F_0606AB4E;
    } else {
        const int32_t f = rds8(a + act::FACING);
        if (action != 17 && rds8(a + act::CROUCH) == 0) {
            if (f == 0 && (h & 0x40u)) {
                wr8(a + act::FACING, 1);
                setter = game::F_0606AAAC;
            } else if (f == 1 && (h & 0x80u)) {
                wr8(a + act::FACING, 0);
                setter = game::F_0606AAAC;
            } else if ((action == 16 || action == 1) &&
                       ((f == 0 && (h & 0xF0u) == 0x80u) || (f == 1 && (h & 0xF0u) == 0x40u))) {
                setter = game::F_0606AB1C;
            }
        }
        if (setter == 0 && action == 22 && (h & 0xF0u) == 0) setter = game::F_0606AA00;
    }
    pop_saves(c, st052::SAVES_0609CDB6);
    if (setter != 0) GJUMP(c, setter);
    RTS(c);
}

// The attack reaction's return with R0 = R12.
void attack_leave(sh2_ctx *c) {
    c->r[0] = c->r[12];
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_0609CEB2);
    RTS(c);
}

}  // namespace

// 0609CDB6: the movement reaction of actor R4: a tail call of GAME.BIN's setter, or nothing.
SH2_ENTRY void st052_0609CDB6(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609CDB6);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[5] & 0xA800u) {
        pop_saves(c, st052::SAVES_0609CDB6);
        GJUMP(c, game::F_0606C25C);
    }
    move_rest(c);
}
SH2_ENTRY void st052_0609CDD6(sh2_ctx *c) {
    move_rest(c);
}

// 0609D010: the command move: GAME.BIN's slot 1 is action 46; R0 = 1 when it was started.
SH2_ENTRY void st052_0609D010(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + DONE_1) == 1) {
        GCALL(c, game::F_0606C55E, 0x0609D020u);
        wr8(c->r[14] + DONE_1, 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st052::SAVES_0609C816);
    RTS(c);
}

// 0609CEB2: the attack reaction: slot 4 is the backward hop (not during it); else either attack button
// is action 162 with nothing or down alone held, action 163 with one horizontal direction or with down
// among other bits. R0 = 1 when an action was started. The held word is kept in the frame's halfword.
SH2_ENTRY void st052_0609CEB2(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609CEB2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ACTION) != 24 && rds8(c->r[14] + DONE_4) == 1) {
        GCALL_ARGS(c, st052::F_0609C842, 0x0609CED8u, c->r[14]);
        wr8(c->r[14] + DONE_4, 0);
        c->r[12] = 1;
        return attack_leave(c);
    }
    {
        const uint32_t h = rd16(c->r[15]), d = h & 0xF0u;
        const uint32_t p = rd16(c->r[14] + act::PRESSED);
        if ((p & 0x0001u) == 0 && (p & 0x0004u) == 0) return attack_leave(c);
        uint32_t setter = 0;
        if (d == 0 || d == 0x20u)
            setter = game::F_0606AF70;
        else if (d == 0x80u || d == 0x40u || (d & 0x20u))
            setter = st052::F_0609C874;
        if (setter == 0) return attack_leave(c);
        c->r[12] = 1;
        GCALL_ARGS(c, setter, setter == game::F_0606AF70 ? 0x0609CF5Eu : 0x0609CF8Au, c->r[14]);
    }
    attack_leave(c);
}

// 0609CF9E: the second attack reaction: pressed 0x0001 is action 178, 0x0004 action 177 (speeds kept);
// R0 = 1 when one was started.
SH2_ENTRY void st052_0609CF9E(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609CF9E);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[0] = 0;
    if (c->r[5] & 0x0001u) {
        GCALL(c, game::F_0606B100, 0x0609CFC0u);
        c->r[0] = 1;
    } else if (c->r[5] & 0x0004u) {
        GCALL(c, game::F_0606B0DE, 0x0609CFE2u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_0609CF9E);
    RTS(c);
}
