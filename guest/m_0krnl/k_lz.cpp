// The LZ decoder shell: stream and batch decoders, the dispatch loop head, the two end codes and the
// reference-distance code. The copy, literal and fill handlers are separate entries reached through
// the code tables of kernel data, which are read at every dispatch.
#include "guest/m_0krnl/k_lz_bytes.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_slots_gen.h"
#include "runtime/sh2_unit.h"

// The decoder frame (k0::SAVES_0600ABCC): R8..R13 and PR, R8 at the highest address (28 bytes).

// Handler registers at the start of a stream (the table centre R8 is set by each decoder).
static void stream_start(sh2_ctx *c) {
    c->pr = k0::F_0600AC54;
    c->r[9] = k0::F_0600B712;
    c->r[10] = k0::F_0600BAC6;
    c->r[11] = k0::F_0600C05E;
    c->r[12] = 4;
    c->r[13] = 8;
    c->t = 0;
}

// Dispatch steps until a handler returns somewhere other than the loop head: the end codes return to
// the decoder's caller. Every handler is entered with PR = the loop head, R0 = 4 x the signed code and
// R1 = R7; a table word without a native function goes to the runtime's fall-back.
// A literal run of 1 to 16 bytes whose table word is the kernel's own handler of that count, still in
// its slot, runs here in place: R0, R1, R6 and R7 stay in locals over such runs (nothing else sees
// them) and reach the context before any other handler is called. Which counts have their own
// handler in their slot is looked up once and again whenever the slot tables change. Runs that leave
// the high bank go through the handler itself.
static void dispatch(sh2_ctx *c) {
    uint32_t r0 = c->r[0], r1 = c->r[1], r6 = c->r[6], r7 = c->r[7], r8 = c->r[8];
    bool to_head = c->pr == k0::F_0600AC54;           // a handler's rts comes back to the loop
    uint32_t gen = sh2_slots_gen, own = 0, seen = 0;  // bit n: count n looked up / its own handler
    for (;;) {
        const uint32_t code = rds8(r6);
        r0 = code << 2;
        r6 += 1;
        r1 = r7;
        const uint32_t w = rd32(r8 + r0);
        if (code - 1u < 16u && to_head && w == lz_literal_addr[code] && lz_in_hi(r6, code) &&
            lz_in_hi(r7, code)) {
            if (gen != sh2_slots_gen) {
                gen = sh2_slots_gen;
                own = seen = 0;
            }
            const uint32_t bit = 1u << code;
            if (!(seen & bit)) {
                seen |= bit;
                if (sh2_slot_fn(w) == lz_literal_fn[code]) own |= bit;
            }
            if (own & bit) {
                // The run, then its rts to the loop head. Runs that overlap go byte by byte.
                const uint32_t gap = (r7 & 0xFFFFFu) - (r6 & 0xFFFFFu) + code - 1;
                r0 = gap >= 2 * code - 1 ? lz_copy_short(sh2_hi_ptr(r7), sh2_hi_ptr(r6), code)
                                         : lz_copy_bytes(r6, r7, code);
                r6 += code;
                r7 += code;
                continue;
            }
        }
        c->r[0] = r0;
        c->r[1] = r1;
        c->r[6] = r6;
        c->r[7] = r7;
        GHANDLER(c, w, k0::F_0600AC54);  // else the caller's return takes over
        r0 = c->r[0];
        r1 = c->r[1];
        r6 = c->r[6];
        r7 = c->r[7];
        r8 = c->r[8];
        to_head = c->pr == k0::F_0600AC54;
    }
}

// 0600ABCC: R4 = destination, R5 = compressed stream; the stream table.
SH2_ENTRY void m_0krnl_0600ABCC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600ABCC);
    c->r[7] = c->r[4];
    c->r[6] = c->r[5];
    c->r[8] = k0::LZ_STREAM_TABLE;
    stream_start(c);
    dispatch(c);
}

// 0600AC20: every {source, destination} entry of the batch list, in order, with the batch table;
// R4 counts the entries left, R5 points at the current one. The write pointer is left as it is.
SH2_ENTRY void m_0krnl_0600AC20(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600ABCC);
    c->r[5] = k0::LZ_BATCH;
    c->r[4] = rd32(k0::LZ_BATCH_WP);
    if (c->r[4] == c->r[5]) {
        pop_saves(c, k0::SAVES_0600ABCC);
        RTS(c);
    }
    c->r[4] = (c->r[4] - c->r[5]) >> 3;
    c->r[6] = rd32(c->r[5]);
    c->r[7] = rd32(c->r[5] + 4);
    c->r[8] = k0::LZ_BATCH_TABLE;
    stream_start(c);
    dispatch(c);
}

// 0600AC54: the loop head every handler returns to; entered here when a handler came back through
// the resume path.
SH2_ENTRY void m_0krnl_0600AC54(sh2_ctx *c) {
    dispatch(c);
}

// 0600AC10: end code of the stream table: pops the decoder frame and returns to the decoder's caller.
SH2_ENTRY void m_0krnl_0600AC10(sh2_ctx *c) {
    pop_saves(c, k0::SAVES_0600ABCC);
    RTS(c);
}

// 0600AC7C: end code of the batch table: next entry with a fresh distance, or, after the last one,
// the frame popped and back to the decoder's caller.
SH2_ENTRY void m_0krnl_0600AC7C(sh2_ctx *c) {
    c->r[5] += 8;
    c->r[4] -= 1;
    if (c->r[4] != 0) {
        c->r[6] = rd32(c->r[5]);
        c->r[7] = rd32(c->r[5] + 4);
        c->r[12] = 4;
        c->r[13] = 8;
        c->t = 0;
        RTS(c);  // to the loop head: the next dispatch starts the entry's stream
    }
    pop_saves(c, k0::SAVES_0600ABCC);
    RTS(c);
}

// 0600AC92: the reference distance = the next two stream bytes, big-endian; R13 = twice it.
SH2_ENTRY void m_0krnl_0600AC92(sh2_ctx *c) {
    c->r[0] = rd8(c->r[6]) << 8;
    c->r[12] = c->r[0] | rd8(c->r[6] + 1);
    c->r[6] += 2;
    c->r[13] = c->r[12] << 1;
    c->t = 0;
    RTS(c);
}
