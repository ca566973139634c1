// Character D's frame: its reaction step and its motion dispatch with the screen shakes of its two heavy
// attacks (the recognisers and the check sequence are held bodies).
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

// 0609DC1C: the reaction step of actor R4: in actions 96 to 98 with the X acceleration below zero a newly
// pressed 0x0004 starts action 192; then reaction 184 is the character's own, every other one GAME.BIN's,
// by a jump.
SH2_ENTRY void st231_0609DC1C(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609962A);
    c->r[14] = c->r[4];
    stage_kind_a_reaction(c, st231::SAVES_0609962A, 0x0609DC50u, st231::F_0609CDD2, false);
}

// 0609D5B4 and 0609DAE8, the command recognisers and the check sequence, are written once in
// guest/common/stage_held_st231_char_d_frame.cpp.

// 0609DB4C: the motion dispatch of actor R4 (R14 and PR pushed): a screen shake (8, 16 frames) on the
// first tick of frame 4 timer 3 of action 161 and of frame 3 timer 7 of action 168, the motion step of
// its mode (26 to 30 its own, others GAME.BIN's), then the checks again once when the re-run flag is 1.
SH2_ENTRY void st231_0609DB4C(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    for (uint32_t k = 0; k < 2; ++k) {
        const uint32_t action = k == 0 ? 161 : 168, frame = k == 0 ? 4 : 3, timer = k == 0 ? 3 : 7;
        if (rd8(c->r[14] + act::ACTION) == action && rd8(c->r[14] + act::FRAME) == frame &&
            rds16(c->r[14] + act::FRAME_TIMER) == timer)
            GCALL_ARGS(c, game::F_0606F06C, 0x0609DB72u + 0x22u * k, game::SHAKE, 8u, 16u);
    }
    {
        const uint32_t mode = rd8(c->r[14] + act::MOTION);
        const uint32_t to = mode == 26   ? st231::F_0609CFEA
                            : mode == 27 ? st231::F_0609D0CC
                            : mode == 28 ? st231::F_0609D1E8
                            : mode == 29 ? st231::F_0609D31A
                            : mode == 30 ? st231::F_0609D430
                                         : game::F_0606943C;
        c->r[4] = c->r[14];
        GCALL(c, to, 0x0609DBF6u);
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609DAE8, 0x0609DC04u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}
