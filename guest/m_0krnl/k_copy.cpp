// Copies, fill and the run-length decoder. Destinations outside work RAM (zfx1 and zfx2 VRAM) go
// through the bus accessors like every other access.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060098F4: R6 longwords from R5 to R4, ascending; R6 = 0 copies nothing.
SH2_ENTRY void m_0krnl_060098F4(sh2_ctx *c) {
    for (uint32_t i = 0; i < c->r[6]; ++i) wr32(c->r[4] + 4 * i, rd32(c->r[5] + 4 * i));
    RTS(c);
}

// 06009908: R6 16-bit words from R5 to R4, ascending; R6 = 0 copies nothing. Both pointers advance:
// R4 and R5 end just past the words copied.
SH2_ENTRY void m_0krnl_06009908(sh2_ctx *c) {
    for (uint32_t i = 0; i < c->r[6]; ++i) {
        wr16(c->r[4], rd16(c->r[5]));
        c->r[4] += 2;
        c->r[5] += 2;
    }
    RTS(c);
}

// 06009930: R6 longwords from R4 get the value R5; R6 = 0 writes nothing.
SH2_ENTRY void m_0krnl_06009930(sh2_ctx *c) {
    for (uint32_t i = 0; i < c->r[6]; ++i) wr32(c->r[4] + 4 * i, c->r[5]);
    RTS(c);
}

// 06009976: run-length decoding from R5 to R4. Control byte n: 0 ends; 1-127: the next byte written
// n + 1 times; 128-255: the next (n & 0x7F) + 1 bytes copied.
SH2_ENTRY void m_0krnl_06009976(sh2_ctx *c) {
    for (;;) {
        c->r[0] = rd8(c->r[5]);
        c->r[5] += 1;
        if (c->r[0] == 0) break;
        if (c->r[0] < 0x80) {
            c->r[1] = rd8(c->r[5]);
            c->r[5] += 1;
            for (uint32_t i = 0; i <= c->r[0]; ++i) wr8(c->r[4]++, c->r[1]);
        } else {
            for (uint32_t i = 0; i <= (c->r[0] & 0x7Fu); ++i) wr8(c->r[4]++, rd8(c->r[5]++));
        }
    }
    RTS(c);
}
