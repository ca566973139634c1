// Kind 8B20's aura (stub 92) and projectile fan (stub 122): the shared routines of the spell-casting
// kind (guest/common/eng_spell_casts.cpp) in the form of VS.BIN's copies: the aura's ring angle
// (random AND 0x3FF) passes through the absolute value routine before the sine; each projectile of the
// fan takes the fighter's bytes +259 and +261, and its flash the projectile's own display word +174.
#include "guest/common/eng.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_spell_aura(sh2_ctx *, const sh2_reloc *, uint32_t, bool);
void eng_spell_fan(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

// 0608F9FA: motion mode of fighter R4 for stub 92, the aura, entered at its head.
SH2_ENTRY void vs_0608F9FA(sh2_ctx *c) {
    eng_spell_aura(c, &vs_reloc, vs::F_0608F9FA, true);
}
// 0608FF1C: motion mode of fighter R4 for stub 122, the fan of homing projectiles.
SH2_ENTRY void vs_0608FF1C(sh2_ctx *c) {
    eng_spell_fan(c, &vs_reloc, vs::F_0608FF1C, true);
}
// 0608FF78: the fan from its first angle, with the head's frame in place: R12 = the fighter, R2 = 0,
// R3 = 4n, R4 = n, R10 = 256, R11 = 0, R13 = the request, the counter word 0 and the count n + 1.
SH2_ENTRY void vs_0608FF78(sh2_ctx *c) {
    eng_spell_fan(c, &vs_reloc, vs::F_0608FF78, true);
}
