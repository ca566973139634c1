// The four-mode kind's choosers: the movement chooser (the held pad word into at most one ground action,
// by a tail jump to its setter), the command and ground-attack chooser (the dash sequences of slots 2 to
// 4, then the two attack buttons by the held direction), the slot-8/9 command step and the airborne
// attacks. The last three return R0 = 1 when they started an action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool low(const sh2_ctx *c) {
    return rds8(c->r[4] + act::CROUCH) == 1;
}
bool high(const sh2_ctx *c) {
    return rds8(c->r[4] + act::CROUCH) == 0;
}

// The movement chooser: R5 = the held word, R6 = the action, R7 = the facing; R14 pushed.
enum move_entry : uint32_t {
    // 060A7E32: the movement chooser, R4 = the actor.
    M_START = 0x060A7E32u,
    // 060A7EE6: the turn from facing 1, then the rest of the rules: R5 = the held word, R6 = the action,
    // R7 = the facing, R14 pushed.
    M_TURN_1 = 0x060A7EE6u,
};

}  // namespace

SH2_INNER(st103_four_mode_choosers_moves, 0x060A7E32u, 0x060A7EE6u)
void st103_four_mode_choosers_moves(sh2_ctx *c, uint32_t e) {
    if (e == M_TURN_1) goto turn_1;
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[6] = rd8(c->r[4] + act::ACTION);
    if (c->r[5] & 0xA800u) {
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606C25C);
    }
    if (c->r[5] & 0x02u) {
        c->r[14] = pop(c);
        if (c->r[5] & 0x10u) GJUMP(c, game::F_0606AE20);
        if (c->r[5] & 0x20u) GJUMP(c, game::F_0606AE7C);
        GJUMP(c, game::F_0606ADC4);
    }
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) {
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AB4E);
    }
    c->r[7] = rds8(c->r[4] + act::FACING);
    if (c->r[6] != 17 && high(c)) {
        if (c->r[7] == 1) {
            c->r[14] = c->r[5] & 0x20u;
            c->r[2] = 0;
            c->r[0] = 1;
            goto turn_1;
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[4] + act::FACING, 1);
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AAAC);
        }
    }
    goto after_turns;

    // Entered with the facing 1 in R7 and R0, the posture 0 in R2: the turn toward +X.
turn_1:
    if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
        wr8(c->r[4] + act::FACING, 0);
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AAAC);
    }
after_turns:
    if (c->r[6] != 19 && low(c)) {
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(c->r[4] + act::FACING, 1);
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AAF4);
        }
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[4] + act::FACING, 0);
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AAF4);
        }
    }
    if (c->r[6] != 20) {
        if (high(c) && (c->r[5] & 0x20u)) {
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AA5C);
        }
        if (c->r[6] == 21) goto stop;
    }
    if (low(c) && (c->r[5] & 0x20u) == 0) {
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AA84);
    }
    if (c->r[6] == 16 && high(c)) {
        if (c->r[7] == 0 && (c->r[5] & 0xF0u) == 0x80u) {
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AB1C);
        }
        if (c->r[7] == 1 && (c->r[5] & 0xF0u) == 0x40u) {
            c->r[14] = pop(c);
            GJUMP(c, game::F_0606AB1C);
        }
    }
stop:
    if (c->r[6] == 22 && (c->r[5] & 0xF0u) == 0) {
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[14] = pop(c);
    RTS(c);
}

namespace {

// The command and ground-attack chooser: R14 = the actor, R13 = 0, R11 = 1, R12 = the held direction,
// R7 = the held word sign-extended; its frame R14 to R11 and PR.
enum command_entry : uint32_t {
    // 060A7FC8: the command and ground-attack chooser, R4 = the actor; R0 = 1 when it started an action.
    C_START = 0x060A7FC8u,
    // 060A803C: its button rules (R0 = 420, R4 = 4, R7 = the held word, R12 = the held direction).
    C_BUTTONS = 0x060A803Cu,
    // 060A808C: its rules past the no-direction ones (R4 = b4, R5 = b1, R12 = the held direction).
    C_OTHERS = 0x060A808Cu,
};

}  // namespace

SH2_INNER(st103_commands, 0x060A7FC8u, 0x060A803Cu, 0x060A808Cu)
void st103_commands(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st103::SAVES_060A7FC8;
    switch (e) {
    case C_START: break;
    case C_BUTTONS: goto buttons;
    case C_OTHERS: goto others;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = rds16(c->r[14] + act::HELD);
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action != 23) {
            if (rd8(c->r[14] + done_of(2)) == 1) {
                wr8(c->r[14] + act::FACING, c->r[13]);
                c->r[4] = c->r[14];
                GCALL(c, st103::F_060A7AD6, 0x060A7FFCu);
                wr8(c->r[14] + done_of(2), c->r[13]);
                goto taken;
            }
            if (rd8(c->r[14] + done_of(3)) == 1) {
                wr8(c->r[14] + act::FACING, c->r[11]);
                c->r[4] = c->r[14];
                GCALL(c, st103::F_060A7AD6, 0x060A8014u);
                wr8(c->r[14] + done_of(3), c->r[13]);
                goto taken;
            }
        }
        if (action != 24 && rd8(c->r[14] + done_of(4)) == 1) {
            c->r[4] = c->r[14];
            GCALL(c, st103::F_060A7B0C, 0x060A802Eu);
            wr8(c->r[14] + done_of(4), c->r[13]);
            goto taken;
        }
    }
    c->r[12] = c->r[7] & 0xF0u;
    c->r[0] = act::PRESSED;
    c->r[4] = 4;

    // Entered with R0 = 420, R4 = 4: the new buttons, b1 first.
buttons:
    c->r[5] = rd16(c->r[14] + c->r[0]) & 0x01u;
    c->r[4] = rd16(c->r[14] + c->r[0]) & c->r[4];
    if (c->r[12] == 0 && c->r[5] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF70, 0x060A8054u);
        goto taken;
    }
    if (c->r[12] == 0 && c->r[4] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF0C, 0x060A8082u);
        goto taken;
    }
    c->r[2] = 0x80;
    c->t = 0;

    // Entered with R2 = 0x80, R4 = b4, R5 = b1: the other directions.
others:
    if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AFA2, 0x060A809Cu);
            goto taken;
        }
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF3E, 0x060A80AAu);
            const uint32_t q = game::BOX_REQUEST;
            wr8(q + 4, 184);
            wr8(q + 5, 26);
            wr16(q + 6, 8);
            wr16(q + 8, 0xFFE2u);
            wr16(q + 10, 0);
            wr16(q + 12, 32);
            wr16(q + 14, 4);
            wr16(q + 16, 8);
            wr16(q + 18, 0);
            wr16(q + 20, 0);
            wr16(q + 22, 0);
            c->r[4] = c->r[14];
            c->r[5] = q;
            GCALL(c, game::F_0606E0E0, 0x060A80DEu);
            goto taken;
        }
    } else if (c->r[12] == 0x20) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, 0x060A80F2u);
            goto taken;
        }
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st103::F_060A7BAC, 0x060A80FEu);
            goto taken;
        }
    } else if (c->r[12] != 0 && (c->r[7] & 0x20u)) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st103::F_060A7C1C, 0x060A8110u);
            goto taken;
        }
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st103::F_060A7C54, 0x060A811Cu);
            goto taken;
        }
    }
    c->r[0] = 0;
    goto leave;
taken:
    c->r[0] = 1;
leave:
    pop_saves(c, S);
    RTS(c);
}

// 060A814C: the airborne attacks, R4 = the actor: with down held 179 on b1 or 177 on b4, else 178 or
// 176; R0 = 1 when one started.
SH2_ENTRY void st103_060A814C(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A814C);
    c->r[15] -= 4;
    wr16(c->r[15], rds16(c->r[4] + act::HELD));
    const uint32_t n = rd16(c->r[4] + act::PRESSED);
    c->r[0] = 0;
    if (rd16(c->r[15]) & 0x20u) {
        if (n & 0x01u) {
            GCALL(c, game::F_0606B122, 0x060A8176u);
            c->r[0] = 1;
        } else if (n & 0x04u) {
            GCALL(c, game::F_0606B0DE, 0x060A8188u);
            c->r[0] = 1;
        }
    } else {
        if (n & 0x01u) {
            GCALL(c, game::F_0606B100, 0x060A819Au);
            c->r[0] = 1;
        } else if (n & 0x04u) {
            GCALL(c, game::F_0606B0BC, 0x060A81ACu);
            c->r[0] = 1;
        }
    }
    c->r[15] += 4;
    pop_saves(c, st103::SAVES_060A814C);
    RTS(c);
}

// 060A81BE: the slot-8/9 commands, R4 = the actor: action 216 facing 0 for slot 8, else facing 1 for
// slot 9; R0 = 1 when one was taken.
SH2_ENTRY void st103_060A81BE(sh2_ctx *c) {
    const sh2_saves &S = st103::SAVES_060A81BE;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = 0;
    if (rd8(c->r[14] + done_of(8)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A7C92, 0x060A81D8u);
        wr8(c->r[14] + done_of(8), c->r[13]);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + done_of(9)) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A7C92, 0x060A81F2u);
        wr8(c->r[14] + done_of(9), c->r[13]);
        c->r[0] = 1;
    }
    pop_saves(c, S);
    RTS(c);
}
