// The conjurer's controls: the recogniser update, the basic movement check, the button check, the
// special command check, the check and motion routines; its reaction step is ST021.BIN's. A check that
// starts (or tries to start) an action gives R0 = 1, else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/kind_motion.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322, DONE_9 = 326;
constexpr uint32_t TABLE_SLOT8 = 0x06092D9Au, TABLE_SLOT9 = 0x06092CECu;
constexpr uint32_t BUTTON_LOCALS = 8;  // +0 the direction nibble, +4 the held word

// A return point of the k-th call after a routine's start.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}

void give(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    pop_saves(c, st121::SAVES_0609B9A2);
    RTS(c);
}
void give_button(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    c->r[15] += BUTTON_LOCALS;
    pop_saves(c, st121::SAVES_0609F636);
    RTS(c);
}
void move_to(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}
void turn_to(sh2_ctx *c, uint32_t facing, uint32_t setter) {
    wr8(c->r[4] + act::FACING, facing);
    move_to(c, setter);
}

}  // namespace

// 0609F4C0: the recogniser update: the standard slots, then slot 8 and (a tail call) slot 9.
SH2_ENTRY void st121_0609F4C0(sh2_ctx *c) {
    const uint32_t s = 0x0609F4C0u;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, at(s, 0));
    GCALL_ARGS(c, game::F_0606925C, at(s, 1), c->r[14], TABLE_SLOT8, 8u);
    c->r[4] = c->r[14], c->r[5] = TABLE_SLOT9, c->r[6] = 9;
    pop_saves(c, st121::SAVES_0609B9A2);
    GJUMP(c, game::F_0606925C);
}

namespace {
void movement_rules(sh2_ctx *c);
}  // namespace

// 0609F4E2: the basic movement check (R14 pushed): the first rule that holds ends in its setter.
SH2_ENTRY void st121_0609F4E2(sh2_ctx *c) {
    push(c, c->r[14]);
    movement_rules(c);
}
// 0609F5FC: inside the check's rules (R4 = the actor, R5 = the held word, R6 = the facing, R14 = the
// action, R14 pushed): before it lie only tests of the words the check read, and each facing store is
// followed at once by its setter's jump, so the row runs the rules again from the first, reading the
// words again from the actor.
SH2_ENTRY void st121_0609F5FC(sh2_ctx *c) {
    movement_rules(c);
}

namespace {

// The basic movement check's rules (R4 = the actor, R14 pushed).
void movement_rules(sh2_ctx *c) {
    const uint32_t held = rd16(c->r[4] + act::HELD), action = rd8(c->r[4] + act::ACTION);
    const uint32_t facing = (uint32_t)rds8(c->r[4] + act::FACING);
    const int32_t stance = rds8(c->r[4] + act::CROUCH);
    const uint32_t nibble = held & 0xF0u;
    if (held & 0xA800u) return move_to(c, st121::F_0609DE82);
    if (action != 25 && (held & 0x10u)) return move_to(c, game::F_0606AB4E);
    if (action != 17 && stance == 0) {
        if (facing == 1 && (held & 0x80u)) return turn_to(c, 0, game::F_0606AAAC);
        if (facing == 0 && (held & 0x40u)) return turn_to(c, 1, game::F_0606AAAC);
    }
    if (action != 19 && stance == 1) {
        if (facing == 1 && (held & 0x80u)) return turn_to(c, 0, game::F_0606AAF4);
        if (facing == 0 && (held & 0x40u)) return turn_to(c, 1, game::F_0606AAF4);
        if (action == 20) goto stand_up;
    }
    if (stance == 0 && (held & 0x20u)) return move_to(c, game::F_0606AA5C);
    if (action == 21) goto stand;
stand_up:
    if (stance == 1 && (held & 0x20u) == 0) return move_to(c, game::F_0606AA84);
    if ((action == 16 || action == 1) && stance == 0 &&
        ((facing == 0 && nibble == 0x80u) || (facing == 1 && nibble == 0x40u)))
        return move_to(c, game::F_0606AB1C);
stand:
    if (action == 22 && nibble == 0) return move_to(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}

}  // namespace

// 0609F636: the button check (R14, R13, R12 and PR pushed, the direction nibble and the held word kept
// below them; R13 = 0, R12 = 1): the step commands of the slots 2 to 4, then the buttons by the
// direction nibble and the low attacks.
// 0609F65A: the test of action 23 (R4 = the action, R0 = its low byte, T = action 23).
SH2_INNER(st121_conjurer_buttons, st121::F_0609F636, 0x0609F65Au)
void st121_conjurer_buttons(sh2_ctx *c, uint32_t e) {
    const uint32_t s = 0x0609F636u;
    if (e == 0x0609F65Au) goto action_test;
    push_saves(c, st121::SAVES_0609F636);
    c->r[15] -= BUTTON_LOCALS;
    c->r[14] = c->r[4];
    c->r[13] = 0, c->r[12] = 1;
    wr32(c->r[15] + 4, rd16(c->r[14] + act::HELD));
    wr32(c->r[15] + 0, rd16(c->r[14] + act::HELD) & 0xF0u);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[0] = c->r[4] & 0xFFu;
    c->t = c->r[0] == 23;
action_test:
    if (!c->t) {
        if (rd8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st121::F_0609DE26, at(s, 0), c->r[14]);
            wr8(c->r[14] + DONE_2, 0);
            return give_button(c, 1);
        }
        if (rd8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st121::F_0609DE26, at(s, 1), c->r[14]);
            wr8(c->r[14] + DONE_3, 0);
            return give_button(c, 1);
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 24 && rd8(c->r[14] + DONE_4) == 1) {
        GCALL_ARGS(c, st121::F_0609DE54, at(s, 2), c->r[14]);
        wr8(c->r[14] + DONE_4, 0);
        return give_button(c, 1);
    }
    c->r[1] = rd32(c->r[15] + 0);
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    if (c->r[1] == 0 || c->r[1] == 0x80u || c->r[1] == 0x40u) {
        if (c->r[2] & 0x01u) {
            GCALL_ARGS(c, game::F_0606AF70, at(s, 3), c->r[14]);
            return give_button(c, 1);
        }
        if (rd32(c->r[15] + 4) & 0x04u) {
            GCALL_ARGS(c, st121::F_0609DF54, at(s, 4), c->r[14]);
            wr32(c->r[14] + act::AHEIGHT, rd32(c->r[15] + 0) == 0 ? 0u : 1u);
            return give_button(c, 1);
        }
    } else if (c->r[1] == 0x20u) {
        if (c->r[2] & 0x01u) {
            GCALL_ARGS(c, game::F_0606B058, at(s, 5), c->r[14]);
            return give_button(c, 1);
        }
        if (c->r[2] & 0x04u) {
            GCALL_ARGS(c, st121::F_0609DFC0, at(s, 6), c->r[14]);
            wr32(c->r[14] + act::AX, 0);
            return give_button(c, 1);
        }
    }
    if (rd32(c->r[15] + 4) & 0x20u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x01u) {
            GCALL_ARGS(c, game::F_0606B058, at(s, 7), c->r[14]);
            return give_button(c, 1);
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x04u) {
            GCALL_ARGS(c, st121::F_0609DFC0, at(s, 8), c->r[14]);
            wr32(c->r[14] + act::AX, 1);
            return give_button(c, 1);
        }
    }
    give_button(c, 0);
}

// 0609F7BE and 0609F844: R0 = 0, the return.
SH2_SAME(0x0609F7BE, m_0krnl_06016810)

// 0609F7C2: the special command check: slot 8's volley with no direction held, else slot 9's conjured
// object by the changed button (0x04, 0x01, 0x02: the variants 2, 1, 0); the slot consumed and R0 = 1
// whether the points sufficed or not.
SH2_ENTRY void st121_0609F7C2(sh2_ctx *c) {
    const uint32_t s = 0x0609F7C2u;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + DONE_8) == 1 && (rd16(c->r[14] + act::HELD) & 0xF0u) == 0) {
        GCALL_ARGS(c, st121::F_0609DFE8, at(s, 0), c->r[14]);
        wr8(c->r[14] + DONE_8, 0);
        return give(c, 1);
    }
    if (rd8(c->r[14] + DONE_9) == 1) {
        const uint32_t ch = rd16(c->r[14] + act::CHANGED);
        const uint32_t setter = (ch & 0x04u)   ? st121::F_0609E0AC
                                : (ch & 0x01u) ? st121::F_0609E058
                                : (ch & 0x02u) ? st121::F_0609E01E
                                               : 0;
        if (setter == 0) return give(c, 0);
        GCALL_ARGS(c, setter, at(s, 1), c->r[14]);
        wr8(c->r[14] + DONE_9, 0);
        return give(c, 1);
    }
    give(c, 0);
}

SH2_SAME(0x0609F844, m_0krnl_06016810)

// 0609F86C: the check routine: nothing while a reaction is pending; else the movement check, the
// special command check and the button check as the flag byte names them (the last two end the
// sequence when they start something).
SH2_ENTRY void st121_0609F86C(sh2_ctx *c) {
    const uint32_t s = 0x0609F86Cu;
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto out;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st121::F_0609F4E2, at(s, 0), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st121::F_0609F7C2, at(s, 1), c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st121::F_0609F636, at(s, 2), c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
out:
    pop_saves(c, st121::SAVES_0609B9A2);
    RTS(c);
}

// 0609F8C4: the motion routine: the conjurer's modes 16 and 26 to 33, GAME.BIN's motion step for the
// others; then the checks once more when +274 asks for them.
SH2_ENTRY void st121_0609F8C4(sh2_ctx *c) {
    static constexpr st121_motion_case MODES[] = {
        {16, st121::F_0609E440}, {26, st121::F_0609E0E8}, {27, st121::F_0609E27E},
        {28, st121::F_0609E6CE}, {29, st121::F_0609E962}, {30, st121::F_0609EC38},
        {31, st121::F_0609EF58}, {32, st121::F_0609F0DE}, {33, st121::F_0609F328}};
    st121_kind_motion(c, 0x0609F8C4u, MODES, st121::F_0609F86C);
}

// 0609F97E: the reaction step: GAME.BIN's switch on the pending reaction.
SH2_SAME(0x0609F97E, st021_0609E954)
