// Routines of ST242.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 060A1248: the set-up of the shapeshifter for actor R4: its parameter block, scale 1.0.
void st242_060A1248(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, stg::PARAMS_0609400C);
    wr16(c->r[4] + act::SCALE, 0x100);
    RTS(c);
}
