// Kind B20A: its command recognisers, its input checks (the idle roll, then the routines the frame's
// check bits select) and its ground movement (plane change, guard, jump, turns, stance, walk, stand).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B604, vs_0609A572)  // R14 popped, then the setter in R3

namespace {

constexpr uint32_t SLOT8_TABLE = 0x06092E1Eu;  // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9_TABLE = 0x06092E42u;  // and of slot 9

constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIRS = 0x00F0u;

// ---- Ground movement: R4 = the actor, R14 pushed; R5 = the held word, R6 = the action, R7 = the
// facing, R14 = the held 0x20. Each rule that applies pops R14 and tail-calls its setter.

enum move_entry : uint32_t {
    // 0609B5B4: the ground movement of actor R4.
    M_START = 0x0609B5B4u,
    // 0609B5C0: the ground movement from the plane test (R5 = the held word, T = no plane bit, R14 pushed).
    M_TESTS = 0x0609B5C0u,
    // 0609B63A: the ground movement from the turns outside action 17 (R0 = 272, R6 = the action, R7 = the
    // facing, R14 = the held 0x20).
    M_TURNS = 0x0609B63Au,
    // 0609B704: the walk check (T = facing 0), then the stand from action 22 with no direction held.
    M_WALK = 0x0609B704u,
};

void move_start(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

// The direction opposite the facing R7 is held.
bool opposite(const sh2_ctx *c) {
    return (c->r[7] == 0 && (c->r[5] & DIR_1) != 0) || (c->r[7] == 1 && (c->r[5] & DIR_0) != 0);
}
// The facing flipped toward the held opposite direction.
void flip(sh2_ctx *c) {
    wr8(c->r[4] + act::FACING, c->r[7] == 0 ? 1 : 0);
}

}  // namespace

SH2_INNER(st072_movement, 0x0609B5B4u, 0x0609B5C0u, 0x0609B63Au, 0x0609B704u)
void st072_movement(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    switch (e) {
    case M_START: break;
    case M_TESTS: goto tests;
    case M_TURNS: goto turns;
    case M_WALK: goto walk;
    }
    push(c, c->r[14]);
    c->r[5] = (uint32_t)(int32_t)rds16(a + act::HELD);
    c->t = (c->r[5] & 0xA800u) == 0;
tests:
    if (!c->t) return move_start(c, game::F_0606C25C);
    if (c->r[5] & 0x02u) {
        if (c->r[5] & 0x10u) {
            c->r[3] = game::F_0606AE20;
            return vs_0609A572(c);
        }
        return move_start(c, (c->r[5] & 0x20u) ? game::F_0606AE7C : game::F_0606ADC4);
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) return move_start(c, game::F_0606AB4E);
    c->r[7] = (uint32_t)(int32_t)rds8(a + act::FACING);
    c->r[0] = act::CROUCH;
    c->r[14] = c->r[5] & 0x20u;
    if (c->r[6] == 17) {
        if (rds8(a + act::CROUCH) == 1 && opposite(c)) {
            flip(c);
            return move_start(c, game::F_0606AAF4);
        }
        goto stance;
    }
turns:
    if (rds8(a + c->r[0]) == 0 && opposite(c)) {
        flip(c);
        return move_start(c, game::F_0606AAAC);
    }
    if (c->r[6] != 19 && rds8(a + c->r[0]) == 1 && opposite(c)) {
        flip(c);
        return move_start(c, game::F_0606AAF4);
    }
stance:
    if (c->r[6] != 20) {
        if (rds8(a + act::CROUCH) == 0 && c->r[14] != 0) return move_start(c, game::F_0606AA5C);
        if (c->r[6] == 21) goto done;
    }
    if (rds8(a + act::CROUCH) == 1 && c->r[14] == 0) return move_start(c, game::F_0606AA84);
    if (c->r[6] == 16 && rds8(a + act::CROUCH) == 0) {
        c->t = c->r[7] == 0;
    walk:
        if ((c->t && (c->r[5] & DIRS) == DIR_0) || (c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1))
            return move_start(c, game::F_0606AB1C);
    }
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) return move_start(c, game::F_0606AA00);
done:
    c->r[14] = pop(c);
    RTS(c);
}

namespace {

// ---- Input checks. Frame R14, R13, PR; R14 = the actor.

void check_exit(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609B93E);
    RTS(c);
}

// The idle choice: action 32, 11 or 64 by a random number modulo 3 (R2 = the random service).
void idle(sh2_ctx *c) {
    GRANDOM_MOD(c, 3u, 0x0609B9E0u, 0x0609B9E8u);
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = c->r[13];
    if (c->r[13] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609B27A, 0x0609B9F4u);
    } else if (c->r[13] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609B2AC, 0x0609B9FEu);
    } else if (c->r[13] == 2) {
        c->r[4] = c->r[14];
        pop_saves(c, st072::SAVES_0609B93E);
        GJUMP(c, st072::F_0609B2D8);
        return;
    }
    check_exit(c);
}

// The flag checks, R0 = the check byte: the ground movement (bit 0), the slot-8/9 specials (bit 2) and
// the command specials and ground attacks (bit 1), each of these two ending the checks when it started
// an action, then the air attacks (bit 3).
void flag_checks(sh2_ctx *c) {
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609B5B4, 0x0609BA1Au);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609B93E, 0x0609BA26u);
        if ((c->r[0] & 0xFFu) != 0) return check_exit(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609B740, 0x0609BA3Eu);
        if ((c->r[0] & 0xFFu) != 0) return check_exit(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609B8CC, 0x0609BA50u);
    }
    check_exit(c);
}

void checks(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609B93E);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::REACTION) != 0) return check_exit(c);
    c->r[2] = k0::F_06012336;
    c->r[0] = rd8(a + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, c->r[2], 0x0609B9D4u);
        if ((c->r[0] & 0x1FFu) == 0) return idle(c);
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    flag_checks(c);
}

}  // namespace

// 0609B592: the command recognisers of actor R4: GAME.BIN's standard ones, then slots 8 and 9 from
// their tables.
SH2_ENTRY void st072_0609B592(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609B20A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609B59Cu);
    GCALL_ARGS(c, game::F_0606925C, 0x0609B5A6u, c->r[14], SLOT8_TABLE, 8);
    c->r[4] = c->r[14];
    c->r[5] = SLOT9_TABLE;
    c->r[6] = 9;
    pop_saves(c, st072::SAVES_0609B20A);
    GJUMP(c, game::F_0606925C);
}

// 0609B9A4: the input checks of actor R4 (nothing while a reaction is pending).
SH2_ENTRY void st072_0609B9A4(sh2_ctx *c) {
    checks(c);
}
// 0609B9DC: the idle choice (R14 = the actor, R2 = the random service, the frame pushed).
SH2_ENTRY void st072_0609B9DC(sh2_ctx *c) {
    idle(c);
}
// 0609BA12: the flag checks (R14 = the actor, R0 = the check byte, the frame pushed).
SH2_ENTRY void st072_0609BA12(sh2_ctx *c) {
    flag_checks(c);
}
