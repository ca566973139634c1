// The fourth character kind's decisions: the command update (GAME.BIN's standard recognisers and the
// kind's slots 8 to 13), the reaction step, the dispatcher (movement, the special commands, the ground and
// the air attacks by the check bits), the movement decision (GAME.BIN's movement actions with the guards
// of button 0x0002), the ground attacks (with action 161's box), the air attacks and the special commands
// (by slot and selector). The frames and the return points are chosen inside the routines where no entry
// shows them.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

// 0609DD10: R0 = 1, return. 0609DEA8: R14 popped, return.
SH2_SAME(0x0609DD10, m_0krnl_06016652)
SH2_SAME(0x0609DEA8, vs_06092A9C)

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr sh2_saves AIR_FRAME{SH2_PR};
constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322, DONE_9 = 326;

void leave_with(sh2_ctx *c, const sh2_saves &s, uint32_t v) {
    c->r[0] = v;
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 0609D97C: the command update, R4 = the actor.
SH2_ENTRY void st241_0609D97C(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609D986u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D990u, c->r[14], 0x06092CECu, 8u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D99Au, c->r[14], 0x06092CFEu, 9u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D9A4u, c->r[14], 0x06092E96u, 10u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D9AEu, c->r[14], 0x06092EAEu, 11u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D9B8u, c->r[14], 0x06092EEAu, 12u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609D9C0u, c->r[14], 0x06092F02u, 13u);
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609DFE4: the reaction step, R4 = the actor: action 192 from a press of 0x0004 while drifting back in
// actions 96 to 98, then the pending reaction (184 the kind's own) by a jump.
SH2_ENTRY void st241_0609DFE4(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, 0x0609E008u, c->r[14]);
    c->r[4] = c->r[14];
    c->r[2] = rd8(c->r[14] + act::REACTION) == 184 ? st241::F_0609D19A : game::F_06069540;
    pop_saves(c, FRAME);
    GJUMP(c, c->r[2]);
}

// 0609DEB0: the decision dispatcher, R4 = the actor.
SH2_ENTRY void st241_0609DEB0(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st241::F_0609D9C2, 0x0609DEC8u, c->r[14]);
        if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
            GCALL_ARGS(c, st241::F_0609DD78, 0x0609DED6u, c->r[14]);
            if (c->r[0] & 0xFFu) return leave_with(c, FRAME, c->r[0]);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
            GCALL_ARGS(c, st241::F_0609DB70, 0x0609DEE6u, c->r[14]);
            if (c->r[0] & 0xFFu) return leave_with(c, FRAME, c->r[0]);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st241::F_0609DCE2, 0x0609DEF6u, c->r[14]);
    }
    pop_saves(c, FRAME);
    RTS(c);
}

namespace {

// Where the movement decision's last rules start: the test that sends action 20 to the rising rule, the
// crouching rule, the rising rule.
enum move_rule { FROM_ACTION_20, FROM_CROUCH, FROM_RISE };

// The movement decision's last rules on actor R4 (the held word, the action, the facing and the stance
// as given), then R14 popped and the setter jumped into, or the return.
void movement_last_rules(sh2_ctx *c, uint32_t held, uint32_t action, uint32_t facing, uint32_t crouch,
                         move_rule from) {
    uint32_t to = 0;
    if (from == FROM_RISE) goto rise;
    if (from == FROM_ACTION_20 && action == 20) goto rise;
    if (crouch == 0 && (held & 0x20u) != 0) {
        to = game::F_0606AA5C;
        goto leave;
    }
    if (action == 21) goto leave;
rise:
    if (crouch == 1 && (held & 0x20u) == 0) {
        to = game::F_0606AA84;
        goto leave;
    }
    if ((action == 16 || action == 1) && crouch == 0 &&
        ((facing == 0 && (held & 0xF0u) == 0x80u) || (facing == 1 && (held & 0xF0u) == 0x40u))) {
        to = game::F_0606AB1C;
        goto leave;
    }
    if (action == 22 && (held & 0xF0u) == 0) to = game::F_0606AA00;
leave:
    c->r[14] = pop(c);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

}  // namespace

// 0609D9C2: the movement decision of actor R4: from the held word, the action, the facing and the stance
// at most one of GAME.BIN's movement actions, entered by a tail jump to its setter (which returns to the
// caller): the depth-plane change, the guards of 0x0002 (42 with 0x10, 44 with 0x20, else 40), the jump,
// the turn, the crouched turn, crouching, rising, walking from action 16 or 1 and standing from walking.
// R14 is pushed and holds the held word; facing and stance values other than 0 and 1 neither turn nor
// walk.
SH2_ENTRY void st241_0609D9C2(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push(c, c->r[14]);
    c->r[14] = rd16(a + act::HELD);
    const uint32_t held = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    const uint32_t facing = rd8(a + act::FACING);
    const uint32_t crouch = rd8(a + act::CROUCH);
    // Toward smaller X while facing 0, or toward larger X while facing 1: the new facing, else 0xFF.
    const uint32_t turn_to = facing == 0 && (held & 0x40u) ? 1u : facing == 1 && (held & 0x80u) ? 0u : 0xFFu;
    uint32_t to = 0;
    if ((held & 0xA800u) != 0) {
        to = game::F_0606C25C;
        goto leave;
    }
    if ((held & 0x0002u) != 0) {
        to = (held & 0x10u) ? game::F_0606AE20 : (held & 0x20u) ? game::F_0606AE7C : game::F_0606ADC4;
        goto leave;
    }
    if (action != 25 && (held & 0x10u) != 0) {
        to = game::F_0606AB4E;
        goto leave;
    }
    if (action != 17 && crouch == 0 && turn_to != 0xFFu) {
        wr8(a + act::FACING, turn_to);
        to = game::F_0606AAAC;
        goto leave;
    }
    if (action != 19) {
        if (crouch == 1 && turn_to != 0xFFu) {
            wr8(a + act::FACING, turn_to);
            to = game::F_0606AAF4;
            goto leave;
        }
        return movement_last_rules(c, held, action, facing, crouch, FROM_ACTION_20);
    }
    return movement_last_rules(c, held, action, facing, crouch, FROM_CROUCH);
leave:
    c->r[14] = pop(c);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609DAD0: the pop of R14 that ends the action-21 rule's return, run as the decision's next instruction:
// the popped word is taken as the action, the rules from the action-20 test on follow and their exit pops
// R14 again. 0609DAF0: the rising, walking and standing rules, reached by the decision's jumps with its
// R14 still pushed (popped at the exit), the action in R14. Nothing enters either from elsewhere, so the
// held word, the facing and the stance are read from the actor R4 there (the decision changes none of
// them before these rules).
SH2_ENTRY void st241_0609DAD0(sh2_ctx *c) {
    c->r[14] = pop(c);
    const uint32_t a = c->r[4];
    movement_last_rules(c, rd16(a + act::HELD), c->r[14], rd8(a + act::FACING), rd8(a + act::CROUCH),
                        FROM_ACTION_20);
}
SH2_ENTRY void st241_0609DAF0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    movement_last_rules(c, rd16(a + act::HELD), c->r[14], rd8(a + act::FACING), rd8(a + act::CROUCH),
                        FROM_RISE);
}

// 0609DB70: the ground attacks, R4 = the actor; R0 = 1 when an action was set.
SH2_ENTRY void st241_0609DB70(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
    const uint32_t held = rd16(a + act::HELD), dir = held & 0xF0u, press = rd16(a + act::PRESSED);
    uint32_t to = 0;
    if (action != 23) {
        if (rd8(a + DONE_2) == 1 || rd8(a + DONE_3) == 1) {
            const uint32_t flag = rd8(a + DONE_2) == 1 ? DONE_2 : DONE_3;
            wr8(a + act::FACING, flag == DONE_2 ? 0 : 1);
            GCALL_ARGS(c, st241::F_0609D13A, 0x0609DB9Eu, c->r[14]);
            wr8(c->r[14] + flag, 0);
            return leave_with(c, FRAME, 1);
        }
    }
    if (action != 24 && rd8(a + DONE_4) == 1) {
        GCALL_ARGS(c, st241::F_0609D16C, 0x0609DBC6u, c->r[14]);
        wr8(c->r[14] + DONE_4, 0);
        return leave_with(c, FRAME, 1);
    }
    if (dir == 0) {
        to = (press & 0x0001u) ? game::F_0606AF70 : (press & 0x0004u) ? game::F_0606AF0C : 0;
        if (to == 0) return leave_with(c, FRAME, 0);
    } else if (dir == 0x80u || dir == 0x40u) {
        if (press & 0x0001u) {
            to = game::F_0606AFA2;
        } else if (press & 0x0004u) {
            GCALL_ARGS(c, game::F_0606AF3E, 0x0609DC20u, c->r[14]);
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184);
            wr8(b + 5, 28);
            wr16(b + 6, 16), wr16(b + 8, 0xFFE8u), wr16(b + 10, 0);
            wr16(b + 12, 16), wr16(b + 14, 24), wr16(b + 16, 8);
            wr16(b + 18, 48), wr16(b + 20, 0xFFF0u), wr16(b + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609DC76u, c->r[14], b);
            return leave_with(c, FRAME, 1);
        }
    } else if (dir == 0x20u) {
        to = (press & 0x0001u) ? game::F_0606B058 : (press & 0x0004u) ? st241::F_0609D1CE : 0;
    }
    if (to == 0 && (held & 0x0020u))
        to = (press & 0x0001u) ? game::F_0606B058 : (press & 0x0004u) ? st241::F_0609D1CE : 0;
    if (to == 0) return leave_with(c, FRAME, 0);
    GCALL_ARGS(c, to, 0x0609DCD8u, c->r[14]);
    leave_with(c, FRAME, 1);
}

// 0609DCE2: the air attacks, R4 = the actor; R0 = 1 when an action was set. Only PR is saved; action
// 179 leaves through the common R0 = 1 return.
SH2_ENTRY void st241_0609DCE2(sh2_ctx *c) {
    push_saves(c, AIR_FRAME);
    const uint32_t a = c->r[4], held = rd16(a + act::HELD), press = rd16(a + act::PRESSED);
    if ((held & 0x0020u) && (press & 0x0001u)) {
        GCALL(c, game::F_0606B122, 0x0609DCFCu);
        pop_saves(c, AIR_FRAME);
        m_0krnl_06016652(c);
        return;
    }
    uint32_t to = 0;
    if (press & 0x0001u)
        to = game::F_0606B100;
    else if (press & 0x0004u)
        to = game::F_0606B0BC;
    if (to == 0) return leave_with(c, AIR_FRAME, 0);
    GCALL(c, to, 0x0609DD08u);
    leave_with(c, AIR_FRAME, 1);
}

// 0609DD78: the special commands, R4 = the actor; R0 = 1 when one was taken. Slot 9 takes action 222
// whatever the selector; the others need 0x0001 (tested first) or 0x0004 of +422 and keep their flag
// without. The routine leaves through the common R14 pop.
SH2_ENTRY void st241_0609DD78(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], sel = rd16(a + act::CHANGED);
    const bool one = (sel & 0x0001u) != 0, four = (sel & 0x0004u) != 0;
    // Per slot 8 to 13: the setters of 0x0001 and 0x0004, the facing written (-1: none).
    struct slot {
        uint32_t flag, with_one, with_four;
        int face;
    };
    static constexpr slot SLOTS[] = {
        {DONE_8, st241::F_0609D238, st241::F_0609D206, -1},
        {DONE_9, st241::F_0609D378, st241::F_0609D378, -1},
        {330, st241::F_0609D2D0, st241::F_0609D298, 0},
        {334, st241::F_0609D2D0, st241::F_0609D298, 1},
        {338, st241::F_0609D340, st241::F_0609D308, 0},
        {342, st241::F_0609D340, st241::F_0609D308, 1},
    };
    const slot *hit = nullptr;
    for (const slot &s : SLOTS)
        if (rd8(a + s.flag) == 1 && (s.flag == DONE_9 || one || four)) {
            hit = &s;
            break;
        }
    if (hit == nullptr) {
        c->r[0] = 0;
    } else {
        if (hit->face >= 0) wr8(a + act::FACING, (uint32_t)hit->face);
        c->r[4] = c->r[14];
        GCALL(c, one ? hit->with_one : hit->with_four, 0x0609DE98u);
        wr8(c->r[14] + hit->flag, 0);
        c->r[0] = 1;
    }
    c->pr = pop(c);
    vs_06092A9C(c);
}
