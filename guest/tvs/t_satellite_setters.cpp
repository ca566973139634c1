// The satellites' motion-mode setters: VS.BIN's companion mode switches 0x3D8 lower, held in bodies.inc.
// The listed entries 060A9E6A and 060A9ECE lie between the mode-0 and mode-2 setters' points: they
// resume the setter at the start of the step that holds them, its head (R4 the satellite). 060A9F58 is
// the mode-4 setter's step 3 from long +212 (R0 = 180, R2 the step, R3 the mode, R4 = 0, R14 the
// satellite, R14 and PR pushed); its stores from the mode on are the held setter's.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A9A7A(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A9AE0(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A9B86(sh2_ctx *, const sh2_reloc *, uint32_t);

SH2_ENTRY void tvs_060A9E6A(sh2_ctx *c) {
    eng_060A9A7A(c, &tvs_reloc, eng::F_060A9A7A);
}
SH2_ENTRY void tvs_060A9ECE(sh2_ctx *c) {
    eng_060A9AE0(c, &tvs_reloc, eng::F_060A9AE0);
}
// 060A9F58: long +212 = R4 (R0 = 180 + 32), then from the mode store (R0 = 263) on.
SH2_ENTRY void tvs_060A9F58(sh2_ctx *c) {
    c->r[0] += 32;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->r[0] += 51;
    eng_060A9B86(c, &tvs_reloc, eng::F_060A9B86);
}
