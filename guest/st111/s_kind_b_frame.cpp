// The second stage kind's hooks in the actor routine that are its own: the button-sequence update (GAME.BIN's
// standard recognisers, then slots 8 and 9, the last by a tail call) and the entry inside its motion
// mode 29; its motion modes 26 to 29 are other stages' code.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_unit.h"

// 0609C4F8: motion mode 26: X moves on frames 4 to 7; standing once the animation ends.
SH2_SAME(0x0609C4F8, st011_0609AF40)
// 0609C56C: motion mode 27: X moves on frame 1; action 18 once the animation ends.
SH2_SAME(0x0609C56C, st021_0609F184)
// 0609C5A2: motion mode 28: the braking slide; action 18 once the animation ends.
SH2_SAME(0x0609C5A2, st021_0609F1BA)
// 0609C604: motion mode 29: X moves on frames 1 and 2; standing once the animation ends.
SH2_SAME(0x0609C604, st011_0609B04C)

// 0609C624: mode 29's move with its values loaded (R4 = the actor, R5 = the X speed, R6 = X, T = the
// facing is 0), then the end test: standing by a tail call once the animation ends.
SH2_ENTRY void st111_0609C624(sh2_ctx *c) {
    wr32(c->r[4] + act::X, c->t ? c->r[6] + c->r[5] : c->r[6] - c->r[5]);
    if (rd8(c->r[4] + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA00);
        return;
    }
    RTS(c);
}

// 0609C642: the button-sequence update of actor R4: GAME.BIN's standard slots, slot 8, then slot 9 by a
// tail call with R14 and PR popped.
SH2_ENTRY void st111_0609C642(sh2_ctx *c) {
    push_saves(c, st111::SAVES_0609A65A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609C64Cu);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT8;
    c->r[6] = 8;
    GCALL(c, game::F_0606925C, 0x0609C656u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st111::SAVES_0609A65A);
    GJUMP(c, game::F_0606925C);
}
