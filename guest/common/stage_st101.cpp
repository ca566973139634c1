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
