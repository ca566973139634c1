// Routines of ST042.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

// 0609B526: the shared exit of a routine whose PR and R8 are already popped: R9 to R14 popped, then a
// jump to the routine in R2 (PR kept, so it returns to the caller).
void st042_0609B526(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9};
    pop_saves(c, SAVES);
    GJUMP(c, c->r[2]);
}

// 060997F2: inside a motion mode: the new X (R5 at R4 + R0), then action 18 once the animation ends.
void st042_060997F2(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[5]);
    if (rds8(c->r[4] + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA36);
        return;
    }
    RTS(c);
}

void demo_0606285C(sh2_ctx *c);  // the epilogue's last pops (guest/common/leaf.cpp)

// 06099482: the actor routine's epilogue: R11 to R8, PR and MACL popped here, R12 to R14 in the shared
// tail, which returns to the task runner.
void st042_06099482(sh2_ctx *c) {
    pop_saves(c, st042::SAVES_06099482);
    demo_0606285C(c);
}

// 060993F0: the drawing's vertical test against the lower bound R3: the drawing by the kernel (the frame
// popped, a tail jump) when the sprite lies inside, else the epilogue.
void st042_060993F0(sh2_ctx *c) {
    c->r[2] = rds16(c->r[14] + act::SCREEN_Y);
    if (!((int32_t)c->r[2] > (int32_t)c->r[3] && (int32_t)c->r[2] < 480)) {
        st042_06099482(c);
        return;
    }
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st042::SAVES_060981B0);
    GJUMP(c, k0::F_0600F0A8);
}

// 060993B8: the actor routine's drawing tail, R0 = the frame bits' offset, R3 = the facing byte, R5 =
// the actor, R6 its animation block: the flip bits, the sprite frame, the placement, then the drawing
// when the sprite lies near the visible area (the horizontal bounds widened on both sides).
void st042_060993B8(sh2_ctx *c) {
    wr16(c->r[14] + act::FLIP, ((c->r[3] ^ rd8(c->r[14] + c->r[0])) & 0xFFu) << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] += act::POS;
    GCALL(c, game::F_0606D2BC, 0x060993DAu);
    c->r[3] = (uint32_t)(-64 - sh2_wide_x);
    if (!((int32_t)rds16(c->r[14] + act::SCREEN_X) > (int32_t)c->r[3] &&
          (int32_t)rds16(c->r[14] + act::SCREEN_X) < 384 + sh2_wide_x)) {
        st042_06099482(c);
        return;
    }
    st042_060993F0(c);
}

// 06099418: the actor's next task state, then the epilogue.
void st042_06099418(sh2_ctx *c) {
    wr16(c->r[14] + act::STATE, (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu);
    st042_06099482(c);
}

// 0609A488: the computer chooser's step away: the held word 0x50, the two words of locals dropped and
// the chooser's frame popped.
void st042_0609A488(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, 0x50);
    c->r[15] += 8;
    pop_saves(c, st042::SAVES_0609A3A4);
    RTS(c);
}

// 0609BB5A: the tail of a motion mode's spark request (R4 = the request, R14 = the spark, R2 = the
// object's action): the request's action, order, look, facing and depth bias from the spark, the mode's
// frame popped, then the spawn by a tail jump.
void st042_0609BB5A(sh2_ctx *c) {
    wr8(c->r[4] + 52, c->r[2]);
    wr8(c->r[4] + 54, 0);
    wr16(c->r[4] + 50, rd16(c->r[14] + 160) | 0x1800u);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    pop_saves(c, st042::SAVES_0609B9A4);
    GJUMP(c, game::F_06077FFC);
}

// 0609BFF4: the attack input's shared exit: R12 at the actor R14 + R0 (the charge's variant, R12 = 1),
// R0 = 1, the two locals dropped and R11 to R14 and PR popped, then the return.
void st042_0609BFF4(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[12]);
    c->r[0] = 1;
    c->r[15] += 8;
    pop_saves(c, st042::SAVES_0609BEFA);
    RTS(c);
}

// 0609D8A0: a movement check's stop: the caller's R14 popped, then standing by a tail jump.
void st042_0609D8A0(sh2_ctx *c) {
    pop_saves(c, st042::SAVES_0609D70E);
    GJUMP(c, game::F_0606AA00);
}
