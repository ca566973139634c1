// Kind B's routines that run the spell-casting kind's shared code in TVS.BIN's form.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Kind B's ground chooser: the shared check of bit 1 of the spell-casting kind with the box request that
// TVS.BIN's copy fills for the forward press of 0x04 (+16 = 8 and +22 = 0, as VS.BIN's copy).
void eng_spell_bit1_low_box(sh2_ctx *, const sh2_reloc *);

// 06091648: the ground chooser of kind-B fighter R4 (check flag 0x02).
SH2_ENTRY void tvs_06091648(sh2_ctx *c) {
    eng_spell_bit1_low_box(c, &tvs_reloc);
}

// Kind B's charged strike (mode 32) and projectile fan (mode 35): the shared routines of the
// spell-casting kind (guest/common/eng_spell_casts.cpp) in the form of TVS.BIN's copies: the strike's
// ring angle passes through the absolute value routine before the sine; each projectile of the fan takes
// the fighter's bytes +259 and +261, and its muzzle flash the projectile's own display word +174.
void eng_spell_aura(sh2_ctx *, const sh2_reloc *, uint32_t, bool);
void eng_spell_fan(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

// 0608FDD2: mode 32 of fighter R4, the charged strike, entered at its head.
SH2_ENTRY void tvs_0608FDD2(sh2_ctx *c) {
    eng_spell_aura(c, &tvs_reloc, vs::F_0608F9FA, true);
}
// 060902F4: mode 35 of fighter R4, the fan of projectiles, entered at its head.
SH2_ENTRY void tvs_060902F4(sh2_ctx *c) {
    eng_spell_fan(c, &tvs_reloc, vs::F_0608FF1C, true);
}
