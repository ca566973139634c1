// The movement chooser of ST071.BIN's kinds B and C (stage_st071_move.h) and kind C's entries into it,
// under the model's name: position-free, they reach only GAME.BIN's setters by tail calls.
#include "guest/common/stage_st071_move.h"

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st071::SAVES_0609D61C;

void move_tail(sh2_ctx *c, uint32_t to) {
    pop_saves(c, S);
    GJUMP(c, to);
}
void move_return(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

constexpr stage_bc_move KIND_C_MOVE{true, true};

}  // namespace

void stage_bc_movement(sh2_ctx *c, const stage_bc_move &k, stage_bc_move_from e) {
    const uint32_t a = c->r[4];
    uint32_t crouch = 0;
    if (e == MV_AFTER_JUMP) {
        c->r[14] = pop(c);
        goto turns;
    }
    if (e == MV_CROUCH_TURN_BACK) goto crouch_turn_back;
    if (e == MV_STANCE) goto stance;
    if (e == MV_TURN_0) goto turn_0;
    push_saves(c, S);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = rd8(a + act::FACING);
    c->r[7] = c->r[5] & 0x20u;
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[5] & 0xA800u) return move_tail(c, game::F_0606C25C);
    if (c->r[5] & 0x02u) {
        if (c->r[5] & 0x10u) return move_tail(c, game::F_0606AE20);
        if (c->r[5] & 0x20u) return move_tail(c, game::F_0606AE7C);
        return move_tail(c, game::F_0606ADC4);
    }
    if (c->r[14] != 25 && (c->r[5] & 0x10u)) return move_tail(c, game::F_0606AB4E);
turns:
    if (c->r[14] != 17) {
        if (rd8(a + act::CROUCH) == 0) {
            if (c->r[6] == 0) {
                c->t = (c->r[5] & 0x40u) == 0;
            turn_0:
                if (!c->t) {
                    wr8(a + act::FACING, 1);
                    return move_tail(c, game::F_0606AAAC);
                }
            }
            if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
                wr8(a + act::FACING, 0);
                return move_tail(c, game::F_0606AAAC);
            }
        }
        if (c->r[14] == 19) goto stance;
    }
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return move_tail(c, game::F_0606AAF4);
        }
        c->t = c->r[6] == 1;
    crouch_turn_back:
        if (c->t && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return move_tail(c, game::F_0606AAF4);
        }
    }
    if (c->r[14] == 20) goto stand_up;
    c->r[0] = act::CROUCH;
stance:
    crouch = rd8(a + act::CROUCH);
    if (crouch == 0 && c->r[7] != 0) return move_tail(c, game::F_0606AA5C);
    if (c->r[14] == 21) return move_return(c);
stand_up:
    crouch = rd8(a + act::CROUCH);
    if (crouch == 1 && c->r[7] == 0) return move_tail(c, game::F_0606AA84);
    if ((c->r[14] == 16 || (k.walks_from_1 && c->r[14] == 1)) && crouch == 0) {
        const uint32_t d = c->r[5] & 0xF0u;
        if (c->r[6] == 0 && d == 0x80) return move_tail(c, game::F_0606AB1C);
        if (c->r[6] == 1 && d == 0x40) {
            if (k.walk_1_via_r2) c->r[2] = game::F_0606AB1C;
            return move_tail(c, game::F_0606AB1C);
        }
    }
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) return move_tail(c, game::F_0606AA00);
    move_return(c);
}

// 0609D61C: kind C's movement chooser, R4 = the actor.
void st071_0609D61C(sh2_ctx *c) {
    stage_bc_movement(c, KIND_C_MOVE, MV_TOP);
}
// 0609D66C: the chooser from the jump tail's delay slot: R14 popped and taken as the action, then the
// turns on (R4, R5, R6 and R7 as the head left them).
void st071_0609D66C(sh2_ctx *c) {
    stage_bc_movement(c, KIND_C_MOVE, MV_AFTER_JUMP);
}
// 0609D6D2: its crouched turn to facing 0 (T = the facing is 1), the caller's R14 pushed.
void st071_0609D6D2(sh2_ctx *c) {
    stage_bc_movement(c, KIND_C_MOVE, MV_CROUCH_TURN_BACK);
}
// 0609D718: its stance rules on (R0 = the stance's offset).
void st071_0609D718(sh2_ctx *c) {
    stage_bc_movement(c, KIND_C_MOVE, MV_STANCE);
}
// 0609D688: its turn at facing 0 (T = the held bit 0x40 clear, R4 to R7 and R14 as the head set them, the
// caller's R14 pushed); a stage that holds the kind names this entry where the model does not.
void st071_0609D688(sh2_ctx *c) {
    stage_bc_movement(c, KIND_C_MOVE, MV_TURN_0);
}
