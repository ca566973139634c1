// Character A's input routines: the movement selector (the pad's held word turned into one of GAME.BIN's
// movement actions, entered by a tail call), the ground attacks (the completed dash and hop commands,
// then the buttons by the held direction) and the air attacks, which return R0 = 1 when they started an
// action. Its command recognisers and rush command are ST032.BIN's third kind's, held 0x886C lower
// (guest/common/stage_held_kind_c_steps.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_unit.h"

void st032_060A217C(sh2_ctx *c);

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // completed bytes of slots 2, 3 and 4

// The movement selector past the plane change, the guard and the jump: R4 = the actor, R5 = the held
// word, R6 = the action, R7 = the facing, R14 pushed. `facing_1` enters at the standing turn of an actor
// facing 1. The stance byte is read afresh at every test; the first rule that applies ends in a tail
// call of its setter.
void decide(sh2_ctx *c, bool facing_1) {
    const uint32_t a = c->r[4], h = c->r[5], action = c->r[6], dir = h & 0x00F0u;
    const int32_t f = (int32_t)c->r[7];
    uint32_t to = 0;
    if (facing_1) goto turn_to_0;
    if (action != 17) {
        if (rds8(a + act::CROUCH) == 0) {
            if (f == 0) {
                if (h & 0x0040u) {
                    wr8(a + act::FACING, 1);
                    to = game::F_0606AAAC;
                    goto leave;
                }
            } else if (f == 1) {
            turn_to_0:
                if (h & 0x0080u) {
                    wr8(a + act::FACING, 0);
                    to = game::F_0606AAAC;
                    goto leave;
                }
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
    if (rds8(a + act::CROUCH) == 0 && (h & 0x0020u)) {
        to = game::F_0606AA5C;
        goto leave;
    }
    if (action == 21) goto standing;
raising:
    if (rds8(a + act::CROUCH) == 1 && (h & 0x0020u) == 0) {
        to = game::F_0606AA84;
        goto leave;
    }
    if (action == 16 && rds8(a + act::CROUCH) == 0 &&
        ((f == 0 && dir == 0x0080u) || (f == 1 && dir == 0x0040u))) {
        to = game::F_0606AB1C;
        goto leave;
    }
standing:
    if (action == 22 && dir == 0) {
        // The stop pops R14 through the shared tail that jumps to R3.
        c->r[3] = game::F_0606AA00;
        to = c->r[3];
    }
leave:
    pop_saves(c, st152::SAVES_060998C4);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// The movement selector, R4 = the actor: the plane change, the guard, the jump, then the turns, the
// stance changes, the walk and the stop.
void movement(sh2_ctx *c) {
    push_saves(c, st152::SAVES_060998C4);
    const uint32_t a = c->r[4], h = (uint32_t)rds16(a + act::HELD);
    if (h & 0xA800u) {
        pop_saves(c, st152::SAVES_060998C4);
        GJUMP(c, game::F_0606C25C);
    }
    if (h & 0x0002u) {
        c->t = (h & 0x0010u) == 0;
        c->r[14] = h & 0x0020u;
        return st032_060A217C(c);
    }
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 25 && (h & 0x0010u)) {
        pop_saves(c, st152::SAVES_060998C4);
        GJUMP(c, game::F_0606AB4E);
    }
    c->r[3] = 0x0080u;
    c->r[5] = h;
    c->r[6] = action;
    c->r[7] = (uint32_t)rds8(a + act::FACING);
    c->r[14] = h & 0x0020u;
    decide(c, false);
}

// The ground attacks' return with R0 = R11 (1, an action started) or R13 (0).
void attack_leave(sh2_ctx *c, bool started) {
    c->r[0] = started ? c->r[11] : c->r[13];
    pop_saves(c, st152::SAVES_06099A50);
    RTS(c);
}

// A start of the ground attacks: the setter with R4 = the actor, the completed byte `done` cleared (0:
// none), R0 = 1.
void attack_start(sh2_ctx *c, uint32_t to, uint32_t ret, uint32_t done) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (done != 0) wr8(c->r[14] + done, c->r[13]);
    attack_leave(c, true);
}

// Action 161's box from its request record R4 on (R5 = 8, R13 = 0, R3 = the box registration): the
// record's fields, then the registration with R4 = the actor, R5 = the record; R0 = 1.
void attack_box_end(sh2_ctx *c) {
    stage_box_template(c->r[4], STAGE_BOX_161);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06099B6Cu);
    attack_leave(c, true);
}

// The crouch-direction attacks (R7 = the held word), and the return with 0.
void attack_low(sh2_ctx *c) {
    if ((c->r[7] & 0x0020u) == 0) return attack_leave(c, false);
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if (n & 0x0001u) return attack_start(c, st152::F_060996AC, 0x06099B94u, 0);
    if (n & 0x0004u) return attack_start(c, st152::F_060996E4, 0x06099BA4u, 0);
    attack_leave(c, false);
}

// No direction held: R5 = the new button 0x01, R4 = 4, R2 = the newly pressed word.
void attack_plain(sh2_ctx *c) {
    c->t = c->r[5] == 0;
    c->r[4] &= c->r[2];
    if (!c->t) return attack_start(c, game::F_0606AF70, 0x06099B00u, 0);
    if (c->r[4] != 0) return attack_start(c, game::F_0606AF0C, 0x06099B0Eu, 0);
    attack_low(c);
}

// The buttons by the held direction part R12 (R7 = the held word).
void attack_buttons(sh2_ctx *c) {
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if (c->r[12] == 0) {
        c->r[2] = n;
        c->r[5] = n & 0x0001u;
        c->r[4] = 4;
        return attack_plain(c);
    }
    if (c->r[12] == 0x0080u || c->r[12] == 0x0040u) {
        if (n & 0x0001u) return attack_start(c, game::F_0606AFA2, 0x06099B26u, 0);
        if (n & 0x0004u) {
            GCALL_ARGS(c, game::F_0606AF3E, 0x06099B34u, c->r[14]);
            c->r[4] = game::BOX_REQUEST;
            c->r[5] = 8;
            c->r[3] = game::F_0606E0E0;
            return attack_box_end(c);
        }
        return attack_low(c);
    }
    if (c->r[12] == 0x0020u) {
        if (n & 0x0001u) return attack_start(c, game::F_0606B058, 0x06099B7Cu, 0);
        if (n & 0x0004u) return attack_start(c, st152::F_06099674, 0x06099B88u, 0);
    }
    attack_low(c);
}

// The ground attacks, R4 = the actor; R0 = 1 when they started an action.
void attack(sh2_ctx *c) {
    push_saves(c, st152::SAVES_06099A50);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = (uint32_t)rds16(c->r[14] + act::HELD);
    c->r[12] = c->r[7] & 0x00F0u;
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rds8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            return attack_start(c, st152::F_0609951A, 0x06099A84u, DONE_2);
        }
        if (rds8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            return attack_start(c, st152::F_0609951A, 0x06099AA0u, DONE_3);
        }
        if (action == 24) return attack_buttons(c);
    }
    if (rds8(c->r[14] + DONE_4) == 1) return attack_start(c, st152::F_06099550, 0x06099ABCu, DONE_4);
    attack_buttons(c);
}

// The air attacks, R4 = the actor; R0 = 1 when they started an action. Every action keeps the actor's
// speeds.
void airborne(sh2_ctx *c) {
    push_saves(c, st152::SAVES_06099BDC);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t h = rd16(c->r[15]), n = rd16(c->r[4] + act::PRESSED);
    c->r[0] = 0;
    if (h & 0x0020u) {
        if (n & 0x0001u) {
            GCALL(c, game::F_0606B122, 0x06099BFCu);
            c->r[0] = 1;
        } else if (n & 0x0004u) {
            GCALL(c, game::F_0606B0DE, 0x06099C0Au);
            c->r[0] = 1;
        }
    } else if (n & 0x0001u) {
        GCALL(c, game::F_0606B100, 0x06099C1Cu);
        c->r[0] = 1;
    } else if (n & 0x0004u) {
        GCALL(c, game::F_0606B0BC, 0x06099C2Au);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st152::SAVES_06099BDC);
    RTS(c);
}

}  // namespace

// 060998C4: the movement selector, R4 = the actor.
SH2_ENTRY void st152_060998C4(sh2_ctx *c) {
    movement(c);
}
// 0609996C: the movement selector's standing turn of an actor facing 1 (R3 = 0x80, R5 = the held word,
// R6 = the action, R7 = the facing, R14 = held & 0x20, R14 pushed).
SH2_ENTRY void st152_0609996C(sh2_ctx *c) {
    decide(c, true);
}
// 06099A50: the ground attacks, R4 = the actor; R0 = 1 when they started an action.
SH2_ENTRY void st152_06099A50(sh2_ctx *c) {
    attack(c);
}
// 06099AF0: the ground attacks' buttons with no direction held (R2 = the newly pressed word, R5 = its
// bit 0x01, R4 = 4, the frame pushed).
SH2_ENTRY void st152_06099AF0(sh2_ctx *c) {
    attack_plain(c);
}
// 06099B48: the rest of action 161's box and its registration (R4 = the request record, R5 = 8, R13 =
// 0, R3 = the registration, R14 = the actor, the frame pushed).
SH2_ENTRY void st152_06099B48(sh2_ctx *c) {
    attack_box_end(c);
}
// 06099BCA: the ground attacks' exit with an action started: R0 = 1, the frame popped.
SH2_ENTRY void st152_06099BCA(sh2_ctx *c) {
    c->r[0] = 1;
    pop_saves(c, st152::SAVES_06099A50);
    RTS(c);
}
// 06099BDC: the air attacks, R4 = the actor; R0 = 1 when they started an action.
SH2_ENTRY void st152_06099BDC(sh2_ctx *c) {
    airborne(c);
}
