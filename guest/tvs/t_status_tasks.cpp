// The status tasks of kinds 8, 9 and 10 and kind B's dive, TVS.BIN's own copies of VS.BIN's routines.
// The status tasks do the same work with a wider frame: R9 saved as well and a local word that holds
// the spark's x offset until its y offset is drawn (the spark's x speed is written after both); kind
// 8 runs on into an entry of its own after the spark's facing. The dive keeps 0 in R13 and calls the
// animation restart directly, where VS.BIN keeps the restart's address in R13; its contact test is
// an entry of its own.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_status_task_wide(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const sh2_saves &saves);
void eng_kind2_dive(sh2_ctx *c, const sh2_reloc *m, bool zero_r13, bool inner);

// 0607DD0A: one frame of the kind-8 status task R4.
SH2_ENTRY void tvs_0607DD0A(sh2_ctx *c) {
    eng_status_task_wide(c, &tvs_reloc, vs::F_0607D932, tvs::SAVES_0607DD0A);
}
// 0607E040: kind 8's frame from the spark's depth bias on (R0 = 187, R11 = 0, R12 = the spark, R13 =
// the owner, R14 = the task, the wide frame built): the bias copied, the counters, the return.
SH2_ENTRY void tvs_0607E040(sh2_ctx *c) {
    eng_status_task_wide(c, &tvs_reloc, vs::F_0607DC68, tvs::SAVES_0607DD0A);
}
// 0607E0AA: one frame of the kind-9 status task R4.
SH2_ENTRY void tvs_0607E0AA(sh2_ctx *c) {
    eng_status_task_wide(c, &tvs_reloc, vs::F_0607DCD2, tvs::SAVES_0607DD0A);
}
// 0607E438: one frame of the kind-10 status task R4.
SH2_ENTRY void tvs_0607E438(sh2_ctx *c) {
    eng_status_task_wide(c, &tvs_reloc, vs::F_0607E060, tvs::SAVES_0607DD0A);
}

// 06082E00: kind B's motion mode 29, the dive, of fighter R4.
SH2_ENTRY void tvs_06082E00(sh2_ctx *c) {
    eng_kind2_dive(c, &tvs_reloc, true, false);
}
// 06082E24: the dive's contact test: R0 = +148, R13 = 0, R14 = the fighter, the frame built.
SH2_ENTRY void tvs_06082E24(sh2_ctx *c) {
    eng_kind2_dive(c, &tvs_reloc, true, true);
}
