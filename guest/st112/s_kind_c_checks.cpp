// Kind C's input checks. The movement check: the depth-plane change, the guards, the jump, the upright
// and low turns (the facing written first), going down, rising, walking (from standing only, the forward
// direction alone) and stopping, the first that applies by a tail call of GAME.BIN's setter; else it
// returns. 060A6D60 is its walking decision for facing 1 (R5 = the held word, R6 = the action, R14
// pushed). The air attack check and the special-move check (the lunge from slots 8 and 9) follow.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_INNER(st112_kind_c_movement, st112::F_060A6BEE, 0x060A6D60u)
void st112_kind_c_movement(sh2_ctx *c, uint32_t entry) {
    constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;
    uint32_t to = 0;
    const uint32_t a = c->r[4];
    if (entry == 0x060A6D60u) {
        const uint32_t held = c->r[5], action = c->r[6];
        if (action == 16 && rds8(a + act::CROUCH) == 0 && rds8(a + act::FACING) == 1 &&
            (held & DIRS) == DIR_1)
            to = game::F_0606AB1C;
        else if (action == 22 && (held & DIRS) == 0)
            to = game::F_0606AA00;
    } else {
        push_saves(c, st112::SAVES_060A6BEE);
        c->r[14] = rd8(a + act::ACTION);
        const uint32_t held = rd16(a + act::HELD), action = c->r[14];
        const int32_t facing = rds8(a + act::FACING);
        auto stance = [a] { return rds8(a + act::CROUCH); };
        if (held & 0xA800u) {
            to = game::F_0606C25C;
        } else if (held & 0x0002u) {
            to = (held & UP) ? game::F_0606AE20 : (held & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
        } else if (action != 25 && (held & UP)) {
            to = game::F_0606AB4E;
        } else {
            if (action != 17 && stance() == 0) {
                if (facing == 1 && (held & DIR_0)) {
                    wr8(a + act::FACING, 0);
                    to = game::F_0606AAAC;
                } else if (facing == 0 && (held & DIR_1)) {
                    wr8(a + act::FACING, 1);
                    to = game::F_0606AAAC;
                }
            }
            if (!to && action != 19 && stance() == 1) {
                if (facing == 1 && (held & DIR_0)) {
                    wr8(a + act::FACING, 0);
                    to = game::F_0606AAF4;
                } else if (facing == 0 && (held & DIR_1)) {
                    wr8(a + act::FACING, 1);
                    to = game::F_0606AAF4;
                }
            }
            if (!to && action != 20 && stance() == 0 && (held & DOWN)) to = game::F_0606AA5C;
            if (!to && action != 21) {
                if (stance() == 1 && !(held & DOWN))
                    to = game::F_0606AA84;
                else if (action == 16 && stance() == 0 &&
                         ((facing == 0 && (held & DIRS) == DIR_0) || (facing == 1 && (held & DIRS) == DIR_1)))
                    to = game::F_0606AB1C;
            }
            if (!to && action == 22 && (held & DIRS) == 0) to = game::F_0606AA00;
        }
    }
    pop_saves(c, st112::SAVES_060A6BEE);
    if (to) GJUMP(c, to);
    RTS(c);
}

namespace {

void leave_air(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st112::SAVES_060A6F08);
    RTS(c);
}

}  // namespace

// 060A6F08: kind C's air attack check of actor R4 (PR, then the held word in a local): 179 or 177 with
// the low direction held, else 178 or 176, button 0x01 first; R0 = 1 when one started. Action 179's call
// returns to 060A6F32, the shared exit; 060A6F38 enters at the low path's 0x04 test (R6 = pressed & 0x04).
SH2_INNER(st112_kind_c_air, st112::F_060A6F08, 0x060A6F38u)
void st112_kind_c_air(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A6F38u) goto low_4;
    push_saves(c, st112::SAVES_060A6F08);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    {
        const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
        if (rd32(c->r[15]) & 0x0020u) {
            if (pressed & 0x01u) {
                GCALL(c, game::F_0606B122, 0x060A6F32u);
                return leave_air(c, 1);
            }
            c->r[6] = pressed & 0x04u;
            goto low_4;
        }
        if (pressed & 0x01u) {
            GCALL(c, game::F_0606B100, 0x060A6F5Au);
            return leave_air(c, 1);
        }
        if (pressed & 0x04u) {
            GCALL(c, game::F_0606B0BC, 0x060A6F6Au);
            return leave_air(c, 1);
        }
        return leave_air(c, 0);
    }
low_4:
    if (c->r[6] == 0) return leave_air(c, 0);
    GCALL(c, game::F_0606B0DE, 0x060A6F44u);
    leave_air(c, 1);
}

// 060A6F7A: kind C's special-move check of actor R4: a completed slot 8 lunges toward facing 0, slot 9
// toward facing 1 (the slot cleared after the setter); R0 = 1 when one did.
SH2_ENTRY void st112_060A6F7A(sh2_ctx *c) {
    constexpr uint32_t SLOT_8 = act::COMMANDS + 34, SLOT_9 = act::COMMANDS + 38;
    push_saves(c, st112::SAVES_060A6F7A);
    c->r[14] = c->r[4];
    c->r[0] = 0;
    for (uint32_t k = 0; k < 2; ++k) {
        const uint32_t slot = k ? SLOT_9 : SLOT_8;
        if (rds8(c->r[14] + slot) != 1) continue;
        wr8(c->r[14] + act::FACING, k);
        GCALL_ARGS(c, st112::F_060A6A4E, k ? 0x060A6FA6u : 0x060A6F8Eu, c->r[14]);
        wr8(c->r[14] + slot, 0);
        c->r[0] = 1;
        break;
    }
    pop_saves(c, st112::SAVES_060A6F7A);
    RTS(c);
}

namespace {

void leave_ground(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st112::SAVES_060A6D84);
    RTS(c);
}

}  // namespace

// 060A6D84: kind C's ground attack and dash check of actor R4 (R14 = the actor, R13 = 0, R11 = 1, R7 =
// the held word, R6 = its directions): the dash and back-hop commands, then the attacks by direction and
// button; R0 = 1 when one started. 060A6DF2 enters at the attacks without a horizontal direction (R6 = the
// directions), 060A6E42 at those with one (R12 = the directions, R5 = pressed & 0x01, R4 = pressed & 0x04,
// R7 = the held word).
SH2_INNER(st112_kind_c_ground, st112::F_060A6D84, 0x060A6DF2u, 0x060A6E42u)
void st112_kind_c_ground(sh2_ctx *c, uint32_t entry) {
    constexpr uint32_t SLOT_2 = act::COMMANDS + 10, SLOT_3 = act::COMMANDS + 14, SLOT_4 = act::COMMANDS + 18;
    uint32_t to = 0, ret = 0;
    if (entry == 0x060A6DF2u) goto no_direction;
    if (entry == 0x060A6E42u) goto with_direction;
    push_saves(c, st112::SAVES_060A6D84);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = (uint32_t)rds16(c->r[14] + act::HELD);
    c->r[6] = c->r[7] & 0xF0u;
    if (rd8(c->r[14] + act::ACTION) != 23) {
        for (uint32_t k = 0; k < 2; ++k) {
            const uint32_t slot = k ? SLOT_3 : SLOT_2;
            if (rds8(c->r[14] + slot) != 1) continue;
            wr8(c->r[14] + act::FACING, k);
            GCALL_ARGS(c, st112::F_060A6892, k ? 0x060A6DCAu : 0x060A6DAEu, c->r[14]);
            wr8(c->r[14] + slot, c->r[13]);
            return leave_ground(c, c->r[11]);
        }
        if (rd8(c->r[14] + act::ACTION) == 24) goto no_direction;
    }
    if (rds8(c->r[14] + SLOT_4) == 1) {
        GCALL_ARGS(c, st112::F_060A68C8, 0x060A6DE6u, c->r[14]);
        wr8(c->r[14] + SLOT_4, c->r[13]);
        return leave_ground(c, c->r[11]);
    }
no_direction:
    c->r[12] = c->r[6];
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x01u;
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x04u;
    if (c->r[12] == 0) {
        if (c->r[5])
            to = game::F_0606AF70, ret = 0x060A6E0Cu;
        else if (c->r[4])
            to = game::F_0606AF0C, ret = 0x060A6E1Cu;
        if (to) goto call;
        return leave_ground(c, c->r[13]);
    }
with_direction:
    if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        if (c->r[5]) {
            to = game::F_0606AFA2, ret = 0x060A6E5Au;
            goto call;
        }
        if (c->r[4]) {
            GCALL_ARGS(c, game::F_0606AF3E, 0x060A6E6Au, c->r[14]);
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184);
            wr8(b + 5, 26);
            wr16(b + 6, 8);
            wr16(b + 8, 0xFFE2u);
            wr16(b + 10, 0);
            wr16(b + 12, 32);
            wr16(b + 14, 4);
            wr16(b + 16, 8);
            wr16(b + 18, 0);
            wr16(b + 20, 0);
            wr16(b + 22, 0);
            GCALL_ARGS(c, game::F_0606E0E0, 0x060A6EA2u, c->r[14], b);
            return leave_ground(c, c->r[11]);
        }
    } else if (c->r[12] == 0x20u) {
        if (c->r[5])
            to = game::F_0606B058, ret = 0x060A6EB6u;
        else if (c->r[4])
            to = st112::F_060A6968, ret = 0x060A6EC6u;
        if (to) goto call;
    }
    if (c->r[7] & 0x20u) {
        if (c->r[5])
            to = st112::F_060A69D8, ret = 0x060A6EDAu;
        else if (c->r[4])
            to = st112::F_060A6A10, ret = 0x060A6EEAu;
        if (to) goto call;
    }
    return leave_ground(c, c->r[13]);
call:
    GCALL_ARGS(c, to, ret, c->r[14]);
    leave_ground(c, c->r[11]);
}
