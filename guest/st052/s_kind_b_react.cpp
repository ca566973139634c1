// Actor kind B's reactions: the movement reaction (depth-plane change, guard, jump, standing and
// crouching turns, crouch, stand up, walk, stop from the held pad), the ground attack reaction (the
// dashes of GAME.BIN's slots 2 to 4, then six attacks by the held direction and the buttons), the second
// attack reaction and the special-move reaction (the kind's completed sequences against the changed
// buttons). The last three report in R0 whether they acted.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

enum move_from : uint32_t {
    // 0609DECA: the movement reaction of actor R4: a tail call of GAME.BIN's setter, or nothing.
    MV_TOP = 0x0609DECAu,
    MV_TURN_1 = 0x0609DF96u,
    MV_CROUCH_TURN_1 = 0x0609DFD6u,
};

}  // namespace

// The movement reaction. Inside: R5 = the held word, R6 = its jump bit, then the facing, R7 = its down
// bit, R14 = the action, R14 pushed.
SH2_INNER(st052_movement, 0x0609DECAu, 0x0609DF96u, 0x0609DFD6u)
void st052_movement(sh2_ctx *c, uint32_t from) {
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    if (from == MV_TURN_1) goto turn_1;
    if (from == MV_CROUCH_TURN_1) goto crouch_turn_1;
    push_saves(c, st052::SAVES_0609CDB6);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = c->r[5] & 0x0010u;
    c->r[7] = c->r[5] & 0x0020u;
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[5] & 0xA800u) {
        setter = game::F_0606C25C;
        goto out;
    }
    if (c->r[5] & 0x0002u) {
        setter = c->r[6] ? game::F_0606AE20 : c->r[7] ? game::F_0606AE7C : game::F_0606ADC4;
        goto out;
    }
    if (c->r[14] != 25 && c->r[6] != 0) {
        setter = game::F_0606AB4E;
        goto out;
    }
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAAC;
            goto out;
        }
    turn_1:
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAAC;
            goto out;
        }
    }
    if (c->r[14] != 19 && rds8(a + act::CROUCH) == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAF4;
            goto out;
        }
        c->t = c->r[6] == 1;
    crouch_turn_1:
        if (c->t && (c->r[5] & 0x0080u)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAF4;
            goto out;
        }
    }
    if (c->r[14] != 20 && rds8(a + act::CROUCH) == 0 && c->r[7] != 0) {
        setter = game::F_0606AA5C;
    } else if (c->r[14] != 21 && rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
        setter = game::F_0606AA84;
    } else if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0 &&
               ((c->r[6] == 0 && (c->r[5] & 0xF0u) == 0x80u) ||
                (c->r[6] == 1 && (c->r[5] & 0xF0u) == 0x40u))) {
        setter = game::F_0606AB1C;
    } else if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) {
        setter = game::F_0606AA00;
    }
out:
    pop_saves(c, st052::SAVES_0609CDB6);
    if (setter != 0) GJUMP(c, setter);
    RTS(c);
}

namespace {

// The attack box of action 161.
constexpr uint16_t BOX_161[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};

// The ground attack reaction's return with R0.
void ground_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_0609E08A);
    RTS(c);
}

// A ground attack by its setter, at return point `ret`; action 161 places its box after it.
void ground_attack(sh2_ctx *c, uint32_t setter, uint32_t ret) {
    GCALL_ARGS(c, setter, ret, c->r[14]);
    if (setter == game::F_0606AF3E) {
        stage_box_template(game::BOX_REQUEST, BOX_161);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609E1E6u, c->r[14], game::BOX_REQUEST);
    }
    ground_leave(c, 1);
}

// A completed dash of GAME.BIN's slot `slot`: the facing first where it is one of the dashes, the
// entry, then the slot cleared.
void dash(sh2_ctx *c, uint32_t slot, int facing, uint32_t entry, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    GCALL_ARGS(c, entry, ret, c->r[14]);
    wr8(c->r[14] + done_of(slot), 0);
    ground_leave(c, 1);
}

// The second attack reaction's return with R0.
void second_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_0609CF9E);
    RTS(c);
}

void second_call(sh2_ctx *c, uint32_t setter, uint32_t ret) {
    GCALL(c, setter, ret);
    second_leave(c, 1);
}

// The special-move reaction's return with R0.
void special_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 16;
    pop_saves(c, st052::SAVES_0609E2A8);
    RTS(c);
}

// A completed sequence: the facing (-1: kept), the entry at return point `ret`, the slot cleared.
void special_move(sh2_ctx *c, uint32_t slot, int facing, uint32_t entry, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    GCALL_ARGS(c, entry, ret, c->r[14]);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    special_leave(c, 1);
}

// The slot-12 case of the first button past its entry's call.
void special_12(sh2_ctx *c) {
    wr8(c->r[14] + done_of(12), c->r[13]);
    special_leave(c, 1);
}

// From the slot-15 test of the second button (R0 = its completed byte), then the third button. R4 = the
// changed word; R7, R1, R5, R6 = the completed bytes of slots 8, 9, 12 and 13.
void special_from_15(sh2_ctx *c) {
    if ((int32_t)c->r[0] == 1) return special_move(c, 15, 1, st052::F_0609D850, 0x0609E3BEu);
    if ((int32_t)c->r[7] == 1) return special_move(c, 8, 0, st052::F_0609D768, 0x0609E3D0u);
    if ((int32_t)c->r[1] == 1) return special_move(c, 9, 1, st052::F_0609D768, 0x0609E3E2u);
    if ((int32_t)c->r[5] == 1) return special_move(c, 12, 0, st052::F_0609D81E, 0x0609E3F4u);
    if ((int32_t)c->r[6] == 1) return special_move(c, 13, 1, st052::F_0609D81E, 0x0609E406u);
    if ((c->r[4] & 0x1000u) && rds8(c->r[14] + done_of(10)) == 1)
        return special_move(c, 10, -1, st052::F_0609D87C, 0x0609E41Au);
    special_leave(c, 0);
}

}  // namespace

// 0609E08A: the ground attack reaction: the completed dashes first (slots 2 and 3 not during action 23,
// slot 4 not during action 24), then the buttons by the held direction (kept in the frame's halfword).
SH2_ENTRY void st052_0609E08A(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609E08A);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = rd8(c->r[14] + act::ACTION);
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    if (c->r[12] != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) return dash(c, 2, 0, st052::F_0609D68A, 0x0609E0B2u);
        if (rds8(c->r[14] + done_of(3)) == 1) return dash(c, 3, 1, st052::F_0609D68A, 0x0609E0CAu);
        if (c->r[12] == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) return dash(c, 4, -1, st052::F_0609D6BC, 0x0609E0E2u);
buttons : {
    const uint32_t d = rd16(c->r[15]), p = rd16(c->r[14] + act::PRESSED);
    if (d == 0) {
        if (p & 0x0001u) return ground_attack(c, game::F_0606AF70, 0x0609E104u);
        if (p & 0x0004u) return ground_attack(c, game::F_0606AF0C, 0x0609E118u);
    } else if (d == 0x80u || d == 0x40u) {
        if (p & 0x0001u) return ground_attack(c, game::F_0606AFA2, 0x0609E138u);
        if (p & 0x0004u) return ground_attack(c, game::F_0606AF3E, 0x0609E14Cu);
    } else if (d == 0x20u) {
        if (p & 0x0001u) return ground_attack(c, game::F_0606B058, 0x0609E1A0u);
        if (p & 0x0004u) return ground_attack(c, game::F_0606AFD4, 0x0609E1B4u);
    }
    if (rd16(c->r[14] + act::HELD) & 0x0020u) {
        if (p & 0x0001u) return ground_attack(c, game::F_0606B058, 0x0609E1F8u);
        if (p & 0x0004u) return ground_attack(c, game::F_0606AFD4, 0x0609E20Cu);
    }
}
    ground_leave(c, 0);
}

// 0609E222: the second attack reaction: guard held is action 60; else 0x0001 is action 178 and 0x0004
// action 177 with down held, 176 without. The held word is kept in the frame's halfword.
SH2_ENTRY void st052_0609E222(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609CF9E);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t h = rd16(c->r[15]), p = rd16(c->r[4] + act::PRESSED);
    if (h & 0x0002u) return second_call(c, game::F_0606AED8, 0x0609E236u);
    if (p & 0x0001u) return second_call(c, game::F_0606B100, (h & 0x0020u) ? 0x0609E24Eu : 0x0609E278u);
    if (p & 0x0004u) {
        if (h & 0x0020u) return second_call(c, game::F_0606B0DE, 0x0609E25Eu);
        return second_call(c, game::F_0606B0BC, 0x0609E288u);
    }
    second_leave(c, 0);
}

// 0609E2A8: the special-move reaction: GAME.BIN's slot 1 first, then the kind's completed sequences
// against the changed buttons 0x0001, 0x0004 and 0x1000; R0 = 1 when it acted.
SH2_ENTRY void st052_0609E2A8(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609E2A8);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    wr32(c->r[15] + 0, a + act::COMMANDS + 4 * 9);
    wr32(c->r[15] + 4, a + act::COMMANDS + 4 * 12);
    wr32(c->r[15] + 8, a + act::COMMANDS + 4 * 13);
    wr32(c->r[15] + 12, a + act::COMMANDS + 4 * 8);
    if (rds8(a + done_of(1)) == 1) return special_move(c, 1, -1, game::F_0606C55E, 0x0609E2D6u);
    c->r[4] = rd16(a + act::CHANGED);
    c->r[7] = (uint32_t)(int32_t)rds8(a + done_of(8));
    c->r[1] = (uint32_t)(int32_t)rds8(a + done_of(9));
    c->r[5] = (uint32_t)(int32_t)rds8(a + done_of(12));
    c->r[6] = (uint32_t)(int32_t)rds8(a + done_of(13));
    if (c->r[4] & 0x0001u) {
        if ((int32_t)c->r[7] == 1) return special_move(c, 8, 0, st052::F_0609D722, 0x0609E312u);
        if ((int32_t)c->r[1] == 1) return special_move(c, 9, 1, st052::F_0609D722, 0x0609E326u);
        if ((int32_t)c->r[5] == 1) {
            wr8(a + act::FACING, 0);
            GCALL_ARGS(c, st052::F_0609D7EC, st052::F_0609E36E, c->r[14]);
            return special_12(c);
        }
        if ((int32_t)c->r[6] == 1) return special_move(c, 13, 1, st052::F_0609D7EC, 0x0609E35Au);
    }
    if (c->r[4] & 0x0004u) {
        if (rds8(a + done_of(14)) == 1) return special_move(c, 14, 0, st052::F_0609D850, 0x0609E390u);
        c->r[0] = (uint32_t)(int32_t)rds8(a + done_of(15));
        return special_from_15(c);
    }
    if ((c->r[4] & 0x1000u) && rds8(a + done_of(10)) == 1)
        return special_move(c, 10, -1, st052::F_0609D87C, 0x0609E41Au);
    special_leave(c, 0);
}
SH2_ENTRY void st052_0609E36E(sh2_ctx *c) {
    special_12(c);
}
SH2_ENTRY void st052_0609E3AE(sh2_ctx *c) {
    special_from_15(c);
}
