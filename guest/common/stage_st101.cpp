// Routines of ST101.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609AD0C: the end of a slide's trail object (R4 = the object description, R0 = 55, R2 = the facing it
// takes, R14 = the actor; R14 and PR pushed by the slide): the description's facing byte and word +174,
// PR and R14 popped, then GAME.BIN's effect object from the description by a tail jump.
void st101_0609AD0C(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr8(c->r[4] + c->r[0], c->r[2]);
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    pop_saves(c, SAVES);
    GJUMP(c, stg12::F_06077FFC);
}

// 0609B0E4: the movement check's button-0x0002 rule past its test of 0x0010 (R4 = the actor, R7 = the
// held word's 0x0020 bit; the check's R14 pushed): R14 popped, then action 44 while 0x0020 is held, else
// action 40, by a tail jump.
void st101_0609B0E4(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[7] != 0 ? stg::F_0606AE7C : stg::F_0606ADC4);
}
