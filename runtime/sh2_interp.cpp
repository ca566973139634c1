// The SH-2 interpreter: runs guest code that has no native translation.
//
// All interpreter state (pc, the pending branch, the trap depth) lives in locals and in the context:
// a bus write may run another CPU's guest code inside one of our instructions, and overrides may call
// back into guest code on the same context.
#include <stdio.h>
#include <string.h>

#include "runtime/sh2_call.h"
#include "runtime/sh2_internal.h"
#include "runtime/sh2_isa.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_module.h"
#include "runtime/sh2_ops.h"
#include "runtime/sh2_runtime.h"

// The benchmarks build this file a second time with SH2_INTERP_COUNTED defined: that copy counts the
// instructions it executes and runs interpreted callees in itself, so a run can be measured in guest
// instructions.
#ifdef SH2_INTERP_COUNTED
#define SH2_INTERP_ENTRY   sh2_interpret_counted
#define SH2_COUNT_STEP()   (++sh2_interp_steps)
#define SH2_COUNT_STEPS(k) (sh2_interp_steps += (k))
#define SH2_UNCOUNT_STEP() (--sh2_interp_steps)
uint64_t sh2_interp_steps;
void sh2_interpret_counted(sh2_ctx *c, uint32_t pc);
#else
#define SH2_INTERP_ENTRY   sh2_interpret
#define SH2_COUNT_STEP()   ((void)0)
#define SH2_COUNT_STEPS(k) ((void)0)
#define SH2_UNCOUNT_STEP() ((void)0)
#endif

#define SH2_INLINE inline __attribute__((always_inline))
#define SH2_COLD   __attribute__((cold, noinline))

namespace {

[[noreturn]] SH2_COLD void illegal(sh2_ctx *c, uint32_t op, uint32_t pc) {
    sh2_fatal_at(c, pc, "illegal instruction %04X at %08X (cpu%d)\n", op, pc, (int)c->cpu);
}

[[noreturn]] SH2_COLD void slot_illegal(sh2_ctx *c, uint32_t op, uint32_t pc) {
    sh2_fatal_at(c, pc, "slot illegal instruction %04X at %08X (cpu%d)\n", op, pc, (int)c->cpu);
}

SH2_COLD void sleep_ignored(uint32_t pc) {
    // A diagnostic latch, not interpreter state: nothing wakes a sleeping CPU here.
    static bool reported;
    if (reported) return;
    reported = true;
    fprintf(stderr, "[sh2] sleep at %08X ignored\n", pc);
}

SH2_INLINE uint32_t fetch(uint32_t pc) {
    return sh2_is_hi(pc) ? sh2_hi_rd16(pc) : sh2_bus_rd16(pc);
}

SH2_INLINE uint32_t sx8(uint32_t v) {
    return sh2_exts_b(v);
}
SH2_INLINE uint32_t sx16(uint32_t v) {
    return sh2_exts_w(v);
}
SH2_INLINE uint32_t sx12(uint32_t v) {
    return (uint32_t)((int32_t)(v << 20) >> 20);
}

// A call whose target has no native code: true when the callee is to be interpreted (in this loop),
// false when it has run natively and left NEXT.
#define SH2_CALLEE_ENTER(c, a) sh2_call_slow_prepare((c), (a))
#define SH2_NESTED_CALL(c, a)                                                                                \
    do {                                                                                                     \
        if (sh2_call_slow_prepare((c), (a))) SH2_INTERP_ENTRY((c), (a));                                     \
    } while (0)

// Decoding comes from the instruction table (runtime/sh2_isa.h): sh2_decoder gives every code's kind.

// --- Pre-decoded runs -----------------------------------------------------------------------------
//
// Straight-line code of the high bank is decoded once into a run of entries: a handler address and
// the code, from the run's start to its first branch (with the branch's delay slot) or to the first
// address whose slot holds native code. Runs live in a direct-mapped cache and are checked at every
// entry against guest RAM (the code words, compared 8 bytes at a time) and the slot tables' write
// count, so a disc load, a DMA transfer, a store by guest or native code, or a slot written since,
// all show there without any hook on the memory write paths. While a run executes, a store into its own code
// or an access that leaves work RAM (a bus callback may run other guest code, which may reuse the cache line)
// ends it after that instruction.

constexpr int kRunWords = 32;                   // longest run, in guest words
constexpr int kRunEntries = 2 * kRunWords + 1;  // a word takes up to three entries (bt/s, bf/s)
constexpr int kRunLines = 4096;                 // cache lines (power of two)
constexpr uint32_t kLastRunStart = 0xFFFC0;     // code in the bank's last 64 bytes runs one word at a time
constexpr int kRunLiterals = 8;                 // folded PC-relative loads per run
constexpr uint16_t kFusedRotcl = 0x8000;  // in aux: the fused steps are ROTCL Rq; DIV1 (else DIV1 alone)

struct run_entry {
    const void *h;  // the handler
    union {
        uint32_t pc;
        uint32_t value;  // a folded PC-relative load: the value loaded (it needs no address)
    };
    uint16_t op;   // the code; for fused divide steps: how many, and the ROTCL register
    uint8_t n, m;  // the code's register fields, decoded once
};
static_assert(sizeof(run_entry) == 16, "run entries stay 16 bytes");

SH2_INLINE run_entry make_entry(const void *h, uint32_t op, uint32_t pc) {
    return {h, pc, (uint16_t)op, (uint8_t)((op >> 8) & 15), (uint8_t)((op >> 4) & 15)};
}
struct run {
    uint32_t pc;                   // guest address of the first word (the mirror bit kept); 0: empty line
    uint16_t chunks;               // 8-byte chunks compared against RAM
    uint32_t slot_gen;             // sh2_slot_gen when it was decoded: no slot inside it was filled then
    uint64_t checked;              // the check epoch in which it was last found to match RAM and the slots
    uint64_t last_mask;            // bytes of the last chunk that belong to the run
    uint64_t code[kRunWords / 4];  // the code words as guest RAM holds them
    // The constants that folded PC-relative loads took from RAM, checked with the code.
    uint8_t literals;
    struct {
        uint32_t off;  // in the bank
        uint32_t raw;  // the bytes as RAM holds them
        uint32_t size;
    } literal[kRunLiterals];
    // The entries and an end entry: its handler ends the run, its pc is where it goes on. A bt/s or
    // bf/s inside the run is followed by its slot as a delay slot and an entry that finishes the jump;
    // not taken, the run goes on past both, at the slot word as ordinary code.
    run_entry e[kRunEntries];
};
run run_cache[kRunLines];

SH2_INLINE uint64_t ram64(uint32_t off) {
    uint64_t v;
    memcpy(&v, sh2_wramh + off, 8);
    return v;
}

// Which 4 KiB pages of the high bank hold decoded code. A store there by the interpreter starts a new
// check epoch.
uint8_t code_pages[256];

// The check epoch: a run found valid in the current epoch is valid still. A new epoch starts whenever
// memory or the slots may have changed unseen: at every entry into the interpreter, after every call
// into native code or a bus callback, and at an interpreted store into a code page. Inside one epoch
// the only writes are the interpreter's own stores to work RAM, and those are watched.
uint64_t check_epoch = 1;

// True when the line still holds the run at pc: same code in RAM, no slot written since.
SH2_INLINE bool run_valid(run &r, uint32_t pc) {
    if (r.pc != pc) return false;
    if (r.checked == check_epoch) return true;
    const uint32_t off = pc & 0xFFFFEu;
    uint64_t diff = 0;
    for (int i = 0; i + 1 < r.chunks; ++i) diff |= ram64(off + 8 * i) ^ r.code[i];
    diff |= (ram64(off + 8 * (r.chunks - 1)) ^ r.code[r.chunks - 1]) & r.last_mask;
    for (int i = 0; i < r.literals; ++i) {
        uint32_t v = 0;
        // Constant sizes, so the compare stays two loads instead of a library call.
        if (r.literal[i].size == 4)
            memcpy(&v, sh2_wramh + r.literal[i].off, 4);
        else
            memcpy(&v, sh2_wramh + r.literal[i].off, 2);
        diff |= v ^ r.literal[i].raw;
    }
    if (diff != 0 || r.slot_gen != sh2_slot_gen) return false;
    r.checked = check_epoch;
    return true;
}

// The ROTCL Rq; DIV1 Rm,Rn pair (or DIV1 alone) repeated from word i on: how many times, when the
// registers are three different ones (else 0). The division routines run 16 or 32 in a row. The caller
// starts *with_rotcl false.
int divide_run(const uint16_t *w, int i, int words, bool *with_rotcl) {
    const uint32_t op = w[i];
    if (sh2_decode(op) == SH2_ROTCL && i + 1 < words && sh2_decode(w[i + 1]) == SH2_DIV1) {
        const uint32_t q = (op >> 8) & 15, n = (w[i + 1] >> 8) & 15, m = (w[i + 1] >> 4) & 15;
        if (q == n || q == m || n == m) return 0;
        int k = 0;
        while (i + 2 * k + 1 < words && w[i + 2 * k] == op && w[i + 2 * k + 1] == w[i + 1]) ++k;
        *with_rotcl = true;
        return k >= 2 ? k : 0;
    }
    if (sh2_decode(op) == SH2_DIV1) {
        if (((op >> 8) & 15) == ((op >> 4) & 15)) return 0;
        int k = 0;
        while (i + k < words && w[i + k] == op) ++k;
        return k >= 2 ? k : 0;
    }
    return 0;
}

// Pairs of adjacent instructions run by one handler: the first one's body, then the second one's
// handler reached by a direct jump (one indirect jump less). Every first below pairs with every
// second; both are the commonest forms in the benchmark programs. A first has a body of its own
// (B_ below): SH2_PAIR_FIRSTS work on registers only, SH2_PAIR_FIRSTS_LEAVING are loads and stores
// that may leave the run (then the second runs from a fresh lookup).
//
// The same bodies end a run in a delay slot: a slot followed by the run's end entry (or by the entry
// that finishes a bt/s or bf/s) goes on to that entry's work by a direct jump (SH2_SLOT_ENDS and
// SH2_PAIR_FIRSTS_LEAVING). A slot that left the run has e at its copy, whose end entry is the run's
// end: the same work, a pending jump finished at its target.
// clang-format off
#define SH2_REGISTER_FIRSTS(X) \
    X(MOV) X(ADD) X(SHLL2) X(SUB) X(STS_MACL) X(MUL_L) X(ROTCL) X(MOV_I) \
    X(STS_MACH) X(ADD_I) X(CMP_EQ_I) X(AND_I) X(CMP_GT) X(CMP_EQ) X(DT) X(EXTUB) \
    X(CMP_HS) X(ADDC) X(CLRT) X(SUBC) X(SHLR8) X(SHLR2) X(SHLR16) X(SHLR) \
    X(XOR) X(CMP_PZ) X(SHAR) X(CMP_HI) X(EXTUW) X(SHLL) X(DMULU) X(DMULS)
#define SH2_PAIR_FIRSTS(X) SH2_REGISTER_FIRSTS(X) X(MOVL_VALUE) X(MOVW_VALUE)
#define SH2_PAIR_FIRSTS_LEAVING(X) \
    X(MOVW_L) X(MOVL_P) X(MOVL_M) X(MOVL_L) X(MOVL_L4) X(MOVB_L) X(MOVB_P) X(MOVW_P) \
    X(MOVL_L0) X(MOVB_L0) X(MOVB_L4R0) X(MOVW_L4R0) X(MOVW_S4R0) X(MOVB_S4R0) X(MOVL_S) X(MOVL_S4) \
    X(MOVB_S) X(MOVW_S) X(STSL_PR)
#define SH2_SLOT_ENDS(X) SH2_REGISTER_FIRSTS(X) X(NOP)
// The seconds in one order: those working on registers only (X: the pair runs the body in place and
// has an indirect jump of its own, which the host predicts by the pair), then the loads, stores and
// branches, which the pair jumps into (Y: their bodies stay in one copy).
#define SH2_PAIR_SECONDS2(X, Y, a) \
    X(a, MOV) X(a, ADD) X(a, SHLL2) X(a, SUB) X(a, STS_MACL) X(a, MUL_L) X(a, ROTCL) X(a, MOV_I) \
    X(a, STS_MACH) X(a, ADD_I) X(a, CMP_EQ_I) X(a, AND_I) X(a, CMP_GT) X(a, CMP_EQ) X(a, DT) X(a, EXTUB) \
    X(a, CMP_HS) X(a, ADDC) X(a, CLRT) X(a, SUBC) X(a, SHLR8) X(a, SHLR2) X(a, SHLR16) X(a, SHLR) \
    X(a, XOR) X(a, CMP_PZ) X(a, SHAR) X(a, CMP_HI) X(a, EXTUW) X(a, SHLL) X(a, MOVL_VALUE) X(a, MOVW_VALUE) \
    X(a, DMULU) X(a, DMULS) \
    Y(a, MOVL_PC) Y(a, MOVW_PC) Y(a, MOVL_S4) Y(a, MOVL_L4) Y(a, MOVB_L4R0) Y(a, MOVW_L4R0) Y(a, MOVW_L) Y(a, MOVW_S4R0) \
    Y(a, MOVL_S) Y(a, MOVB_S) Y(a, MOVB_L) Y(a, MOVB_L0) Y(a, MOVL_P) Y(a, MOVL_M) Y(a, LDSL_PR) Y(a, MOVL_L) \
    Y(a, STSL_PR) Y(a, MOVB_P) Y(a, MOVW_P) Y(a, BT) Y(a, BF) Y(a, BTS_IN) Y(a, BFS_IN) Y(a, RTS) \
    Y(a, JSR) Y(a, BRA)
#define SH2_PAIR_SECONDS(X, a) SH2_PAIR_SECONDS2(X, X, a)
// clang-format on

struct pair_label {
    const void *a, *b;  // the two single handlers
    const void *h;      // the pair's handler
};

// A delay slot's handler that goes on to the end entry after it by a direct jump; and the handlers of
// the common branches that run this slot in place (by slot_branch).
enum slot_branch { SB_BTS_IN, SB_BFS_IN, SB_BRA, SB_RTS, SB_JSR, SB_COUNT };
struct slot_end_label {
    const void *a;               // the single handler
    const void *jump_end, *end;  // before the entry that finishes a jump, before the run's end entry
    const void *branch[SB_COUNT];
};

// The handler addresses build_run writes into entries (labels of the interpreter's loop).
struct run_labels {
    const void *const *labels;       // by kind
    const void *const *slot_labels;  // by kind, in a delay slot
    const void *fused, *end, *jump_end, *bts_in, *bfs_in;
    const void *movl_value, *movw_value;  // folded PC-relative loads
    const pair_label *pairs;  // grouped by first: every first has one row per second, in one order
    int pair_count, pair_seconds;
    const slot_end_label *slot_ends;
    int slot_end_count;
    const void *branches[SB_COUNT];  // the branches' single handlers
};

bool is_delayed(sh2_kind k) {
    return k == SH2_BRA || k == SH2_BSR || k == SH2_BRAF || k == SH2_BSRF || k == SH2_JMP || k == SH2_JSR ||
           k == SH2_RTS || k == SH2_RTE || k == SH2_BTS || k == SH2_BFS;
}

// Decodes the run at pc (high bank, pc's own slot empty) into its cache line.
SH2_COLD run &build_run(uint32_t pc, const run_labels &l) {
    run &r = run_cache[(pc >> 1) & (kRunLines - 1)];
    const uint32_t off = pc & 0xFFFFEu;
    r.literals = 0;
    // Chunk reads stay inside the bank (runs start no later than kLastRunStart).
    int max_words = kRunWords;
    if (off + 2 * max_words + 8 > 0x100000u) max_words = (int)((0x100000u - 8 - off) / 2);
    uint16_t w[kRunWords];
    int words = 0;
    bool ends_in_slot = false;
    bool jumps = false;  // it ends in a jump whose slot it holds: its end entry finishes the jump
    while (words < max_words) {
        if (words > 0 && sh2_ftab_h[sh2_slot_index(pc + 2 * words)]) break;  // hand over there
        const uint32_t op = sh2_hi_rd16(pc + 2 * words);
        w[words++] = (uint16_t)op;
        const sh2_kind k = sh2_decode(op);
        if (k == SH2_BT || k == SH2_BF || k == SH2_BTS || k == SH2_BFS)
            continue;                                     // not taken, the run goes on
        if (k == SH2_ILLEGAL || !sh2_forms[k].slot_ok) {  // other control flow (or a fault) ends the run
            if (is_delayed(k) && words < max_words) {
                w[words] = (uint16_t)sh2_hi_rd16(pc + 2 * words);
                ++words;
                ends_in_slot = true;
                jumps = k == SH2_BRA || k == SH2_BRAF || k == SH2_JMP || k == SH2_BTS || k == SH2_BFS;
            }
            break;
        }
    }
    int n = 0;
    bool slot_entry[kRunEntries] = {};  // delay-slot entries: never the first of a pair
    for (int i = 0; i < words; ++i) {
        if (n + 3 > kRunEntries - 1) {  // no room for the word's entries and the end entry: end here
            words = i;
            jumps = false;  // a delayed branch cut from its slot runs the slot on its own
            break;
        }
        run_entry &e = r.e[n++];
        e = make_entry(nullptr, w[i], pc + 2 * (uint32_t)i);
        const bool slot = ends_in_slot && i == words - 1;
        bool with_rotcl = false;
        int k = slot ? 0 : divide_run(w, i, words - (ends_in_slot ? 1 : 0), &with_rotcl);
        if (k) {
            e = make_entry(l.fused, with_rotcl ? w[i + 1] : w[i], e.pc);
            e.op = (uint16_t)(k | (with_rotcl ? kFusedRotcl | (w[i] >> 8 & 15) << 8 : 0));
            i += with_rotcl ? 2 * k - 1 : k - 1;
            continue;
        }
        const sh2_kind kind = sh2_decode(w[i]);
        e.h = (slot ? l.slot_labels : l.labels)[kind];
        if ((kind == SH2_MOVL_PC || kind == SH2_MOVW_PC) && !slot && r.literals < kRunLiterals) {
            // The constant is read now and checked with the code at every entry.
            const uint32_t size = kind == SH2_MOVL_PC ? 4 : 2;
            const uint32_t at =
                kind == SH2_MOVL_PC ? ((e.pc + 4) & ~3u) + (w[i] & 0xFFu) * 4 : e.pc + 4 + (w[i] & 0xFFu) * 2;
            const uint32_t at_off = at & 0xFFFFFu;
            if (sh2_is_hi(at) && at_off + size <= 0x100000u) {
                auto &lit = r.literal[r.literals++];
                lit.off = at_off;
                lit.size = size;
                lit.raw = 0;
                memcpy(&lit.raw, sh2_wramh + at_off, size);
                code_pages[at_off >> 12] = 1;
                e.h = kind == SH2_MOVL_PC ? l.movl_value : l.movw_value;
                e.value = kind == SH2_MOVL_PC ? sh2_hi_rd32(at) : sx16(sh2_hi_rd16(at));
            }
        }
        slot_entry[n - 1] = slot;
        if ((kind == SH2_BTS || kind == SH2_BFS) && i + 1 < words) {
            e.h = kind == SH2_BTS ? l.bts_in : l.bfs_in;
            slot_entry[n] = true;
            r.e[n++] = make_entry(l.slot_labels[sh2_decode(w[i + 1])], w[i + 1], pc + 2 * (uint32_t)(i + 1));
            r.e[n++] = make_entry(l.jump_end, 0, pc + 2 * (uint32_t)(i + 2));
        }
    }
    for (int i = 0; i + 1 < n; ++i) {  // pairs, left to right: a pair's second is no first
        if (slot_entry[i]) continue;
        int p = 0;  // the first's rows
        while (p < l.pair_count && l.pairs[p].a != r.e[i].h) p += l.pair_seconds;
        for (const int end = p + l.pair_seconds; p < end && p < l.pair_count; ++p) {
            if (r.e[i + 1].h == l.pairs[p].b) {
                r.e[i].h = l.pairs[p].h;
                ++i;
                break;
            }
        }
    }
    for (int i = 0; i < n; ++i) {  // a delay slot just before an end entry jumps to its work directly
        if (!slot_entry[i] || (i + 1 < n && r.e[i + 1].h != l.jump_end)) continue;
        const bool to_jump_end = i + 1 < n || jumps;
        for (int k = 0; k < l.slot_end_count; ++k) {
            if (l.slot_ends[k].a == r.e[i].h) {
                r.e[i].h = to_jump_end ? l.slot_ends[k].jump_end : l.slot_ends[k].end;
                break;
            }
        }
    }
    for (int i = 0; i + 1 < n; ++i) {  // a common branch dispatched on its own runs its slot in place
        if (slot_entry[i] || !slot_entry[i + 1]) continue;
        int b = 0;
        while (b < SB_COUNT && l.branches[b] != r.e[i].h) ++b;
        if (b == SB_COUNT) continue;
        for (int k = 0; k < l.slot_end_count; ++k) {
            const slot_end_label &s = l.slot_ends[k];
            if (r.e[i + 1].h == (b == SB_RTS || b == SB_JSR ? s.end : s.jump_end)) {
                r.e[i].h = s.branch[b];
                break;
            }
        }
    }
    memset(r.code, 0, sizeof r.code);  // the words as RAM holds them (big-endian)
    for (int i = 0; i < words; ++i) {
        uint8_t be[2] = {(uint8_t)(w[i] >> 8), (uint8_t)w[i]};
        memcpy((uint8_t *)r.code + 2 * i, be, 2);
    }
    r.e[n] = make_entry(jumps ? l.jump_end : l.end, 0, pc + 2 * (uint32_t)words);
    r.slot_gen = sh2_slot_gen;
    r.checked = check_epoch;
    for (uint32_t a = off; a < off + 2u * (uint32_t)words; a += 2) code_pages[a >> 12] = 1;
    r.chunks = (uint16_t)((words + 3) / 4);
    const int tail = (2 * words) % 8;
    r.last_mask = tail ? (~0ull >> (64 - 8 * tail)) : ~0ull;
    r.pc = pc;
    return r;
}

// The start address of an interpretation whose own slot is not handed over to at its first dispatch
// (1: none); set by sh2_interpret_code, taken by the interpreter's entry.
thread_local uint32_t code_start = 1;

}  // namespace

// The loop is threaded (GNU labels as values): every handler ends by jumping to the next entry's
// handler itself (SH2_END), so each handler's indirect jump is predicted on its own. Delay-slot
// instructions run through the same handlers with in_slot set; at the end of their run they go on to
// finish the pending branch.
//
// An interpreted callee continues in this loop: the caller's trap depth goes on a local stack, and
// the callee's return (rts, rte at its depth 0, a hand-over, a host address) pops it and continues
// the caller at NEXT, as a nested run would have.
void SH2_INTERP_ENTRY(sh2_ctx *c, uint32_t pc) {
// One handler per table row; in a delay slot the forms the table marks slot-illegal go to the fault.
#define SH2_LABEL(k, pat, mn, ops, slot)      &&op_##k,
#define SH2_SLOT_LABEL(k, pat, mn, ops, slot) (sh2_forms[SH2_##k].slot_ok ? &&op_##k : &&op_SLOT_ILLEGAL),
    static const void *const kLabels[SH2_KIND_COUNT] = {&&op_ILLEGAL, SH2_ISA(SH2_LABEL)};
    static const void *const kSlotLabels[SH2_KIND_COUNT] = {&&op_SLOT_ILLEGAL, SH2_ISA(SH2_SLOT_LABEL)};
#define SH2_PAIR_LABEL(a, b)   {&&op_##a, &&op_##b, &&op_P_##a##_##b},
#define SH2_PAIR_LABELS_OF(a)  SH2_PAIR_SECONDS(SH2_PAIR_LABEL, a)
#define SH2_COUNT_SECOND(a, b) +1
    static const pair_label kPairs[] = {SH2_PAIR_FIRSTS(SH2_PAIR_LABELS_OF)
                                            SH2_PAIR_FIRSTS_LEAVING(SH2_PAIR_LABELS_OF)};
#define SH2_SLOT_END_LABEL(a)                                                                                \
    {&&op_##a,                                                                                               \
     &&op_J_##a,                                                                                             \
     &&op_E_##a,                                                                                             \
     {&&op_S_BTS_IN_##a, &&op_S_BFS_IN_##a, &&op_S_BRA_##a, &&op_S_RTS_##a, &&op_S_JSR_##a}},
    static const slot_end_label kSlotEnds[] = {SH2_SLOT_ENDS(SH2_SLOT_END_LABEL)
                                                   SH2_PAIR_FIRSTS_LEAVING(SH2_SLOT_END_LABEL)};
#undef SH2_SLOT_END_LABEL
    static const run_labels kRunLabels = {kLabels,
                                          kSlotLabels,
                                          &&op_DIV_STEPS,
                                          &&run_end,
                                          &&jump_end,
                                          &&op_BTS_IN,
                                          &&op_BFS_IN,
                                          &&op_MOVL_VALUE,
                                          &&op_MOVW_VALUE,
                                          kPairs,
                                          (int)(sizeof kPairs / sizeof kPairs[0]),
                                          0 SH2_PAIR_SECONDS(SH2_COUNT_SECOND, a),
                                          kSlotEnds,
                                          (int)(sizeof kSlotEnds / sizeof kSlotEnds[0]),
                                          {&&op_BTS_IN, &&op_BFS_IN, &&op_BRA, &&op_RTS, &&op_JSR}};
#undef SH2_COUNT_SECOND
#undef SH2_PAIR_LABELS_OF
#undef SH2_PAIR_LABEL
#undef SH2_SLOT_LABEL
#undef SH2_LABEL
    enum pending_kind { P_JUMP, P_CALL, P_RTS, P_RTE };
    constexpr int kFrames = 64;

    uint32_t *const R = c->r;
    uint32_t no_hand_over = code_start;  // the first dispatch at this address ignores its slot
    code_start = 1;
    // The T bit lives in a context of its own that only the T-forms of sh2_ops.h see (the compiler
    // keeps it in a register); c->t is written back wherever other code may look at it.
    sh2_ctx tb{};
    tb.t = c->t;
#define T (tb.t)
    uint32_t op = 0;
    uint32_t target = 0;  // of the pending delayed branch
    pending_kind pending = P_JUMP;
    bool in_slot = false;
    int depth = 0;  // traps taken in this routine; an rte at depth 0 ends it
    int frames = 0;
    int caller_depth[kFrames];     // the trap depths of the interpreted callers
    ++check_epoch;                 // memory may have changed since the interpreter last ran
    const run_entry *e = nullptr;  // the entry running; every run ends with an end entry
    run_entry single[2];   // a run of one, for code outside the high bank and for a slot out of its run
    run_entry leaving[2];  // the instruction running and an end entry, for a run left early
    // The run last entered by lookup, while nothing can have changed it: a jump back to its start
    // (a loop) enters it again without the lookup. 1 (no code address) when there is none.
    uint32_t loop_pc = 1;
    const run_entry *loop_e = nullptr;

#define RN       (e->n)
#define RM       (e->m)
#define OP       ((uint32_t)e->op)
#define SYNC_T() (c->t = T)
#define LOAD_T() (T = c->t)
// Back from code that may have changed anything (native code, a bus callback): T from the context,
// and a new check epoch for the decoded runs.
#define SH2_BACK() (LOAD_T(), ++check_epoch)
// What PC-relative operands add to: the instruction's address + 4, or target + 2 in a delay slot.
#define PCREL (in_slot ? target + 2 : e->pc + 4)
// After this instruction the run ends and the next one is looked up afresh: the instruction goes on
// from a copy of its entry, followed by an end entry, and nothing of the run is read again (a bus
// callback may have reused its cache line).
#define SH2_LEAVE_RUN()                                                                                      \
    do {                                                                                                     \
        leaving[0] = *e;                                                                                     \
        leaving[1] = make_entry(&&run_end, 0, e->pc + 2);                                                    \
        e = leaving;                                                                                         \
        loop_pc = 1;                                                                                         \
    } while (0)
// Outside a delay slot the slot table comes first: native code at pc finishes the routine and leaves
// NEXT. Then the run at pc, from the cache or decoded now. A run already found valid in this check
// epoch needs neither look: its own slot was empty then, and slots change only in native code.
#define SH2_DISPATCH()                                                                                       \
    do {                                                                                                     \
        if (pc == loop_pc) {                                                                                 \
            e = loop_e;                                                                                      \
        } else {                                                                                             \
            run *r_ = &run_cache[(pc >> 1) & (kRunLines - 1)];                                               \
            if (__builtin_expect(r_->pc != pc || r_->checked != check_epoch, 0)) {                           \
                if (__builtin_expect(!sh2_is_hi(pc), 0)) goto fetch_other;                                   \
                sh2_fn f_ = sh2_ftab_h[sh2_slot_index(pc)];                                                  \
                if (f_ && pc != no_hand_over) {                                                              \
                    SYNC_T();                                                                                \
                    f_(c);                                                                                   \
                    goto native_done;                                                                        \
                }                                                                                            \
                if (__builtin_expect((pc & 0xFFFFEu) > kLastRunStart, 0)) goto fetch_single;                 \
                if (!run_valid(*r_, pc)) r_ = &build_run(pc, kRunLabels);                                    \
            }                                                                                                \
            loop_e = e = r_->e;                                                                              \
            loop_pc = pc;                                                                                    \
            no_hand_over = 1;                                                                                \
        }                                                                                                    \
        SH2_COUNT_STEP();                                                                                    \
        goto * e->h;                                                                                         \
    } while (0)
#define SH2_END                                                                                              \
    do {                                                                                                     \
        ++e;                                                                                                 \
        SH2_COUNT_STEP();                                                                                    \
        goto * e->h;                                                                                         \
    } while (0)
// A delayed branch: the target is already computed from the registers as they were at the branch.
#define SH2_DELAYED(kind)                                                                                    \
    do {                                                                                                     \
        pending = (kind);                                                                                    \
        goto enter_slot;                                                                                     \
    } while (0)
// Memory operands. Work RAM is served in place; anything else may run a bus callback, after which
// the run is not used further. A store into the running code ends the run after it.
#define RD8(a)                                                                                               \
    ({                                                                                                       \
        uint32_t a_ = (a), v_;                                                                               \
        if (__builtin_expect(sh2_is_hi(a_), 1))                                                              \
            v_ = sh2_hi_rd8(a_);                                                                             \
        else {                                                                                               \
            SH2_LEAVE_RUN();                                                                                 \
            SYNC_T();                                                                                        \
            v_ = sh2_bus_rd_other(a_, 1);                                                                    \
            SH2_BACK();                                                                                      \
        }                                                                                                    \
        v_;                                                                                                  \
    })
#define RD16(a)                                                                                              \
    ({                                                                                                       \
        uint32_t a_ = (a), v_;                                                                               \
        if (__builtin_expect(sh2_is_hi(a_), 1))                                                              \
            v_ = sh2_hi_rd16(a_);                                                                            \
        else {                                                                                               \
            SH2_LEAVE_RUN();                                                                                 \
            SYNC_T();                                                                                        \
            v_ = sh2_bus_rd_other(a_ & ~1u, 2);                                                              \
            SH2_BACK();                                                                                      \
        }                                                                                                    \
        v_;                                                                                                  \
    })
#define RD32(a)                                                                                              \
    ({                                                                                                       \
        uint32_t a_ = (a), v_;                                                                               \
        if (__builtin_expect(sh2_is_hi(a_), 1))                                                              \
            v_ = sh2_hi_rd32(a_);                                                                            \
        else {                                                                                               \
            SH2_LEAVE_RUN();                                                                                 \
            SYNC_T();                                                                                        \
            v_ = sh2_bus_rd_other(a_ & ~3u, 4);                                                              \
            SH2_BACK();                                                                                      \
        }                                                                                                    \
        v_;                                                                                                  \
    })
#define SH2_WR(a, v, size, hi_wr, mask)                                                                      \
    do {                                                                                                     \
        uint32_t a_ = (a), v_ = (v);                                                                         \
        if (__builtin_expect(sh2_is_hi(a_), 1)) {                                                            \
            if (__builtin_expect(code_pages[(a_ >> 12) & 0xFFu], 0)) {                                       \
                ++check_epoch;                                                                               \
                SH2_LEAVE_RUN();                                                                             \
            }                                                                                                \
            hi_wr(a_, v_);                                                                                   \
        } else {                                                                                             \
            SH2_LEAVE_RUN();                                                                                 \
            SYNC_T();                                                                                        \
            sh2_bus_wr_other(a_ & ~(uint32_t)(size - 1), v_ & (mask), size);                                 \
            SH2_BACK();                                                                                      \
        }                                                                                                    \
    } while (0)
#define WR8(a, v)  SH2_WR(a, v, 1, sh2_hi_wr8, 0xFFu)
#define WR16(a, v) SH2_WR(a, v, 2, sh2_hi_wr16, 0xFFFFu)
#define WR32(a, v) SH2_WR(a, v, 4, sh2_hi_wr32, 0xFFFFFFFFu)

// Handler bodies shared by the single handlers and the pairs below.
#define B_CLRT()      (T = 0)
#define B_NOP()       ((void)0)
#define B_MOVT()      (R[RN] = T)
#define B_STS_MACH()  (R[RN] = c->mach)
#define B_STS_MACL()  (R[RN] = c->macl)
#define B_MUL_L()     (sh2_mul_l(c, R[RN], R[RM]))
#define B_TST()       (T = (R[RN] & R[RM]) == 0)
#define B_AND()       (R[RN] &= R[RM])
#define B_XOR()       (R[RN] ^= R[RM])
#define B_OR()        (R[RN] |= R[RM])
#define B_CMP_EQ()    (T = R[RN] == R[RM])
#define B_CMP_HS()    (T = R[RN] >= R[RM])
#define B_CMP_GE()    (T = (int32_t)R[RN] >= (int32_t)R[RM])
#define B_CMP_HI()    (T = R[RN] > R[RM])
#define B_CMP_GT()    (T = (int32_t)R[RN] > (int32_t)R[RM])
#define B_SUB()       (R[RN] -= R[RM])
#define B_SUBC()      (R[RN] = sh2_subc(&tb, R[RN], R[RM]))
#define B_ADD()       (R[RN] += R[RM])
#define B_ADDC()      (R[RN] = sh2_addc(&tb, R[RN], R[RM]))
#define B_SHLR()      (R[RN] = sh2_shlr(&tb, R[RN]))
#define B_ROTCL()     (R[RN] = sh2_rotcl(&tb, R[RN]))
#define B_SHLL2()     (R[RN] = sh2_shll_n(R[RN], 2))
#define B_SHLR2()     (R[RN] = sh2_shlr_n(R[RN], 2))
#define B_SHLL8()     (R[RN] = sh2_shll_n(R[RN], 8))
#define B_SHLR8()     (R[RN] = sh2_shlr_n(R[RN], 8))
#define B_DT()        (T = --R[RN] == 0)
#define B_CMP_PZ()    (T = (int32_t)R[RN] >= 0)
#define B_CMP_PL()    (T = (int32_t)R[RN] > 0)
#define B_MOV()       (R[RN] = R[RM])
#define B_EXTUB()     (R[RN] = sh2_extu_b(R[RM]))
#define B_EXTUW()     (R[RN] = sh2_extu_w(R[RM]))
#define B_EXTSB()     (R[RN] = sh2_exts_b(R[RM]))
#define B_EXTSW()     (R[RN] = sh2_exts_w(R[RM]))
#define B_ADD_I()     (R[RN] += sx8(OP))
#define B_CMP_EQ_I()  (T = R[0] == sx8(OP))
#define B_AND_I()     (R[0] &= OP & 0xFF)
#define B_MOV_I()     (R[RN] = sx8(OP))
#define B_MOVW_L()    (R[RN] = sx16(RD16(R[RM])))
#define B_MOVL_L()    (R[RN] = RD32(R[RM]))
#define B_MOVB_L()    (R[RN] = sx8(RD8(R[RM])))
#define B_MOVL_L4()   (R[RN] = RD32(R[RM] + (OP & 15) * 4))
#define B_MOVB_L0()   (R[RN] = sx8(RD8(R[0] + R[RM])))
#define B_MOVL_L0()   (R[RN] = RD32(R[0] + R[RM]))
#define B_MOVB_L4R0() (R[0] = sx8(RD8(R[RM] + (OP & 15))))
#define B_MOVW_L4R0() (R[0] = sx16(RD16(R[RM] + (OP & 15) * 2)))
#define B_MOVB_S()    WR8(R[RN], R[RM])
#define B_MOVW_S()    WR16(R[RN], R[RM])
#define B_MOVL_S()    WR32(R[RN], R[RM])
#define B_MOVL_S4()   WR32(R[RN] + (OP & 15) * 4, R[RM])
#define B_MOVB_S4R0() WR8(R[RM] + (OP & 15), R[0])
#define B_MOVW_S4R0() WR16(R[RM] + (OP & 15) * 2, R[0])
#define B_DMULU()     (sh2_dmulu_l(c, R[RN], R[RM]))
#define B_DMULS()     (sh2_dmuls_l(c, R[RN], R[RM]))
#define B_STSL_PR()                                                                                          \
    do {                                                                                                     \
        R[RN] -= 4;                                                                                          \
        WR32(R[RN], c->pr);                                                                                  \
    } while (0)
#define B_MOVL_VALUE() (R[RN] = e->value)
#define B_MOVL_PC()    (R[RN] = RD32((PCREL & ~3u) + (OP & 0xFF) * 4))
#define B_LDSL_PR()                                                                                          \
    do {                                                                                                     \
        c->pr = RD32(R[RN]);                                                                                 \
        R[RN] += 4;                                                                                          \
    } while (0)
#define B_MOVL_M()                                                                                           \
    do {                                                                                                     \
        uint32_t v_m = R[RM], a_m = R[RN] - 4;                                                               \
        WR32(a_m, v_m);                                                                                      \
        R[RN] = a_m;                                                                                         \
    } while (0)
#define B_MOVB_P()                                                                                           \
    do {                                                                                                     \
        uint32_t v_p = sx8(RD8(R[RM]));                                                                      \
        R[RM] += 1;                                                                                          \
        R[RN] = v_p;                                                                                         \
    } while (0)
#define B_MOVW_P()                                                                                           \
    do {                                                                                                     \
        uint32_t v_p = sx16(RD16(R[RM]));                                                                    \
        R[RM] += 2;                                                                                          \
        R[RN] = v_p;                                                                                         \
    } while (0)
#define B_SHLR16()     (R[RN] = sh2_shlr_n(R[RN], 16))
#define B_SHAR()       (R[RN] = sh2_shar(&tb, R[RN]))
#define B_SHLL()       (R[RN] = sh2_shll(&tb, R[RN]))
#define B_MOVW_VALUE() (R[RN] = e->value)  // sign-extended when folded
#define B_MOVL_P()                                                                                           \
    do {                                                                                                     \
        uint32_t v_p = RD32(R[RM]);                                                                          \
        R[RM] += 4;                                                                                          \
        R[RN] = v_p;                                                                                         \
    } while (0)

    SH2_DISPATCH();

fetch_other:
    loop_pc = 1;
    if (sh2_at_host(pc)) {
        c->next = pc;
        SYNC_T();
        goto routine_done;
    }
    if (sh2_is_lo(pc)) {
        if (sh2_fn f = sh2_ftab_l[sh2_slot_index(pc)]) {
            SYNC_T();
            f(c);
            goto native_done;
        }
    }
fetch_single:
    loop_pc = 1;
    op = sh2_bus_rd16(pc);
    ++check_epoch;  // a bus read may run a callback
    single[0] = make_entry(kLabels[sh2_decoder.kind[op]], op, pc);
    single[1] = make_entry(&&run_end, 0, pc + 2);
    e = single;
    SH2_COUNT_STEP();
    goto * e->h;

enter_slot:
    // The slot runs as an ordinary instruction at pc + 2, without a hand-over, except that
    // PC-relative operands see target + 2 and anything that changes the PC is illegal there. The run
    // holds it as its last entry unless the run was cut at the branch.
    if (e[1].h != &&run_end) {
        ++e;
    } else {
        pc = e->pc + 2;
        op = fetch(pc);
        ++check_epoch;
        single[0] = make_entry(kSlotLabels[sh2_decoder.kind[op]], op, pc);
        single[1] = make_entry(&&run_end, 0, pc + 2);
        e = single;
        loop_pc = 1;
    }
    in_slot = true;
    SH2_COUNT_STEP();
    goto * e->h;

jump_end:
    // After a jump's slot inside its run (the run's end entry, or the entry after a bt/s or bf/s
    // slot): only the slot reaches it, so the jump is to be finished.
    SH2_UNCOUNT_STEP();
jump_end_from_slot:  // a slot's handler that went on to here directly
    in_slot = false;
    pc = target;
    SH2_DISPATCH();

run_end:
    // The end entry was dispatched as an instruction; it is none.
    SH2_UNCOUNT_STEP();
run_end_from_slot:  // a slot's handler that went on to here directly, e at the end entry
    if (!in_slot) {
        pc = e->pc;
        SH2_DISPATCH();
    }
    in_slot = false;
    switch (pending) {
    case P_JUMP: pc = target; break;
    case P_CALL:
        SYNC_T();
        if (sh2_fn f = sh2_slot_fn(target)) {
            f(c);
            pc = c->next;  // continue where the callee left NEXT
        } else if (frames == kFrames) {
            SH2_NESTED_CALL(c, target);  // the local stack is full: a nested run
            pc = c->next;
        } else if (sh2_is_hi(target) && !sh2_test_on_miss && !sh2_profile &&
                   sh2_lazy_page_settled[(target & 0xFFFFFu) >> 12] == sh2_lazy_candidate_gen) {
            // What the slow call would find: no module to activate here, so the callee is interpreted.
            caller_depth[frames++] = depth;
            depth = 0;
            pc = target;
            break;
        } else if (SH2_CALLEE_ENTER(c, target)) {
            caller_depth[frames++] = depth;  // interpreted here: nothing else has run
            depth = 0;
            pc = target;
            break;
        } else {
            pc = c->next;  // it ran natively after all (a lazy module match, an override)
        }
        loop_pc = 1;  // native code may have reused any cache line
        SH2_BACK();
        break;
    case P_RTS:
        c->next = target;
        SYNC_T();
        goto routine_done;
    case P_RTE:
        if (depth == 0) {
            c->next = target;
            SYNC_T();
            goto routine_done;
        }
        --depth;
        pc = target;
        break;
    }
    SH2_DISPATCH();

native_done:
    // Native code has finished the routine: T and NEXT are in the context, anything may have changed.
    if (frames == 0) return;
    loop_pc = 1;
    ++check_epoch;
    T = c->t;
    goto routine_done;
routine_done:
    // The routine has returned with NEXT set and T in the context: to its interpreted caller if it
    // has one, else to ours.
    if (frames == 0) return;
    depth = caller_depth[--frames];
    pc = c->next;
    SH2_DISPATCH();

op_ILLEGAL:
    // Every code the table does not know is undefined on the SH-2 (SH-3 and later codes included).
    illegal(c, OP, e->pc);
op_SLOT_ILLEGAL:
    slot_illegal(c, OP, e->pc);

op_DIV_STEPS : {  // aux & 0xFF repetitions of ROTCL Rq; DIV1 Rm,Rn (or of DIV1 alone), in locals
    const uint32_t k = OP & 0xFFu, q = (OP >> 8) & 15u;
    const bool with_rotcl = OP & kFusedRotcl;
    sh2_ctx l{};  // the three registers and the flags; the steps are the same as the single handlers'
    l.r[0] = R[q];
    l.r[1] = R[RN];
    l.r[2] = R[RM];
    l.t = T;
    l.q = c->q;
    l.m = c->m;
    for (uint32_t i = 0; i < k; ++i) {
        if (with_rotcl) {
            uint32_t t = l.r[0] >> 31;
            l.r[0] = l.r[0] << 1 | l.t;
            l.t = t;
        }
        sh2_div1(&l, 1, 2);
    }
    R[q] = with_rotcl ? l.r[0] : R[q];
    R[RN] = l.r[1];
    T = l.t;
    c->q = l.q;
    c->m = l.m;
    SH2_COUNT_STEPS(with_rotcl ? 2 * k - 1 : k - 1);
    SH2_END;
}

// --- Control flow (never in a delay slot) ---
op_BSRF:  // PR is set before the slot
    pc = e->pc;
    target = pc + 4 + R[RN];
    c->pr = pc + 4;
    SH2_DELAYED(P_CALL);
op_BRAF:
    pc = e->pc;
    target = pc + 4 + R[RN];
    SH2_DELAYED(P_JUMP);
op_JSR:
    pc = e->pc;
    target = R[RN];
    c->pr = pc + 4;
    SH2_DELAYED(P_CALL);
op_JMP:
    pc = e->pc;
    target = R[RN];
    SH2_DELAYED(P_JUMP);
op_BSR:
    pc = e->pc;
    target = pc + 4 + sx12(OP) * 2;
    c->pr = pc + 4;
    SH2_DELAYED(P_CALL);
op_BRA:
    pc = e->pc;
    target = pc + 4 + sx12(OP) * 2;
    SH2_DELAYED(P_JUMP);
op_RTS:  // the target is PR before the slot
    pc = e->pc;
    target = c->pr;
    SH2_DELAYED(P_RTS);
op_RTE : {  // PC and SR come off the stack before the slot runs
    pc = e->pc;
    target = RD32(R[15]);
    uint32_t sr = RD32(R[15] + 4);
    R[15] += 8;
    sh2_set_sr(c, sr & 0x3F3u);
    T = c->t;
    SH2_DELAYED(P_RTE);
}
op_BT:  // not taken: the run goes on
    if (!T) SH2_END;
    pc = e->pc + 4 + sx8(OP) * 2;
    SH2_DISPATCH();
op_BF:
    if (T) SH2_END;
    pc = e->pc + 4 + sx8(OP) * 2;
    SH2_DISPATCH();
op_BTS_IN:  // with its slot in the run, as the next entry, and then the entry that finishes the jump
    if (!T) {
        e += 2;  // not taken: the run goes on at the slot word as ordinary code
        SH2_END;
    }
    target = e->pc + 4 + sx8(OP) * 2;
    pending = P_JUMP;
    ++e;
    in_slot = true;
    SH2_COUNT_STEP();
    goto * e->h;
op_BFS_IN:
    if (T) {
        e += 2;
        SH2_END;
    }
    target = e->pc + 4 + sx8(OP) * 2;
    pending = P_JUMP;
    ++e;
    in_slot = true;
    SH2_COUNT_STEP();
    goto * e->h;
op_BTS:  // not taken: the next instruction runs as an ordinary one
    pc = e->pc;
    if (!T) {
        pc += 2;
        SH2_DISPATCH();
    }
    target = pc + 4 + sx8(OP) * 2;
    SH2_DELAYED(P_JUMP);
op_BFS:
    pc = e->pc;
    if (T) {
        pc += 2;
        SH2_DISPATCH();
    }
    target = pc + 4 + sx8(OP) * 2;
    SH2_DELAYED(P_JUMP);
op_TRAPA:  // SR, then the return address, on the stack; the vector through VBR
    pc = e->pc;
    SYNC_T();
    R[15] -= 4;
    WR32(R[15], sh2_get_sr(c));
    R[15] -= 4;
    WR32(R[15], pc + 2);
    ++depth;
    pc = RD32(c->vbr + (OP & 0xFF) * 4);
    SH2_DISPATCH();

// --- Everything else ---
op_STC_SR:
    SYNC_T();
    R[RN] = sh2_get_sr(c);
    SH2_END;
op_STC_GBR:
    R[RN] = c->gbr;
    SH2_END;
op_STC_VBR:
    R[RN] = c->vbr;
    SH2_END;
op_MOVB_S0:
    WR8(R[0] + R[RN], R[RM]);
    SH2_END;
op_MOVW_S0:
    WR16(R[0] + R[RN], R[RM]);
    SH2_END;
op_MOVL_S0:
    WR32(R[0] + R[RN], R[RM]);
    SH2_END;
op_MUL_L:
    B_MUL_L();
    SH2_END;
op_CLRT:
    B_CLRT();
    SH2_END;
op_SETT:
    T = 1;
    SH2_END;
op_CLRMAC:
    sh2_clrmac(c);
    SH2_END;
op_NOP:
    SH2_END;
op_DIV0U:
    sh2_div0u(c);
    LOAD_T();
    SH2_END;
op_MOVT:
    B_MOVT();
    SH2_END;
op_STS_MACH:
    B_STS_MACH();
    SH2_END;
op_STS_MACL:
    B_STS_MACL();
    SH2_END;
op_STS_PR:
    R[RN] = c->pr;
    SH2_END;
op_SLEEP:
    sleep_ignored(e->pc);
    SH2_END;
op_MOVB_L0:
    B_MOVB_L0();
    SH2_END;
op_MOVW_L0:
    R[RN] = sx16(RD16(R[0] + R[RM]));
    SH2_END;
op_MOVL_L0:
    B_MOVL_L0();
    SH2_END;
op_MAC_L:
    if (!sh2_is_hi(R[RN]) || !sh2_is_hi(R[RM])) {
        SH2_LEAVE_RUN();
        SYNC_T();
        sh2_mac_l(c, (int)RN, (int)RM);
        SH2_BACK();
        SH2_END;
    }
    sh2_mac_l(c, (int)RN, (int)RM);
    SH2_END;

op_MOVL_S4:
    B_MOVL_S4();
    SH2_END;
op_MOVL_L4:
    B_MOVL_L4();
    SH2_END;

op_MOVB_S:
    B_MOVB_S();
    SH2_END;
op_MOVW_S:
    B_MOVW_S();
    SH2_END;
op_MOVL_S:
    B_MOVL_S();
    SH2_END;
// @-Rn stores the original Rm when n == m.
op_MOVB_M : {
    uint32_t v = R[RM], a = R[RN] - 1;
    WR8(a, v);
    R[RN] = a;
    SH2_END;
}
op_MOVW_M : {
    uint32_t v = R[RM], a = R[RN] - 2;
    WR16(a, v);
    R[RN] = a;
    SH2_END;
}
op_MOVL_M:
    B_MOVL_M();
    SH2_END;
op_DIV0S:
    sh2_div0s(c, R[RM], R[RN]);
    LOAD_T();
    SH2_END;
op_TST:
    B_TST();
    SH2_END;
op_AND:
    B_AND();
    SH2_END;
op_XOR:
    B_XOR();
    SH2_END;
op_OR:
    B_OR();
    SH2_END;
op_CMP_STR:
    T = sh2_cmp_str(R[RN], R[RM]);
    SH2_END;
op_XTRCT:
    R[RN] = R[RM] << 16 | R[RN] >> 16;
    SH2_END;
op_MULU_W:
    sh2_mulu_w(c, R[RN], R[RM]);
    SH2_END;
op_MULS_W:
    sh2_muls_w(c, R[RN], R[RM]);
    SH2_END;

op_CMP_EQ:
    B_CMP_EQ();
    SH2_END;
op_CMP_HS:
    B_CMP_HS();
    SH2_END;
op_CMP_GE:
    B_CMP_GE();
    SH2_END;
op_DIV1:
    SYNC_T();
    sh2_div1(c, (int)RN, (int)RM);
    LOAD_T();
    SH2_END;
op_DMULU:
    B_DMULU();
    SH2_END;
op_CMP_HI:
    B_CMP_HI();
    SH2_END;
op_CMP_GT:
    B_CMP_GT();
    SH2_END;
op_SUB:
    B_SUB();
    SH2_END;
op_SUBC:
    B_SUBC();
    SH2_END;
op_SUBV : {
    uint32_t a = R[RN], b = R[RM], r = a - b;
    T = ((a ^ b) & (a ^ r)) >> 31;
    R[RN] = r;
    SH2_END;
}
op_ADD:
    B_ADD();
    SH2_END;
op_DMULS:
    B_DMULS();
    SH2_END;
op_ADDC:
    B_ADDC();
    SH2_END;
op_ADDV : {
    uint32_t a = R[RN], b = R[RM], r = a + b;
    T = ((a ^ r) & (b ^ r)) >> 31;
    R[RN] = r;
    SH2_END;
}

op_MAC_W:
    if (!sh2_is_hi(R[RN]) || !sh2_is_hi(R[RM])) {
        SH2_LEAVE_RUN();
        SYNC_T();
        sh2_mac_w(c, (int)RN, (int)RM);
        SH2_BACK();
        SH2_END;
    }
    sh2_mac_w(c, (int)RN, (int)RM);
    SH2_END;
op_SHLL:
op_SHAL:
    B_SHLL();
    SH2_END;
op_SHLR:
    B_SHLR();
    SH2_END;
op_SHAR:
    B_SHAR();
    SH2_END;
op_ROTL:
    R[RN] = sh2_rotl(&tb, R[RN]);
    SH2_END;
op_ROTR:
    R[RN] = sh2_rotr(&tb, R[RN]);
    SH2_END;
op_ROTCL:
    B_ROTCL();
    SH2_END;
op_ROTCR:
    R[RN] = sh2_rotcr(&tb, R[RN]);
    SH2_END;
op_SHLL2:
    B_SHLL2();
    SH2_END;
op_SHLR2:
    B_SHLR2();
    SH2_END;
op_SHLL8:
    B_SHLL8();
    SH2_END;
op_SHLR8:
    B_SHLR8();
    SH2_END;
op_SHLL16:
    R[RN] = sh2_shll_n(R[RN], 16);
    SH2_END;
op_SHLR16:
    B_SHLR16();
    SH2_END;
op_DT:
    B_DT();
    SH2_END;
op_CMP_PZ:
    B_CMP_PZ();
    SH2_END;
op_CMP_PL:
    B_CMP_PL();
    SH2_END;
op_STSL_MACH:
    R[RN] -= 4;
    WR32(R[RN], c->mach);
    SH2_END;
op_STSL_MACL:
    R[RN] -= 4;
    WR32(R[RN], c->macl);
    SH2_END;
op_STSL_PR:
    B_STSL_PR();
    SH2_END;
op_STCL_SR:
    SYNC_T();
    R[RN] -= 4;
    WR32(R[RN], sh2_get_sr(c));
    SH2_END;
op_STCL_GBR:
    R[RN] -= 4;
    WR32(R[RN], c->gbr);
    SH2_END;
op_STCL_VBR:
    R[RN] -= 4;
    WR32(R[RN], c->vbr);
    SH2_END;
op_LDSL_MACH:
    c->mach = RD32(R[RN]);
    R[RN] += 4;
    SH2_END;
op_LDSL_MACL:
    c->macl = RD32(R[RN]);
    R[RN] += 4;
    SH2_END;
op_LDSL_PR:
    B_LDSL_PR();
    SH2_END;
op_LDCL_SR:
    sh2_set_sr(c, RD32(R[RN]) & 0x3F3u);
    T = c->t;
    R[RN] += 4;
    SH2_END;
op_LDCL_GBR:
    c->gbr = RD32(R[RN]);
    R[RN] += 4;
    SH2_END;
op_LDCL_VBR:
    c->vbr = RD32(R[RN]);
    R[RN] += 4;
    SH2_END;
op_LDS_MACH:
    c->mach = R[RN];
    SH2_END;
op_LDS_MACL:
    c->macl = R[RN];
    SH2_END;
op_LDS_PR:
    c->pr = R[RN];
    SH2_END;
op_LDC_SR:
    sh2_set_sr(c, R[RN] & 0x3F3u);
    T = c->t;
    SH2_END;
op_LDC_GBR:
    c->gbr = R[RN];
    SH2_END;
op_LDC_VBR:
    c->vbr = R[RN];
    SH2_END;
op_TAS : {  // a plain read-modify-write
    uint32_t a = R[RN], v = RD8(a);
    T = v == 0;
    WR8(a, v | 0x80);
    SH2_END;
}

op_MOVB_L:
    B_MOVB_L();
    SH2_END;
op_MOVW_L:
    B_MOVW_L();
    SH2_END;
op_MOVL_L:
    B_MOVL_L();
    SH2_END;
op_MOV:
    B_MOV();
    SH2_END;
// @Rm+ with n == m: the loaded value wins over the increment.
op_MOVB_P:
    B_MOVB_P();
    SH2_END;
op_MOVW_P:
    B_MOVW_P();
    SH2_END;
op_MOVL_P:
    B_MOVL_P();
    SH2_END;
op_NOT:
    R[RN] = ~R[RM];
    SH2_END;
op_SWAPB : {
    uint32_t v = R[RM];
    R[RN] = (v & 0xFFFF0000u) | (v & 0xFFu) << 8 | (v >> 8 & 0xFFu);
    SH2_END;
}
op_SWAPW:
    R[RN] = R[RM] << 16 | R[RM] >> 16;
    SH2_END;
op_NEGC:
    R[RN] = sh2_negc(&tb, R[RM]);
    SH2_END;
op_NEG:
    R[RN] = 0 - R[RM];
    SH2_END;
op_EXTUB:
    B_EXTUB();
    SH2_END;
op_EXTUW:
    B_EXTUW();
    SH2_END;
op_EXTSB:
    B_EXTSB();
    SH2_END;
op_EXTSW:
    B_EXTSW();
    SH2_END;

op_ADD_I:
    B_ADD_I();
    SH2_END;

op_MOVB_S4R0:
    B_MOVB_S4R0();
    SH2_END;
op_MOVW_S4R0:
    B_MOVW_S4R0();
    SH2_END;
op_MOVB_L4R0:
    B_MOVB_L4R0();
    SH2_END;
op_MOVW_L4R0:
    B_MOVW_L4R0();
    SH2_END;
op_CMP_EQ_I:
    B_CMP_EQ_I();
    SH2_END;

op_MOVW_PC:
    R[RN] = sx16(RD16(PCREL + (OP & 0xFF) * 2));
    SH2_END;
op_MOVB_SG:
    WR8(c->gbr + (OP & 0xFF), R[0]);
    SH2_END;
op_MOVW_SG:
    WR16(c->gbr + (OP & 0xFF) * 2, R[0]);
    SH2_END;
op_MOVL_SG:
    WR32(c->gbr + (OP & 0xFF) * 4, R[0]);
    SH2_END;
op_MOVB_LG:
    R[0] = sx8(RD8(c->gbr + (OP & 0xFF)));
    SH2_END;
op_MOVW_LG:
    R[0] = sx16(RD16(c->gbr + (OP & 0xFF) * 2));
    SH2_END;
op_MOVL_LG:
    R[0] = RD32(c->gbr + (OP & 0xFF) * 4);
    SH2_END;
op_MOVA:
    R[0] = (PCREL & ~3u) + (OP & 0xFF) * 4;
    SH2_END;
op_TST_I:
    T = (R[0] & (OP & 0xFF)) == 0;
    SH2_END;
op_AND_I:
    B_AND_I();
    SH2_END;
op_XOR_I:
    R[0] ^= OP & 0xFF;
    SH2_END;
op_OR_I:
    R[0] |= OP & 0xFF;
    SH2_END;
op_TSTB:
    T = (RD8(c->gbr + R[0]) & OP & 0xFF) == 0;
    SH2_END;
op_ANDB : {
    uint32_t a = c->gbr + R[0];
    WR8(a, RD8(a) & (OP & 0xFF));
    SH2_END;
}
op_XORB : {
    uint32_t a = c->gbr + R[0];
    WR8(a, RD8(a) ^ (OP & 0xFF));
    SH2_END;
}
op_ORB : {
    uint32_t a = c->gbr + R[0];
    WR8(a, RD8(a) | (OP & 0xFF));
    SH2_END;
}
op_MOVL_PC:
    B_MOVL_PC();
    SH2_END;
op_MOV_I:
    B_MOV_I();
    SH2_END;
op_MOVL_VALUE:
    B_MOVL_VALUE();
    SH2_END;
op_MOVW_VALUE:
    B_MOVW_VALUE();
    SH2_END;

#define SH2_PAIR(a, b)                                                                                       \
    op_P_##a##_##b : B_##a();                                                                                \
    ++e;                                                                                                     \
    SH2_COUNT_STEP();                                                                                        \
    goto op_##b;
#define SH2_PAIR_MEM(a, b)                                                                                   \
    op_P_##a##_##b : B_##a();                                                                                \
    if (__builtin_expect(e == leaving, 0)) SH2_END;                                                          \
    ++e;                                                                                                     \
    SH2_COUNT_STEP();                                                                                        \
    goto op_##b;
#define SH2_PAIR_IN_PLACE(a, b)                                                                              \
    op_P_##a##_##b : B_##a();                                                                                \
    ++e;                                                                                                     \
    SH2_COUNT_STEP();                                                                                        \
    B_##b();                                                                                                 \
    SH2_END;
#define SH2_PAIR_MEM_IN_PLACE(a, b)                                                                          \
    op_P_##a##_##b : B_##a();                                                                                \
    if (__builtin_expect(e == leaving, 0)) SH2_END;                                                          \
    ++e;                                                                                                     \
    SH2_COUNT_STEP();                                                                                        \
    B_##b();                                                                                                 \
    SH2_END;
// A delay slot before the end entry: to a jump's finish (J) or to the run's end (E).
#define SH2_SLOT_END(a)                                                                                      \
    op_J_##a : B_##a();                                                                                      \
    goto jump_end_from_slot;                                                                                 \
    op_E_##a : B_##a();                                                                                      \
    ++e;                                                                                                     \
    goto run_end_from_slot;
    SH2_SLOT_ENDS(SH2_SLOT_END)
    SH2_PAIR_FIRSTS_LEAVING(SH2_SLOT_END)
#undef SH2_SLOT_END
// A branch and its slot in one handler: the branch as its single handler has it (up to the slot),
// then the slot in place, then the end entry's work.
#define SH2_BRANCH_BTS_IN                                                                                    \
    if (!T) {                                                                                                \
        e += 2;                                                                                              \
        SH2_END;                                                                                             \
    }                                                                                                        \
    target = e->pc + 4 + sx8(OP) * 2;                                                                        \
    pending = P_JUMP;
#define SH2_BRANCH_BFS_IN                                                                                    \
    if (T) {                                                                                                 \
        e += 2;                                                                                              \
        SH2_END;                                                                                             \
    }                                                                                                        \
    target = e->pc + 4 + sx8(OP) * 2;                                                                        \
    pending = P_JUMP;
#define SH2_BRANCH_BRA                                                                                       \
    pc = e->pc;                                                                                              \
    target = pc + 4 + sx12(OP) * 2;                                                                          \
    pending = P_JUMP;
#define SH2_BRANCH_RTS                                                                                       \
    pc = e->pc;                                                                                              \
    target = c->pr;                                                                                          \
    pending = P_RTS;
#define SH2_BRANCH_JSR                                                                                       \
    pc = e->pc;                                                                                              \
    target = R[RN];                                                                                          \
    c->pr = pc + 4;                                                                                          \
    pending = P_CALL;
#define SH2_TO_JUMP_END goto jump_end_from_slot;
#define SH2_TO_RUN_END                                                                                       \
    ++e;                                                                                                     \
    goto run_end_from_slot;
#define SH2_BRANCH_SLOT(br, to_end, a)                                                                       \
    op_S_##br##_##a : {                                                                                      \
        SH2_BRANCH_##br                                                                                      \
    }                                                                                                        \
    ++e;                                                                                                     \
    in_slot = true;                                                                                          \
    SH2_COUNT_STEP();                                                                                        \
    B_##a();                                                                                                 \
    to_end
#define SH2_BRANCH_SLOTS(a)                                                                                  \
    SH2_BRANCH_SLOT(BTS_IN, SH2_TO_JUMP_END, a)                                                              \
    SH2_BRANCH_SLOT(BFS_IN, SH2_TO_JUMP_END, a)                                                              \
    SH2_BRANCH_SLOT(BRA, SH2_TO_JUMP_END, a)                                                                 \
    SH2_BRANCH_SLOT(RTS, SH2_TO_RUN_END, a)                                                                  \
    SH2_BRANCH_SLOT(JSR, SH2_TO_RUN_END, a)
    SH2_SLOT_ENDS(SH2_BRANCH_SLOTS)
    SH2_PAIR_FIRSTS_LEAVING(SH2_BRANCH_SLOTS)
#undef SH2_BRANCH_SLOTS
#undef SH2_BRANCH_SLOT
#undef SH2_TO_RUN_END
#undef SH2_TO_JUMP_END
#undef SH2_BRANCH_JSR
#undef SH2_BRANCH_RTS
#undef SH2_BRANCH_BRA
#undef SH2_BRANCH_BFS_IN
#undef SH2_BRANCH_BTS_IN
#define SH2_PAIRS_OF(a)         SH2_PAIR_SECONDS2(SH2_PAIR_IN_PLACE, SH2_PAIR, a)
#define SH2_PAIRS_OF_LEAVING(a) SH2_PAIR_SECONDS2(SH2_PAIR_MEM_IN_PLACE, SH2_PAIR_MEM, a)
    SH2_PAIR_FIRSTS(SH2_PAIRS_OF)
    SH2_PAIR_FIRSTS_LEAVING(SH2_PAIRS_OF_LEAVING)
#undef SH2_PAIRS_OF_LEAVING
#undef SH2_PAIRS_OF
#undef SH2_PAIR_MEM_IN_PLACE
#undef SH2_PAIR_IN_PLACE
#undef SH2_PAIR_MEM
#undef SH2_PAIR

#undef WR32
#undef WR16
#undef WR8
#undef SH2_WR
#undef RD32
#undef RD16
#undef RD8
#undef SH2_LEAVE_RUN
#undef SH2_DELAYED
#undef SH2_END
#undef SH2_DISPATCH
#undef PCREL
#undef SH2_BACK
#undef T
#undef LOAD_T
#undef SYNC_T
#undef OP
#undef RM
#undef RN
}

#ifndef SH2_INTERP_COUNTED
// Interprets the guest code at pc even when pc's own slot holds native code: for a native function
// that stands for code no translation is written for, and runs it from guest memory.
void sh2_interpret_code(sh2_ctx *c, uint32_t pc) {
    code_start = pc;
    sh2_interpret(c, pc);
}
#endif
