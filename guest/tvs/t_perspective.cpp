// TVS.BIN's perspective members: the shared routines in the form that keeps R1 (F goes through R3, the
// inverse leaves F x 65536 there), whose table path leaves T = the depth's sign and R5 = 2d, and whose
// 060D23E0 leaves 4x in R4 there. The divider forms they call are the held bodies (bodies.inc).
#include "guest/common/eng_perspective.h"
#include "guest/tvs/module.h"

// 060D23E0: integer x at depth d to an integer.
SH2_ENTRY void tvs_060D23E0(sh2_ctx *c) {
    eng_perspective(c, &tvs_reloc, eng_persp::integer, true);
}

// 060D2418: the depth (16.16) at which x is seen as R5.
SH2_ENTRY void tvs_060D2418(sh2_ctx *c) {
    eng_perspective(c, &tvs_reloc, eng_persp::inverse, true);
}

// 060D242C: 16.16 x at depth d to an integer (the far path divides the whole product).
SH2_ENTRY void tvs_060D242C(sh2_ctx *c) {
    eng_perspective(c, &tvs_reloc, eng_persp::pixels, true);
}

// 060D246A: x at depth d in x's own units.
SH2_ENTRY void tvs_060D246A(sh2_ctx *c) {
    eng_perspective(c, &tvs_reloc, eng_persp::same_units, true);
}

// 060D24A8: integer x at depth d to 16.16; the far path goes on at 060D24D0.
SH2_ENTRY void tvs_060D24A8(sh2_ctx *c) {
    eng_perspective(c, &tvs_reloc, eng_persp::to_1616, true);
}

// 060D24D0: integer x at depth d to 16.16, always by division.
SH2_ENTRY void tvs_060D24D0(sh2_ctx *c) {
    eng_perspective(c, &tvs_reloc, eng_persp::divide_1616, true);
}
