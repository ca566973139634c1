// Fighter kind B's ground control (GAME.BIN's routine) and its ground attack check (the stage kinds'
// check with the kind's own setters).
// The ground control at 060A03F6 is GAME.BIN's movement check held through the module's map
// (guest/st021/reloc.inc, bodies.inc).
#include "guest/st021/kind_checks.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 060A0562: the ground attack check of actor R4.
SH2_ENTRY void st021_060A0562(sh2_ctx *c) {
    static const kind_attack_setters K{
        st021::F_060A009A, st021::F_060A00D0,
        st021::F_060A0170, st021::F_060A01E0,
        st021::F_060A0218, {0x060A0582u, 0x060A059Au, 0x060A05B6u, 0x060A0650u, 0x060A065Eu, 0x060A06A4u}};
    kind_ground_attacks(c, K);
}
