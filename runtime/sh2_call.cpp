/*
 * Holds the native function slots of both work-RAM banks and passes control between native code,
 * overrides and the interpreter. sh2_call_slow lets sh2_call_slow_prepare look for anything native
 * that takes the target and interprets only when nothing does, while sh2_resume makes a shorter
 * choice for going on at an address. sh2_run_guest drives both until NEXT is a host address. The
 * trace and profile tables fill up along the way, and sh2_call_reset clears them with the slots.
 */
#include "runtime/sh2_call.h"

#include <stdio.h>
#include <stdlib.h>

#include "runtime/sh2_internal.h"
#include "runtime/sh2_isa.h"
#include "runtime/sh2_module.h"
#include "runtime/sh2_runtime.h"
#include "runtime/sh2_slots_gen.h"

sh2_fn sh2_ftab_h[SH2_SLOTS];
sh2_fn sh2_ftab_l[SH2_SLOTS];
uint32_t sh2_slot_gen;
sh2_fn const *const sh2_slots_h = sh2_ftab_h;
sh2_fn const *const sh2_slots_l = sh2_ftab_l;
const uint32_t &sh2_slots_gen = sh2_slot_gen;

// A nonzero return from either hook means the target has been dealt with: the caller then returns
// without running it.
int (*sh2_test_on_miss)(sh2_ctx *c, uint32_t target);
int (*sh2_test_on_resume)(sh2_ctx *c, uint32_t pc);

// --- SH2_TRACE_RESUME: one line per distinct address, for the first 64 addresses -----------------
// Under a trace or profile line: the instruction at a guest RAM address, disassembled.
static void print_code_line(const char *tag, uint32_t pc) {
    if (!sh2_is_hi(pc) && !sh2_is_lo(pc)) return;
    char line[96];
    sh2_disasm_line(pc, line, sizeof line);
    fprintf(stderr, "%s   %s\n", tag, line);
}

static const int kResumeTraceLimit = 64;
static uint32_t resume_seen[kResumeTraceLimit];
static int resume_seen_count;

static void trace_resume(const sh2_ctx *c, uint32_t pc) {
    if (resume_seen_count >= kResumeTraceLimit) return;
    for (int i = 0; i < resume_seen_count; ++i)
        if (resume_seen[i] == pc) return;
    resume_seen[resume_seen_count++] = pc;
    fprintf(stderr, "[sh2 resume] cpu%u at %08X (pr %08X r15 %08X)\n", c->cpu, pc, c->pr, c->r[15]);
    print_code_line("[sh2 resume]", pc);
}

// --- SH2_PROFILE: interpreted targets and how often each was entered ------------------------------
static const int kProfileSize = 4096;  // power of two
struct miss_row {
    uint32_t target;
    uint32_t count;
    bool used;
};
static miss_row miss_table[kProfileSize];
static int miss_rows;
static uint64_t miss_dropped;

// Open addressing with linear probing. Rows are never removed singly, so the first empty row
// proves that the target is not in the table.
static void profile_miss(uint32_t target) {
    uint32_t h = (target * 2654435761u) & (kProfileSize - 1);
    for (int probe = 0; probe < kProfileSize; ++probe) {
        miss_row &row = miss_table[(h + probe) & (kProfileSize - 1)];
        if (row.used && row.target == target) {
            ++row.count;
            return;
        }
        if (!row.used) {
            // From 3072 rows on no new target is added, but those already present are matched
            // above and still counted.
            if (miss_rows >= kProfileSize * 3 / 4) break;  // keep probes short; count the rest apart
            row = {target, 1, true};
            ++miss_rows;
            return;
        }
    }
    ++miss_dropped;
}

void sh2_profile_report(void) {
    if (!sh2_profile) return;
    // Static because 4096 rows of 12 bytes would take 48 KB of stack.
    static miss_row sorted[kProfileSize];
    int n = 0;
    for (const miss_row &row : miss_table)
        if (row.used) sorted[n++] = row;
    qsort(sorted, n, sizeof sorted[0], [](const void *a, const void *b) {
        const miss_row *x = (const miss_row *)a, *y = (const miss_row *)b;
        if (x->count != y->count) return x->count > y->count ? -1 : 1;
        return x->target < y->target ? -1 : x->target > y->target;
    });
    fprintf(stderr, "[sh2] profile: %d interpreted targets\n", n);
    for (int i = 0; i < n; ++i) {
        fprintf(stderr, "[sh2] miss %08X %s %u\n", sorted[i].target, sh2_module_name_at(sorted[i].target),
                sorted[i].count);
        print_code_line("[sh2]", sorted[i].target);  // as guest RAM holds it now, at exit
    }
    if (miss_dropped)
        fprintf(stderr, "[sh2] profile: %llu entries past the table\n", (unsigned long long)miss_dropped);
}

void sh2_call_reset(void) {
    memset(sh2_ftab_h, 0, sizeof sh2_ftab_h);
    memset(sh2_ftab_l, 0, sizeof sh2_ftab_l);
    // Counted up rather than zeroed, so that runs the interpreter decoded against the old slots no
    // longer match.
    ++sh2_slot_gen;
    sh2_test_on_miss = nullptr;
    sh2_test_on_resume = nullptr;
    resume_seen_count = 0;
    memset(miss_table, 0, sizeof miss_table);
    miss_rows = 0;
    miss_dropped = 0;
}

// --- The call protocol --------------------------------------------------------------------------

bool sh2_call_slow_prepare(sh2_ctx *c, uint32_t target) {
    if (sh2_at_host(target)) {
        c->next = target;
        return false;
    }
    if (sh2_test_on_miss && sh2_test_on_miss(c, target)) return false;
    // The lazy match may fill the slot, so the slot is read only afterwards; if it is still empty
    // the target is interpreted.
    if (sh2_overlay_lazy(target)) {
        if (sh2_fn f = sh2_slot_fn(target)) {
            f(c);
            return false;
        }
    } else if (sh2_fn f = sh2_slot_fn(target)) {
        // Filled since the caller looked (an override written by a bus callback, say).
        f(c);
        return false;
    }
    if (sh2_profile) profile_miss(target);
    return true;
}

// Pushes entries from..n-1 in list order. With n = 3, from = 1 and R15 = 06001000, entry 1 goes to
// 06000FFC and entry 2 to 06000FF8. The pop walks all n entries backwards, so both must use the
// same list.
void sh2_push_frame_slow(sh2_ctx *c, const sh2_saves *s, int from) {
    for (int k = from; k < s->n; ++k) {
        const uint32_t v = *sh2_save_reg(c, s->code[k]);
        c->r[15] -= 4;
        sh2_bus_wr32(c->r[15], v);
    }
}

void sh2_pop_frame_slow(sh2_ctx *c, const sh2_saves *s) {
    for (int k = s->n - 1; k >= 0; --k) {
        const uint32_t v = sh2_bus_rd32(c->r[15]);
        c->r[15] += 4;
        *sh2_save_reg(c, s->code[k]) = v;
    }
}

void sh2_call_slow(sh2_ctx *c, uint32_t target) {
    if (sh2_call_slow_prepare(c, target)) sh2_interpret(c, target);
}

// Unlike a call, this tries no lazy module match and counts no profile miss.
void sh2_resume(sh2_ctx *c, uint32_t pc) {
    if (sh2_test_on_resume && sh2_test_on_resume(c, pc)) return;
    if (sh2_trace_resume) trace_resume(c, pc);
    if (sh2_at_host(pc)) {
        c->next = pc;
        return;
    }
    if (sh2_fn f = sh2_slot_fn(pc)) {
        f(c);
        return;
    }
    sh2_interpret(c, pc);
}

// The sentinel in PR makes the routine's own return end at a host address. The loop is needed
// because a callee may come back with NEXT still in guest code. Only PR is restored; other
// registers keep what the guest left.
void sh2_run_guest(sh2_ctx *c, uint32_t a) {
    uint32_t saved_pr = c->pr;
    c->pr = SH2_SENTINEL_PR;
    sh2_call(c, a);
    while (!sh2_at_host(c->next)) sh2_resume(c, c->next);
    c->pr = saved_pr;
}
