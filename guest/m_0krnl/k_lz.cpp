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
// its slot, runs here in place while PR is the loop head: R6 and R7 stay in locals over such runs,
// and R0 and R1, which the next dispatch sets before anything reads them, reach the context only when
// another handler is called. Which counts have their own handler in their slot is looked up when the
// loop starts and again after a call that changed the slot tables.
static uint32_t own_literal_handlers() {
    uint32_t own = 0;  // bit n: count n
    for (uint32_t n = 1; n <= 16; ++n)
        if (sh2_slot_fn(lz_literal_addr[n]) == lz_literal_fn[n]) own |= 1u << n;
    return own;
}

static void dispatch(sh2_ctx *c) {
    uint32_t r6 = c->r[6], r7 = c->r[7], r8 = c->r[8];
    uint32_t gen = sh2_slots_gen, own = own_literal_handlers();
    uint32_t in_place = c->pr == k0::F_0600AC54 ? own : 0;  // a handler's rts comes back to the loop
    for (;;) {
        const uint32_t code = rds8(r6);
        r6 += 1;
        const uint32_t w = rd32(r8 + (code << 2));
        if (code - 1u < 16u && (in_place >> code & 1u) && w == lz_literal_addr[code]) {
            lz_copy_bytes(r6, r7, code);  // the handler's own copy, then its rts to the loop head
            r6 += code;
            r7 += code;
            continue;
        }
        c->r[0] = code << 2;
        c->r[1] = r7;
        c->r[6] = r6;
        c->r[7] = r7;
        GHANDLER(c, w, k0::F_0600AC54);  // else the caller's return takes over
        r6 = c->r[6];
        r7 = c->r[7];
        r8 = c->r[8];
        if (gen != sh2_slots_gen) {  // only a call can write the slots
            gen = sh2_slots_gen;
            own = own_literal_handlers();
        }
        in_place = c->pr == k0::F_0600AC54 ? own : 0;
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
