// Routines of ST101.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_movement.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609AD0C: the end of a slide's trail object (R4 = the object description, R0 = 55, R2 = the facing it
// takes, R14 = the actor; R14 and PR pushed by the slide): the description's facing byte and word +174,
// PR and R14 popped, then GAME.BIN's effect object from the description by a tail jump.
void st101_0609AD0C(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr8(c->r[4] + c->r[0], c->r[2]);
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    pop_saves(c, SAVES);
    GJUMP(c, game::F_06077FFC);
}

// 0609B0E4: the movement check's button-0x0002 rule past its test of 0x0010 (R4 = the actor, R7 = the
// held word's 0x0020 bit; the check's R14 pushed): R14 popped, then action 44 while 0x0020 is held, else
// action 40, by a tail jump.
void st101_0609B0E4(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[7] != 0 ? game::F_0606AE7C : game::F_0606ADC4);
}

// 0609B138: the movement check at its facing-1 turn test (R4 = the actor, R3 = 0x80, R5 = the held
// word, R6 = the facing, R7 = the held word's 0x0020, R14 = the action; R14 pushed): the turn to facing
// 0 when R5 holds R3, else the steps from the turn in the low posture on; R14 popped, then the setter by
// a tail jump (walking from actions 16 and 1).
void st101_0609B138(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (c->r[5] & c->r[3]) {
        wr8(a + act::FACING, 0);
        stage_movement_leave(c, a, game::F_0606AAAC);
        return;
    }
    stage_movement_leave(c, a, stage_movement(a, c->r[14], c->r[5], c->r[6], true, 5));
}
