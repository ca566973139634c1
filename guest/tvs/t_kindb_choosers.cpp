// Kind B's ground chooser: the shared check of bit 1 of the spell-casting kind with the box request that
// TVS.BIN's copy fills for the forward press of 0x04 (+16 = 8 and +22 = 0, as VS.BIN's copy).
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_spell_bit1_low_box(sh2_ctx *, const sh2_reloc *);

// 06091648: the ground chooser of kind-B fighter R4 (check flag 0x02).
SH2_ENTRY void tvs_06091648(sh2_ctx *c) {
    eng_spell_bit1_low_box(c, &tvs_reloc);
}
