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
// its slot, runs here in place while PR is the loop head, and so does a back-reference of 2 to 16
// bytes whose table word is the kernel's own handler (the count is the handler's, found from the
// word's offset past the count-2 handler). R6 and R7 stay in locals over such runs, and R0 and R1,
// which the next dispatch sets before anything reads them, reach the context only when another
// handler is called. Which handlers are still in their slots is looked up when the loop starts and
// again after a call that changed the slot tables.
constexpr uint32_t kBackrefSpan = 0x0600B70Cu - 0x0600B4A4u + 1u;
struct own_handlers {
    uint32_t counts;                 // bit n: the literal run of count n
    uint64_t words[17];              // its table word in guest byte order, or a value no word has
    uint8_t backrefs[kBackrefSpan];  // table word - 0600B4A4 -> count, 0 where no own back-reference
};

static void find_own_handlers(own_handlers &own) {
    own.counts = 0;
    own.words[0] = 1ull << 32;
    for (uint32_t n = 1; n <= 16; ++n) {
        const bool mine = sh2_slot_fn(lz_literal_addr[n]) == lz_literal_fn[n];
        own.counts |= (uint32_t)mine << n;
        own.words[n] = mine ? __builtin_bswap32(lz_literal_addr[n]) : 1ull << 32;
    }
    memset(own.backrefs, 0, sizeof own.backrefs);
    for (uint32_t n = 2; n <= 16; ++n)
        if (sh2_slot_fn(lz_backref_addr[n]) == lz_backref_fn[n])
            own.backrefs[lz_backref_addr[n] - 0x0600B4A4u] = (uint8_t)n;
}

// Such runs one after another on host bytes, while the code byte and up to 16 bytes after it, the
// output and every table word a code byte can pick lie in the high bank: stops at the first code it
// does not run there (the code of another handler, a literal run whose literals and output overlap, a
// back-reference nearer than its count or reaching below the bank, a pointer near the end of the
// bank), which the general step then reads again from the same RAM. Each code byte and table word is
// read after the runs before it were stored, as the guest does.
static inline void host_runs(uint32_t &r6, uint32_t &r7, uint32_t r8, const own_handlers &own) {
    const uint32_t t = r8 & 0xFFFFCu;  // each table address rounds down to its word
    if (!sh2_is_hi(r6) || !sh2_is_hi(r7) || !sh2_is_hi(r8) || t < 512u || t > 0x100000u - 512u) return;
    uint8_t *const m = sh2_wramh;
    const uint8_t *const table = m + t;
    const uint32_t s0 = r6 & 0xFFFFFu, d0 = r7 & 0xFFFFFu;
    uint32_t s = s0, d = d0;
    while (s <= 0x100000u - 17u && d <= 0x100000u - 16u) {
        const uint32_t code = (uint32_t)(int32_t)(int8_t)m[s];
        uint32_t word;
        memcpy(&word, table + (int32_t)code * 4, 4);
        if (code - 1u < 16u && word == own.words[code]) {
            const uint32_t from = s + 1;
            if (from - d + code - 1u < 2 * code - 1u) break;  // |from - d| < code: reads of its own stores
            lz_copy_short(m + d, m + from, code);
            s = from + code;
            d += code;
            continue;
        }
        const uint32_t at = __builtin_bswap32(word) - 0x0600B4A4u;
        const uint32_t n = at < kBackrefSpan ? own.backrefs[at] : 0u;
        const uint32_t distance = m[s + 1];
        if (n == 0 || distance < n || distance > d)
            break;  // the source R1 = R7 - distance, as the handler sets it
        lz_copy_short(m + d, m + d - distance, n);
        s += 2;
        d += n;
    }
    r6 += s - s0;
    r7 += d - d0;
}

static void dispatch(sh2_ctx *c) {
    uint32_t r6 = c->r[6], r7 = c->r[7], r8 = c->r[8];
    uint32_t gen = sh2_slots_gen;
    own_handlers own;
    find_own_handlers(own);
    bool head = c->pr == k0::F_0600AC54;  // a handler's rts comes back to the loop
    for (;;) {
        if (head) host_runs(r6, r7, r8, own);
        const uint32_t code = rds8(r6);
        r6 += 1;
        const uint32_t w = rd32(r8 + (code << 2));
        if (head && code - 1u < 16u && (own.counts >> code & 1u) && w == lz_literal_addr[code]) {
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
            find_own_handlers(own);
        }
        head = c->pr == k0::F_0600AC54;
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
