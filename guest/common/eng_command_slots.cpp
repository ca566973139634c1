// The clearing of the objects' input-command slots: the sequence state (bytes 0 to 2) of all 32
// slots of one object or of every object in the kernel's object table.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06063E96 (canonical): bytes 2, 1, 0 of all 32 command slots of the object in slot R4, or of every
// object (R4 = 0); byte 3 of each slot is kept and empty entries are skipped.
SH2_BODY(eng_06063E96, vs::F_06063E96)
void eng_06063E96(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    c->r[5] = c->r[4] == 0 ? 31 : c->r[4];
    for (c->r[1] = c->r[4]; (int32_t)c->r[1] <= (int32_t)c->r[5]; ++c->r[1]) {
        c->r[2] = rd32(k0::STORY_ACTORS + 4 * c->r[1]);
        if (c->r[2] == 0) continue;
        for (uint32_t k = 0; k < 32; ++k) {
            wr8(c->r[2] + 290 + 4 * k, 0);
            wr8(c->r[2] + 289 + 4 * k, 0);
            wr8(c->r[2] + 288 + 4 * k, 0);
        }
    }
    RTS(c);
}
