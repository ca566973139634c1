// Kind D's gauge charge (mode 27): the shared routine of fighter kind 8C20
// (guest/common/eng_kind8c20_modes_a.cpp) in the form of TVS.BIN's copy: the gauge step is the maximum
// shifted down by 8 rather than a call of the division routine, and the routine is entered at its
// gauge step and at the store of the particle's centre x instead of at VS.BIN's pieces.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_gauge_charge(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

// 06095788: mode 27 of fighter R4, the gauge charge, at its head.
SH2_ENTRY void tvs_06095788(sh2_ctx *c) {
    eng_gauge_charge(c, &tvs_reloc, eng::F_060953B0, true);
}
// 060957D4: the gauge step (R4 = the maximum, R14 = the fighter, the frame built).
SH2_ENTRY void tvs_060957D4(sh2_ctx *c) {
    eng_gauge_charge(c, &tvs_reloc, eng::F_060953FC, true);
}
// 060958D4: the particle's centre x (R3) stored, then its centre y and z, look and spawn (R13 = the
// request, R14 = the fighter, the frame built).
SH2_ENTRY void tvs_060958D4(sh2_ctx *c) {
    eng_gauge_charge(c, &tvs_reloc, eng::F_060954FC, true);
}
