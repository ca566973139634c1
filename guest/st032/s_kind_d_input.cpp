// The fourth kind's re-run routine and its input routines: movement (depth plane, dash, jump,
// turn, walk, stop), special moves from its own recogniser slots, and the basic attacks.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

// Completed bytes of the recogniser slots.
constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2, DONE_3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2, DONE_10 = act::COMMANDS + 4 * 10 + 2,
                   DONE_11 = act::COMMANDS + 4 * 11 + 2;

void rerun(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A40F0);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st032::F_060A3DD8, 0x060A4102u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st032::F_060A400C, 0x060A4110u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st032::F_060A3F60, 0x060A412Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
leave:
    pop_saves(c, st032::SAVES_060A40F0);
    RTS(c);
}

// R14 = the actor, R13 = the held word, R12 = the action.
void movement(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A3DD8);
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD);
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[13] & 0xA800u) {
        c->r[3] = game::F_0606C25C;
        goto jump;
    }
    if (c->r[12] != 23 && rds8(c->r[14] + act::CROUCH) == 0) {
        if (rds8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_060A2F4E, 0x060A3E1Au, c->r[14]);
            wr8(c->r[14] + DONE_2, 0);
            goto leave;
        }
        if (rds8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_060A2F4E, 0x060A3E36u, c->r[14]);
            wr8(c->r[14] + DONE_3, 0);
            goto leave;
        }
    }
    if (c->r[12] != 25 && (c->r[13] & 0x10u)) {
        c->r[3] = game::F_0606AB4E;
        goto jump;
    }
    c->r[1] = (uint32_t)rds8(c->r[14] + act::FACING);
    if (c->r[12] != 17 && rds8(c->r[14] + act::CROUCH) == 0) {
        if (c->r[1] == 0 && (c->r[13] & 0x40u)) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[3] = game::F_0606AAAC;
            goto jump;
        }
        if (c->r[1] == 1 && (c->r[13] & 0x80u)) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[3] = game::F_0606AAAC;
            goto jump;
        }
    }
    if ((c->r[12] == 16 || c->r[12] == 1) && rds8(c->r[14] + act::CROUCH) == 0) {
        if ((c->r[1] == 0 && (c->r[13] & 0xF0u) == 0x80u) || (c->r[1] == 1 && (c->r[13] & 0xF0u) == 0x40u)) {
            c->r[3] = game::F_0606AB1C;
            goto jump;
        }
    }
    if (c->r[12] == 22 && (c->r[13] & 0xF0u) == 0) {
        c->r[3] = game::F_0606AA00;
        goto jump;
    }
leave:
    pop_saves(c, st032::SAVES_060A3DD8);
    RTS(c);
jump:
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A3DD8);
    GJUMP(c, c->r[3]);
}

}  // namespace

// 060A3DD8: the movement input of actor R4.
SH2_ENTRY void st032_060A3DD8(sh2_ctx *c) {
    movement(c);
}
// 060A3F60: the attack input of actor R4; R0 = 1 when it started one.
// R14 = the actor; the pressed word in the local.
SH2_ENTRY void st032_060A3F60(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A3F60);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], rd16(c->r[14] + act::PRESSED));
    c->r[1] = rd16(c->r[14] + act::HELD) & 0xF0u;
    if (c->r[1] == 0) {
        if (rd32(c->r[15]) & 0x4u) {
            GCALL_ARGS(c, st032::F_060A2F7A, 0x060A3F84u, c->r[14]);
            goto started;
        }
    } else if (c->r[1] == 0x80u || c->r[1] == 0x40u) {
        if (rd32(c->r[15]) & 0x4u) {
            GCALL_ARGS(c, st032::F_060A2FAC, 0x060A3FB0u, c->r[14]);
            goto started;
        }
    } else {
        goto none;
    }
    if (rd32(c->r[15]) & 0x1u) {
        GCALL_ARGS(c, game::F_0606AF70, 0x060A3FC4u, c->r[14]);
        goto started;
    }
none:
    c->r[0] = 0;
    goto leave;
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A3F60);
    RTS(c);
}
// 060A400C: the special-move input of actor R4; R0 = 1 when it started one.
// R14 = the actor, R13 and R12 = slot 10's and slot 11's completed bytes as they were on entry.
SH2_ENTRY void st032_060A400C(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A400C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], rd16(c->r[14] + act::CHANGED));
    c->r[13] = (uint32_t)rds8(c->r[14] + DONE_10);
    c->r[12] = (uint32_t)rds8(c->r[14] + DONE_11);
    if (rd32(c->r[15]) & 0x1u) {
        if (c->r[13] == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_060A2FDE, 0x060A403Eu, c->r[14]);
            wr8(c->r[14] + DONE_10, 0);
            goto started;
        }
        if (c->r[12] == 1) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_060A2FDE, 0x060A4054u, c->r[14]);
            wr8(c->r[14] + DONE_11, 0);
            goto started;
        }
    }
    if (rd32(c->r[15]) & 0x4u) {
        if (rds8(c->r[14] + DONE_8) == 1) {
            GCALL_ARGS(c, st032::F_060A3042, 0x060A4070u, c->r[14]);
            wr8(c->r[14] + DONE_8, 0);
            goto started;
        }
        if (c->r[13] == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_060A3010, 0x060A4086u, c->r[14]);
            wr8(c->r[14] + DONE_10, 0);
            goto started;
        }
        if (c->r[12] == 1) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_060A3010, 0x060A409Cu, c->r[14]);
            wr8(c->r[14] + DONE_11, 0);
            goto started;
        }
    }
    c->r[0] = 0;
    goto leave;
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A400C);
    RTS(c);
}
// 060A40F0: the re-run routine of actor R4: the input routines its check byte selects.
SH2_ENTRY void st032_060A40F0(sh2_ctx *c) {
    rerun(c);
}
