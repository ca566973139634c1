// Kind C's motion mode 26, the change into kinds 60 and 61: the shared routine of VS.BIN's kind 8BA0
// (guest/common/eng_kind8ba0_change.cpp) entered at its head under TVS.BIN's map, with the linked part
// object's steps left out when the fighter has none.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_kind8ba0_change(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

// 06092FF0: mode 26 of fighter R4, the change of kind, entered at its head.
SH2_ENTRY void tvs_06092FF0(sh2_ctx *c) {
    eng_kind8ba0_change(c, &tvs_reloc, eng::F_06092C18, true);
}

// 06093B0C: mode 32's closing piece, the jump to the routine in R3 (the common leaf).
void tvs_06093B0C(sh2_ctx *c);
SH2_SAME(0x06093B0C, tvs_06093B0C)
