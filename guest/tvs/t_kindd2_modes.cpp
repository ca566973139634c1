// Kind D's motion modes 29, 31, 32 and 34: the shared routines of fighter kind 8C20 (guest/common/
// eng_kind8c20_columns.cpp, eng_kind8c20_modes_b.cpp, eng_kind8c20_modes_c.cpp) in the form of TVS.BIN's
// copies: mode 29 lets its carried child go on a signed test of the child's task state word; mode 31
// also saves R11 and keeps R11 = 0 and R12 = 0x10 while it runs; modes 32 and 34 keep the fighter in R13
// and the new object in R14, and mode 34 places its muzzle effect at the fighter, with the fighter's
// code word and display word.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_kind8c20_orb(sh2_ctx *, const sh2_reloc *, uint32_t, bool);
void eng_kind8c20_beam(sh2_ctx *, const sh2_reloc *, bool);
void eng_kind8c20_shock(sh2_ctx *, const sh2_reloc *, bool);
void eng_kind8c20_spread(sh2_ctx *, const sh2_reloc *, bool);

// 06095C14: mode 29 of fighter R4, the orb and its child, entered at its head.
SH2_ENTRY void tvs_06095C14(sh2_ctx *c) {
    eng_kind8c20_orb(c, &tvs_reloc, eng::F_0609583C, true);
}
// 06096258: mode 31 of fighter R4, the beam to its steerable target point, entered at its head.
SH2_ENTRY void tvs_06096258(sh2_ctx *c) {
    eng_kind8c20_beam(c, &tvs_reloc, true);
}
// 060965CC: mode 32 of fighter R4, the ground shock, entered at its head (the fighter in R13).
SH2_ENTRY void tvs_060965CC(sh2_ctx *c) {
    eng_kind8c20_shock(c, &tvs_reloc, true);
}
// 060968AC: mode 34 of fighter R4, the airborne spread shot, entered at its head (the fighter in R13;
// the muzzle effect at the fighter).
SH2_ENTRY void tvs_060968AC(sh2_ctx *c) {
    eng_kind8c20_spread(c, &tvs_reloc, true);
}
