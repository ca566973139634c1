// Routines of ST013.BIN's first character kind and pieces of its actor routine that other stage overlays
// hold with the same code, each under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0609AA4C: the kind's set-up: its parameter block and a scale of 1.0 (R0 = 164, R2 = 0x100, R3 = the
// block are left as the guest leaves them).
void st013_0609AA4C(sh2_ctx *c) {
    c->r[3] = stg::PARAMS_0609370C;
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
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, stg::F_0606AA36);
    RTS(c);
}

// The pieces of ST013.BIN's actor routine that other stages hold at the same addresses. Each runs inside
// the routine's frame (R14 = the actor, R13 = 0, R12 = -1) and ends the routine's call.

// 060994BA: the routine's epilogue: its frame popped in two parts, the return to the task runner.
void st013_060994BA(sh2_ctx *c) {
    pop_saves(c, stg::SAVES_060994BA);
    pop_saves(c, stg::SAVES_060994C4);
    RTS(c);
}

// 0609944C: the draw exit's last word: pops R14 and continues in the routine at R3 (PR kept).
void st013_0609944C(sh2_ctx *c) {
    pop_saves(c, stg13::SAVES_0609944C);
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
        GCALL(c, stg::F_0606F474, 0x06098670u);
    else
        GCALL(c, stg::F_0606F0E8, 0x0609867Cu);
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
    c->r[3] = stg::F_0608A8E4;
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
    GCALL(c, stg::F_0606D2BC, 0x06099420u);
    const int32_t x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    const int32_t y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    const int32_t w = sh2_wide_x;
    if (x > -64 - w && x < 384 + w && y > -64 && y < 480) {
        pop_saves(c, stg::SAVES_060993F0);
        c->r[3] = k0::F_0600F0A8;
        c->r[4] = c->r[14] + act::DRAW;
        GJUMP(c, stg::F_0609944C);
    }
    st013_060994BA(c);
}
