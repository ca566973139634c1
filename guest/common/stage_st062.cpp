// Routines of ST062.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609B884: the return-1 tail of a chooser whose frame holds R14, R13, R12, R11 and PR: R4 = the actor
// (R14), R0 = 1, the frame popped.
void st062_0609B884(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, SH2_PR};
    c->r[4] = c->r[14];
    c->r[0] = 1;
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609B9A4: a command check's use of a completed command: byte R14 + R0 = R13, R0 = 1, the check's
// frame (R14, R13, PR) popped.
void st062_0609B9A4(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, SH2_PR};
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] = 1;
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609BFF4: a control state's award on a flight off the screen: unless T, the credit (+254) of the actor
// of table entry 2 (R10 = the actor table) raised by 8; then the control routine's frame popped.
void st062_0609BFF4(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9, 8, SH2_PR};
    if (!c->t) {
        c->r[4] = rd32(c->r[10] + 8);
        wr16(c->r[4] + 254, rd16(c->r[4] + 254) + 8u);
    }
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609B552: the end of a fighter's motion mode 28, R4 = the actor: the longword R5 at R4 + R0, X moved
// by the speed along the facing, then action 18 once the animation has ended.
void st062_0609B552(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + c->r[0], c->r[5]);
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}
