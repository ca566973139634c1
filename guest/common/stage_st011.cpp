// Routines of the first area's overlay that other stage overlays hold with the same code, each under
// its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// 0609ACF4: the set-up of the kind with the parameter block 0609358C: actor R4's +208 and its scale
// 1.0.
void st011_0609ACF4(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, 0x0609358Cu);
    wr16(c->r[4] + act::SCALE, 0x100);
    RTS(c);
}
