// Fighter A's checks: the movement check (GAME.BIN's basic actions from the held pad word, by tail
// calls), the ground attacks with the back hop of slot 4, the air attacks, and the special moves of the
// kind's own command slots. The last three return R0 = 1 when they started something, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st081_0609BC5C(sh2_ctx *c);

SH2_SAME(0x0609BB8A, st071_0609B0E4)  // the standing turn: facing [R4 + R0] = R3, R14 popped, the turn

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Held pad bits.
constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

// ---- The movement check. Frame R14; R4 = the actor, R5 = the held word, R6 = the facing (signed),
// R7 = 0, R14 = the action. Each step that starts an action pops R14 and jumps to its starter.

enum move_step : uint32_t {
    // 0609BAEA: the movement check of actor R4: depth change, jump, upright turn, crouched turn, crouch and
    // stand up, walk and stop, the first that applies by a tail call of its starter, or nothing.
    M_START = 0x0609BAEAu,
    // 0609BBBA: the check from the action-19 test on (R5 the held word, R6 the facing, R7 = 0, R14 the
    // action, R14 pushed): the crouched turn, then on.
    M_CROUCHED = 0x0609BBBAu,
    // 0609BBE6: from the action-20 test on (the registers as above).
    M_ACTION_20 = 0x0609BBE6u,
    // 0609BC2C: the crouch by T (1: upright with down held), then the stand-up test and on (the registers
    // as above).
    M_STAND_UP = 0x0609BC2Cu,
};

void move_to(sh2_ctx *c, uint32_t starter) {
    pop_saves(c, st081::SAVES_0609BAEA);
    GJUMP(c, starter);
}
void move_none(sh2_ctx *c) {
    pop_saves(c, st081::SAVES_0609BAEA);
    RTS(c);
}

}  // namespace

SH2_INNER(st081_movement, 0x0609BAEAu, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu)
void st081_movement(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    switch (e) {
    case M_START: break;
    case M_CROUCHED: goto crouched;
    case M_ACTION_20: goto action_20;
    case M_STAND_UP: goto stand_up;
    }
    push_saves(c, st081::SAVES_0609BAEA);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    c->r[7] = 0;
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[5] & 0xA800u) return move_to(c, game::F_0606C25C);
    if (c->r[14] != 25 && (c->r[5] & UP)) return move_to(c, game::F_0606AB4E);
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, c->r[7]);
            return move_to(c, game::F_0606AAAC);
        }
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            c->r[0] = act::FACING;
            c->r[3] = 1;
            GJUMP(c, st081::F_0609BB8A);
            return;
        }
    }
crouched:
    if (c->r[14] == 19) goto crouch;
    if (rds8(a + act::CROUCH) == 1) {
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, c->r[7]);
            return move_to(c, game::F_0606AAF4);
        }
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            return move_to(c, game::F_0606AAF4);
        }
    }
action_20:
    if (c->r[14] == 20) {
        if (rds8(a + act::CROUCH) == 1 && (c->r[5] & DOWN) == 0) return move_to(c, game::F_0606AA84);
        return move_none(c);
    }
crouch:
    c->t = (rds8(a + act::CROUCH) == 0 && (c->r[5] & DOWN)) ? 1u : 0u;
stand_up:
    // T = 1: the crouch applies (upright with down held).
    if (c->t) return move_to(c, game::F_0606AA5C);
    if (c->r[14] != 21 && rds8(a + act::CROUCH) == 1 && (c->r[5] & DOWN) == 0)
        return move_to(c, game::F_0606AA84);
    {
        bool walk_ok = false;
        if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0) {
            const uint32_t d = c->r[5] & DIRS;
            walk_ok = (c->r[6] == 0 && d == DIR_0) || (c->r[6] == 1 && d == DIR_1);
        }
        c->t = walk_ok ? 1u : 0u;
    }
    // T = 1: the walk applies (a held direction toward the facing from action 16 or 1, upright).
    st081_0609BC5C(c);
}

namespace {

// ---- The ground-attack check. Frame R14, PR and a local word (the held direction bits); R14 = the
// actor; from 0609BCC0 on R5 = the new press 0x0001, R6 = the new press 0x0004.

enum ground_step : uint32_t {
    // 0609BC7A: the ground-attack check of actor R4: the back hop of slot 4 outside action 24, then the
    // attacks by the held direction bits and the new presses 0x0001 and 0x0004.
    G_START = 0x0609BC7Au,
    // 0609BC8E: from the back-hop test on (the frame and the held direction bits in place, R14 the actor).
    G_HOP = 0x0609BC8Eu,
    // 0609BCC0: the attacks by the held direction bits (R5 and R6 the new presses 0x0001 and 0x0004).
    G_ATTACKS = 0x0609BCC0u,
};

void ground_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st081::SAVES_0609A756);
    RTS(c);
}

}  // namespace

SH2_INNER(st081_ground, 0x0609BC7Au, 0x0609BC8Eu, 0x0609BCC0u)
void st081_ground(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case G_START: break;
    case G_HOP: goto hop;
    case G_ATTACKS: goto attacks;
    }
    push_saves(c, st081::SAVES_0609A756);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & DIRS);
hop:
    if (rd8(c->r[14] + act::ACTION) != 24 && rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st081::F_0609A788, 0x0609BCA6u);
        wr8(c->r[14] + done_of(4), 0);
        return ground_exit(c, 1);
    }
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x0001u;
    c->r[6] = rd16(c->r[14] + act::PRESSED) & 0x0004u;
attacks : {
    const uint32_t d = rd16(c->r[15]);
    c->r[3] = 0;
    if (d == 0) {
        c->r[3] = c->r[5] ? game::F_0606AFA2 : c->r[6] ? game::F_0606AF0C : 0;
    } else if (d == DIR_0 || d == DIR_1) {
        c->r[3] = c->r[5] ? game::F_0606AFA2 : c->r[6] ? game::F_0606AF3E : 0;
    } else if (d == DOWN) {
        c->r[3] = c->r[5] ? game::F_0606B08A : c->r[6] ? game::F_0606AFD4 : 0;
    }
    if (c->r[3] == 0 && (rd16(c->r[14] + act::HELD) & DOWN))
        c->r[3] = c->r[5] ? game::F_0606B08A : c->r[6] ? game::F_0606B006 : 0;
    if (c->r[3] != 0) {
        GJUMP(c, st081::F_0609BD24);
        return;
    }
    ground_exit(c, 0);
}
}

namespace {

void air(sh2_ctx *c) {
    push_saves(c, st081::SAVES_0609BD7C);
    const uint32_t a = c->r[4];
    const uint32_t held = rd16(a + act::HELD), pressed = rd16(a + act::PRESSED);
    c->r[3] = 0;
    if (pressed & 0x0001u)
        c->r[3] = game::F_0606B100;
    else if (pressed & 0x0004u)
        c->r[3] = (held & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
    if (c->r[3] != 0) {
        GJUMP(c, st081::F_0609BDB4);
        return;
    }
    c->r[0] = 0;
    pop_saves(c, st081::SAVES_0609BD7C);
    RTS(c);
}

// ---- The special-move check. Frame R14, R13, PR; R14 = the actor, R13 = 0.

struct special {
    uint32_t slot;
    uint32_t buttons;  // 0: none needed; 5: both 0x0004 and 0x0001; 1: 0x0001; 4: 0x0004 without 0x0001
    int facing;        // -1: kept
    uint32_t setter, ret;
};
constexpr special SPECIALS[10] = {
    {14, 5, 0, st081::F_0609A932, 0x0609BE3Au}, {15, 5, 1, st081::F_0609A932, 0x0609BE5Eu},
    {8, 1, -1, st081::F_0609A7C0, 0x0609BE7Au}, {8, 4, -1, st081::F_0609A7F6, 0x0609BE92u},
    {10, 0, 0, st081::F_0609A82C, 0x0609BEAAu}, {11, 0, 1, st081::F_0609A82C, 0x0609BEC2u},
    {12, 1, 0, st081::F_0609A8A0, 0x0609BEDEu}, {12, 4, 0, st081::F_0609A8E8, 0x0609BEF6u},
    {13, 1, 1, st081::F_0609A8A0, 0x0609BF12u}, {13, 4, 1, st081::F_0609A8E8, 0x0609BF2Au},
};

void specials(sh2_ctx *c, int k) {
    // k: the rule to continue with once its setter returned (-1: the check from its start).
    if (k < 0) {
        push_saves(c, st081::SAVES_0609BE10);
        c->r[14] = c->r[4];
        c->r[13] = 0;
        const uint32_t a = c->r[14], changed = rd16(a + act::CHANGED);
        for (k = 0; k < 10; ++k) {
            const special &s = SPECIALS[k];
            if (rds8(a + done_of(s.slot)) != 1) continue;
            const bool ok = s.buttons == 0   ? true
                            : s.buttons == 5 ? (changed & 5u) == 5u
                            : s.buttons == 1 ? (changed & 1u) != 0
                                             : (changed & 1u) == 0 && (changed & 4u) != 0;
            if (!ok) continue;
            if (s.facing >= 0) wr8(a + act::FACING, (uint32_t)s.facing);
            c->r[4] = a;
            GCALL(c, s.setter, s.ret);
            break;
        }
        if (k == 10) {
            c->r[0] = 0;
            pop_saves(c, st081::SAVES_0609BE10);
            RTS(c);
            return;
        }
    }
    wr8(c->r[14] + done_of(SPECIALS[k].slot), c->r[13]);
    c->r[0] = 1;
    pop_saves(c, st081::SAVES_0609BE10);
    RTS(c);
}

}  // namespace

// 0609BC5C: the walk by T (1: a held direction toward the facing from action 16 or 1, upright), else the
// stop from action 22 (the registers as above).
SH2_SAME(0x0609BC5C, st081_0609BC5C)

// 0609BD24: the ground attacks' tail: the starter R3 called with the actor R14, R0 = 1, the frame popped.
// The tail 0609BD24: the setter R3 called with the actor, R0 = 1.
SH2_ENTRY void st081_0609BD24(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609BD2Cu);
    ground_exit(c, 1);
}

// 0609BD7C: the air-attack check of actor R4: the new press 0x0001 starts action 178, else 0x0004
// starts 177 with down held or 176; the speeds are kept.
SH2_ENTRY void st081_0609BD7C(sh2_ctx *c) {
    air(c);
}
// 0609BDB4: the air attacks' tail: the starter R3 called with the actor R4, R0 = 1 (PR pushed).
// ---- The air-attack check. Frame PR; R4 = the actor.
SH2_ENTRY void st081_0609BDB4(sh2_ctx *c) {
    GCALL(c, c->r[3], 0x0609BDBAu);
    c->r[0] = 1;
    pop_saves(c, st081::SAVES_0609BD7C);
    RTS(c);
}

// 0609BE10: the special-move check of actor R4: the first completed command of slots 14, 15, 8, 10, 11,
// 12 and 13 whose buttons changed as its rule asks: the facing of its slot, its setter, its completed
// byte cleared and R0 = 1; R0 = 0 when none applies.
SH2_ENTRY void st081_0609BE10(sh2_ctx *c) {
    specials(c, -1);
}
