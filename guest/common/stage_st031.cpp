// Routines of the third area's first overlay that other stage overlays hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609959C: the set-up of kind E for actor R4: its parameter block, scale 1.0.
void st031_0609959C(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, stg::PARAMS_06093C0C);
    wr16(c->r[4] + act::SCALE, 0x100);
    RTS(c);
}
