// Kind D's motion modes 36 and 39: the shared routines of fighter kind 8C20 (guest/common/
// eng_kind8c20_moves_b.cpp) in the form of TVS.BIN's copies, which keep the fighter in R13 and the angle
// or the new objects in R14.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_kind8c20_sweep(sh2_ctx *, const sh2_reloc *, bool);
void eng_kind8c20_far_pair(sh2_ctx *, const sh2_reloc *, bool);

// 06096EB0: mode 36 of fighter R4, the sweeping shots in flight, entered at its head (the fighter in R13).
SH2_ENTRY void tvs_06096EB0(sh2_ctx *c) {
    eng_kind8c20_sweep(c, &tvs_reloc, true);
}
// 060973B6: mode 39 of fighter R4, the two objects 192.0 ahead on its depth line, entered at its head (the
// fighter in R13).
SH2_ENTRY void tvs_060973B6(sh2_ctx *c) {
    eng_kind8c20_far_pair(c, &tvs_reloc, true);
}
