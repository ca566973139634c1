// The third kind's input routines: the pad words (a player's, or the ones its computer control writes)
// and the completed sequences of slots 2, 3 and 4 turned into actions. The command-move input (slots 8
// and 9) is a held body (guest/common/stage_held_kind_c_steps.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A217C, st032_060A217C)

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // completed bytes

// The movement input's turn with facing 0 (R0 = the facing's offset): R14 popped, the turn as a tail.
void turn_to_0(sh2_ctx *c) {
    wr8(c->r[4] + c->r[0], 0);
    pop_saves(c, st032::SAVES_060A2130);
    GJUMP(c, game::F_0606AAAC);
}

// The movement input's lowering: R14 popped, the tail.
void lower(sh2_ctx *c) {
    pop_saves(c, st032::SAVES_060A2130);
    GJUMP(c, game::F_0606AA5C);
}

// The movement input, R4 = the actor: at most one of GAME.BIN's movement actions, entered by a tail
// jump; the crouch byte is read afresh at every test, the action and the facing once.
void movement(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A2130);
    const uint32_t a = c->r[4], h = rd16(a + act::HELD);
    uint32_t to = 0;
    if (h & 0xA800u) {
        to = game::F_0606C25C;
        goto leave;
    }
    if (h & 0x0002u) {
        c->t = (h & 0x0010u) == 0;
        c->r[14] = h & 0x0020u;
        return st032_060A217C(c);
    }
    {
        const uint32_t action = rd8(a + act::ACTION);
        if (action != 25 && (h & 0x0010u)) {
            to = game::F_0606AB4E;
            goto leave;
        }
        const int32_t f = rds8(a + act::FACING);
        if (action != 17) {
            if (rds8(a + act::CROUCH) == 0) {
                if (f == 0 && (h & 0x0040u)) {
                    wr8(a + act::FACING, 1);
                    to = game::F_0606AAAC;
                    goto leave;
                }
                if (f == 1 && (h & 0x0080u)) {
                    c->r[0] = act::FACING;
                    return turn_to_0(c);
                }
            }
            if (action == 19) goto lowering;
        }
        if (rds8(a + act::CROUCH) == 1) {
            if (f == 0 && (h & 0x0040u)) {
                wr8(a + act::FACING, 1);
                to = game::F_0606AAF4;
                goto leave;
            }
            if (f == 1 && (h & 0x0080u)) {
                wr8(a + act::FACING, 0);
                to = game::F_0606AAF4;
                goto leave;
            }
        }
        if (action == 20) goto raising;
    lowering:
        if (rds8(a + act::CROUCH) == 0 && (h & 0x0020u)) return lower(c);
        if (action == 21) goto standing;
    raising:
        if (rds8(a + act::CROUCH) == 1 && (h & 0x0020u) == 0) {
            to = game::F_0606AA84;
            goto leave;
        }
        if (action == 16 && rds8(a + act::CROUCH) == 0 &&
            ((f == 0 && (h & 0x00F0u) == 0x0080u) || (f == 1 && (h & 0x00F0u) == 0x0040u))) {
            to = game::F_0606AB1C;
            goto leave;
        }
    standing:
        if (action == 22 && (h & 0x00F0u) == 0) to = game::F_0606AA00;
    }
leave:
    pop_saves(c, st032::SAVES_060A2130);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// The attack input's return with R0 = R11 (1, an action started) or R13 (0).
void attack_leave(sh2_ctx *c, bool started) {
    c->r[0] = started ? c->r[11] : c->r[13];
    pop_saves(c, st032::SAVES_060A22BC);
    RTS(c);
}

// A start of the attack input: the routine with R4 = the actor, the completed byte `done` cleared (0:
// none), R0 = 1.
void attack_start(sh2_ctx *c, uint32_t to, uint32_t ret, uint32_t done) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (done != 0) wr8(c->r[14] + done, c->r[13]);
    attack_leave(c, true);
}

// The box of action 161 from its second half on: R4 = the request record, R5 = 8, R13 = 0, R3 = the
// box registration.
void attack_box_end(sh2_ctx *c) {
    wr16(c->r[4] + 16, c->r[5]);
    wr16(c->r[4] + 18, c->r[13]);
    wr16(c->r[4] + 20, c->r[13]);
    wr16(c->r[4] + 22, c->r[13]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A23D8u);
    attack_leave(c, true);
}

// The lower buttons with the held 0x20 bit: R7 = the held word.
void attack_low(sh2_ctx *c) {
    if ((c->r[7] & 0x0020u) == 0) return attack_leave(c, false);
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if (n & 0x0001u) return attack_start(c, st032::F_060A1F18, 0x060A2400u, 0);
    if (n & 0x0004u) return attack_start(c, st032::F_060A1F50, 0x060A2410u, 0);
    attack_leave(c, false);
}

// No direction held: T = 1 when button 1 is not newly pressed, R4 = new & 4.
void attack_plain(sh2_ctx *c) {
    if (!c->t) return attack_start(c, game::F_0606AF70, 0x060A236Cu, 0);
    if (c->r[4] != 0) return attack_start(c, game::F_0606AF0C, 0x060A237Au, 0);
    attack_leave(c, false);
}

// The attack input past its sequence moves: R12 = the held direction bits, R7 = the held word.
void attack_buttons(sh2_ctx *c) {
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if (c->r[12] == 0) {
        c->t = (n & 0x0001u) == 0;
        c->r[4] = n & 0x0004u;
        c->r[5] = n & 0x0001u;
        return attack_plain(c);
    }
    if (c->r[12] == 0x0080u || c->r[12] == 0x0040u) {
        if (n & 0x0001u) return attack_start(c, game::F_0606AFA2, 0x060A2392u, 0);
        if (n & 0x0004u) {
            GCALL_ARGS(c, game::F_0606AF3E, 0x060A23A0u, c->r[14]);
            c->r[4] = game::BOX_REQUEST;
            stage_box_template(c->r[4], STAGE_BOX_161);  // its second half again at 060A23C0
            c->r[5] = 8;
            c->r[3] = game::F_0606E0E0;
            return attack_box_end(c);
        }
        return attack_low(c);
    }
    if (c->r[12] == 0x0020u) {
        if (n & 0x0001u) return attack_start(c, game::F_0606B058, 0x060A23E8u, 0);
        if (n & 0x0004u) return attack_start(c, st032::F_060A1EE0, 0x060A23F4u, 0);
    }
    attack_low(c);
}

// The attack input, R4 = the actor; R0 = 1 when it started an action.
void attack(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A22BC);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = (uint32_t)rds16(c->r[14] + act::HELD);
    c->r[12] = c->r[7] & 0x00F0u;
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rds8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            return attack_start(c, st032::F_060A1D86, 0x060A22F0u, DONE_2);
        }
        if (rds8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            return attack_start(c, st032::F_060A1D86, 0x060A230Cu, DONE_3);
        }
        if (action == 24) return attack_buttons(c);
    }
    if (rds8(c->r[14] + DONE_4) == 1) return attack_start(c, st032::F_060A1DBC, 0x060A2328u, DONE_4);
    attack_buttons(c);
}

// The airborne input, R4 = the actor; R0 = 1 when it started an action. Every action keeps the actor's
// speeds.
void airborne(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A2448);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t h = rd16(c->r[15]), n = rd16(c->r[4] + act::PRESSED);
    c->r[0] = 0;
    if (h & 0x0020u) {
        if (n & 0x0001u) {
            GCALL(c, game::F_0606B122, 0x060A2468u);
            c->r[0] = 1;
        } else if (n & 0x0004u) {
            GCALL(c, game::F_0606B0DE, 0x060A2476u);
            c->r[0] = 1;
        }
    } else if (n & 0x0001u) {
        GCALL(c, game::F_0606B100, 0x060A2488u);
        c->r[0] = 1;
    } else if (n & 0x0004u) {
        GCALL(c, game::F_0606B0BC, 0x060A2496u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A2448);
    RTS(c);
}

}  // namespace

// 060A2130: the movement input, R4 = the actor.
SH2_ENTRY void st032_060A2130(sh2_ctx *c) {
    movement(c);
}
// 060A21DE: the turn to facing 0 (R0 = the facing's offset, R14 pushed).
SH2_ENTRY void st032_060A21DE(sh2_ctx *c) {
    turn_to_0(c);
}
// 060A2252: the lowering (R14 pushed).
SH2_ENTRY void st032_060A2252(sh2_ctx *c) {
    lower(c);
}
// 060A22BC: the attack input, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_060A22BC(sh2_ctx *c) {
    attack(c);
}
// 060A2360: the attack input with no direction held (T, R4 and the frame as above).
SH2_ENTRY void st032_060A2360(sh2_ctx *c) {
    attack_plain(c);
}
// 060A23C0: the second half of action 161's box and its registration (R3, R4, R5, R13 as above).
SH2_ENTRY void st032_060A23C0(sh2_ctx *c) {
    attack_box_end(c);
}
// 060A2448: the airborne input, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_060A2448(sh2_ctx *c) {
    airborne(c);
}
