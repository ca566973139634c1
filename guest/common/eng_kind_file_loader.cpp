// The kind file loader: a kind's data file into a buffer, its parts registered in the resource directory.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060606CA (canonical): kind R5's data file loaded at R4 and its parts registered (entries h1, h3, h5 of
// the kind). R0 = R4 + the byte count of the load. 060606F4 is inside the frame after the file load:
// R4 = the kind table, R0 = 7k + 1, R7 = 7k, R14 = the buffer, the byte count at frame +4.
SH2_BODY(eng_060606CA, vs::F_060606CA, vs::F_060606F4)
void eng_060606CA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060606F4) goto loaded;
    push_saves(c, vs::SAVES_060606CA);
    c->r[14] = c->r[4];
    c->r[15] -= 8;
    wr32(c->r[15] + 0, c->r[5]);
    c->r[4] = rd32(img(m, vs::KIND_NAMES) + 4 * c->r[5]);
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, img(m, 0x060606E2u));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[7] = 7 * rd32(c->r[15] + 0);
    c->r[0] = c->r[7] + 1;
    c->r[4] = img(m, vs::RESOURCE_SLOTS);
loaded:
    c->r[5] = rds16(c->r[4] + 2 * c->r[0]);
    c->r[6] = rds16(c->r[4] + 2 * (c->r[7] + 3));
    c->r[7] = rds16(c->r[4] + 2 * (c->r[7] + 5));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060605CA), img(m, 0x06060704u));
    c->r[0] = rd32(c->r[15] + 4) + c->r[14];
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_060606CA);
    RTS(c);
}
