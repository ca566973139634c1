// ST032.BIN's third kind's input routines, written once against ST032.BIN's addresses for the stages that
// hold the kind at a shift (ST152.BIN's character A 0x886C lower, ST151.BIN's character 2 0x7264
// lower): the movement selector (the pad's held word turned into one of GAME.BIN's movement actions,
// entered by a tail call), the ground attacks (the completed dash and hop commands, then the buttons by
// the held direction) and the air attacks, which return R0 = 1 when they started an action.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

void st032_060A217C(sh2_ctx *c);

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // completed bytes of slots 2, 3 and 4

// The movement selector past the plane change, the guard and the jump: R4 = the actor, R5 = the held
// word, R6 = the action, R7 = the facing, R14 pushed. `facing_1` enters at the standing turn of an actor
// facing 1. The stance byte is read afresh at every test; the first rule that applies ends in a tail
// call of its setter.
void decide(sh2_ctx *c, const sh2_reloc *, bool facing_1) {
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
    pop_saves(c, st032::SAVES_060A2130);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// The movement selector, R4 = the actor: the plane change, the guard, the jump, then the turns, the
// stance changes, the walk and the stop.
void movement(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st032::SAVES_060A2130);
    const uint32_t a = c->r[4], h = (uint32_t)rds16(a + act::HELD);
    if (h & 0xA800u) {
        pop_saves(c, st032::SAVES_060A2130);
        GJUMP(c, game::F_0606C25C);
    }
    if (h & 0x0002u) {
        c->t = (h & 0x0010u) == 0;
        c->r[14] = h & 0x0020u;
        return st032_060A217C(c);
    }
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 25 && (h & 0x0010u)) {
        pop_saves(c, st032::SAVES_060A2130);
        GJUMP(c, game::F_0606AB4E);
    }
    c->r[3] = 0x0080u;
    c->r[5] = h;
    c->r[6] = action;
    c->r[7] = (uint32_t)rds8(a + act::FACING);
    c->r[14] = h & 0x0020u;
    decide(c, m, false);
}

// The ground attacks' return with R0 = R11 (1, an action started) or R13 (0).
void attack_leave(sh2_ctx *c, bool started) {
    c->r[0] = started ? c->r[11] : c->r[13];
    pop_saves(c, st032::SAVES_060A22BC);
    RTS(c);
}

// A start of the ground attacks: the setter with R4 = the actor, the completed byte `done` cleared (0:
// none), R0 = 1.
void attack_start(sh2_ctx *c, const sh2_reloc *, uint32_t to, uint32_t ret, uint32_t done) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (done != 0) wr8(c->r[14] + done, c->r[13]);
    attack_leave(c, true);
}

// Action 161's box from its request record R4 on (R5 = 8, R13 = 0, R3 = the box registration): the
// record's fields, then the registration with R4 = the actor, R5 = the record; R0 = 1.
void attack_box_end(sh2_ctx *c, const sh2_reloc *m) {
    stage_box_template(c->r[4], STAGE_BOX_161);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A23D8u));
    attack_leave(c, true);
}

// The crouch-direction attacks (R7 = the held word), and the return with 0.
void attack_low(sh2_ctx *c, const sh2_reloc *m) {
    if ((c->r[7] & 0x0020u) == 0) return attack_leave(c, false);
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if (n & 0x0001u) return attack_start(c, m, img(m, st032::F_060A1F18), img(m, 0x060A2400u), 0);
    if (n & 0x0004u) return attack_start(c, m, img(m, st032::F_060A1F50), img(m, 0x060A2410u), 0);
    attack_leave(c, false);
}

// No direction held: R5 = the new button 0x01, R4 = 4, R2 = the newly pressed word.
void attack_plain(sh2_ctx *c, const sh2_reloc *m) {
    c->t = c->r[5] == 0;
    c->r[4] &= c->r[2];
    if (!c->t) return attack_start(c, m, game::F_0606AF70, img(m, 0x060A236Cu), 0);
    if (c->r[4] != 0) return attack_start(c, m, game::F_0606AF0C, img(m, 0x060A237Au), 0);
    attack_low(c, m);
}

// The buttons by the held direction part R12 (R7 = the held word).
void attack_buttons(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if (c->r[12] == 0) {
        c->r[2] = n;
        c->r[5] = n & 0x0001u;
        c->r[4] = 4;
        return attack_plain(c, m);
    }
    if (c->r[12] == 0x0080u || c->r[12] == 0x0040u) {
        if (n & 0x0001u) return attack_start(c, m, game::F_0606AFA2, img(m, 0x060A2392u), 0);
        if (n & 0x0004u) {
            GCALL_ARGS(c, game::F_0606AF3E, img(m, 0x060A23A0u), c->r[14]);
            c->r[4] = game::BOX_REQUEST;
            c->r[5] = 8;
            c->r[3] = game::F_0606E0E0;
            return attack_box_end(c, m);
        }
        return attack_low(c, m);
    }
    if (c->r[12] == 0x0020u) {
        if (n & 0x0001u) return attack_start(c, m, game::F_0606B058, img(m, 0x060A23E8u), 0);
        if (n & 0x0004u) return attack_start(c, m, img(m, st032::F_060A1EE0), img(m, 0x060A23F4u), 0);
    }
    attack_low(c, m);
}

// The ground attacks, R4 = the actor; R0 = 1 when they started an action.
void attack(sh2_ctx *c, const sh2_reloc *m) {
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
            return attack_start(c, m, img(m, st032::F_060A1D86), img(m, 0x060A22F0u), DONE_2);
        }
        if (rds8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            return attack_start(c, m, img(m, st032::F_060A1D86), img(m, 0x060A230Cu), DONE_3);
        }
        if (action == 24) return attack_buttons(c, m);
    }
    if (rds8(c->r[14] + DONE_4) == 1)
        return attack_start(c, m, img(m, st032::F_060A1DBC), img(m, 0x060A2328u), DONE_4);
    attack_buttons(c, m);
}

// The air attacks, R4 = the actor; R0 = 1 when they started an action. Every action keeps the actor's
// speeds.
void airborne(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st032::SAVES_060A2448);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t h = rd16(c->r[15]), n = rd16(c->r[4] + act::PRESSED);
    c->r[0] = 0;
    if (h & 0x0020u) {
        if (n & 0x0001u) {
            GCALL(c, game::F_0606B122, img(m, 0x060A2468u));
            c->r[0] = 1;
        } else if (n & 0x0004u) {
            GCALL(c, game::F_0606B0DE, img(m, 0x060A2476u));
            c->r[0] = 1;
        }
    } else if (n & 0x0001u) {
        GCALL(c, game::F_0606B100, img(m, 0x060A2488u));
        c->r[0] = 1;
    } else if (n & 0x0004u) {
        GCALL(c, game::F_0606B0BC, img(m, 0x060A2496u));
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A2448);
    RTS(c);
}

}  // namespace

// 060A2130 (canonical): the movement selector, R4 = the actor. 060A21D8: its standing turn of an actor
// facing 1 (R3 = 0x80, R5 = the held word, R6 = the action, R7 = the facing, R14 = held & 0x20, R14
// pushed).
SH2_BODY(stg_060A2130, st032::F_060A2130, st032::F_060A21D8)
void stg_060A2130(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_060A21D8) return decide(c, m, true);  // the selector is compared unmapped
    movement(c, m);
}

// 060A22BC (canonical): the ground attacks, R4 = the actor; R0 = 1 when they started an action. Inside
// (R14 = the actor, R13 = 0, R11 = 1, R7 = the held word, the frame pushed): 060A2348 the buttons by the
// held direction part R6; 060A235C the buttons of an empty direction part (R2 = the newly pressed word,
// R5 = its bit 0x01, R4 = 4); 060A239C action 161's box once its setter returned; 060A23B4 the rest of
// the box (R4 = the request record, R5 = 8, R3 = the registration); 060A2436 the exit with an action
// started.
SH2_BODY(stg_060A22BC, st032::F_060A22BC, st032::F_060A2348, st032::F_060A235C, st032::F_060A239C,
         st032::F_060A23B4, st032::F_060A2436)
void stg_060A22BC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_060A2348) {
        c->r[12] = c->r[6];
        return attack_buttons(c, m);
    }
    if (entry == st032::F_060A235C) return attack_plain(c, m);
    if (entry == st032::F_060A239C) {
        c->r[4] = game::BOX_REQUEST;
        c->r[5] = 8;
        c->r[3] = game::F_0606E0E0;
        return attack_box_end(c, m);
    }
    if (entry == st032::F_060A23B4) return attack_box_end(c, m);
    if (entry == st032::F_060A2436) {
        c->r[0] = 1;
        pop_saves(c, st032::SAVES_060A22BC);
        RTS(c);
    }
    attack(c, m);
}

// 060A2448 (canonical): the air attacks, R4 = the actor; R0 = 1 when they started an action.
SH2_BODY(stg_060A2448, st032::F_060A2448)
void stg_060A2448(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    airborne(c, m);
}
