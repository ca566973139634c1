// Routines of ST241.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 06099EC8: an action setter's last stores, R14 = the actor, R0 = the offset of a speed (136 for the X
// speed): R3 there, R4 at the next longword and at the carried speed 76 bytes on; then PR and R14 popped,
// return.
void st241_06099EC8(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + c->r[0] + 4, c->r[4]);
    wr32(c->r[14] + c->r[0] + 76, c->r[4]);
    pop_saves(c, SAVES);
    RTS(c);
}
