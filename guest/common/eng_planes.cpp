// The per-line tables of the two scrolling layers: the zfx2 register shadows of line scrolling, the
// two projection records with their line tables, and their views from the stage's view descriptions.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06064488 (canonical): the two projection records from the view descriptions R4, R5 (record A) and
// R6, R7 (record B); the last view through a jump. R14 = R5, R13 = R6, R12 = R7.
SH2_BODY(eng_06064488, vs::F_06064488)
void eng_06064488(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = bss(m, vs::PROJECTION_A), b = bss(m, vs::PROJECTION_B);
    push_saves(c, vs::SAVES_06064488);
    c->r[14] = c->r[5];
    c->r[13] = c->r[6];
    c->r[12] = c->r[7];
    wr16(a + 4, rd16(c->r[4] + 4));
    wr16(b + 4, rd16(c->r[13] + 4));
    c->r[5] = c->r[4];
    c->r[4] = a + 8;
    GCALL(c, img(m, vs::F_06064470), img(m, 0x060644A4u));
    c->r[4] = a + 28;
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_06064470), img(m, 0x060644AEu));
    c->r[4] = b + 8;
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_06064470), img(m, 0x060644B8u));
    c->r[4] = b + 28;
    c->r[5] = c->r[12];
    pop_saves(c, vs::SAVES_06064488);
    GJUMP(c, img(m, vs::F_06064470));
}

// 060644D0 (canonical): line scrolling on for both layers with the control word R4; the records'
// line tables noted and cleared, longword k of table B before longword k of table A.
SH2_BODY(eng_060644D0, vs::F_060644D0)
void eng_060644D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t s = k0::ZFX2_SHADOW, a = bss(m, vs::PROJECTION_A), b = bss(m, vs::PROJECTION_B);
    wr16(s + 0x98, 0x0101);
    wr16(s + 0x9A, c->r[4]);
    wr32(s + 0xA4, 0x12F3D800u);
    wr32(s + 0xA0, 0x12F3D800u);
    wr32(s + 0x84, 0);
    wr32(s + 0x80, 0);
    wr32(s + 0x74, 0);
    wr32(s + 0x70, 0);
    wr32(a, rd32(s + 0x13C));
    wr32(b, rd32(s + 0x14C));
    c->r[1] = rd32(a);
    c->r[2] = rd32(b);
    c->r[0] = 0;
    for (uint32_t i = 0; i < 2048; i += 2) {
        wr32(c->r[2] + 4 * i, c->r[0]);
        wr32(c->r[1] + 4 * i, c->r[0]);
        wr32(c->r[2] + 4 * (i + 1), c->r[0]);
        wr32(c->r[1] + 4 * (i + 1), c->r[0]);
    }
    RTS(c);
}
