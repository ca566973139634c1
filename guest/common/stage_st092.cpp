// Routines of ST092.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

// 06099190: a sub-step case's second call, to R2, for the actor R14, returning to 06099194 (the holder's
// own entry there goes on: the check flags cleared, the rest of the sub-step).
void st092_06099190(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], st092::F_06099194);
    GJUMP(c, st092::F_06099194);
}

// 060A1874: the end of a computer decision that flags command 16 for facing 0, else command 17 (R14 =
// the actor, R13 = 1), with the changed buttons R3 = 0x1000; the decision's two words dropped, its frame
// (R14 to R8 and PR) popped.
void st092_060A1874(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9, 8, SH2_PR};
    wr8(c->r[14] + act::COMMANDS + 4 * (rd8(c->r[14] + act::FACING) == 0 ? 16 : 17) + 2, c->r[13]);
    c->r[3] = 0x1000;
    wr16(c->r[14] + act::CHANGED, c->r[3]);
    c->r[15] += 8;
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609B7E2: the end of a special-move selection that started its move from command 15 (R14 = the actor,
// R13 = 0, R12 = 1): R4 = the actor, command 15's completion byte = R13, R0 = R12; the selection's word
// dropped, its frame (R14 to R11 and PR) popped.
void st092_0609B7E2(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, SH2_PR};
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::COMMANDS + 4 * 15 + 2, c->r[13]);
    c->r[0] = c->r[12];
    c->r[15] += 4;
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609C3CC: the landing dust of a leap from the description's word +46 on (R4 = the actor, R5 = the
// object description, its position, scale and facing already written): word +174 from the actor, then
// GAME.BIN's landing effect objects from the description by a tail jump.
void st092_0609C3CC(sh2_ctx *c) {
    wr16(c->r[5] + 46, rd16(c->r[4] + act::DEPTH_BIAS));
    c->r[4] = c->r[5];
    GJUMP(c, game::F_0607862C);
}

// 0609E818: the landing dust of a leap (R4 = the actor, R5 = the object description, its position and
// scale already written): the description's facing byte from the actor, then 0609C3CC's tail (the same
// code in fighter B's copy of the leap).
void st092_0609E818(sh2_ctx *c) {
    wr8(c->r[5] + 55, rd8(c->r[4] + act::FACING));
    st092_0609C3CC(c);
}

// 0609B94C: the end of a reaction step: PR popped from R15 + 0 and R14 from R15 + 4, then GAME.BIN's
// common reaction through R3 with the caller's R4 (it returns to the popped PR).
void st092_0609B94C(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    pop_saves(c, SAVES);
    c->r[3] = game::F_06069540;
    GJUMP(c, c->r[3]);
}

void st071_060A1796(sh2_ctx *c);  // the local word dropped, PR and R8 to R14 popped (stage_st071.cpp)

// 0609BB1C: a control decision's end pressing 0x0090: the held word of the actor R14 = 0x0090, then the
// decision's frame dropped (its local word, PR and R8 to R14), return.
void st092_0609BB1C(sh2_ctx *c) {
    c->r[0] = act::HELD;
    wr16(c->r[14] + c->r[0], 0x0090u);
    st071_060A1796(c);
}
