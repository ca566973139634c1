// The palette bases of an actor kind, held by GAME.BIN and VS.BIN at their own addresses.
#include "guest/common/eng.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06061944 (canonical): the palette bases of kind R4: its entry +4 = R5, +8 = R6, +12 = R7 (16-bit
// stores, in that order). R4 is left at the entry.
SH2_BODY(eng_06061944, vs::F_06061944)
void eng_06061944(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[4] = img(m, vs::RESOURCE_SLOTS) + 14 * c->r[4];
    wr16(c->r[4] + 4, c->r[5]);
    wr16(c->r[4] + 8, c->r[6]);
    wr16(c->r[4] + 12, c->r[7]);
    RTS(c);
}
