// Routines of the third area's overlay that other stage overlays hold with the same code, each under
// its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609C14C: the set-up hook of the second stage kind: its parameter block and a scale of 1.5.
void st013_0609C14C(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, stg::PARAMS_06093BCC);
    wr16(c->r[4] + act::SCALE, 0x0180);
    RTS(c);
}
