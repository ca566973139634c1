// The sample module's whole-table variant TSAMV.BIN: TSAM.BIN's code at the same addresses but for the
// routine at 06060000, which adds, and one entry more. Declared by the model's folder (CMake VARIANT), so
// the variant's table is the model's rows with these in place or added, under the variant's own name.
#include "runtime/sh2_unit.h"

// 06060000: R0 = R4 - R5 (the model adds).
SH2_ENTRY void tsamv_06060000(sh2_ctx *c) {
    c->r[0] = c->r[4] - c->r[5];
    RTS(c);
}

// 06060200: R0 = R4 (an entry the model lacks).
SH2_ENTRY void tsamv_06060200(sh2_ctx *c) {
    c->r[0] = c->r[4];
    RTS(c);
}
