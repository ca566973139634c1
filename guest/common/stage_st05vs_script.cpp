// Routines of ST05VS.BIN that other stage overlays hold with the same code, each under its model's
// name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

// 0609E7E4: the parameter block of actor R4's kind (GAME.BIN data at 0x0609404C) and scale 1.0.
void st05vs_0609E7E4(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609404C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 06099B48: step 1 of the stage script's intro, reached by a branch from the step dispatch with
// R14 = the script record and the script's frame (76 bytes of locals, then PR and R8 to R14): once the
// display effect's halfword +12 is 0, the countdown +52 goes down by 1, and when it reaches 0 message 1
// is queued (companion 28) and the step +11 becomes 2; then the frame is released.
void st05vs_06099B48(sh2_ctx *c) {
    constexpr uint32_t STEP = 11, COUNTDOWN = 52, LOCALS = 76;
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) == 0) {
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] == 0) {
            GCALL_ARGS(c, game::F_06064BD6, 0x06099B6Au, 1u, 28u);
            wr8(c->r[14] + STEP, 2);
        }
    }
    c->r[15] += LOCALS;
    pop_saves(c, st05vs::SAVES_0609950C);
    RTS(c);
}
