// The dash-charge kind's four input checks: the move-input check (GAME.BIN's movement actions from the
// held pad word, by tail jumps), the command check (action 216 from the completed slots 8 and 9), the
// ground-attack check (the run and back jump from slots 2 to 4, then the pressed buttons by the held
// direction, with the attack box of action 161) and the air-attack check.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B480, vs_06092A9C)       // R14 popped, return
SH2_SAME(0x0609B484, m_0krnl_06016810)  // the compiler's run-time routine

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t DIRS = 0xF0u, RIGHT = 0x80u, LEFT = 0x40u, DOWN = 0x20u, UP = 0x10u;

// The move-input check with R4 = the actor, R5 = the held word, R6 = the action, R7 = the facing and
// R14 = held AND 0x20, from rule 5 on when `from_turn`. Ends by a tail jump to the setter, or returns.
void move_check(sh2_ctx *c, bool from_turn) {
    const uint32_t a = c->r[4], held = c->r[5], act_no = c->r[6], facing = c->r[7];
    const bool against = (facing == 1 && (held & RIGHT) != 0) || (facing == 0 && (held & LEFT) != 0);
    const uint32_t crouch = rd8(a + act::CROUCH);
    uint32_t to = 0;
    if (from_turn) goto turn;
    if ((held & 0xA800u) != 0) {
        to = game::F_0606C25C;
        goto leave;
    }
    if ((held & 0x02u) != 0) {
        to = (held & UP) ? game::F_0606AE20 : (held & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
        goto leave;
    }
    if (act_no != 25 && (held & UP) != 0) {
        to = game::F_0606AB4E;
        goto leave;
    }
    if (act_no == 17) {
        if (crouch == 1 && against) goto turn_crouched;
        goto stance;
    }
turn:
    if (crouch == 0 && against) {
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        to = game::F_0606AAAC;
        goto leave;
    }
    if (act_no != 19 && crouch == 1 && against) {
    turn_crouched:
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        to = game::F_0606AAF4;
        goto leave;
    }
stance:
    if (act_no != 20) {
        if (crouch == 0 && c->r[14] != 0) {
            to = game::F_0606AA5C;
            goto leave;
        }
        if (act_no == 21) goto stop;
    }
    if (crouch == 1 && c->r[14] == 0) {
        to = game::F_0606AA84;
        goto leave;
    }
    if (act_no == 16 && crouch == 0 &&
        (((held & DIRS) == LEFT && facing == 1) || ((held & DIRS) == RIGHT && facing == 0))) {
        to = game::F_0606AB1C;
        goto leave;
    }
stop:
    if (act_no == 22 && (held & DIRS) == 0) to = game::F_0606AA00;
leave:
    pop_saves(c, st051::SAVES_0609B0B4);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

}  // namespace

// 0609B0B4: the move-input check of actor R4.
SH2_ENTRY void st051_0609B0B4(sh2_ctx *c) {
    push_saves(c, st051::SAVES_0609B0B4);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[6] = rd8(c->r[4] + act::ACTION);
    c->r[7] = rd8(c->r[4] + act::FACING);
    c->r[14] = c->r[5] & DOWN;
    move_check(c, false);
}
// 0609B138: the same from the turn on (the action is not 17).
SH2_ENTRY void st051_0609B138(sh2_ctx *c) {
    move_check(c, true);
}

// 0609B43E: the command check of actor R4: a completed slot 8 (facing right) or 9 (facing left) starts
// action 216 and is consumed; R0 = 1 then, else 0. Leaves through 0609B480, which pops R14.
SH2_ENTRY void st051_0609B43E(sh2_ctx *c) {
    push_saves(c, st051::SAVES_0609B43E);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + done_of(8)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        GCALL_ARGS(c, st051::F_0609AF12, 0x0609B45Au, c->r[14]);
        wr8(c->r[14] + done_of(8), 0);
        c->r[13] = 1;
    } else if (rd8(c->r[14] + done_of(9)) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        GCALL_ARGS(c, st051::F_0609AF12, 0x0609B470u, c->r[14]);
        wr8(c->r[14] + done_of(9), 0);
        c->r[13] = 1;
    }
    c->r[0] = c->r[13];
    c->pr = pop(c);
    c->r[13] = pop(c);
    GJUMP(c, st051::F_0609B480);
}

namespace {

void ground_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st051::SAVES_0609B240);
    RTS(c);
}

// A starter from a completed command: the call, the flag consumed, R0 = 1.
void ground_command(sh2_ctx *c, uint32_t starter, uint32_t slot, uint32_t ret) {
    GCALL_ARGS(c, starter, ret, c->r[14]);
    wr8(c->r[14] + done_of(slot), c->r[12]);
    ground_leave(c, c->r[11]);
}

}  // namespace

// 0609B240: the ground-attack check of actor R4 (R13 = the held word sign-extended, R12 = 0, R11 = 1):
// the completed commands, then the newly pressed buttons by the held direction. R0 = 1 when it started
// an action.
SH2_ENTRY void st051_0609B240(sh2_ctx *c) {
    push_saves(c, st051::SAVES_0609B240);
    c->r[14] = c->r[4];
    c->r[13] = (uint32_t)rds16(c->r[14] + act::HELD);
    c->r[12] = 0;
    c->r[11] = 1;
    const uint32_t act_no = rd8(c->r[14] + act::ACTION);
    if (act_no != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            ground_command(c, st051::F_0609AD0A, 2, 0x0609B27Au);
            return;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            ground_command(c, st051::F_0609AD0A, 3, 0x0609B296u);
            return;
        }
    }
    if (act_no != 24 && rd8(c->r[14] + done_of(4)) == 1) {
        ground_command(c, st051::F_0609AD40, 4, 0x0609B2B2u);
        return;
    }
    const uint32_t dir = c->r[13] & DIRS, nw = rd16(c->r[14] + act::PRESSED);
    const bool b1 = (nw & 1u) != 0, b4 = (nw & 4u) != 0;
    uint32_t to = 0;
    if (dir == 0) {
        to = b1 ? game::F_0606AF70 : b4 ? game::F_0606AF0C : 0;
    } else if (dir == RIGHT || dir == LEFT) {
        if (b1) {
            to = game::F_0606AFA2;
        } else if (b4) {
            GCALL_ARGS(c, game::F_0606AF3E, 0x0609B318u, c->r[14]);
            stage_box_template(game::BOX_REQUEST, STAGE_BOX_161);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609B34Eu, c->r[14], game::BOX_REQUEST);
            ground_leave(c, c->r[11]);
            return;
        }
    } else if (dir == DOWN) {
        to = b1 ? game::F_0606B058 : b4 ? st051::F_0609AE64 : 0;
    }
    if (to == 0 && (c->r[13] & DOWN) != 0) to = b1 ? st051::F_0609AE9C : b4 ? st051::F_0609AED4 : 0;
    if (to == 0) {
        ground_leave(c, c->r[12]);
        return;
    }
    GCALL_ARGS(c, to, 0x0609B3B4u, c->r[14]);
    ground_leave(c, c->r[11]);
}

// 0609B3CC: the air-attack check of actor R4: by the held down bit and the pressed buttons, one of
// GAME.BIN's air attacks; R0 = 1 when it started one.
SH2_ENTRY void st051_0609B3CC(sh2_ctx *c) {
    push_saves(c, st051::SAVES_0609B3CC);
    const uint32_t a = c->r[4];
    const bool down = (rd16(a + act::HELD) & DOWN) != 0;
    const uint32_t nw = rd16(a + act::PRESSED);
    uint32_t to = 0;
    if (nw & 1u)
        to = down ? game::F_0606B122 : game::F_0606B100;
    else if (nw & 4u)
        to = down ? game::F_0606B0DE : game::F_0606B0BC;
    if (to == 0) {
        c->r[0] = 0;
    } else {
        GCALL(c, to, 0x0609B41Eu);
        c->r[0] = 1;
    }
    pop_saves(c, st051::SAVES_0609B3CC);
    RTS(c);
}
