// The flying type's ground checks: the movement check (GAME.BIN's movement actions by the held pad
// word, the action, the facing and the stance), the ground-attack check (the moves of the common
// sequences of slots 2 to 4, the attacks by the held direction and the newly pressed buttons), and the
// three starters only they use: the dash (23), action 24 and the running attack (161) with its box.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// The jump leaves the movement check through VS.BIN's shared tail, and the ground-attack check's
// exits with R0 = 1 through VS.BIN's shared epilogue, both held in guest/common.
void vs_0609A572(sh2_ctx *c);
void vs_0609EB54(sh2_ctx *c);
SH2_SAME(0x0609C430, vs_0609A572)
SH2_SAME(0x0609C624, vs_0609EB54)

namespace {

void move_tail(sh2_ctx *c, uint32_t target) {
    c->r[14] = pop(c);
    GJUMP(c, target);
}

}  // namespace

// 0609C408: the movement check of actor R4 (R5 = the held word, R6 = the action, R7 = the facing; R14
// pushed). Each action it starts is a tail call of GAME.BIN's setter with R14 restored; otherwise it
// returns.
SH2_ENTRY void st03vs_0609C408(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609C408);
    const uint32_t a = c->r[4];
    c->r[5] = rd16(a + act::HELD);
    if (c->r[5] & 0xA800u) return move_tail(c, game::F_0606C25C);
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) {
        c->r[3] = game::F_0606AB4E;
        GJUMP(c, st03vs::F_0609C430);
    }
    c->r[7] = rds8(a + act::FACING);
    if (c->r[6] != 17 && rd8(a + act::CROUCH) == 0) {
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return move_tail(c, game::F_0606AAAC);
        }
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return move_tail(c, game::F_0606AAAC);
        }
    }
    if (c->r[6] == 19) goto lower;
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return move_tail(c, game::F_0606AAF4);
        }
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return move_tail(c, game::F_0606AAF4);
        }
    }
    if (c->r[6] == 20) goto raise;
lower:
    if (rd8(a + act::CROUCH) == 0 && (c->r[5] & 0x20u)) return move_tail(c, game::F_0606AA5C);
    if (c->r[6] == 21) goto stop;
raise:
    if (rd8(a + act::CROUCH) == 1 && !(c->r[5] & 0x20u)) return move_tail(c, game::F_0606AA84);
    if ((c->r[6] == 16 || c->r[6] == 1) && rd8(a + act::CROUCH) == 0) {
        const uint32_t d = c->r[5] & 0xF0u;
        if ((c->r[7] == 0 && d == 0x80) || (c->r[7] == 1 && d == 0x40)) return move_tail(c, game::F_0606AB1C);
    }
stop:
    if (c->r[6] == 22 && (c->r[5] & 0xF0u) == 0) return move_tail(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}

namespace {

constexpr uint32_t FLAG_2 = 298, FLAG_3 = 302, FLAG_4 = 306;  // completed flags of slots 2, 3 and 4

// The ground-attack check's exit with R0 = 0: the local dropped, the frame popped.
void attack_none(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_0609C550);
    RTS(c);
}

// The running attack's box template: its owner gets reaction 184 and the actor met reaction 26 on contact.
constexpr uint16_t RUNNING_BOX[9] = {8, 0xFFE0u, 0, 16, 16, 8, 32, 0, 0};

}  // namespace

// 0609C550: the ground-attack check of actor R4; R0 = 1 when it started an action. R14 = the actor,
// R13 = 0 and R11 = 1 the facings it writes, R12 the starter; [R15] (16 bits) = the held direction.
SH2_ENTRY void st03vs_0609C550(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609C550);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rds8(c->r[14] + FLAG_2) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st03vs::F_0609BDB2, 0x0609C586u, c->r[14]);
            wr8(c->r[14] + FLAG_2, c->r[13]);
            return vs_0609EB54(c);
        }
        if (rds8(c->r[14] + FLAG_3) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            GCALL_ARGS(c, st03vs::F_0609BDB2, 0x0609C5A0u, c->r[14]);
            wr8(c->r[14] + FLAG_3, c->r[13]);
            return vs_0609EB54(c);
        }
        if (action == 24) goto attacks;
    }
    if (rds8(c->r[14] + FLAG_4) == 1) {
        GCALL_ARGS(c, st03vs::F_0609BDE4, 0x0609C5BEu, c->r[14]);
        wr8(c->r[14] + FLAG_4, c->r[13]);
        return vs_0609EB54(c);
    }
attacks : {
    const uint32_t d = rd16(c->r[15]);
    const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
    const bool low = d == 0x20 || (d != 0 && d != 0x80 && d != 0x40 && (rd16(c->r[14] + act::HELD) & 0x20u));
    if (d == 0) {
        c->r[12] = (pressed & 1u) ? game::F_0606AF70 : (pressed & 4u) ? game::F_0606AF0C : 0;
    } else if (d == 0x80 || d == 0x40) {
        if (pressed & 1u) {
            c->r[12] = game::F_0606AFA2;
        } else if (pressed & 4u) {
            GCALL_ARGS(c, st03vs::F_0609BE44, 0x0609C5F6u, c->r[14]);
            stage_box_template(game::BOX_REQUEST, RUNNING_BOX);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609C61Eu, c->r[14], game::BOX_REQUEST);
            return vs_0609EB54(c);
        } else {
            c->r[12] = 0;
        }
    } else if (low) {
        c->r[12] = (pressed & 1u) ? game::F_0606B058 : (pressed & 4u) ? game::F_0606AFD4 : 0;
    } else {
        c->r[12] = 0;
    }
}
    if (c->r[12] == 0) return attack_none(c);
    GCALL_ARGS(c, c->r[12], 0x0609C648u, c->r[14]);
    vs_0609EB54(c);
}

namespace {

// The dash from its push of PR on: reset, action 23 in motion mode 19 at X speed 4.0.
void dash(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609BDB2, 1);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BDBEu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BDC4u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st03vs::SAVES_0609BDB2);
    RTS(c);
}

// Action 24 from its call of R3 (GAME.BIN's animation reset) on; the call's delay slot takes the actor
// into R14.
void action24(sh2_ctx *c) {
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x0609BDEEu);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BDF6u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st03vs::SAVES_0609BDE4);
    RTS(c);
}

}  // namespace

// 0609BDB2: the dash of actor R4 (R14 pushed here, PR by 0609BDB4).
SH2_ENTRY void st03vs_0609BDB2(sh2_ctx *c) {
    push(c, c->r[14]);
    dash(c);
}
SH2_ENTRY void st03vs_0609BDB4(sh2_ctx *c) {
    dash(c);
}
// 0609BDE4: action 24 of actor R4 in motion mode 2.
SH2_ENTRY void st03vs_0609BDE4(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609BDE4);
    c->r[3] = game::F_0606C5F0;
    action24(c);
}
SH2_ENTRY void st03vs_0609BDEA(sh2_ctx *c) {
    action24(c);
}

// 0609BE44: the running attack of actor R4: the X speed carried, reset, action 161 in motion mode 25
// at X speed 6.0 slowing by 0.25, then the facing from the held pad (a tail call).
SH2_ENTRY void st03vs_0609BE44(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609BE44);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609BE4Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BE54u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BE5Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 25);
    wr8(c->r[14] + act::CROUCH, 0);
    wr16(c->r[14] + act::MODE_TIMER, 14);
    wr32(c->r[14] + act::VX, 0x00060000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    c->r[4] = c->r[14];
    pop_saves(c, st03vs::SAVES_0609BE44);
    GJUMP(c, game::F_0606C66E);
}
