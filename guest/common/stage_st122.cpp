// Routines of ST122.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/common/stage_setter.h"
#include "runtime/sh2_unit.h"

// 060A5BE2: a setter's last stores, R14 = the actor with R14 and PR pushed: the byte R2 at R14 + R0 (the
// stance flag's offset), the X speed R3; then PR and R14 popped and the facing by the held word as the
// tail call.
void st122_060A5BE2(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::VX, c->r[3]);
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, stg::F_0606C66E);
}
