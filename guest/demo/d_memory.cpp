// The intro player's own memory routines (fills, copies, overlap-safe moves, rotations through a
// scratch area) and its debug trace, which the module starts switched off.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace demo;

// Fill R6 units of `size` bytes from R4 with R5, the last first; R6 ends at -1 when it was positive.
void fill(sh2_ctx *c, uint32_t size) {
    if ((int32_t)c->r[6] <= 0) return;
    while (c->r[6] > 0) {
        c->r[6] -= 1;
        if (size == 2)
            wr16(c->r[4] + 2 * c->r[6], c->r[5]);
        else
            wr32(c->r[4] + 4 * c->r[6], c->r[5]);
    }
    c->r[6] = 0xFFFFFFFFu;
}

// Overlap-safe move of R6 units of `size` bytes from R5 to R4.
void move(sh2_ctx *c, uint32_t size) {
    const int32_t n = (int32_t)c->r[6];
    if (n <= 0 || c->r[4] == c->r[5]) return;
    if (c->r[4] < c->r[5]) {
        for (int32_t k = 0; k < n; ++k) {
            const uint32_t off = size * (uint32_t)k;
            if (size == 1)
                wr8(c->r[4] + off, rd8(c->r[5] + off));
            else
                wr32(c->r[4] + off, rd32(c->r[5] + off));
        }
    } else {
        for (int32_t k = n; k-- > 0;) {
            const uint32_t off = size * (uint32_t)k;
            if (size == 1)
                wr8(c->r[4] + off, rd8(c->r[5] + off));
            else
                wr32(c->r[4] + off, rd32(c->r[5] + off));
        }
    }
}

// Rotation left by R7 units through the scratch R4: buffer R5, length R6 (units of `size` bytes),
// three moves with `mover`. R14 = the scratch, R13 = the buffer, R12 = the length.
void rotate(sh2_ctx *c, uint32_t size, uint32_t mover, uint32_t ret) {
    push_saves(c, SAVES_06064642);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    push(c, c->r[7]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[6] = c->r[7];
    GCALL(c, mover, ret);
    c->r[4] = c->r[13];
    c->r[5] = c->r[13] + size * rd32(c->r[15]);
    c->r[6] = c->r[12] - rd32(c->r[15]);
    GCALL(c, mover, ret + 16);
    c->r[4] = c->r[13] + size * (c->r[12] - rd32(c->r[15]));
    c->r[5] = c->r[14];
    c->r[6] = rd32(c->r[15]);
    GCALL(c, mover, ret + 30);
    c->r[15] += 4;
    pop_saves(c, SAVES_06064642);
    RTS(c);
}

bool tracing() {
    return rd32(TRACE_ON) != 0;
}

// The wrap at the buffer's end: back to its start, one more wrap, the marker string appended. Ends
// the enclosing routine unless the append came back.
#define TRACE_WRAPPED(c, ret)                                                                                \
    do {                                                                                                     \
        wr32(TRACE_WRITE, rd32(TRACE_START) + 16);                                                           \
        wr32(TRACE_WRAPS, rd32(TRACE_WRAPS) + 1);                                                            \
        (c)->r[4] = TRACE_MARKER;                                                                            \
        GCALL((c), F_0606452A, (ret));                                                                       \
    } while (0)

}  // namespace

SH2_ENTRY void demo_06064590(sh2_ctx *c) {
    fill(c, 2);
    RTS(c);
}
SH2_ENTRY void demo_060645A6(sh2_ctx *c) {
    fill(c, 4);
    RTS(c);
}

// Copies R6 longwords from R5 to R4, the last first.
SH2_ENTRY void demo_060645BC(sh2_ctx *c) {
    if ((int32_t)c->r[6] > 0) {
        while (c->r[6] > 0) {
            c->r[6] -= 1;
            wr32(c->r[4] + 4 * c->r[6], rd32(c->r[5] + 4 * c->r[6]));
        }
        c->r[6] = 0xFFFFFFFFu;
    }
    RTS(c);
}

SH2_ENTRY void demo_060645D6(sh2_ctx *c) {
    move(c, 1);
    RTS(c);
}
SH2_ENTRY void demo_0606460A(sh2_ctx *c) {
    move(c, 4);
    RTS(c);
}
SH2_ENTRY void demo_06064642(sh2_ctx *c) {
    rotate(c, 1, F_060645D6, 0x06064656u);
}
SH2_ENTRY void demo_06064678(sh2_ctx *c) {
    rotate(c, 4, F_0606460A, 0x0606468Cu);
}

// Rotation by any byte count (the stack argument) through the scratch R4 of R5 bytes: buffer R6 of
// R7 bytes. Steps of at most the scratch's usable longwords, a byte rotation for a step that is not
// a multiple of 4. A scratch with no usable bytes rotates nothing (each step would move nothing).
// R14 = the scratch, R13 = the usable bytes, R12 = the buffer, R11 = its length, R10 = what remains.
SH2_ENTRY void demo_06064310(sh2_ctx *c) {
    push_saves(c, SAVES_06064310);
    c->r[10] = rd32(c->r[15] + 4 * SAVES_06064310.n);
    c->r[12] = c->r[6];
    c->r[11] = c->r[7];
    if (c->r[4] & 3) {
        c->r[14] = (c->r[4] + 3) & ~3u;
        c->r[13] = (c->r[5] - 4) & ~3u;
    } else {
        c->r[14] = c->r[4];
        c->r[13] = c->r[5] & ~3u;
    }
    if ((int32_t)c->r[13] <= 0) goto out;
    while ((int32_t)c->r[10] > 0) {
        c->r[9] = (int32_t)c->r[13] < (int32_t)c->r[10] ? c->r[13] : c->r[10];
        c->r[4] = c->r[14];
        c->r[5] = c->r[12];
        if (c->r[9] & 3) {
            c->r[6] = c->r[11];
            c->r[7] = c->r[9];
            GCALL(c, F_06064642, 0x06064372u);
        } else {
            c->r[6] = c->r[11] >> 2;
            c->r[7] = c->r[9] >> 2;
            GCALL(c, F_06064678, 0x06064384u);
        }
        c->r[10] -= c->r[9];
    }
out:
    pop_saves(c, SAVES_06064310);
    RTS(c);
}

// The trace block: the module's name, off, the buffer's bounds and write address, no wraps.
SH2_ENTRY void demo_060644C8(sh2_ctx *c) {
    push_saves(c, SAVES_060644C8);
    c->r[4] = TRACE_NAME;
    c->r[5] = TRACE_NAME_SRC;
    c->r[6] = 16;
    GCALL(c, k0::F_0601BBCC, 0x060644D6u);
    wr32(TRACE_ON, 0);
    wr32(TRACE_START, TRACE_BUFFER);
    wr32(TRACE_END, TRACE_BUFFER_END);
    wr32(TRACE_WRITE, TRACE_BUFFER + 16);
    wr32(TRACE_WRAPS, 0);
    pop_saves(c, SAVES_060644C8);
    RTS(c);
}

// Appends the string R4 (without its NUL), the write address rounded up to 4. R14 = the string.
SH2_ENTRY void demo_0606452A(sh2_ctx *c) {
    push_saves(c, SAVES_0606452A);
    c->r[14] = c->r[4];
    if (!tracing()) goto out;
    {
        uint32_t w = rd32(TRACE_WRITE);
        wr32(rd32(TRACE_START), w);
        for (uint32_t p = c->r[14]; rd8(p) != 0; ++p) wr8(w++, rd8(p));
        w = (w + 3) & ~3u;
        wr32(TRACE_WRITE, w);
        if (w < rd32(TRACE_END)) goto out;
    }
    TRACE_WRAPPED(c, 0x06064556u);
    c->r[4] = rd32(TRACE_WRAPS);
    GCALL(c, F_06064568, 0x0606455Eu);
out:
    pop_saves(c, SAVES_0606452A);
    RTS(c);
}

// Appends the value R4; at the buffer's end the wrap appends the marker and then the wrap count.
// R14 = the value.
SH2_ENTRY void demo_06064568(sh2_ctx *c) {
    push_saves(c, SAVES_0606452A);
    c->r[14] = c->r[4];
    while (tracing()) {
        const uint32_t w = rd32(TRACE_WRITE);
        wr32(rd32(TRACE_START), w);
        wr32(w, c->r[14]);
        wr32(TRACE_WRITE, w + 4);
        if (w + 4 < rd32(TRACE_END)) break;
        TRACE_WRAPPED(c, 0x0606459Au);
        c->r[14] = rd32(TRACE_WRAPS);
    }
    pop_saves(c, SAVES_0606452A);
    RTS(c);
}

#undef TRACE_WRAPPED
