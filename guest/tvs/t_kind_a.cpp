// Kind A's full-gauge special and the motion leaves of the child and model objects that TVS.BIN holds
// with the same code as VS.BIN. The special is the shared body with the value 0x0063 for the zfx2 copy,
// as VS.BIN writes it; TVS.BIN enters it only at its head.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_full_gauge_special(sh2_ctx *, const sh2_reloc *, uint32_t);

SH2_SAME(0x0607C3A4, vs_0607BFCC)
SH2_SAME(0x0607C408, tvs_0607C408)
SH2_SAME(0x0607CA52, vs_0607C67A)

// 06081178: motion mode 29 of a kind-A fighter R4.
SH2_ENTRY void tvs_06081178(sh2_ctx *c) {
    eng_full_gauge_special(c, &tvs_reloc, 0x0063);
}
