// Kind 060BADC4's two entries that TVS.BIN holds outside the kind's shared bodies: the epilogue its
// variant-0 gauge start leaves through (R14 popped, back to PR), the same code as VS.BIN's, and its
// reaction step, the same code as TVS.BIN's reaction step at 060A10DE (VS.BIN's 060A0D06, run here
// under TVS.BIN's map): the reaction byte +275 (unsigned) into R0, then on at once in the common
// reaction dispatch with R4 kept.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void vs_06092A9C(sh2_ctx *c);
void eng_060A0D06(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);

// 060BB000: R14 popped, back to PR (PR already restored).
SH2_SAME(0x060BB000, vs_06092A9C)

// 060BC92A: R4 = the actor; the reaction byte into R0, then the reaction dispatch 0606AA10 (a jump).
SH2_ENTRY void tvs_060BC92A(sh2_ctx *c) {
    eng_060A0D06(c, &tvs_reloc, eng::F_060A0D06);
}
