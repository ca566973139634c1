// Routines of ST051.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

// The move-input check's turn, walk and stand selection (actor R4): by the held word, the action, the
// facing and the stance, the setter to jump to (0: none).
uint32_t move_select(sh2_ctx *c, uint32_t held, uint32_t action) {
    const uint32_t a = c->r[4];
    const uint32_t facing = rd8(a + act::FACING);
    const bool against = (facing == 1 && (held & 0x80u) != 0) || (facing == 0 && (held & 0x40u) != 0);
    if (action != 17 && rd8(a + act::CROUCH) == 0 && against) {
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        return game::F_0606AAAC;
    }
    if (action != 19 && rd8(a + act::CROUCH) == 1 && against) {
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        return game::F_0606AAF4;
    }
    if (action != 20) {
        if (rd8(a + act::CROUCH) == 0 && (held & 0x20u) != 0) return game::F_0606AA5C;
        if (action == 21) goto stand;
    }
    if (rd8(a + act::CROUCH) == 1 && (held & 0x20u) == 0) return game::F_0606AA84;
    if (action == 16 && rd8(a + act::CROUCH) == 0 &&
        ((facing == 0 && (held & 0xF0u) == 0x80u) || (facing == 1 && (held & 0xF0u) == 0x40u)))
        return game::F_0606AB1C;
stand:
    if (action == 22 && (held & 0xF0u) == 0) return game::F_0606AA00;
    return 0;
}

// R14 popped, then on to the setter `to` by a jump, or the return for none.
void move_leave(sh2_ctx *c, uint32_t to) {
    c->r[14] = pop(c);
    if (to != 0) {
        GJUMP(c, to);
        return;
    }
    RTS(c);
}

// The move-input check from its jump test on (actor R4, R14 pushed): by the held word, the action, the
// facing and the stance.
void move_rest(sh2_ctx *c, uint32_t held, uint32_t action) {
    if (action != 25 && (held & 0x10u) != 0) return move_leave(c, game::F_0606AB4E);
    move_leave(c, move_select(c, held, action));
}

}  // namespace

// 0609A036: the move-input check of actor R4 (check bit 0): from the held word, the action, the facing
// and the stance at most one of GAME.BIN's movement actions, entered by a tail jump to its setter (which
// returns to the caller): the depth-plane change, the guard actions of bit 0x02, the jump, the two turns,
// lowering and raising the stance, walking from standing and standing from walking. The input is against
// the facing when the facing is 1 and 0x80 is held, or the facing is 0 and 0x40 is held; facing values
// other than 0 and 1 are never against it and never walk. R14 is pushed and holds the held word.
void st051_0609A036(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push(c, c->r[14]);
    c->r[14] = rd16(a + act::HELD);
    const uint32_t held = c->r[14];
    uint32_t to = 0;
    if ((held & 0xA800u) != 0) {
        to = game::F_0606C25C;
    } else if ((held & 0x02u) != 0) {
        to = (held & 0x10u) ? game::F_0606AE20 : (held & 0x20u) ? game::F_0606AE7C : game::F_0606ADC4;
    } else {
        return move_rest(c, held, rd8(a + act::ACTION));
    }
    c->r[14] = pop(c);
    GJUMP(c, to);
}

// 0609A0AE: the move-input check past its depth and guard tests (actor R4, R0 = the action, R5 = the held
// word, R7 = its 0x10 bit, R14 = its 0x20 bit, R14's own value pushed): from the jump test on.
void st051_0609A0AE(sh2_ctx *c) {
    move_rest(c, c->r[5] & 0xFFFFu, c->r[0] & 0xFFu);
}

// 0609A0BC: the move-input check's turn, walk and stand selection, entered with the check's R14 still
// pushed (actor R4, R5 = the held word, R6 = the action, as the check loads them): R14 popped first,
// then the selection; the facing and the stance are read here.
void st051_0609A0BC(sh2_ctx *c) {
    const uint32_t held = c->r[5] & 0xFFFFu, action = c->r[6] & 0xFFu;
    c->r[14] = pop(c);
    const uint32_t to = move_select(c, held, action);
    if (to != 0) {
        GJUMP(c, to);
        return;
    }
    RTS(c);
}

// 0609B03E: mode 28's store of the new X for actor R4 (R5 = X), then action 18 by a tail jump once the
// animation has ended.
void st051_0609B03E(sh2_ctx *c) {
    wr32(c->r[4] + act::X, c->r[5]);
    if (rds8(c->r[4] + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA36);
        return;
    }
    RTS(c);
}

// 06099CCC: the set-up of the fighter kind of parameter block 0609394C for actor R4: that block and a
// scale of 1.0. No registers are saved.
void st051_06099CCC(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609394C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609B80E: the control routine's exit into the guard reaction (PR already popped, R13 = the control
// record): R8 to R14 popped, then GAME.BIN's guard reaction by a jump through R2 with R4 = the record.
void st051_0609B80E(sh2_ctx *c) {
    c->r[4] = c->r[13];
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    c->r[2] = game::F_0606CBF8;
    GJUMP(c, c->r[2]);
}

// 0609B858: halfword R4 + R0 raised by 8 (a player actor's score), then the control routine's frame
// popped and return.
void st051_0609B858(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], rd16(c->r[4] + c->r[0]) + 8u);
    pop_saves(c, st051::SAVES_0609B66E);
    RTS(c);
}

// 0609BB5A: byte R14 + R0 = R11 (the facing of the fleeing actor), then the control routine's frame
// popped and return.
void st051_0609BB5A(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[11]);
    pop_saves(c, st051::SAVES_0609B66E);
    RTS(c);
}

// 0609BB8A: R14 reloaded from the stack word at R15 + 4, then on into the attack decision at 0609BB8C.
void st051_0609BB8A(sh2_ctx *c) {
    c->r[14] = rd32(c->r[15] + 4);
    GJUMP(c, st051::F_0609BB8C);
}

// 0609DAD0: the steered glide's end test of actor R4 (R0 = the floor's offset): at the animation's end,
// the fall while the height (8 bytes on) is above the floor, else the height onto the floor and the
// landing, each by a tail jump; otherwise the return.
void st051_0609DAD0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) != 1) RTS(c);
    if ((int32_t)rd32(a + c->r[0] + 8) < (int32_t)rd32(a + c->r[0])) GJUMP(c, game::F_0606AD8C);
    wr32(a + c->r[0] + 8, rd32(a + c->r[0]));
    GJUMP(c, game::F_0606ACC0);
}
