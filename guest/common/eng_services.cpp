// Two small services over the kernel: a random value below a bound, and the clearing of the pad words
// of every object in the kernel's object table.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06063E28 (canonical): R0 = a random value, or (with R4 non-zero) its signed remainder by R4.
SH2_BODY(eng_06063E28, vs::F_06063E28)
void eng_06063E28(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06063E28);
    c->r[14] = c->r[4];
    GCALL(c, k0::F_06012336, img(m, 0x06063E32u));
    if (c->r[14] != 0) {
        c->r[1] = c->r[0];
        c->r[0] = c->r[14];
        GCALL(c, k0::F_0601B7A4, img(m, 0x06063E40u));
    }
    pop_saves(c, vs::SAVES_06063E28);
    RTS(c);
}

// 06063E4E (canonical): R0 = the occupied actor-table entries from index R4 to R5 inclusive (signed,
// unchecked); R1 = the index after the last read.
SH2_BODY(eng_06063E4E, vs::F_06063E4E)
void eng_06063E4E(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    c->r[0] = 0;
    for (c->r[1] = c->r[4]; (int32_t)c->r[1] <= (int32_t)c->r[5]; ++c->r[1])
        if (rd32(k0::STORY_ACTORS + 4 * c->r[1]) != 0) ++c->r[0];
    RTS(c);
}

// 06063E6E (canonical): the pad words +422, +420, +418 of every object in the table = 0, in that order;
// empty slots are skipped. R5 walks the table; R6 = 0 and R7 = the table's end on return.
SH2_BODY(eng_06063E6E, vs::F_06063E6E)
void eng_06063E6E(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    c->r[6] = 0;
    c->r[7] = k0::STORY_SUBTASKS;
    for (c->r[5] = k0::STORY_ACTORS; c->r[5] < c->r[7]; c->r[5] += 4) {
        c->r[4] = rd32(c->r[5]);
        if (c->r[4] == 0) continue;
        wr16(c->r[4] + 422, c->r[6]);
        wr16(c->r[4] + 420, c->r[6]);
        wr16(c->r[4] + 418, c->r[6]);
    }
    RTS(c);
}
