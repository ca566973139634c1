// The dash-charge kind's input checks and its own action starters: the movement check (flag bit 0), the
// ground-move check with the dashes, the back-step and the ground attacks (bit 1), the charge check of
// the kind's two sequences (bit 2) and the air-attack check (bit 3); each start of an action returns
// R0 = 1 from the checks that have a result.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2_DONE = 298;  // completed bytes of the standard sequence slots 2, 3 and 4
constexpr uint32_t SLOT3_DONE = 302;
constexpr uint32_t SLOT4_DONE = 306;
constexpr uint32_t SLOT8_DONE = 322;  // completed bytes of the kind's own slots 8 and 9
constexpr uint32_t SLOT9_DONE = 326;

// ---- Starters: frame R14, PR; R14 = the actor.

// The common head: GAME.BIN's action reset and animation reset, returning at ret1 and ret2.
#define DK_RESETS(c, ret1, ret2)                                                                             \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C5F0, (ret1));                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C612, (ret2));                                                                \
    } while (0)

void set_action(uint32_t a, uint32_t action, uint32_t mode, uint32_t crouch) {
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, mode);
    wr8(a + act::CROUCH, crouch);
}

void starter_end(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_060A65C2);
    RTS(c);
}
// The end of the starters that let the held direction set the facing after the action is set.
void starter_face(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st043::SAVES_060A65C2);
    GJUMP(c, game::F_0606C66E);
}

void back_step(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    DK_RESETS(c, 0x060A6602u, 0x060A6608u);
    const uint32_t a = c->r[14];
    set_action(a, 24, 21, 0);
    wr32(a + act::VX, 0xFFFC0000u);
    wr32(a + act::VHEIGHT, 0xFFFD0000u);
    wr32(a + act::AHEIGHT, 0x00004000u);
    starter_end(c);
}
void idle32(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    DK_RESETS(c, 0x060A663Cu, 0x060A6642u);
    const uint32_t a = c->r[14];
    set_action(a, 32, 26, 0);
    wr32(a + act::VX, 0x00028000u);
    wr32(a + act::CARRY, 0);
    starter_end(c);
}
void idle11(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    DK_RESETS(c, 0x060A666Eu, 0x060A6674u);
    set_action(c->r[14], 11, 2, 0);
    wr32(c->r[14] + act::CARRY, 0);
    starter_end(c);
}

// Action 184 from the call in R2 on (R14 = the actor): back onto the floor.
void own_reaction_rest(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060A66CCu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    starter_end(c);
}
void own_reaction(sh2_ctx *c) {
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060A66C6u);
    c->r[2] = game::F_0606C612;
    own_reaction_rest(c);
}

// Action 168 from its animation reset on.
void a168_rest(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A672Eu);
    const uint32_t a = c->r[14];
    set_action(a, 168, 27, 1);
    wr32(a + act::VX, 0x00038000u);
    starter_face(c);
}
// Action 171 from its action reset on (R14 = the actor).
void a171_rest(sh2_ctx *c) {
    DK_RESETS(c, 0x060A6762u, 0x060A6768u);
    const uint32_t a = c->r[14];
    set_action(a, 171, 27, 1);
    wr32(a + act::VX, 0x00030000u);
    starter_face(c);
}
// Action 169 after its carried-speed call.
void a169_rest(sh2_ctx *c) {
    DK_RESETS(c, 0x060A679Cu, 0x060A67A2u);
    const uint32_t a = c->r[14];
    set_action(a, 169, 28, 0);
    wr32(a + act::VX, 0x00040000u);
    wr32(a + act::AX, 0xFFFFC000u);
    starter_face(c);
}

// ---- The movement check: R14 pushed; R4 = the actor, R5 = the held word, R6 = the action byte, R7 =
// the facing byte (both sign-extended). Every start is a tail jump with R14 popped.

void move_jump(sh2_ctx *c, uint32_t to) {
    c->r[14] = pop(c);
    GJUMP(c, to);
}

// From 060A6A98 (R14 = the held word AND 0x20, T = the action is 21): standing up, walking, stopping.
void move_tail(sh2_ctx *c) {
    const uint32_t a = c->r[4], h = c->r[5] & 0xFFFFu;
    const int32_t action = (int32_t)c->r[6], facing = (int32_t)c->r[7];
    if (c->t == 0 && rd8(a + act::CROUCH) == 1 && c->r[14] == 0) return move_jump(c, game::F_0606AA84);
    if (action == 16 && rd8(a + act::CROUCH) == 0 &&
        ((facing == 1 && (h & 0xF0u) == 0x40u) || (facing == 0 && (h & 0xF0u) == 0x80u)))
        return move_jump(c, game::F_0606AB1C);
    if (action == 22 && (h & 0xF0u) == 0) return move_jump(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}

}  // namespace

// ---- The starters, R4 = the actor.

// 060A65C2: the dash (action 23, mode 19) at 4.0.
SH2_ENTRY void st043_060A65C2(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    DK_RESETS(c, 0x060A65CCu, 0x060A65D2u);
    const uint32_t a = c->r[14];
    set_action(a, 23, 19, 0);
    wr32(a + act::VX, 0x00040000u);
    wr32(a + act::VHEIGHT, 0);
    wr32(a + act::CARRY, 0);
    starter_end(c);
}
// 060A65F6: R14 popped, then the back-step's starter (the code that follows).
SH2_ENTRY void st043_060A65F6(sh2_ctx *c) {
    c->r[14] = pop(c);
    back_step(c);
}
// 060A65F8: the back-step jump (action 24, mode 21): -4.0 away, -3.0 up, gravity 0.25.
SH2_ENTRY void st043_060A65F8(sh2_ctx *c) {
    back_step(c);
}
// 060A6630: R14 popped, then idle action 32's starter.
SH2_ENTRY void st043_060A6630(sh2_ctx *c) {
    c->r[14] = pop(c);
    idle32(c);
}
// 060A6632: idle action 32 (mode 26) at 2.5.
SH2_ENTRY void st043_060A6632(sh2_ctx *c) {
    idle32(c);
}
// 060A6662: R14 popped, then idle action 11's starter.
SH2_ENTRY void st043_060A6662(sh2_ctx *c) {
    c->r[14] = pop(c);
    idle11(c);
}
// 060A6664: idle action 11 (mode 2).
SH2_ENTRY void st043_060A6664(sh2_ctx *c) {
    idle11(c);
}
// 060A6690: idle action 64 (mode 2).
SH2_ENTRY void st043_060A6690(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    DK_RESETS(c, 0x060A669Au, 0x060A66A0u);
    set_action(c->r[14], 64, 2, 0);
    wr32(c->r[14] + act::CARRY, 0);
    starter_end(c);
}
// 060A66BC: the kind's own reaction 184 (mode 2), back onto the floor.
SH2_ENTRY void st043_060A66BC(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    own_reaction(c);
}
// 060A66C0: the same with the frame pushed.
SH2_ENTRY void st043_060A66C0(sh2_ctx *c) {
    own_reaction(c);
}
// 060A66C8: the same from the call of the routine in R2 (R14 = the actor, the frame pushed).
SH2_ENTRY void st043_060A66C8(sh2_ctx *c) {
    own_reaction_rest(c);
}
// 060A671C: action 168 (mode 27, crouching) at 3.5; the facing from the held direction at the end.
SH2_ENTRY void st043_060A671C(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x060A6726u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A672Au);
    a168_rest(c);
}
SH2_ENTRY void st043_060A672A(sh2_ctx *c) {
    a168_rest(c);
}
// 060A6754: action 171 (mode 27, crouching) at 3.0; the facing from the held direction at the end.
SH2_ENTRY void st043_060A6754(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x060A675Eu);
    a171_rest(c);
}
// 060A675C: R14 = the actor in R4 (the carried-speed call's delay slot), then the rest.
SH2_ENTRY void st043_060A675C(sh2_ctx *c) {
    c->r[14] = c->r[4];
    a171_rest(c);
}
// 060A678C: action 169 (mode 28) at 4.0 slowing by 0.25; the facing from the held direction at the end.
SH2_ENTRY void st043_060A678C(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x060A6796u);
    a169_rest(c);
}
SH2_ENTRY void st043_060A6796(sh2_ctx *c) {
    a169_rest(c);
}
// 060A67CA: the charge (action 216, mode 29) at 8.0, the carried speed cleared first.
SH2_ENTRY void st043_060A67CA(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::CARRY, 0);
    DK_RESETS(c, 0x060A67D8u, 0x060A67DEu);
    const uint32_t a = c->r[14];
    set_action(a, 216, 29, 0);
    wr32(a + act::VX, 0x00080000u);
    starter_end(c);
}

// 060A696C: the movement check, R4 = the actor: the depth-plane change, the guard actions, the jump,
// the two turns, crouching, standing up, walking from standing and stopping; at most one, by a tail
// jump to GAME.BIN's setter. A facing other than 0 or 1 never turns and never walks.
SH2_ENTRY void st043_060A696C(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A696C);
    const uint32_t a = c->r[4];
    c->r[5] = (uint32_t)rds16(a + act::HELD);
    c->r[6] = (uint32_t)rds8(a + act::ACTION);
    c->r[7] = (uint32_t)rds8(a + act::FACING);
    const uint32_t h = c->r[5] & 0xFFFFu;
    const int32_t action = (int32_t)c->r[6], facing = (int32_t)c->r[7];
    if ((h & 0xA800u) != 0) return move_jump(c, game::F_0606C25C);
    if ((h & 0x02u) != 0) {
        if ((h & 0x10u) != 0) return move_jump(c, game::F_0606AE20);
        if ((h & 0x20u) != 0) return move_jump(c, game::F_0606AE7C);
        return move_jump(c, game::F_0606ADC4);
    }
    if (action != 25 && (h & 0x10u) != 0) return move_jump(c, game::F_0606AB4E);
    if (action != 17 && rd8(a + act::CROUCH) == 0) {
        if (facing == 0 && (h & 0x40u) != 0) {
            wr8(a + act::FACING, 1);
            return move_jump(c, game::F_0606AAAC);
        }
        if (facing == 1 && (h & 0x80u) != 0) {
            wr8(a + act::FACING, 0);
            return move_jump(c, game::F_0606AAAC);
        }
    }
    if (action != 19 && rd8(a + act::CROUCH) == 1) {
        if (facing == 0 && (h & 0x40u) != 0) {
            wr8(a + act::FACING, 1);
            return move_jump(c, game::F_0606AAF4);
        }
        if (facing == 1 && (h & 0x80u) != 0) {
            wr8(a + act::FACING, 0);
            return move_jump(c, game::F_0606AAF4);
        }
    }
    if (action != 20 && rd8(a + act::CROUCH) == 0 && (h & 0x20u) != 0) return move_jump(c, game::F_0606AA5C);
    c->r[14] = h & 0x20u;
    c->t = action == 21;
    move_tail(c);
}
// 060A6A98: the movement check's last tests (R14 pushed; the registers as above).
SH2_ENTRY void st043_060A6A98(sh2_ctx *c) {
    move_tail(c);
}

// 060A6AF8: the ground-move check, R4 = the actor; R0 = 1 when it started an action. A completed
// sequence of slot 2 or 3 dashes right or left (not while dashing), slot 4 steps back (not while
// stepping back); the completed byte is cleared after its starter. Then the attacks: button 1 before
// button 4, the held direction picking the action (sideways with button 4 adds the attack box), and
// with down held among other directions actions 171 and 169.
SH2_ENTRY void st043_060A6AF8(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A6AF8);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    const uint32_t a = c->r[14];
    const int32_t action = rds8(a + act::ACTION);
    uint32_t to = 0, box = 0;
    if (action != 23) {
        if (rds8(a + SLOT2_DONE) == 1) {
            wr8(a + act::FACING, c->r[13]);
            c->r[4] = a;
            GCALL(c, st043::F_060A65C2, 0x060A6B1Au);
            wr8(c->r[14] + SLOT2_DONE, c->r[13]);
            goto done1;
        }
        if (rds8(a + SLOT3_DONE) == 1) {
            wr8(a + act::FACING, c->r[11]);
            c->r[4] = a;
            GCALL(c, st043::F_060A65C2, 0x060A6B32u);
            wr8(c->r[14] + SLOT3_DONE, c->r[13]);
            goto done1;
        }
    }
    if (action != 24 && rds8(a + SLOT4_DONE) == 1) {
        c->r[4] = a;
        GCALL(c, st043::F_060A65F8, 0x060A6B4Cu);
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        goto done1;
    }
    {
        const uint32_t h = rd16(a + act::HELD), p = rd16(a + act::PRESSED);
        const uint32_t d = h & 0xF0u, b1 = p & 0x0001u, b4 = p & 0x0004u;
        if (d == 0) {
            to = b1 ? game::F_0606AF70 : b4 ? game::F_0606AF0C : 0;
        } else if (d == 0x80u || d == 0x40u) {
            to = b1 ? game::F_0606AFA2 : b4 ? game::F_0606AF3E : 0;
            box = to == game::F_0606AF3E;
        } else if (d == 0x20u) {
            to = b1 ? game::F_0606B058 : b4 ? st043::F_060A671C : 0;
        }
        if (to == 0 && (h & 0x20u) != 0) to = b1 ? st043::F_060A6754 : b4 ? st043::F_060A678C : 0;
    }
    if (to != 0) {
        c->r[4] = c->r[14];
        if (box) {
            GCALL(c, game::F_0606AF3E, 0x060A6BB4u);
            stage_box_template(game::BOX_REQUEST, STAGE_BOX_161);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x060A6C0Au);
        } else {
            GCALL(c, to, 0x060A6C5Cu);
        }
        goto done1;
    }
    c->r[0] = 0;
    pop_saves(c, st043::SAVES_060A6AF8);
    RTS(c);
    return;
done1:
    c->r[0] = c->r[11];
    pop_saves(c, st043::SAVES_060A6AF8);
    RTS(c);
}

// 060A6C84: the air-attack check, R4 = the actor; R0 = 1 when it started an action. With down held
// buttons 1 and 4 start actions 179 and 177, else 178 and 176.
SH2_ENTRY void st043_060A6C84(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A6C84);
    c->r[15] -= 4;
    const uint32_t a = c->r[4];
    wr16(c->r[15], rd16(a + act::HELD));
    const uint32_t h = rd16(c->r[15]), p = rd16(a + act::PRESSED);
    uint32_t to = 0;
    if ((h & 0x20u) != 0)
        to = (p & 1u) ? game::F_0606B122 : (p & 4u) ? game::F_0606B0DE : 0;
    else
        to = (p & 1u) ? game::F_0606B100 : (p & 4u) ? game::F_0606B0BC : 0;
    if (to != 0) {
        GCALL(c, to, 0x060A6CE2u);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    pop_saves(c, st043::SAVES_060A6C84);
    RTS(c);
}

// 060A6CF6: the charge check, R4 = the actor; R0 = 1 when it started the charge: a completed slot 8
// charges right, else slot 9 left; the slot's completed byte is cleared after the starter.
SH2_ENTRY void st043_060A6CF6(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A6CF6);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    if (rds8(a + SLOT8_DONE) == 1) {
        wr8(a + act::FACING, 0);
        c->r[4] = a;
        GCALL(c, st043::F_060A67CA, 0x060A6D12u);
        wr8(c->r[14] + SLOT8_DONE, c->r[13]);
        c->r[0] = 1;
    } else if (rds8(a + SLOT9_DONE) == 1) {
        wr8(a + act::FACING, 1);
        c->r[4] = a;
        GCALL(c, st043::F_060A67CA, 0x060A6D2Eu);
        wr8(c->r[14] + SLOT9_DONE, c->r[13]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st043::SAVES_060A6CF6);
    RTS(c);
}

#undef DK_RESETS
