// The colour tables: a run of colours installed into the base and the live table at once, and the
// kernel's blend of the base table toward the second source into the live table.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060643EC (canonical): blend: R4 = ratio, R5 = words, R6 = first source entry, R7 = first destination
// entry; the block {ratio, count, base + 2 R6, second + 2 R6, live + 2 R7} for the kernel's blend.
SH2_BODY(eng_060643EC, vs::F_060643EC)
void eng_060643EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060643EC);
    c->r[15] -= 16;
    wr16(c->r[15] + 0, c->r[4]);
    wr16(c->r[15] + 2, c->r[5]);
    wr32(c->r[15] + 4, k0::COLOURS_BASE + 2 * c->r[6]);
    wr32(c->r[15] + 8, k0::COLOURS_THIRD + 2 * c->r[6]);
    wr32(c->r[15] + 12, k0::COLOURS + 2 * c->r[7]);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_0600D600, img(m, 0x06064418u));
    c->r[15] += 16;
    pop_saves(c, vs::SAVES_060643EC);
    RTS(c);
}

// 06064424 (canonical): R6 + 1 colour words (low 16 bits of R6) from R4 into entries R5 (low 16 bits)
// on of the base table, then of the live table; R4 ends past the last word read.
SH2_BODY(eng_06064424, vs::F_06064424)
void eng_06064424(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    c->r[5] &= 0xFFFFu;
    c->r[1] = k0::COLOURS_BASE + 2 * c->r[5];
    c->r[2] = k0::COLOURS + 2 * c->r[5];
    for (;;) {
        c->r[3] = rd16(c->r[4]);
        wr16(c->r[1], c->r[3]);
        wr16(c->r[2], c->r[3]);
        c->r[4] += 2;
        c->r[1] += 2;
        c->r[2] += 2;
        if ((c->r[6] & 0xFFFFu) == 0) break;
        c->r[6] -= 1;
    }
    RTS(c);
}
