// Kind B's charged strike (mode 32) and projectile fan (mode 35): the shared routines of the
// spell-casting kind (guest/common/eng_spell_casts.cpp) in the form of TVS.BIN's copies: the strike's
// ring angle passes through the absolute value routine before the sine; each projectile of the fan takes
// the fighter's bytes +259 and +261, and its muzzle flash the projectile's own display word +174.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_spell_aura(sh2_ctx *, const sh2_reloc *, uint32_t, bool);
void eng_spell_fan(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

// 0608FDD2: mode 32 of fighter R4, the charged strike, entered at its head.
SH2_ENTRY void tvs_0608FDD2(sh2_ctx *c) {
    eng_spell_aura(c, &tvs_reloc, eng::F_0608F9FA, true);
}
// 060902F4: mode 35 of fighter R4, the fan of projectiles, entered at its head.
SH2_ENTRY void tvs_060902F4(sh2_ctx *c) {
    eng_spell_fan(c, &tvs_reloc, eng::F_0608FF1C, true);
}
