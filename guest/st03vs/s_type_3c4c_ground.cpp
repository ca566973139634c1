// The flying type's movement check: GAME.BIN's movement actions by the held pad word, the action, the
// facing and the stance. The type's other checks are held bodies of guest/common.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// The jump leaves the movement check through VS.BIN's shared tail, and the ground-attack check's
// exits with R0 = 1 through VS.BIN's shared epilogue, both plain bodies of guest/common.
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
