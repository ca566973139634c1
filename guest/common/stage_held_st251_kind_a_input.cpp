// ST251.BIN's kind A's recognisers and input checks, written once against ST251.BIN's addresses for the
// stages that hold them at a shift (ST211.BIN, 0x788 higher), R4 = the actor: the recognisers (GAME.BIN's
// standard slots, then the kind's slots 16 and 17), the check of flag 0x01 (the depth-plane change, the
// button actions 40, 42 and 44, the jump, the turns, the posture changes, the walk and its stop, each by a
// jump into GAME.BIN's setter with R14 popped), the ground attacks of flag 0x02 (with the attack box of
// action 161), the guard and air attacks of flag 0x08 and the command move of flag 0x04. The checks but
// the first give R0 = 1 when they started something. The return points of the calls are chosen inside
// each routine.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_st251_kind_a.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

void st072_0609EBF0(sh2_ctx *c);  // the walk for facing 1, else the stop (R0 = 0xF0, R14 popped there)
void st101_0609B0E4(sh2_ctx *c);  // R14 popped, action 44 when R7 is set, else 40

namespace {

// The done flags of the command slots 16 (facing 0) and 17 (facing 1).
constexpr uint32_t SLOT16_DONE = act::COMMANDS + 4 * 16 + 2, SLOT17_DONE = act::COMMANDS + 4 * 17 + 2;

// R14 popped, then the setter by a jump with R4 = the actor.
void to_setter(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

// The posture in R2 against v: its low 8 bits.
bool posture(const sh2_ctx *c, uint32_t v) {
    return (c->r[2] & 0xFFu) == v;
}

}  // namespace

// 0609D1CC (canonical): the recognisers. 0609D1E8: the last one's jump (R4 = the actor, R5 = slot 17's
// table, R6 = 17, R14 pushed, PR popped already).
SH2_BODY(stg_0609D1CC, st251::F_0609D1CC, st251::F_0609D1E8)
void stg_0609D1CC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609D1E8) goto last;
    push_saves(c, st251::SAVES_0609C14A);
    r[14] = r[4];
    GCALL_ARGS(c, game::F_0606CE6E, img(m, 0x0609D1D6u), r[14]);
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609D1E0u), r[14], stg251a::SLOT16_TABLE, 16u);
    r[5] = stg251a::SLOT17_TABLE, r[4] = r[14];
    c->pr = pop(c);
    r[6] = 17;
last:
    r[14] = pop(c);
    GJUMP(c, game::F_0606925C);
}

// 0609D1EE: the check of flag 0x01: R5 = the held word, R6 = its 0x10 (then the facing), R7 = its 0x20,
// R14 = the action, R2 = the posture; the caller's R14 pushed throughout. 0609D2FA: the low-posture rule
// (T = down released; posture 0). 0609D348: the walk rule of actions 16 and 1.
SH2_BODY(stg_0609D1EE, st251::F_0609D1EE, st251::F_0609D2FA, st251::F_0609D348)
void stg_0609D1EE(sh2_ctx *c, const sh2_reloc *, uint32_t entry) {
    uint32_t *r = c->r;
    const uint32_t a = r[4];
    if (entry == st251::F_0609D2FA) goto low_rule;
    if (entry == st251::F_0609D348) goto walk;
    push(c, r[14]);
    r[5] = rd16(a + act::HELD);
    if (r[5] & 0xA800u) return to_setter(c, game::F_0606C25C);
    r[6] = r[5] & 0x10u, r[7] = r[5] & 0x20u;
    if (r[5] & 0x0002u) {
        if (r[6]) return to_setter(c, game::F_0606AE20);
        return st101_0609B0E4(c);
    }
    r[14] = rd8(a + act::ACTION);
    if (r[14] != 25 && (r[5] & 0x10u)) return to_setter(c, game::F_0606AB4E);
    r[6] = (uint32_t)rds8(a + act::FACING);
    r[2] = (uint32_t)rds8(a + act::CROUCH);
    if (r[14] != 17) {
        if (posture(c, 0)) {
            if (r[6] == 0 && (r[5] & 0x40u)) {
                wr8(a + act::FACING, 1);
                return to_setter(c, game::F_0606AAAC);
            }
            if (r[6] == 1 && (r[5] & 0x80u)) {
                wr8(a + act::FACING, 0);
                return to_setter(c, game::F_0606AAAC);
            }
        }
        if (r[14] == 19) goto low;
    }
    if (posture(c, 1)) {
        if (r[6] == 0 && (r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return to_setter(c, game::F_0606AAF4);
        }
        if (r[6] == 1 && (r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return to_setter(c, game::F_0606AAF4);
        }
    }
    if (r[14] == 20) goto rise;
low:
    if (!posture(c, 0)) goto past_low;
    c->t = r[7] == 0;
low_rule:
    if (!c->t) return to_setter(c, game::F_0606AA5C);
past_low:
    if (r[14] == 21) goto stop;
rise:
    if (posture(c, 1) && r[7] == 0) return to_setter(c, game::F_0606AA84);
    if (r[14] != 16 && r[14] != 1) goto stop;
walk:
    if (posture(c, 0)) {
        if (r[6] == 0 && (r[5] & 0xF0u) == 0x80u) return to_setter(c, game::F_0606AB1C);
        if (r[6] == 1) {
            r[0] = 0xF0u;
            return st072_0609EBF0(c);
        }
    }
stop:
    r[0] = r[14];
    if (r[14] == 22 && (r[5] & 0xF0u) == 0) return to_setter(c, game::F_0606AA00);
    r[14] = pop(c);
    RTS(c);
}

// 0609D38A: the ground attacks of flag 0x02 by the direction group (kept in the local halfword) and the
// newly pressed buttons 0x01 and 0x04; R13 = 0.
SH2_BODY(stg_0609D38A, st251::F_0609D38A)
void stg_0609D38A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t *r = c->r;
    push_saves(c, st251::SAVES_0609D38A);
    r[15] -= 4;
    r[14] = r[4];
    r[13] = 0;
    wr16(r[15], rd16(r[14] + act::HELD) & 0xF0u);
    const uint32_t n = rd16(r[15]);
    const bool a = (rd16(r[14] + act::PRESSED) & 0x01u) != 0, b = (rd16(r[14] + act::PRESSED) & 0x04u) != 0;
    r[0] = 0;
    if (n == 0 || n == 0x40 || n == 0x80) {
        if (a) {
            GCALL(c, game::F_0606AF70, img(m, 0x0609D3C4u));
        } else if (b && n == 0) {
            GCALL(c, game::F_0606AF0C, img(m, 0x0609D3D0u));
        } else if (b) {
            GCALL(c, img(m, st251::F_0609C17E), img(m, 0x0609D3DCu));
            stage_box_template(game::BOX_REQUEST, {8, 0xFFE0u, 0, 32, 8, 8, 32, 0, 0});
            GCALL_ARGS(c, game::F_0606E0E0, img(m, 0x0609D41Cu), r[14], game::BOX_REQUEST, r[13]);
        } else {
            goto out;
        }
        r[0] = 1;
    } else if (n & 0x20u) {
        if (a) {
            GCALL(c, game::F_0606B058, img(m, 0x0609D43Au));
        } else if (b && n == 0x20) {
            GCALL(c, game::F_0606AF0C, img(m, 0x0609D446u));
        } else if (b) {
            GCALL(c, img(m, st251::F_0609C17E), img(m, 0x0609D452u));
        } else {
            goto out;
        }
        r[0] = 1;
    }
out:
    r[15] += 4;
    pop_saves(c, st251::SAVES_0609D38A);
    RTS(c);
}

// 0609D4A6: flag 0x08: the guard on the held button 0x02 (the held word in the local halfword), else the
// attacks of the pressed 0x01 and 0x04. 0609D4C8: past the guard's test (R0 = 420, R7 = 1).
SH2_BODY(stg_0609D4A6, st251::F_0609D4A6, st251::F_0609D4C8)
void stg_0609D4A6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609D4C8) goto pressed;
    push_saves(c, st251::SAVES_0609D4A6);
    r[15] -= 4;
    wr16(r[15], rd16(r[4] + act::HELD));
    if (rd16(r[15]) & 0x02u) {
        GCALL(c, game::F_0606AED8, img(m, 0x0609D4BEu));
        r[0] = 1;
        goto out;
    }
    r[7] = 1;
    r[0] = act::PRESSED;
pressed:
    r[0] = rd16(r[4] + r[0]);
    if (r[0] & 0x01u) {
        GCALL(c, game::F_0606B100, img(m, 0x0609D4D8u));
        r[0] = 1;
    } else if (r[0] & 0x04u) {
        GCALL(c, img(m, st251::F_0609C1B0), img(m, 0x0609D4E6u));
        r[0] = 1;
    } else {
        r[0] = 0;
    }
out:
    r[15] += 4;
    pop_saves(c, st251::SAVES_0609D4A6);
    RTS(c);
}

// 0609D552: flag 0x04: the command move from slot 16's completed command (facing 0) or slot 17's (facing
// 1) with the button 0x1000 changed; the command is used up and R0 = 1 whether or not the move starts.
// R13 = 0. 0609D588: the slot-17 half (T = its flag is 1).
SH2_BODY(stg_0609D552, st251::F_0609D552, st251::F_0609D588)
void stg_0609D552(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609D588) goto slot17;
    push_saves(c, st251::SAVES_0609D552);
    r[14] = r[4];
    r[13] = 0;
    r[0] = 0;
    if ((rd16(r[14] + act::CHANGED) & 0x1000u) == 0) goto out;
    if (rd8(r[14] + SLOT16_DONE) == 1) {
        wr8(r[14] + act::FACING, r[13]);
        GCALL_ARGS(c, img(m, st251::F_0609C1D2), img(m, 0x0609D57Cu), r[14]);
        wr8(r[14] + SLOT16_DONE, r[13]);
        r[0] = 1;
        goto out;
    }
    c->t = rd8(r[14] + SLOT17_DONE) == 1;
slot17:
    r[0] = 0;
    if (c->t) {
        wr8(r[14] + act::FACING, 1);
        GCALL_ARGS(c, img(m, st251::F_0609C1D2), img(m, 0x0609D594u), r[14]);
        wr8(r[14] + SLOT17_DONE, r[13]);
        r[0] = 1;
    }
out:
    pop_saves(c, st251::SAVES_0609D552);
    RTS(c);
}
