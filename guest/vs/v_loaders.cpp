// The two scroll-screen set-ups of a stage's map file (the kind file loader is a shared body,
// guest/common/eng_kind_file_loader.cpp).
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The scroll screens from map file R4: the plane mode word, the two planes from the file's pointers
// (variant A: +4, +8 and +12 twice; variant B: +4 twice, +12 and +16), then the three halfwords.
void screens(sh2_ctx *c, bool variant_a) {
    push_saves(c, vs::SAVES_06060728);
    c->r[14] = c->r[4];
    c->r[15] -= 8;
    wr16(c->r[15] + 0, c->r[5]);
    wr16(c->r[15] + 2, c->r[6]);
    wr16(c->r[15] + 4, c->r[7]);
    c->r[4] = variant_a ? 14 : 0x0E00;
    GCALL(c, vs::F_060644D0, variant_a ? 0x06060738u : 0x0606077Eu);
    c->r[4] = rd32(c->r[14] + 4);
    c->r[5] = rd32(c->r[14] + (variant_a ? 8 : 4));
    c->r[6] = rd32(c->r[14] + 12);
    c->r[7] = rd32(c->r[14] + (variant_a ? 12 : 16));
    GCALL(c, vs::F_06064488, variant_a ? 0x06060748u : 0x0606078Eu);
    wr16(vs::STAGE_WORDS + 0, rd16(c->r[15] + 0));
    wr16(vs::STAGE_WORDS + 2, rd16(c->r[15] + 2));
    wr16(vs::STAGE_WORDS + 4, rd16(c->r[15] + 4));
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_06060728);
    RTS(c);
}

}  // namespace

SH2_ENTRY void vs_06060728(sh2_ctx *c) {
    screens(c, true);
}
SH2_ENTRY void vs_0606076E(sh2_ctx *c) {
    screens(c, false);
}
