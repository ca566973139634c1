// The shared shape of the character kinds' action starters (eng_kinds_c4444_start.h).
#include "guest/common/eng_kinds_c4444_start.h"

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Runs one start from its row `k`: a refused spend ends it early, otherwise the calls come first
// and the row's stores last. GCALL returns from here when a callee ends elsewhere, so the caller
// must do nothing afterwards.
void eng_kinds_c4444_starter(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const kinds_c4444_start &k) {
    const sh2_saves &S = vs::SAVES_06085142;  // R14, PR
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t ret = entry + (k.calls_ret != 0 ? k.calls_ret : 0x0Au);
    if (k.spend != kinds_c4444_start::NO_COST) {
        c->r[5] = k.spend == kinds_c4444_start::COST ? (uint32_t)k.cost
                                                     : (uint32_t)(int32_t)rds16(c->r[14] + k.cost);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606E520), img(m, entry + (k.spend_ret != 0 ? k.spend_ret : 0x0Cu)));
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, S);
            RTS(c);
            return;
        }
        // With default offsets and `keep`, the momentum call returns at entry + 0x16, the restart
        // at + 0x1C and the speed clear at + 0x22.
        if (k.calls_ret == 0) ret = entry + 0x16u;
    }
    if (k.keep) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D726), img(m, ret));
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, ret));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, ret + 6));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, 0);
    // Stored last, so an entry at +86, +263 or +272 replaces the value above; six used entries
    // need no terminator.
    for (const kinds_c4444_write &w : k.writes) {
        if (w.width == 1)
            wr8(a + w.off, w.value);
        else if (w.width == 2)
            wr16(a + w.off, w.value);
        else if (w.width == 4)
            wr32(a + w.off, w.value);
        else
            break;
    }
    pop_saves(c, S);
    RTS(c);
}
