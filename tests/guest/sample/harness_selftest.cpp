// The harness itself: each faulty routine below must make the contract check or the fixture fail with
// the message that names its fault, and the sound routine must pass.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "harness/guest_contract.h"
#include "runtime/sh2_unit.h"

namespace {

// Both lie inside the module that one_entry_module declares, 0x06098000 with size 0x1000, which
// ends just below 0x06099000. The calls to 0x06099000 and up therefore miss its table.
constexpr uint32_t A = 0x06098000u, CALLEE = 0x06098100u;

// Pushes R14 and PR, calls, pops: the sound shape.
void good(sh2_ctx *c) {
    // R14 goes in first and so sits one word above PR. The pops must run in reverse, and PR has to
    // be saved because the call replaces it with the return address A + 8.
    push(c, c->r[14]);
    push(c, c->pr);
    c->r[14] = 7;
    GCALL(c, CALLEE, A + 8);
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
void clobbers_r8(sh2_ctx *c) {
    c->r[8] = 0;
    RTS(c);
}
void pushes_in_the_other_order(sh2_ctx *c) {
    // Both registers come back right and R15 balances, so the order of the two words on the stack
    // is the only thing that gives this routine away.
    push(c, c->pr);
    push(c, c->r[14]);
    GCALL(c, CALLEE, A + 8);
    c->r[14] = pop(c);
    c->pr = pop(c);
    RTS(c);
}
void ignores_the_resume(sh2_ctx *c) {
    push(c, c->pr);
    // sh2_call is given no return address, so PR is set by hand first.
    c->pr = A + 8;
    sh2_call(c, CALLEE);  // no sh2_back: goes on natively after a callee that returned elsewhere
    // This write makes the missed resume visible in guest RAM, which the second expectation of its
    // test looks for.
    sh2_bus_wr32(0x06070000, 1);
    c->pr = pop(c);
    RTS(c);
}
void leaves_r15_low(sh2_ctx *c) {
    // R14 itself is never changed. The one fault is R15, left 4 bytes lower than at entry.
    push(c, c->r[14]);
    RTS(c);
}
void writes_the_callers_stack(sh2_ctx *c) {
    // Nothing has been pushed, so R15 still has its entry value and +4 is a word of the caller's.
    sh2_bus_wr32(c->r[15] + 4, 0);
    RTS(c);
}
void tail_with_frame_left(sh2_ctx *c) {
    push(c, c->pr);
    GJUMP(c, CALLEE);
}
void returns_elsewhere(sh2_ctx *c) {
    // Registers and stack stay intact; control just lands one 2-byte instruction past the return
    // address.
    c->next = c->pr + 2;
}
void clobbers_r11(sh2_ctx *c) {
    // Adding 1 changes R11 whatever it held, whereas storing a constant would go unnoticed if R11
    // already had that value.
    c->r[11] += 1;
    RTS(c);
}
void leaf(sh2_ctx *c) {
    RTS(c);
}
void calls_the_unknown(sh2_ctx *c) {
    push(c, c->pr);
    GCALL(c, 0x06099000, A + 8);
    c->pr = pop(c);
    RTS(c);
}

// Calls seven routines outside the module, one after the other.
constexpr uint32_t OUTSIDE = 0x06099000u;
void calls_seven_outside(sh2_ctx *c) {
    push(c, c->pr);
    // Targets run from 0x06099000 to 0x06099060 and return addresses from A + 8 to A + 32, so no
    // two calls share either.
    for (uint32_t k = 0; k < 7; ++k) GCALL(c, OUTSIDE + 0x10 * k, A + 8 + 4 * k);
    c->pr = pop(c);
    RTS(c);
}

// m points into this object's own table, so the object must outlive each use of m, and a copy's m
// would still point at the first object's table. CALLEE is always the sound routine, which leaves
// f as the only variable.
struct one_entry_module {
    sh2_func_entry table[3];
    sh2_module m;
    explicit one_entry_module(sh2_fn f)
        : table{{A, 0, f}, {CALLEE, 0, good}, {0, 0, nullptr}}, m{"TEST.BIN", 0x06098000, 0x1000, 0, table} {}
};

const sh2_contract callee_row = {.addr = CALLEE, .saves = {14, SH2_PR}};

// Each of the two table entries gets a row, so no complaint about a missing row mixes with the
// faults of f.
void check(sh2_fn f, const sh2_contract &row) {
    one_entry_module mod(f);
    sh2_contract rows[2] = {row, callee_row};
    contract_check(&mod.m, rows, 2, 2);
}

// saves follows push order: R14 first, then PR, as in good.
const sh2_contract ret_row = {.addr = A, .saves = {14, SH2_PR}};

// Runs f with gtest's failures captured; at least one must mention the text.
template <class F> void expect_failure(F f, const char *text) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // The reporter lives only in this inner scope. It must be gone before the EXPECT_TRUE
        // below, or that failure would be captured too and the test would pass.
        f();
    }
    // Stays false when f reports nothing, so a check that wrongly passes fails the test. Further
    // failures beside the matching one are tolerated.
    bool found = false;
    std::string all;
    for (int i = 0; i < results.size(); ++i) {
        all += results.GetTestPartResult(i).message();
        all += "\n";
        found = found || std::string(results.GetTestPartResult(i).message()).find(text) != std::string::npos;
    }
    EXPECT_TRUE(found) << "no failure mentions \"" << text << "\"; failures:\n" << all;
}

TEST(HarnessSelfTest, SoundRoutinePasses) {
    // Runs without capture, so a failure here counts directly against the test.
    check(good, ret_row);
}

TEST(HarnessSelfTest, CatchesAClobberedRegister) {
    expect_failure([] { check(clobbers_r8, {.addr = A}); }, "R8 not preserved");
}
TEST(HarnessSelfTest, CatchesAWrongPushOrder) {
    expect_failure([] { check(pushes_in_the_other_order, ret_row); }, "frame word 0");
}
TEST(HarnessSelfTest, CatchesAMissingResumeCheck) {
    // One run of expect_failure looks for one text, so the same check runs twice to require both
    // messages.
    expect_failure([] { check(ignores_the_resume, {.addr = A, .saves = {SH2_PR}}); },
                   "must go to sh2_resume once");
    expect_failure([] { check(ignores_the_resume, {.addr = A, .saves = {SH2_PR}}); },
                   "guest RAM changed after the resume");
}
TEST(HarnessSelfTest, CatchesAnUnbalancedStack) {
    // The row lists R14, in line with the push, which leaves the missing pop as the fault.
    expect_failure([] { check(leaves_r15_low, {.addr = A, .saves = {14}}); }, "R15 not restored");
}
TEST(HarnessSelfTest, CatchesAWriteAboveTheFrame) {
    expect_failure([] { check(writes_the_callers_stack, {.addr = A}); }, "the caller's stack at +4");
}
TEST(HarnessSelfTest, CatchesATailJumpWithItsFrameLeft) {
    expect_failure([] { check(tail_with_frame_left, {.addr = A, .shape = C_TAIL, .tail_to = 0}); },
                   "R15 not restored at the tail jump");
}
TEST(HarnessSelfTest, CatchesAnUnexpectedInterpretedCallee) {
    expect_failure([] { check(calls_the_unknown, {.addr = A, .saves = {SH2_PR}}); },
                   "reached no native function");
}
TEST(HarnessSelfTest, RowListsEveryOutsideCallee) {
    sh2_contract row = {.addr = A, .saves = {SH2_PR}, .allow = {}};
    // With all seven targets listed the check must pass, uncaptured. Clearing index 6 then
    // withdraws only 0x06099000 + 0x60, the address the message has to name.
    for (uint32_t k = 0; k < 7; ++k) row.allow[k] = OUTSIDE + 0x10 * k;
    check(calls_seven_outside, row);
    row.allow[6] = 0;
    expect_failure([&] { check(calls_seven_outside, row); }, "call to 06099060 reached no native function");
}
TEST(HarnessSelfTest, CatchesAnAllowedMissOfATableEntry) {
    expect_failure(
        [] {
            check(good, {.addr = A, .saves = {14, SH2_PR}, .allow = {CALLEE}});
        },
        "allows a miss of 06098100, a table entry of the module");
}
TEST(HarnessSelfTest, FailuresCountTheRowsWithoutTheMissCheck) {
    // Only the row for A sets any_miss; callee_row leaves it off, hence 1 of 2.
    expect_failure([] { check(clobbers_r8, {.addr = A, .any_miss = true}); },
                   "TEST.BIN: 1 of 2 rows have the miss check off");
}
TEST(HarnessSelfTest, CatchesAnEntryWithoutARow) {
    // Built by hand because check() always adds callee_row, and here CALLEE must be left without a
    // row.
    one_entry_module mod(good);
    expect_failure([&] { contract_check(&mod.m, &ret_row, 1, 2); }, "entry 06098100: contract rows");
}
TEST(HarnessSelfTest, FixtureReportsAnInterpretedEntryClearly) {
    expect_failure(
        [] {
            guest_fixture f;
            f.run_raw(0x0600AB18);
        },
        "has no native function: the game runs it in the interpreter");
}
TEST(HarnessSelfTest, CatchesAWrongReturn) {
    // The same routine goes through the contract check and then the fixture, which word the fault
    // differently.
    expect_failure([] { check(returns_elsewhere, {.addr = A}); }, "must return to the caller's PR");
    expect_failure(
        [] {
            guest_fixture f;
            sh2_override(A, returns_elsewhere);
            f.run(A);
        },
        "must return to PR");
}
TEST(HarnessSelfTest, FixtureCatchesAClobberedRegister) {
    expect_failure(
        [] {
            guest_fixture f;
            sh2_override(A, clobbers_r11);
            f.run(A);
        },
        "changed R11");
}
TEST(HarnessSelfTest, FixtureCatchesAStrayWrite) {
    expect_failure(
        [] {
            guest_fixture f;
            // A nonzero value beforehand, so that the routine's write of 0 really changes the
            // word. The empty list given to expect_ram_only then permits no change at all.
            f.put32(GT_STACK_TOP + 4, 0x11111111);
            sh2_override(A, writes_the_callers_stack);
            f.run(A);
            f.expect_ram_only({});
        },
        "stray write at 060FE004");
}
TEST(HarnessSelfTest, FixtureCatchesAStubWrittenOverBehindIt) {
    one_entry_module mod(good);
    expect_failure(
        [&] {
            guest_fixture f(&mod.m);
            // The stub has to be in place before the slot is overwritten. leaf returns properly,
            // so the run itself shows nothing wrong and only a look at the slot can reveal the
            // swap.
            f.stub(CALLEE);
            *sh2_slot(CALLEE) = leaf;  // other code put into the slot behind the fixture
            f.run(A);
        },
        "the stub of 06098100 is no longer in its slot");
}

}  // namespace
