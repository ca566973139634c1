// The beam-charging fighter's ground-movement check, R4 = the actor: from the held word, the action, the
// facing and the stance one GAME action setter, reached by a tail call with the caller's R14 popped, or
// nothing. The caller's R14 is pushed at the start and R14 holds the action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum : uint32_t {
    E_START = 0x060A1CD2u,
    E_NOT_JUMPING = 0x060A1D4Cu,
    E_TURN_FACING_1 = 0x060A1D82u,
    E_LOW_TURN = 0x060A1DA4u,
    E_LOW_TURN_FACING_1 = 0x060A1DBEu,
    E_STANCE = 0x060A1E08u,
    E_WALK_FACING_0 = 0x060A1E3Au,
};

// The setter as a tail call, R14 popped first.
void choose(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

}  // namespace

// 060A1CD2: the start. 060A1D4C: past the jumping test (R5 = the held word, R6 = held & 0x10, R7 = held
// & 0x20, R14 = the action). 060A1D82: the turn test for facing 1. 060A1DA4: the low posture's turn
// tests (T = facing 0). 060A1DBE: its test for facing 1 (R3 = 0x80). 060A1E08: the rise, walk and
// stop tests (T = action 21). 060A1E3A: the walk test for facing 0 (R1 = held & 0xF0, R3 = 0x80).
SH2_INNER(st272_beam_ground, 0x060A1CD2u, 0x060A1D4Cu, 0x060A1D82u, 0x060A1DA4u, 0x060A1DBEu, 0x060A1E08u,
          0x060A1E3Au)
void st272_beam_ground(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    uint32_t held = 0, facing = 0;
    int32_t low = 0;
    switch (e) {
    case E_NOT_JUMPING: goto not_jumping;
    case E_TURN_FACING_1: goto turn_facing_1;
    case E_LOW_TURN: goto low_turn;
    case E_LOW_TURN_FACING_1: goto low_turn_facing_1;
    case E_STANCE: goto stance;
    case E_WALK_FACING_0: goto walk_facing_0;
    case E_START:
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = rd8(a + act::ACTION);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = c->r[5] & 0x10u;
    c->r[7] = c->r[5] & 0x20u;
    held = c->r[5];
    if (held & 0xA800u) return choose(c, game::F_0606C25C);
    if (held & 0x0002u) {
        return choose(c, (held & 0x10u)   ? game::F_0606AE20
                         : (held & 0x20u) ? game::F_0606AE7C
                                          : game::F_0606ADC4);
    }
    if (c->r[14] == 25) goto turns;
not_jumping:
    if (c->r[6] != 0) return choose(c, game::F_0606AB4E);
turns:
    held = c->r[5], facing = rd8(a + act::FACING), low = rds8(a + act::CROUCH);
    if (c->r[14] != 17) {
        if (low == 0) {
            if (facing == 0 && (held & 0x40u)) {
                wr8(a + act::FACING, 1);
                return choose(c, game::F_0606AAAC);
            }
            if (facing == 1) {
            turn_facing_1:
                if (c->r[5] & 0x80u) {
                    wr8(a + act::FACING, 0);
                    return choose(c, game::F_0606AAAC);
                }
            }
        }
        if (c->r[14] == 19) goto crouch;
    }
    if (rds8(a + act::CROUCH) == 1) {
    low_turn:
        if (rd8(a + act::FACING) == 0) {
            if (c->r[5] & 0x40u) {
                wr8(a + act::FACING, 1);
                return choose(c, game::F_0606AAF4);
            }
        } else if (rd8(a + act::FACING) == 1) {
        low_turn_facing_1:
            if (c->r[5] & 0x80u) {
                wr8(a + act::FACING, 0);
                return choose(c, game::F_0606AAF4);
            }
        }
        goto stance;
    }
    if (c->r[14] == 20) goto stance;
crouch:
    if (rds8(a + act::CROUCH) == 0 && c->r[7] != 0) return choose(c, game::F_0606AA5C);
stance:
    held = c->r[5], facing = rd8(a + act::FACING), low = rds8(a + act::CROUCH);
    if (c->r[14] != 21 && low == 1 && c->r[7] == 0) return choose(c, game::F_0606AA84);
    if ((c->r[14] == 16 || c->r[14] == 1) && low == 0) {
        if (facing == 0) {
        walk_facing_0:
            if ((c->r[5] & 0xF0u) == 0x80u) return choose(c, game::F_0606AB1C);
        } else if (facing == 1 && (held & 0xF0u) == 0x40u) {
            return choose(c, game::F_0606AB1C);
        }
    }
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) return choose(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}
