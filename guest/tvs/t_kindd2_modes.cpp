// Kind D's motion mode 29, the growing orb with its carried child: the shared routine of fighter kind
// 8C20 (guest/common/eng_kind8c20_columns.cpp) in the form of TVS.BIN's copy, which lets the child go
// on a signed test of its task state word.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_kind8c20_orb(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

// 06095C14: mode 29 of fighter R4, the orb and its child, entered at its head.
SH2_ENTRY void tvs_06095C14(sh2_ctx *c) {
    eng_kind8c20_orb(c, &tvs_reloc, eng::F_0609583C, true);
}
