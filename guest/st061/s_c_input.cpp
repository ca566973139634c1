// Character kind E's command recognisers and its movement choice from the held pad word: the depth keys,
// the guards, the jump, the turns, the crouch and rise, the walk and the stop, each by a tail call of
// GAME.BIN's setter; the first that fits.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A10EE, st021_060A17FC)

// 060A0F18: the command recognisers: GAME.BIN's standard ones, then the kind's slots 8, 14 and 15.
SH2_ENTRY void st061_060A0F18(sh2_ctx *c) {
    static const uint32_t TABLES[3][2] = {{0x06092C50u, 8}, {0x06092E96u, 14}, {0x06092EAEu, 15}};
    push_saves(c, st061::SAVES_0609D4AA);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x060A0F22u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (uint32_t i = 0; i < 3; ++i)
        GCALL_ARGS(c, c->r[13], 0x060A0F2Eu + 8u * i, c->r[14], TABLES[i][0], TABLES[i][1]);
    pop_saves(c, st061::SAVES_0609D4AA);
    RTS(c);
}

namespace {

constexpr uint32_t DIR_0 = 0x80u, DIR_1 = 0x40u, DIRS = 0xF0u, UP = 0x10u, DOWN = 0x20u;
enum move_from : uint32_t {
    // 060A0F46: the movement choice of actor R4; the others join it inside (see `move_check`).
    M_TOP = 0x060A0F46u,
    // 060A0FF0: the choice for an action other than 17, from the turn in stance 0.
    M_OTHER = 0x060A0FF0u,
    // 060A10DE: the walk test for facing 1, then the stop.
    M_WALK_1 = 0x060A10DEu,
};

}  // namespace

// The movement choice from its entries. R4 = the actor, R5 = the held word, R6 = the facing, R7 = the
// held down bit, R14 = the action; the frame (R14) pushed. Every action is a tail call.
SH2_INNER(st061_move_check, 0x060A0F46u, 0x060A0FF0u, 0x060A10DEu)
void st061_move_check(sh2_ctx *c, uint32_t from) {
    const sh2_saves &S = st061::SAVES_0609D528;
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    if (from == M_OTHER) goto other;
    if (from == M_WALK_1) goto walk_1;
    push_saves(c, S);
    c->r[5] = (uint32_t)(int32_t)rds16(a + act::HELD);
    if (c->r[5] & 0xA800u) {
        setter = game::F_0606C25C;
        goto start;
    }
    c->r[7] = c->r[5] & DOWN;
    if (c->r[5] & 0x02u) {
        setter = (c->r[5] & UP) ? game::F_0606AE20 : c->r[7] ? game::F_0606AE7C : game::F_0606ADC4;
        goto start;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && (c->r[5] & UP)) {
        setter = game::F_0606AB4E;
        goto start;
    }
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    if (c->r[14] == 17) goto stance_1;
other:
    if (rds8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAAC;
            goto start;
        }
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAAC;
            goto start;
        }
    }
stance_1:
    if (c->r[14] != 19 && rds8(a + act::CROUCH) == 1) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            c->r[0] = act::FACING;
            c->r[2] = 0;
            GJUMP(c, st061::F_060A1056);
        }
    }
    if (c->r[14] != 20 && rds8(a + act::CROUCH) == 0 && c->r[7] != 0) {
        setter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[14] != 21 && rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
        setter = game::F_0606AA84;
        goto start;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0) {
        c->r[0] = c->r[5] & DIRS;
        if (c->r[6] == 0) {
            if (c->r[0] == DIR_0) {
                setter = game::F_0606AB1C;
                goto start;
            }
        } else if (c->r[6] == 1) {
        walk_1:
            c->r[0] = c->r[5] & DIRS;
            if (c->r[0] == DIR_1) {
                setter = game::F_0606AB1C;
                goto start;
            }
        }
    }
    if (c->r[14] == 22) GJUMP(c, st061::F_060A10EE);
    pop_saves(c, S);
    RTS(c);
    return;
start:
    pop_saves(c, S);
    GJUMP(c, setter);
}

// 060A1056: byte R4 + R0 = R2 (the facing), R14 popped, the turn in stance 1 (the code other stages
// hold).
SH2_SAME(0x060A1056, st061_060A1056)
