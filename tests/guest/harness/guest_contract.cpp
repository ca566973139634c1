/*
 * Runs the routines of a module's function table one at a time and checks that they keep the
 * register, stack and return rules of their contract rows. contract_check first matches table and
 * rows against each other, then hands each non-exempt row to run_row, which builds a fresh
 * fixture, silences the other entries and compares the state afterwards. A routine that reached a
 * callee runs a second time, with that callee returning to a wrong address. The current module is
 * shared through a file-level pointer that contract_live reads. binding_faults stands apart: it
 * cross-checks binding lists without running guest code.
 */
#include "harness/guest_contract.h"

#include <gtest/gtest.h>

#include "runtime/sh2_unit.h"

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Set by contract_check while it works through its rows and null otherwise, which turns
// contract_live into a no-op outside a check.
const sh2_module *g_module;

struct outcome {
    bool had_callee = false;
    std::vector<uint32_t> words_at_callee;  // the frame words below the entry R15 at the first callee
    std::vector<uint32_t> misses;           // the calls that reached no native function
};

const char *shape_name(uint8_t s) {
    switch (s) {
    case C_RET: return "C_RET";
    case C_CHAIN: return "C_CHAIN";
    case C_MID: return "C_MID";
    case C_TAIL: return "C_TAIL";
    default: return "C_NORET";
    }
}

// Codes 0 to 15 are general registers; a code that is neither one of those nor PR nor MACL is read
// as MACH.
uint32_t save_value(const sh2_ctx &x, uint8_t code) {
    if (code < 16) return x.r[code];
    if (code == SH2_PR) return x.pr;
    if (code == SH2_MACL) return x.macl;
    return x.mach;
}

// The entry under test runs once; a call back into its own address (recursion on zeroed data) is
// answered by a neutral stub, so a recursive routine cannot run away.
sh2_fn g_entry_fn;
// Nonzero while the entry is on the host stack; run_row zeroes it before each run so that the
// first call always reaches the real routine.
int g_entry_depth;
void entry_once(sh2_ctx *c) {
    if (g_entry_depth) {
        gt_neutral(c);
        return;
    }
    ++g_entry_depth;
    g_entry_fn(c);
    --g_entry_depth;
}

// Keeps the slot of self and overwrites the others, so it has to run before any recording stub or
// contract_live call, whose slot it would otherwise replace.
void neutralise(const sh2_module *m, uint32_t self) {
    for (const sh2_func_entry *e = m->table; e->addr || e->fn; ++e)
        if (e->addr != self)
            if (sh2_fn *s = sh2_slot(e->addr)) *s = gt_neutral;
}

// The caller's stack word i above the entry R15: a stack argument of the row, else a marker.
uint32_t caller_word(const sh2_contract &row, int i) {
    // With n_args = 2, words 0 and 1 are args[0] and args[1], and word 2 is the marker 0xC0DE0002.
    // The same function fills the stack before the run and gives the expected words after it.
    return i < row.n_args && i < 8 ? row.args[i] : 0xC0DE0000u + (uint32_t)i;
}

// One isolated run of a row. In resume mode the first callee returns with NEXT = GT_BAD_RETURN.
outcome run_row(const sh2_module *m, const sh2_contract &row, bool resume_mode) {
    std::string who =
        "entry " + gt_hex(row.addr) + " (" + shape_name(row.shape) + (resume_mode ? ", resume run)" : ")");
    outcome out;
    // Making the fixture resets the runtime, so the normal run and the resume run of a row share
    // no state.
    guest_fixture f(m);
    neutralise(m, row.addr);
    // A neutral stub does not know its own address: a tail target that is itself a table entry is
    // answered by a recording stub instead, so the check sees where the jump went.
    if (row.shape == C_TAIL && row.tail_to != row.addr && sh2_slot(row.tail_to) && *sh2_slot(row.tail_to))
        f.stub(row.tail_to, [](sh2_ctx &x) { x.r[0] = 0; });
    if (sh2_fn *slot = sh2_slot(row.addr)) {
        // neutralise left this slot alone, so it still holds the module's own function, which is
        // kept here before the wrapper takes its place.
        g_entry_fn = *slot;
        g_entry_depth = 0;
        *slot = entry_once;
    }
    const uint32_t top = GT_STACK_TOP;
    for (int i = 0; i < 16; ++i) f.put32(top + 4 * i, caller_word(row, i));
    for (int r = 0; r < 15; ++r) f.c.r[r] = GT_CANARY + r;
    // R4 gets the address of a zeroed record in place of its canary, for routines that read
    // through it.
    f.c.r[4] = GT_SCRATCH;
    f.c.r[15] = top;
    f.c.pr = SH2_SENTINEL_PR;
    // The values the routine must give back: those before the frame was built.
    sh2_ctx want = f.c;
    // Word k lands at top - 4 * (k + 1). With pre = 7 the entry starts with R15 = 0x060FDFE4, 28
    // bytes below top, and must come back with R15 = top.
    for (int k = 0; k < row.pre; ++k) f.push_arg(save_value(want, row.saves.code[k]));
    if (row.pre) {
        // Entered inside its routine: the registers differ from the frame, which alone holds the caller's.
        for (int k = 0; k < row.pre; ++k) {
            // The live register now differs from its saved word: R8 holds 0xA5A50008 while the
            // frame holds 0x5A5A0808. A routine that fails to pop its frame is therefore caught by
            // the register checks. MACL and MACH keep their values.
            uint8_t code = row.saves.code[k];
            if (code < 16)
                f.c.r[code] = 0xA5A50000u + code;
            else if (code == SH2_PR)
                f.c.pr = 0xA5A50010u;
        }
    }
    for (uint32_t a : row.allow)
        if (a) f.allow_miss(a);
    if (row.any_miss) f.allow_any_miss();
    // The set-up runs once the stack and registers are in place and may change both; at_entry is
    // copied after it, because the words the routine itself pushes come from that later state.
    if (row.setup) row.setup(f);
    sh2_ctx at_entry = f.c;

    sh2_ctx at_callee{};
    ram_snapshot ram_at_callee;
    // Acts on the first callee only. The frame is read at this moment because the routine still
    // has it built, while later code may pop it and reuse the memory.
    f.on_callee = [&](sh2_ctx &x, call_rec &) {
        if (out.had_callee) return;
        out.had_callee = true;
        for (int k = 0; k < row.saves.n; ++k) out.words_at_callee.push_back(f.get32(top - 4 * (k + 1)));
        if (resume_mode) {
            // A NEXT other than PR also makes the stubs skip their action and the R0 = 0 step, so
            // the registers copied next are what the caller gets back.
            x.next = GT_BAD_RETURN;
            at_callee = x;
            ram_at_callee = f.snap();
        }
    };
    // The unchecked call is used because a resume run is meant to end differently; the checks that
    // fit the row follow below.
    uint32_t next = f.run_raw(row.addr);
    // The hook refers to locals of this function, so it is dropped as soon as the run is over.
    f.on_callee = nullptr;
    out.misses = f.misses;

    if (resume_mode) {
        if (row.shape == C_TAIL) {
            EXPECT_EQ(gt_hex(next), gt_hex(GT_BAD_RETURN))
                << who << ": a tail jump hands its callee's NEXT on";
            EXPECT_TRUE(f.resumes.empty()) << who << ": a tail jump has nothing to resume";
        } else {
            // The fixture's resume hook logs the address and ends the run, so the list must hold
            // exactly this one value.
            EXPECT_EQ(f.resumes, std::vector<uint32_t>{GT_BAD_RETURN})
                << who << ": a callee that returned elsewhere must go to sh2_resume once, with its NEXT";
            EXPECT_EQ(f.calls.size(), 1u) << who << ": no further calls after the resume";
            // All sixteen registers count here, R15 included: the frame must stay unpopped for
            // whatever continues from the resume address.
            for (int r = 0; r < 16; ++r) {
                EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(at_callee.r[r]))
                    << who << ": R" << r << " changed after the resume";
            }
            EXPECT_EQ(gt_hex(f.c.pr), gt_hex(at_callee.pr)) << who << ": PR changed after the resume";
            ram_snapshot now = f.snap();
            EXPECT_TRUE(now.hi == ram_at_callee.hi && now.lo == ram_at_callee.lo)
                << who << ": guest RAM changed after the resume";
        }
        // The checks below describe a normal return and do not apply to a resume run.
        return out;
    }

    if (row.shape == C_TAIL) {
        // Without a logged call there is no last record to look at, so the row ends here.
        if (f.calls.empty()) {
            ADD_FAILURE() << who << ": no tail jump happened";
            return out;
        }
        // The tail jump is the last thing the routine does, so the last logged call is its target,
        // with the registers as they were before the callee acted.
        const call_rec &tail = f.calls.back();
        if (row.tail_to) {
            EXPECT_EQ(gt_hex(tail.addr), gt_hex(row.tail_to)) << who << ": tail jump target";
        }
        if (row.tail_reg >= 0 && row.tail_reg < 16) {
            EXPECT_EQ(gt_hex(tail.r[row.tail_reg]), gt_hex(tail.addr))
                << who << ": R" << (int)row.tail_reg << " holds the target at the tail jump";
        }
        // Bit r of may_change exempts Rr: 0x0100 exempts R8 alone.
        for (int r = 8; r <= 14; ++r)
            if (!(row.may_change & (1u << r))) {
                EXPECT_EQ(gt_hex(tail.r[r]), gt_hex(want.r[r]))
                    << who << ": R" << r << " not restored at the tail jump";
            }
        EXPECT_EQ(gt_hex(tail.r[15]), gt_hex(top)) << who << ": R15 not restored at the tail jump";
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(want.pr)) << who << ": PR not restored at the tail jump";
    }
    // This holds for tail jumps as well: the callee returns to the PR it was entered with, which
    // has to be the caller's by then.
    EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR)) << who << ": must return to the caller's PR";
    for (int r = 8; r <= 14; ++r)
        if (!(row.may_change & (1u << r))) {
            EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(want.r[r])) << who << ": R" << r << " not preserved";
        }
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top)) << who << ": R15 not restored";
    // The sixteen words from the entry R15 upwards belong to the caller, so stack arguments have
    // to survive too.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(gt_hex(f.get32(top + 4 * i)), gt_hex(caller_word(row, i)))
            << who << ": the caller's stack at +" << 4 * i;
    }
    // The frame words, in push order from just below the entry R15.
    std::vector<uint32_t> words = out.words_at_callee;
    // A routine without callees is read after its return. Popping moves R15 but does not erase the
    // words, so the pushed values are still below top.
    if (!out.had_callee)
        for (int k = 0; k < row.saves.n; ++k) words.push_back(f.get32(top - 4 * (k + 1)));
    for (int k = 0; k < row.saves.n && k < (int)words.size(); ++k) {
        uint8_t code = row.saves.code[k];
        // Words already pushed before entry hold the caller's values from want; the rest were
        // pushed by the routine from its registers at entry. With pre = 2, words 0 and 1 come from
        // want and word 2 onwards from at_entry.
        uint32_t expect = k < row.pre ? save_value(want, code) : save_value(at_entry, code);
        EXPECT_EQ(gt_hex(words[k]), gt_hex(expect))
            << who << ": frame word " << k << " (save code " << (int)code << ")";
    }
    return out;
}

}  // namespace

// Flattens the lists into one vector of pointers and passes over it three times: wrong landing
// addresses, entries both absent and bound, then entries a map leaves out. The passes are
// independent, so one binding can yield several faults.
std::vector<std::string> binding_faults(const std::vector<const sh2_binding *> &lists) {
    std::vector<std::string> faults;
    std::vector<const sh2_binding *> all;
    for (const sh2_binding *l : lists)
        for (const sh2_binding *b = l; b && b->body; ++b) all.push_back(b);
    for (const sh2_binding *b : all) {
        // Address 0 marks an entry listed as absent, which has no place to land.
        if (!b->addr) continue;
        uint32_t at = img(b->map, b->entry);
        if (at != b->addr)
            faults.push_back(std::string(b->name) + ": " + b->body_name + " from " + gt_hex(b->entry) +
                             " under " + b->map_name + " lands at " + gt_hex(at) + ", not at " +
                             gt_hex(b->addr));
    }
    // Every map that binds a body covers every entry of the body that any binding names.
    auto has = [&](const sh2_binding *k, bool by_map, bool by_entry) {
        // Returns the first match in list order. That serves as a lookup and as a duplicate
        // filter, since a binding is the first of its kind exactly when the search returns the
        // binding itself.
        for (const sh2_binding *x : all)
            if (x->body == k->body && (!by_map || x->map == k->map) && (!by_entry || x->entry == k->entry))
                return x;
        return (const sh2_binding *)nullptr;
    };
    for (const sh2_binding *a : all) {
        if (a->addr) continue;
        for (const sh2_binding *x : all)
            if (x->addr && x->body == a->body && x->map == a->map && x->entry == a->entry)
                faults.push_back(std::string(a->body_name) + " entry " + gt_hex(a->entry) + " under " +
                                 a->map_name + ": listed as absent but bound by " + x->name);
    }
    // If a body has entries E1 and E2 under one map but only E1 under another, the second map is
    // paired with E2, the lookup fails and one fault is added. A row listed as absent also
    // satisfies the lookup, because address 0 is not examined.
    for (const sh2_binding *m : all) {
        if (has(m, true, false) != m) continue;  // each (body, map) once
        for (const sh2_binding *e : all) {
            if (e->body != m->body || has(e, false, true) != e) continue;  // each (body, entry) once
            // The copy is only a search key: this map and body combined with the other binding's
            // entry.
            sh2_binding want = *m;
            want.entry = e->entry;
            if (has(&want, true, true)) continue;
            faults.push_back(std::string(m->body_name) + " entry " + gt_hex(e->entry) + " (bound under " +
                             e->map_name + "): " + m->map_name +
                             " binds the body but not this entry; bind it or list it as absent");
        }
    }
    return faults;
}

// Meant for a row's set-up, which runs after the table has been neutralised. An address that is
// not in the table changes nothing.
void contract_live(uint32_t addr) {
    if (!g_module) return;
    for (const sh2_func_entry *e = g_module->table; e->addr || e->fn; ++e)
        if (e->addr == addr) *sh2_slot(addr) = e->fn;
}

void contract_check(const sh2_module *m, const sh2_contract *rows, size_t n_rows, int expected_rows) {
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->table, nullptr);
    g_module = m;
    // The table itself.
    int count = 0;
    uint32_t last = 0;
    // The walk stops only where address and function are both zero, so a row that has an address
    // but no function is still visited and reported.
    for (const sh2_func_entry *e = m->table; e->addr || e->fn; ++e, ++count) {
        EXPECT_NE(e->fn, nullptr) << "row " << count << " (" << gt_hex(e->addr) << ") has no function";
        EXPECT_EQ(e->zero, 0u) << "row " << count;
        if (count) {
            // The first row has no predecessor to compare with; after that, strict ordering also
            // rejects equal addresses.
            EXPECT_GT(e->addr, last) << "rows must ascend without duplicates at " << gt_hex(e->addr);
        }
        last = e->addr;
    }
    EXPECT_EQ(count, expected_rows) << m->name << ": rows in the function table";
    // Rows against entries, both ways.
    for (const sh2_func_entry *e = m->table; e->addr || e->fn; ++e) {
        // Counting instead of stopping at the first match makes two contract rows for one entry
        // fail as well.
        int found = 0;
        for (size_t i = 0; i < n_rows; ++i) found += rows[i].addr == e->addr;
        EXPECT_EQ(found, 1) << "entry " << gt_hex(e->addr) << ": contract rows";
    }
    for (size_t i = 0; i < n_rows; ++i) {
        bool found = false;
        for (const sh2_func_entry *e = m->table; e->addr || e->fn; ++e)
            found = found || e->addr == rows[i].addr;
        EXPECT_TRUE(found) << "contract row " << gt_hex(rows[i].addr) << " names no table entry";
    }
    // Rows with the miss check off, counted in every failure of the check and in the summary.
    int unchecked = 0, checked = 0;
    // Exempt rows are in neither count, as they are not run.
    for (size_t i = 0; i < n_rows; ++i)
        if (rows[i].shape != C_NORET) ++(rows[i].any_miss ? unchecked : checked);
    // The trace lives until the function ends, so it is attached to the failures of the row runs
    // below.
    SCOPED_TRACE(std::string(m->name) + ": " + std::to_string(unchecked) + " of " +
                 std::to_string(unchecked + checked) + " rows have the miss check off (any_miss)");
    std::string summary;
    for (size_t i = 0; i < n_rows; ++i) {
        const sh2_contract &row = rows[i];
        if (row.shape == C_NORET) {
            EXPECT_NE(row.why, nullptr) << "entry " << gt_hex(row.addr) << ": an exempt row gives its reason";
            continue;
        }
        // Table entries are answered by a stub or their own code, so allowing a miss of one would
        // have no effect and points to a mistaken row. Zero entries are skipped.
        for (uint32_t a : row.allow)
            for (const sh2_func_entry *e = m->table; a && (e->addr || e->fn); ++e)
                if (e->addr == a) {
                    ADD_FAILURE() << "entry " << gt_hex(row.addr) << ": allows a miss of " << gt_hex(a)
                                  << ", a table entry of the module (it never misses)";
                }
        SCOPED_TRACE("entry " + gt_hex(row.addr));
        outcome o = run_row(m, row, false);
        // The resume rule can only be tested where the first run actually reached a callee.
        if (o.had_callee) run_row(m, row, true);
        if (row.any_miss) {
            summary += "\n  " + gt_hex(row.addr) + ":";
            std::vector<uint32_t> seen;
            // Lists each missed address once, in the order first called, from the normal run only.
            for (uint32_t a : o.misses)
                if (std::find(seen.begin(), seen.end(), a) == seen.end()) {
                    seen.push_back(a);
                    summary += " " + gt_hex(a);
                }
        }
    }
    printf("[contract] %s: %d of %d rows have the miss check off (any_miss)%s%s\n", m->name, unchecked,
           unchecked + checked, unchecked ? "; the calls each made:" : "", summary.c_str());
    g_module = nullptr;
}
