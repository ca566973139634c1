// The charger kind's control checks: the movement check (plane change, jump, turns, lowering and
// raising, walk and stop from the held word), the command and attack check (the standard command slots
// 2 to 4, then an attack by the held direction bits and two buttons) and the special-command check (its
// own slots 8 and 9). The checks that start an action return R0 = 1.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609EBF0, st072_0609EBF0)    // the walk for facing 1, then the stop (other stages hold it too)
SH2_SAME(0x0609ED9A, m_0krnl_06016810)  // R0 = 0
SH2_SAME(0x0609EE20, m_0krnl_06016810)  // R0 = 0

namespace {

constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIRS = 0x00F0u;
constexpr uint32_t LOW = 0x0020u;
constexpr uint32_t JUMP = 0x0010u;
constexpr uint32_t PLANE = 0xA800u;

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// ---- Movement check: R4 = the actor, R14 pushed; R5 = the held word, R14 = the action. Each rule that
// applies pops R14 and tail-calls its setter.

void move_start(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

// The facing flipped from f to the other side when the direction opposite f is held, then the setter.
bool turn(sh2_ctx *c, int32_t f, uint32_t setter) {
    const uint32_t a = c->r[4];
    if (f == 1 && (c->r[5] & DIR_0) != 0) {
        wr8(a + act::FACING, 0);
    } else if (f == 0 && (c->r[5] & DIR_1) != 0) {
        wr8(a + act::FACING, 1);
    } else {
        return false;
    }
    move_start(c, setter);
    return true;
}

// ---- Command and attack check. Frame R14, R13, R12, R11, PR, then the held word at SP and its direction
// bits at SP + 2; R14 = the actor, R13 = 0, R11 = 1.

constexpr uint32_t CHARGE_SEL = act::AHEIGHT;  // s32 the charge's follow-up selector (written 0 or 1)
constexpr uint32_t SHOT_SEL = act::AX;         // s32 mode 31's variant (written 0 or 1)

void command_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_0609EC12);
    RTS(c);
}

// A setter for the consumed slot `slot` (its completed byte cleared afterwards), then R0 = 1.
#define CONSUME(c, setter, ret, slot)                                                                        \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (setter), (ret));                                                                         \
        wr8((c)->r[14] + done_of(slot), (c)->r[13]);                                                         \
        return command_exit((c), (c)->r[11]);                                                                \
    } while (0)

void command(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609EC12);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    const uint32_t a = c->r[14];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd16(a + act::HELD);
    wr16(c->r[15], c->r[12]);
    wr16(c->r[15] + 2, c->r[12] & DIRS);
    c->r[0] = rd8(a + act::ACTION);
    if (c->r[0] != 23) {
        if (rds8(a + done_of(2)) == 1) {
            wr8(a + act::FACING, c->r[13]);
            CONSUME(c, st072::F_0609D402, 0x0609EC4Au, 2);
        }
        if (rds8(a + done_of(3)) == 1) {
            wr8(a + act::FACING, c->r[11]);
            CONSUME(c, st072::F_0609D402, 0x0609EC62u, 3);
        }
        if (c->r[0] == 24) goto attacks;
    }
    if (rds8(a + done_of(4)) == 1) CONSUME(c, st072::F_0609D430, 0x0609EC7Eu, 4);
attacks:
    c->r[5] = rd16(c->r[15] + 2);
    c->r[6] = rd16(a + act::PRESSED);
    if (c->r[5] == 0 || c->r[5] == DIR_0 || c->r[5] == DIR_1) {
        if (c->r[6] & 0x0001u) {
            GCALL(c, game::F_0606AF70, 0x0609ECB4u);
            return command_exit(c, c->r[11]);
        }
        if (rd16(c->r[15]) & 0x0004u) {
            GCALL(c, st072::F_0609D530, 0x0609ECCAu);
            wr32(c->r[14] + CHARGE_SEL, rd16(c->r[15] + 2) == 0 ? c->r[13] : c->r[11]);
            return command_exit(c, c->r[11]);
        }
    }
    if (c->r[5] & LOW) {
        if (c->r[6] & 0x0001u) {
            GCALL(c, game::F_0606B058, 0x0609ED2Cu);
            return command_exit(c, c->r[11]);
        }
        if (c->r[6] & 0x0004u) {
            GCALL(c, st072::F_0609D59C, 0x0609ED42u);
            wr32(c->r[14] + SHOT_SEL, rd16(c->r[15] + 2) == LOW ? c->r[13] : c->r[11]);
            return command_exit(c, c->r[11]);
        }
    }
    command_exit(c, c->r[13]);
}

// ---- Special-command check. Frame R14, R13, PR; R14 = the actor, R13 = 0.

void special_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st072::SAVES_0609E904);
    RTS(c);
}

void special(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609E904);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    if (rds8(a + done_of(8)) == 1 && (rd8(a + act::HELD + 1) & DIRS) == 0) {
        GCALL(c, st072::F_0609D5C4, 0x0609EDBCu);
        wr8(c->r[14] + done_of(8), c->r[13]);
        return special_exit(c, 1);
    }
    if (rds8(a + done_of(9)) != 1) return special_exit(c, c->r[13]);
    c->r[0] = rd16(a + act::CHANGED);
    if (c->r[0] & 0x0004u) {
        GCALL(c, st072::F_0609D688, 0x0609EDE4u);
    } else if (c->r[0] & 0x0001u) {
        GCALL(c, st072::F_0609D634, 0x0609EDF2u);
    } else if (c->r[0] & 0x0002u) {
        GCALL(c, st072::F_0609D5FA, 0x0609EE00u);
    } else {
        return special_exit(c, c->r[13]);
    }
    wr8(c->r[14] + done_of(9), c->r[13]);
    special_exit(c, 1);
}

}  // namespace

// 0609EABE: the movement check of actor R4 (its result is not used).
SH2_ENTRY void st072_0609EABE(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    int32_t f = 0, g = 0;
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[5] & PLANE) return move_start(c, st072::F_0609D45E);
    if (c->r[14] != 25 && (c->r[5] & JUMP) != 0) return move_start(c, game::F_0606AB4E);
    f = rds8(a + act::FACING);
    g = rds8(a + act::CROUCH);
    if (c->r[14] != 17 && g == 0 && turn(c, f, game::F_0606AAAC)) return;
    if (c->r[14] == 19) goto lower;
    if (g == 1 && turn(c, f, game::F_0606AAF4)) return;
    if (c->r[14] == 20) goto raise;
lower:
    if (g == 0 && (c->r[5] & LOW) != 0) return move_start(c, game::F_0606AA5C);
    if (c->r[14] == 21) goto stop;
raise:
    if (g == 1 && (c->r[5] & LOW) == 0) return move_start(c, game::F_0606AA84);
    if ((c->r[14] == 16 || c->r[14] == 1) && g == 0) {
        c->r[0] = DIRS;
        if (f == 0 && (c->r[5] & c->r[0]) == DIR_0) return move_start(c, game::F_0606AB1C);
        return st072_0609EBF0(c);  // the walk for facing 1, then the stop
    }
stop:
    if (c->r[14] == 22 && (c->r[5] & DIRS) == 0) return move_start(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}
// 0609EC12: the command and attack check of actor R4: R0 = 1 when it started an action.
SH2_ENTRY void st072_0609EC12(sh2_ctx *c) {
    command(c);
}

// 0609ED9E: the special-command check of actor R4: R0 = 1 when it consumed a slot-8 or slot-9 flag
// (whether or not the setter could spend the points).
SH2_ENTRY void st072_0609ED9E(sh2_ctx *c) {
    special(c);
}

#undef CONSUME
