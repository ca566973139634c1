// The kind file loader (a kind's data file into a buffer, its parts registered in the resource
// directory) and the two scroll-screen set-ups of a stage's map file.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind loader after the file load: R4 = the kind table, R0 = 7k + 1, R7 = 7k, R14 = the buffer,
// the byte count at frame +4. R0 = the first byte after the data (the load result is not tested).
void register_kind(sh2_ctx *c) {
    c->r[5] = rds16(c->r[4] + 2 * c->r[0]);
    c->r[6] = rds16(c->r[4] + 2 * (c->r[7] + 3));
    c->r[7] = rds16(c->r[4] + 2 * (c->r[7] + 5));
    c->r[4] = c->r[14];
    GCALL(c, vs::F_060605CA, 0x06060704u);
    c->r[0] = rd32(c->r[15] + 4) + c->r[14];
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_060606CA);
    RTS(c);
}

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

// 060606CA: kind R5's data file loaded at R4 and its parts registered (entries h1, h3, h5 of the
// kind). R0 = R4 + the byte count of the load.
SH2_ENTRY void vs_060606CA(sh2_ctx *c) {
    push_saves(c, vs::SAVES_060606CA);
    c->r[14] = c->r[4];
    c->r[15] -= 8;
    wr32(c->r[15] + 0, c->r[5]);
    c->r[4] = rd32(vs::KIND_NAMES + 4 * c->r[5]);
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, 0x060606E2u);
    wr32(c->r[15] + 4, c->r[0]);
    c->r[7] = 7 * rd32(c->r[15] + 0);
    c->r[0] = c->r[7] + 1;
    c->r[4] = vs::RESOURCE_SLOTS;
    register_kind(c);
}

// 060606F4: inside the kind loader's frame, after the file load.
SH2_ENTRY void vs_060606F4(sh2_ctx *c) {
    register_kind(c);
}

SH2_ENTRY void vs_06060728(sh2_ctx *c) {
    screens(c, true);
}
SH2_ENTRY void vs_0606076E(sh2_ctx *c) {
    screens(c, false);
}
