// Animation frames of actors and objects: the frame load copies the current frame's entry of the
// animation table into the animation block and requests the frame's sound when it differs from the
// last one requested. The frame advance is a leaf of its own.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0606E7D6 (canonical): frame load of animation block R4. The entry of animation +10, frame +11 lies
// at table + (u16 at table + 2 x animation) + 12 x frame; its sound byte +4 is requested (zero-extended)
// and kept in +18 when it differs from +18; then +13 = flags & 0x80, +14 = flags & 0x10, +17 = flags & 3,
// +22, +15, +16, +19, +20, +21 from entry bytes 1, 2, 3, 5, 6, 7, and the offsets +4, +6 from its
// halfwords +8, +10, in that order. R14 = the block, R13 = the entry, the table in a stack word.
// 0606E824 (inside the frame and its stack word, R13 = the frame record, R14 = the block): the copies.
SH2_BODY(eng_0606E7D6, vs::F_0606E7D6, vs::F_0606E824)
void eng_0606E7D6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606E824) goto copies;
    push_saves(c, vs::SAVES_0606E7D6);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], rd32(c->r[14]));
    c->r[0] = rd8(c->r[14] + 10) << 1;
    c->r[12] = rd32(c->r[15]);
    c->r[13] = c->r[12] + rd16(c->r[12] + c->r[0]);
    c->r[13] += rd8(c->r[14] + 11) * 12u;
    c->r[12] = c->r[14] + 18;
    c->r[4] = rd8(c->r[13] + 4);
    if (c->r[4] != rd8(c->r[12])) {
        GCALL(c, k0::F_060082B4, img(m, 0x0606E80Eu));
        wr8(c->r[12], rd8(c->r[13] + 4));
    }
copies:
    c->r[0] = rd8(c->r[13]);
    wr8(c->r[14] + 13, c->r[0] & 0x80u);
    wr8(c->r[14] + 14, c->r[0] & 0x10u);
    wr8(c->r[14] + 17, c->r[0] & 0x03u);
    wr8(c->r[14] + 22, rd8(c->r[13] + 1));
    wr8(c->r[14] + 15, rd8(c->r[13] + 2));
    wr8(c->r[14] + 16, rd8(c->r[13] + 3));
    wr8(c->r[14] + 19, rd8(c->r[13] + 5));
    wr8(c->r[14] + 20, rd8(c->r[13] + 6));
    wr8(c->r[14] + 21, rd8(c->r[13] + 7));
    wr16(c->r[14] + 4, rd16(c->r[13] + 8));
    wr16(c->r[14] + 6, rd16(c->r[13] + 10));
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_0606E7D6);
    RTS(c);
}
