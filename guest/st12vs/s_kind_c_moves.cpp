// Fighter kind C's basic move chooser: the held pad word turned into the depth-plane change, the guard
// actions, the jump, the turns, the low posture and the rise, the walk and the stop; at most one action a
// call, its setter the tail call.
//
// Registers: R4 = the actor, R14 = its action, R5 = the held word, R6 = the facing, R7 = the posture;
// R14 saved on the stack.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

// 0609BADC: R14 popped, then the routine in R2 (the guard setters).
SH2_SAME(0x0609BADC, vs_0608562A)

namespace {

// R14 popped, then the setter `fn` for the actor R4 as the tail call.
void set(sh2_ctx *c, uint32_t fn) {
    pop_saves(c, st12vs::SAVES_0609BA4E);
    GJUMP(c, fn);
}
void done(sh2_ctx *c) {
    pop_saves(c, st12vs::SAVES_0609BA4E);
    RTS(c);
}

// Rule 10: the stop of a walk with no direction held.
void rule_10(sh2_ctx *c) {
    if (c->r[14] == 22 && (c->r[5] & 0x00F0u) == 0) return set(c, game::F_0606AA00);
    done(c);
}
// Rule 9's test for facing 1, then rule 10.
void walk_facing_1(sh2_ctx *c) {
    if (c->r[6] == 1 && (c->r[5] & 0x00F0u) == 0x0040u) return set(c, game::F_0606AB1C);
    rule_10(c);
}
// Rules 9 and 10 (the posture read from the actor).
void rules_9_10(sh2_ctx *c) {
    if ((c->r[14] == 16 || c->r[14] == 1) && rd8(c->r[4] + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x00F0u) == 0x0080u) return set(c, game::F_0606AB1C);
        return walk_facing_1(c);
    }
    rule_10(c);
}
// Rules 6 to 10.
void rules_6_10(sh2_ctx *c) {
    if (c->r[14] != 20 && c->r[7] == 0 && (c->r[5] & 0x0020u)) return set(c, game::F_0606AA5C);
    if (c->r[14] == 21) return done(c);
    if (c->r[7] == 1 && (c->r[5] & 0x0020u) == 0) return set(c, game::F_0606AA84);
    rules_9_10(c);
}
// Rule 5's test for facing 1, then rules 6 to 10.
void low_turn_facing_1(sh2_ctx *c) {
    if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
        wr8(c->r[4] + act::FACING, 0);
        return set(c, game::F_0606AAF4);
    }
    rules_6_10(c);
}
// Rule 5, then on.
void rule_5(sh2_ctx *c) {
    if (c->r[14] != 19 && c->r[7] == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            return set(c, game::F_0606AAF4);
        }
        return low_turn_facing_1(c);
    }
    rules_6_10(c);
}
// Rule 4's test for facing 1, then rules 5 to 10.
void turn_facing_1(sh2_ctx *c) {
    if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
        wr8(c->r[4] + act::FACING, 0);
        return set(c, game::F_0606AAAC);
    }
    rule_5(c);
}

}  // namespace

// 0609BA4E: the basic move chooser of fighter R4.
SH2_ENTRY void st12vs_0609BA4E(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609BA4E);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[7] = rd8(c->r[4] + act::CROUCH);
    c->r[6] = rd8(c->r[4] + act::FACING);
    if (c->r[5] & 0xA800u) return set(c, game::F_0606C25C);
    if (c->r[5] & 0x0002u) {
        c->r[2] = (c->r[5] & 0x0010u)   ? game::F_0606AE20
                  : (c->r[5] & 0x0020u) ? game::F_0606AE7C
                                        : game::F_0606ADC4;
        return vs_0608562A(c);
    }
    if (c->r[14] != 25 && (c->r[5] & 0x0010u)) return set(c, game::F_0606AB4E);
    if (c->r[14] != 17 && c->r[7] == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            return set(c, game::F_0606AAAC);
        }
        return turn_facing_1(c);
    }
    rule_5(c);
}
// 0609BB1C: rule 4's test for facing 1, then rules 5 to 10.
SH2_ENTRY void st12vs_0609BB1C(sh2_ctx *c) {
    turn_facing_1(c);
}
// 0609BB5A: rule 5's test for facing 1, then rules 6 to 10.
SH2_ENTRY void st12vs_0609BB5A(sh2_ctx *c) {
    low_turn_facing_1(c);
}
// 0609BBBA: the action from the word on top of the stack into R14, rules 9 and 10 (R5 = the held word,
// R6 = the facing), R14 restored from the next word.
SH2_ENTRY void st12vs_0609BBBA(sh2_ctx *c) {
    c->r[14] = pop(c);
    rules_9_10(c);
}
// 0609BBE6: the walk with facing 1, then rule 10.
SH2_ENTRY void st12vs_0609BBE6(sh2_ctx *c) {
    walk_facing_1(c);
}
