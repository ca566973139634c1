// Routines of ST211.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609B4C0: the guard's exit of the ground movement choice: R14 popped, then the guard in stance (action
// 44) when R7 is not 0, else the guard (action 40), by a jump with R4 and PR as found.
void st211_0609B4C0(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[7] != 0 ? stg::F_0606AE7C : stg::F_0606ADC4);
}
