// Routines of ST013.BIN's first character kind and pieces of its actor routine that other stage overlays
// hold with the same code, each under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

// 0609AA4C: the kind's set-up: its parameter block and a scale of 1.0 (R0 = 164, R2 = 0x100, R3 = the
// block are left as the guest leaves them).
void st013_0609AA4C(sh2_ctx *c) {
    c->r[3] = game::PARAMS_0609370C;
    c->r[2] = 0x100;
    c->r[0] = act::SCALE;
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 0609AE6C: motion mode 27, the dash: X moves by the speed it had at entry from animation frame 3 on;
// from frame 11 on the speed falls by the X acceleration and stays 0 once it would go negative; action
// 18 once the animation ends.
void st013_0609AE6C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t v = rd32(a + act::VX);
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame > 2) {
        const uint32_t x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    }
    if (frame > 10) {
        const uint32_t nv = rd32(a + act::VX) + rd32(a + act::AX);
        wr32(a + act::VX, (int32_t)nv < 0 ? 0u : nv);
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 0609BC5C: inside the first kind's reaction step's exit to the common dispatch (R14 and PR pushed
// below one more word): R14 popped, R4 = R14, PR and R14 popped, then GAME.BIN's reaction service by a
// jump.
void st013_0609BC5C(sh2_ctx *c) {
    c->r[14] = pop(c);
    c->r[4] = c->r[14];
    c->pr = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, game::F_06069540);
}

// The pieces of ST013.BIN's actor routine that other stages hold at the same addresses. Each runs inside
// the routine's frame (R14 = the actor, R13 = 0, R12 = -1) and ends the routine's call.

// 060994BA: the routine's epilogue: its frame popped in two parts, the return to the task runner.
void st013_060994BA(sh2_ctx *c) {
    pop_saves(c, st013::SAVES_060994BA);
    pop_saves(c, st013::SAVES_060994C4);
    RTS(c);
}

// 0609944C: the draw exit's last word: pops R14 and continues in the routine at R3 (PR kept).
void st013_0609944C(sh2_ctx *c) {
    pop_saves(c, st013::SAVES_0609944C);
    GJUMP(c, c->r[3]);
}

// 06099450: the actor's next task state, then the epilogue.
void st013_06099450(sh2_ctx *c) {
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    st013_060994BA(c);
}

// 0609864E: the end of the set-up: the halfword at R14 + R0 = R2 (the response word), the stats (from
// the player's character record in a player slot, else from the parameter block), the next state.
void st013_0609864E(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[4] = c->r[14];
    if ((int32_t)rds8(k0::STORY_PARTY + rd8(c->r[14] + act::SLOT)) < 0)
        GCALL(c, game::F_0606F474, 0x06098670u);
    else
        GCALL(c, game::F_0606F0E8, 0x0609867Cu);
    st013_06099450(c);
}

// 06098582: the set-up's join after a kind's routine: R3 = the parameter block, R2 = its response word,
// R0 = the word's offset, then the end of the set-up.
void st013_06098582(sh2_ctx *c) {
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    c->r[2] = rd32(c->r[3] + 60);
    c->r[0] = act::RESPONSE;
    st013_0609864E(c);
}

// 06098524: set-up case 588: GAME.BIN's set-up of that kind (R4 = the actor), then the join.
void st013_06098524(sh2_ctx *c) {
    c->r[3] = game::F_0608A8E4;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609852Au);
    st013_06098582(c);
}

// 060993F0: the frame's end, R0 = the frame bits' offset, R3 = the facing: the flip bits, the draw record,
// the placement, and the drawing (through the routine's pop of R14 at 0609944C, R3 = the drawer) when
// the sprite lies inside the screen (widened horizontally only); else the epilogue.
void st013_060993F0(sh2_ctx *c) {
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + c->r[0]) ^ c->r[3]) << 4) & 0xFF0u);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099420u);
    const int32_t x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    const int32_t y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    const int32_t w = sh2_wide_x;
    if (x > -64 - w && x < 384 + w && y > -64 && y < 480) {
        pop_saves(c, st013::SAVES_060993F0);
        c->r[3] = k0::F_0600F0A8;
        c->r[4] = c->r[14] + act::DRAW;
        GJUMP(c, st011::F_0609944C);
    }
    st013_060994BA(c);
}

namespace {

// Pad bits of the held word.
constexpr uint32_t DEPTH_BITS = 0xA800u;
constexpr uint32_t GUARD = 0x0002u;
constexpr uint32_t JUMP = 0x0010u;
constexpr uint32_t STANCE = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// 0609B61E: the first kind's ground input from its entries (R4 = the actor throughout, R14 pushed): a
// GAME.BIN starter entered by a jump with R14 popped, or nothing. 0609B63A: R5 = the held word, R6 = its jump
// bit, R7 = 0x20, R2 = 2. 0609B704: besides, R14 = the action, R6 = the facing, R7 = the stance bit, T =
// facing 0. 0609B744: R14 popped first and taken as the action for rules 7 to 10. 0609B782: R14 popped, into
// R3. 0609B7B8: the walk-stop rule (R5 = the held word, R14 = the action).
namespace {
void st013_ground(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    switch (entry) {
    case 0x0609B63Au: goto guard;
    case 0x0609B704u: goto stance_turn;
    case 0x0609B744u: c->r[14] = pop(c); goto stance_rules;
    case 0x0609B782u: goto tail;
    case 0x0609B7B8u: goto walk_stop;
    default: break;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    if ((c->r[5] & DEPTH_BITS) != 0) {
        c->r[3] = game::F_0606C25C;
        goto tail;
    }
    c->r[6] = c->r[5] & JUMP;
    c->r[7] = STANCE;
    c->r[2] = GUARD;
guard:
    if ((c->r[5] & c->r[2]) != 0) {
        c->r[3] = c->r[6] != 0               ? game::F_0606AE20
                  : (c->r[5] & c->r[7]) != 0 ? game::F_0606AE7C
                                             : game::F_0606ADC4;
        goto tail;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && c->r[6] != 0) {
        c->r[3] = game::F_0606AB4E;
        goto tail;
    }
    c->r[6] = rds8(a + act::FACING);
    c->r[7] = c->r[5] & STANCE;
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if ((c->r[6] == 0 && (c->r[5] & DIR_1) != 0) || (c->r[6] == 1 && (c->r[5] & DIR_0) != 0)) {
            wr8(a + act::FACING, c->r[6] == 0 ? 1 : 0);
            c->r[3] = game::F_0606AAAC;
            goto tail;
        }
    }
    c->t = c->r[6] == 0;
    if (rds8(a + act::CROUCH) != 1) goto enter;
stance_turn:
    if (c->r[14] != 19) {
        if ((c->t && (c->r[5] & DIR_1) != 0) || (c->r[6] == 1 && (c->r[5] & DIR_0) != 0)) {
            wr8(a + act::FACING, c->t ? 1 : 0);
            c->r[3] = game::F_0606AAF4;
            goto tail;
        }
    }
enter:
    if (c->r[14] != 20 && rds8(a + act::CROUCH) == 0 && c->r[7] != 0) {
        c->r[3] = game::F_0606AA5C;
        goto tail;
    }
    goto rules;
stance_rules:
    // Entered with R14 popped: every way out pops once more.
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = rds8(a + act::FACING);
    c->r[7] = c->r[5] & STANCE;
rules:
    if (c->r[14] == 21) goto done;
    if (rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
        c->r[3] = game::F_0606AA84;
        goto tail;
    }
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0) {
        if ((c->r[6] == 0 && (c->r[5] & DIRS) == DIR_0) || (c->r[6] == 1 && (c->r[5] & DIRS) == DIR_1)) {
            c->r[3] = game::F_0606AB1C;
            goto tail;
        }
    }
walk_stop:
    if (c->r[14] == 22 && (c->r[5] & DIRS) == 0) {
        c->r[3] = game::F_0606AA00;
        goto tail;
    }
done:
    c->r[14] = pop(c);
    RTS(c);
    return;
tail:
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
}  // namespace

void st013_0609B61E(sh2_ctx *c) {
    st013_ground(c, 0x0609B61Eu);
}
void st013_0609B63A(sh2_ctx *c) {
    st013_ground(c, 0x0609B63Au);
}
void st013_0609B704(sh2_ctx *c) {
    st013_ground(c, 0x0609B704u);
}
void st013_0609B744(sh2_ctx *c) {
    st013_ground(c, 0x0609B744u);
}
void st013_0609B782(sh2_ctx *c) {
    st013_ground(c, 0x0609B782u);
}
void st013_0609B7B8(sh2_ctx *c) {
    st013_ground(c, 0x0609B7B8u);
}
