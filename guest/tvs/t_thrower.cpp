// The thrower kind's entries that TVS.BIN does not take from a held body as it stands: its first
// per-frame routine (the reaction dispatch entered with R0 as found, the same code as VS.BIN's kind
// 060A0D06's inner entry), its motion mode 29 (the shared pull with TVS.BIN's display word 0x1880 in the
// effect request) and its computer player's attack chooser (the shared chooser whose close jump row holds
// 0x9000 / 0x5000, the direction and 0x10 a byte higher).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_060A0D06(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);

void eng_cb118_pull(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t look);
void eng_cb118_choose(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, int jump_shift);

// 060CC05C: motion mode 29, the drawing-in: the particles' display word 0x1880.
SH2_ENTRY void tvs_060CC05C(sh2_ctx *c) {
    eng_cb118_pull(c, &tvs_reloc, vs::F_060CBC84, 0x1880);
}

// 060CC948: the computer player's attack chooser, R4 = the control record; the close jump row writes
// the held word 0x9000 toward +x, 0x5000 toward -x.
SH2_ENTRY void tvs_060CC948(sh2_ctx *c) {
    eng_cb118_choose(c, &tvs_reloc, vs::F_060CC570, 8);
}

// 060CC67C: R4 = the object; on at once in the common reaction dispatch 0606AA10 (R3 = its address).
SH2_ENTRY void tvs_060CC67C(sh2_ctx *c) {
    eng_060A0D06(c, &tvs_reloc, vs::F_060A0D10);
}
