// The stream ring buffer of a player: the write area, the commit of loaded bytes, the release of used
// bytes (deferred while a PCM transfer list runs), the copy that makes a chunk running past the ring
// end contiguous in the spill area, and the header pre-read. C = M32[handle] + 56.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t ctl(uint32_t h) {
    return rd32(h) + demo::CONTROL;
}
uint32_t cf(uint32_t C, uint32_t off) {
    return rd32(C + off);
}

// The write address wraps past the ring end only once the header was parsed (state 3 and up).
void wrap_write(uint32_t C) {
    if (cf(C, 92) >= cf(C, 104) && (int32_t)cf(C, 4) >= 3) wr32(C + 92, cf(C, 92) - cf(C, 112));
}

// Four trace words: the tag, n' << 16 | frame count, the handle, the fill level. R14 = the handle,
// R13 = n', R12 = C.
#define TRACE4(c, tag, r1, r2, r3, r4)                                                                       \
    do {                                                                                                     \
        (c)->r[4] = (tag);                                                                                   \
        GCALL((c), demo::F_06064568, (r1));                                                                  \
        (c)->r[4] = ((c)->r[13] << 16) | (rd32(demo::FRAME_COUNT) & 0xFFFFu);                                \
        GCALL((c), demo::F_06064568, (r2));                                                                  \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), demo::F_06064568, (r3));                                                                  \
        (c)->r[4] = cf((c)->r[12], 84) - cf((c)->r[12], 88);                                                 \
        GCALL((c), demo::F_06064568, (r4));                                                                  \
    } while (0)

enum { AT_START, AT_WRAP, AT_TRACE };

// Commit: R5 = the bytes that arrived. R13 = them in sectors for the trace.
void commit(sh2_ctx *c, int at) {
    if (at == AT_WRAP) goto wrap;
    if (at == AT_TRACE) goto trace;
    push_saves(c, demo::SAVES_06061B34);
    c->r[14] = c->r[4];
    c->r[12] = ctl(c->r[14]);
    c->r[13] = c->r[5];
    wr32(c->r[12] + 84, cf(c->r[12], 84) + c->r[13]);
    wr32(c->r[12] + 92, cf(c->r[12], 92) + c->r[13]);
wrap:
    wrap_write(c->r[12]);
    if (rd32(demo::TRACE_ON) == 0) goto out;
    c->r[13] >>= 11;
trace:
    TRACE4(c, 0x52577269u, 0x06061BA0u, 0x06061BAEu, 0x06061BB6u, 0x06061BC2u);
out:
    pop_saves(c, demo::SAVES_06061B34);
    RTS(c);
}

// Release: R5 = the used bytes.
void release(sh2_ctx *c, bool at_trace) {
    if (at_trace) goto trace;
    push_saves(c, demo::SAVES_06061C10);
    c->r[14] = c->r[4];
    c->r[12] = ctl(c->r[14]);
    c->r[13] = c->r[5];
    wr32(c->r[12] + 88, cf(c->r[12], 88) + c->r[13]);
    wr32(c->r[12] + 96, cf(c->r[12], 96) + c->r[13]);
    if (cf(c->r[12], 96) >= cf(c->r[12], 104)) wr32(c->r[12] + 96, cf(c->r[12], 96) - cf(c->r[12], 112));
    if (rd32(demo::TRACE_ON) == 0) goto out;
trace:
    TRACE4(c, 0x52526561u, 0x06061C66u, 0x06061C70u, 0x06061C76u, 0x06061C7Cu);
out:
    pop_saves(c, demo::SAVES_06061C10);
    RTS(c);
}

// Header pre-read: R14 = the handle, R13 = the first read's result. `pushed` saves are on the stack.
void header_preread(sh2_ctx *c, int pushed) {
    if (pushed == 0) push(c, c->r[14]);
    if (pushed <= 1) {
        push(c, c->r[13]);
        c->r[14] = c->r[4];
    }
    push_saves(c, demo::SAVES_06061106, pushed <= 2 ? 2 : pushed);
    if (c->r[14] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, 0x0606111Eu);
        c->r[0] = 0;
        goto out;
    }
    c->r[4] = c->r[14];
    c->r[5] = 2048;
    GCALL(c, rd32(rd32(c->r[14]) + 424), 0x0606112Eu);
    c->r[13] = c->r[0];
    if ((int32_t)c->r[13] <= 0) goto out;
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06061CC0, 0x06061138u);
    c->r[1] = rd32(c->r[0] + 4) - 2048 + 2047;
    c->r[0] = 2048;
    GCALL(c, k0::F_0601B6A0, 0x06061144u);
    c->macl = c->r[0] * 2048;
    c->r[5] = c->macl;
    c->r[4] = c->r[14];
    GCALL(c, rd32(rd32(c->r[14]) + 424), 0x06061154u);
    c->r[0] += c->r[13];
out:
    pop_saves(c, demo::SAVES_06061106);
    RTS(c);
}

}  // namespace

// Write area: [R5] = the write address, [R6] = the contiguous free bytes there, [R7] = all free bytes.
SH2_ENTRY void demo_06061AC0(sh2_ctx *c) {
    const uint32_t C = ctl(c->r[4]);
    wrap_write(C);
    c->r[0] = cf(C, 88) + cf(C, 112) - cf(C, 84);
    wr32(c->r[7], c->r[0]);
    if ((int32_t)c->r[0] <= 0) {
        wr32(c->r[6], 0);
        wr32(c->r[5], 0);
        RTS(c);
    }
    wr32(c->r[6], cf(C, 92) < cf(C, 96) ? c->r[0] : cf(C, 104) - cf(C, 92));
    wr32(c->r[5], cf(C, 92));
    RTS(c);
}
SH2_ENTRY void demo_06061B34(sh2_ctx *c) {
    commit(c, AT_START);
}
SH2_ENTRY void demo_06061B58(sh2_ctx *c) {
    commit(c, AT_WRAP);
}
SH2_ENTRY void demo_06061B94(sh2_ctx *c) {
    commit(c, AT_TRACE);
}

// Make contiguous: R5 = a chunk's ring address, R6 = its size; a tail past the ring end is copied
// from the ring base into the spill area.
SH2_ENTRY void demo_06061BC8(sh2_ctx *c) {
    const uint32_t C = ctl(c->r[4]);
    if (c->r[5] + c->r[6] <= cf(C, 104)) RTS(c);
    c->r[6] = (c->r[5] + c->r[6] - cf(C, 104) + 3) >> 2;
    c->r[4] = cf(C, 104);
    c->r[5] = cf(C, 100);
    GJUMP(c, demo::F_060645BC);
}
SH2_ENTRY void demo_06061C10(sh2_ctx *c) {
    release(c, false);
}
SH2_ENTRY void demo_06061C5E(sh2_ctx *c) {
    release(c, true);
}

// Release now, or add to the bytes released when the running transfer list ends.
SH2_ENTRY void demo_06061C82(sh2_ctx *c) {
    const uint32_t C = ctl(c->r[4]);
    if (cf(C, 196) == 0) GJUMP(c, demo::F_06061C10);
    wr32(C + 204, cf(C, 204) + c->r[5]);
    RTS(c);
}

SH2_ENTRY void demo_06061106(sh2_ctx *c) {
    header_preread(c, 0);
}
SH2_ENTRY void demo_06061108(sh2_ctx *c) {
    header_preread(c, 1);
}
SH2_ENTRY void demo_0606110C(sh2_ctx *c) {
    header_preread(c, 2);
}
SH2_ENTRY void demo_0606110E(sh2_ctx *c) {
    header_preread(c, 3);
}
SH2_ENTRY void demo_06061110(sh2_ctx *c) {
    header_preread(c, 4);
}

#undef TRACE4
