// Kind C's movement check: the depth-plane change, the guards, the jump, the upright and low turns (the
// facing written first), going down, rising, walking (from standing only, the forward direction alone)
// and stopping, the first that applies by a tail call of GAME.BIN's setter; else it returns. 060A6D60 is
// its walking decision for facing 1 (R5 = the held word, R6 = the action, R14 pushed).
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
