// The input checks of the stage's own fighter kind (row 4): ground input (depth change, held attacks,
// jump, turns, posture, walking), move input (dash, back hop, ground attacks), air attacks and the
// special command. Each decodes the pad words and command slots and starts an action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed flag of command slot n.
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// Pops the caller's R14 and tail-calls the setter `to` with R4 = the actor.
void ground_tail(sh2_ctx *c, uint32_t to) {
    pop_saves(c, st042::SAVES_060998CC);
    GJUMP(c, to);
}
void ground_return(sh2_ctx *c) {
    pop_saves(c, st042::SAVES_060998CC);
    RTS(c);
}

// The walk's stop test: R5 = the held word, the caller's R14 pushed.
void walk_stop(sh2_ctx *c) {
    if ((c->r[5] & 0xF0u) == 0) {
        ground_tail(c, game::F_0606AA00);
        return;
    }
    ground_return(c);
}

enum ground_from : uint32_t {
    // 060998CC: ground input check, R4 = the actor.
    G_TOP = 0x060998CCu,
    // 0609996C: the ground input check from its second turn test (facing 1, the direction of facing 0
    // held) on: R5 = the held word, R6 = the action, R7 = the facing, R14 = the held low-posture bit; the
    // caller's R14 pushed.
    G_TURN_BACK = 0x0609996Cu,
};

}  // namespace

// The ground input check. R4 = the actor, R5 = the held word, R6 = the action, R7 = the facing,
// R14 = the held low-posture bit.
SH2_INNER(st042_ground, 0x060998CCu, 0x0609996Cu)
void st042_ground(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    uint32_t p = 0;
    if (e == G_TURN_BACK) goto turn_back;
    push_saves(c, st042::SAVES_060998CC);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = rd8(a + act::ACTION);
    c->r[7] = rd8(a + act::FACING);
    c->r[14] = c->r[5] & 0x20u;
    if (c->r[5] & 0xA800u) return ground_tail(c, game::F_0606C25C);
    if (c->r[5] & 0x02u) {
        if (c->r[5] & 0x10u) return ground_tail(c, game::F_0606AE20);
        if (c->r[5] & 0x20u) return ground_tail(c, game::F_0606AE7C);
        return ground_tail(c, game::F_0606ADC4);
    }
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) return ground_tail(c, game::F_0606AB4E);
    if (c->r[6] != 17 && rd8(a + act::CROUCH) == 0) {
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return ground_tail(c, game::F_0606AAAC);
        }
    turn_back:
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return ground_tail(c, game::F_0606AAAC);
        }
    }
    p = rd8(a + act::CROUCH);
    if (!(c->r[6] != 17 && c->r[6] == 19)) {
        if (p == 1) {
            if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
                wr8(a + act::FACING, 1);
                return ground_tail(c, game::F_0606AAF4);
            }
            if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
                wr8(a + act::FACING, 0);
                return ground_tail(c, game::F_0606AAF4);
            }
        }
        if (c->r[6] == 20) goto out_low;
    }
    if (p == 0 && c->r[14] != 0) return ground_tail(c, game::F_0606AA5C);
    if (c->r[6] == 21) return ground_return(c);
out_low:
    if (p == 1 && c->r[14] == 0) return ground_tail(c, game::F_0606AA84);
    if (c->r[6] == 16) {
        const uint32_t d = c->r[5] & 0xF0u;
        if (p == 0 && ((c->r[7] == 1 && d == 0x40) || (c->r[7] == 0 && d == 0x80)))
            return ground_tail(c, game::F_0606AB1C);
        return ground_return(c);
    }
    if (c->r[6] == 22) return walk_stop(c);
    ground_return(c);
}

// 06099A48: the walk's stop test: standing when no direction is held (R5 = the held word, the
// caller's R14 pushed).
SH2_ENTRY void st042_06099A48(sh2_ctx *c) {
    walk_stop(c);
}

namespace {

enum move_from : uint32_t {
    // 06099A58: move-input check: dash and back hop from command slots 2 to 4, then the ground attacks by
    // the direction held and the button pressed; R0 = 1 when an action was started.
    M_TOP = 0x06099A58u,
    // 06099AF0: the attacks (T = no direction held), the frame pushed.
    M_ATTACKS = 0x06099AF0u,
    // 06099B48: action 161's attack area: the request at R4 filled (R5 = 8), then the call to R3.
    M_AREA = 0x06099B48u,
    // 06099BCA: the sliding low attack when R4 (the second button) is set.
    M_LOW_B4 = 0x06099BCAu,
};

// The attack area of action 161, in the shared request.
void attack_area(uint32_t q, uint32_t eight) {
    wr8(q + 4, 184);
    wr8(q + 5, 26);
    wr16(q + 6, eight);
    wr16(q + 8, (uint32_t)-30);
    wr16(q + 10, 0);
    wr16(q + 12, 32);
    wr16(q + 14, 4);
    wr16(q + 16, eight);
    wr16(q + 18, 0);
    wr16(q + 20, 0);
    wr16(q + 22, 0);
}

}  // namespace

// The move-input check; R0 = 1 when it started an action. R14 = the actor, R13 = 0, R12 = the
// direction part of the held word, R11 = 1, R7 = the held word, R2 = the newly pressed word.
SH2_INNER(st042_move, 0x06099A58u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu)
void st042_move(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case M_TOP: break;
    case M_ATTACKS: goto attacks;
    case M_AREA: goto area;
    case M_LOW_B4: goto low_b4;
    }
    push_saves(c, st042::SAVES_06099A58);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = rd16(c->r[14] + act::HELD);
    c->r[12] = c->r[7] & 0xF0u;
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] != 23) {
        if (rd8(c->r[14] + done(2)) != 0) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st042::F_06099522, 0x06099A7Eu);
            wr8(c->r[14] + done(2), c->r[13]);
            goto started;
        }
        if (rd8(c->r[14] + done(3)) != 0) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st042::F_06099522, 0x06099A94u);
            wr8(c->r[14] + done(3), c->r[13]);
            goto started;
        }
        if (c->r[0] == 24) goto attacks_t;
    }
    if (rd8(c->r[14] + done(4)) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_06099558, 0x06099AAEu);
        wr8(c->r[14] + done(4), c->r[13]);
        goto started;
    }
attacks_t:
    c->r[7] = rd16(c->r[14] + act::HELD);
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    c->t = c->r[12] == 0;
attacks:
    c->r[4] = c->r[14];
    if (c->t) {
        if (c->r[2] & 0x01u) {
            GCALL(c, game::F_0606AF70, 0x06099AFEu);
            goto started;
        }
        if (c->r[2] & 0x04u) {
            GCALL(c, game::F_0606AF0C, 0x06099B0Au);
            goto started;
        }
        goto low;
    }
    if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[2] & 0x01u) {
            GCALL(c, game::F_0606AFA2, 0x06099B22u);
            goto started;
        }
        if (c->r[2] & 0x04u) {
            GCALL(c, game::F_0606AF3E, 0x06099B2Eu);
            c->r[3] = game::F_0606E0E0;
            c->r[4] = game::BOX_REQUEST;
            c->r[5] = 8;
        area:
            attack_area(c->r[4], c->r[5]);
            c->r[5] = c->r[4];
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], 0x06099B7Au);
            goto started;
        }
        goto low;
    }
    if (c->r[12] == 0x20) {
        if (c->r[2] & 0x01u) {
            GCALL(c, game::F_0606B058, 0x06099B8Eu);
            goto started;
        }
        if (c->r[2] & 0x04u) {
            GCALL(c, st042::F_0609967C, 0x06099B9Au);
            goto started;
        }
    }
low:
    if (rd16(c->r[14] + act::HELD) & 0x20u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, st042::F_060996B4, 0x06099BC6u);
            goto started;
        }
        c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x04u;
    low_b4:
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st042::F_060996EC, 0x06099BD4u);
            goto started;
        }
    }
    c->r[0] = 0;
    pop_saves(c, st042::SAVES_06099A58);
    RTS(c);
    return;
started:
    c->r[0] = 1;
    pop_saves(c, st042::SAVES_06099A58);
    RTS(c);
}

namespace {

// Starts `to` for the actor in R14 and returns 1.
void start_one(sh2_ctx *c, uint32_t to, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    c->r[0] = 1;
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}

}  // namespace

// 06099BE4: air attack check: by the low-posture bit and the button pressed (the first button wins);
// R0 = 1 when an action was started.
SH2_ENTRY void st042_06099BE4(sh2_ctx *c) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    const uint32_t b = rd16(c->r[14] + act::PRESSED);
    const bool low = (rd16(c->r[14] + act::HELD) & 0x20u) != 0;
    if (b & 0x01u) return start_one(c, low ? game::F_0606B122 : game::F_0606B100, 0x06099C10u);
    if (b & 0x04u) return start_one(c, low ? game::F_0606B0DE : game::F_0606B0BC, 0x06099C30u);
    c->r[0] = 0;
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}

namespace {

// The special command from slot n (the facing f), then the slot's flag cleared.
void special(sh2_ctx *c, uint32_t n, uint32_t f, uint32_t ret) {
    wr8(c->r[14] + act::FACING, f);
    c->r[4] = c->r[14];
    GCALL(c, st042::F_0609972A, ret);
    wr8(c->r[14] + done(n), 0);
    c->r[0] = 1;
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}

}  // namespace

// 06099C56: special-command check: slot 8 (facing 0) before slot 9 (facing 1); R0 = 1 when started.
SH2_ENTRY void st042_06099C56(sh2_ctx *c) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + done(8)) != 0) return special(c, 8, 0, 0x06099C70u);
    if (rd8(c->r[14] + done(9)) != 0) return special(c, 9, 1, 0x06099C8Au);
    c->r[0] = 0;
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}
