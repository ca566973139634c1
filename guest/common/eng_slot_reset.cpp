// The reset of a flow record's per-slot lists, held by GAME.BIN and VS.BIN at their own addresses:
// the framing list, the event bytes, the slots' command bytes and longwords, and the event fields and
// command slots of every present actor among slots 0..23.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06061A30 (canonical): the reset of record R4. A push chain 06061A30..06061A46: each step saves one
// register and sets one up, the last saves PR and runs the body with R12 = the record, R4 = its +36
// list, R13 = R14 = 0. The command slots of every actor are cleared once per present actor.
SH2_BODY(eng_06061A30, vs::F_06061A30, vs::F_06061A34, vs::F_06061A38, vs::F_06061A3C, vs::F_06061A40,
         vs::F_06061A44, vs::F_06061A46)
void eng_06061A30(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const int from = entry == vs::F_06061A34   ? 1
                     : entry == vs::F_06061A38 ? 2
                     : entry == vs::F_06061A3C ? 3
                     : entry == vs::F_06061A40 ? 4
                     : entry == vs::F_06061A44 ? 5
                     : entry == vs::F_06061A46 ? 6
                                               : 0;
    // Each step's set-up changes only registers saved by then, so the saves can go first.
    push_saves(c, vs::SAVES_06061A30, from);
    for (int k = from; k < 5; ++k) {
        switch (k) {
        case 0: c->r[14] = 0; break;
        case 1: c->r[0] = c->r[14]; break;
        case 2: c->r[13] = c->r[0]; break;
        case 3: c->r[12] = c->r[4]; break;
        case 4: c->r[4] += 36; break;
        default: break;
        }
    }
    for (int32_t i = 7; i >= 0; --i) wr8(c->r[4] + (uint32_t)i, c->r[13]);
    wr8(c->r[12] + 11, c->r[13]);
    wr8(c->r[12] + 9, c->r[13]);
    wr8(c->r[12] + 8, c->r[13]);
    for (c->r[11] = 0; c->r[11] < 24; ++c->r[11]) {
        wr8(c->r[12] + 12 + c->r[11], c->r[13]);
        wr32(c->r[12] + 80 + 4 * c->r[11], c->r[13]);
        c->r[10] = rd32(k0::STORY_ACTORS + 4 * c->r[11]);
        if (c->r[10] == 0) continue;
        wr8(c->r[10] + act::BOX_MASK, c->r[13]);
        wr16(c->r[10] + act::LATCH_PRESSED, c->r[13]);
        wr16(c->r[10] + act::LATCH_CHANGED, c->r[13]);
        wr16(c->r[10] + act::EVENT, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06063E96), img(m, 0x06061A8Eu));
    }
    pop_saves(c, vs::SAVES_06061A30);
    RTS(c);
}
