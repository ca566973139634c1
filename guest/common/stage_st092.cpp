// Routines of ST092.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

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
