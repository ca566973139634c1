// Fighter kind D8FF8 at TVS.BIN's addresses: the listed ends of its control routines, choosers and
// move decision: what each pops, where it returns or jumps.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

TEST(TvsKindD8ff8Tails, Ends) {
    struct {
        const char *name;
        uint32_t entry;
        // The pops run in reverse: {14, 13, 12, 11} with PR on top means PR comes off first, then
        // R11, R12, R13 and R14.
        std::vector<int> saves;  // pushed in this order before PR (when `pr`)
        bool pr;
        uint32_t jump;  // 0: returns to PR
        // Expected on return: R0 is compared only in rows without a jump, T only for 0609B036.
        uint32_t r0, t;
    } rows[] = {
        {"command routine", 0x0609A8C2, {14}, false, 0, 5, 0},
        {"ground attack chooser", 0x0609AC1E, {14, 13, 12, 11}, true, 0, 1, 0},
        {"sequence-move chooser", 0x0609ADA8, {14, 13, 12}, true, 0, 1, 0},
        {"sequence-move chooser, second", 0x0609ADFA, {14, 13, 12}, true, 0, 0, 0},
        {"sequence-move chooser, third", 0x0609AE52, {14, 13, 12}, true, 0, 1, 0},
        {"input step, R0 = 0", 0x0609B036, {14}, true, 0, 0, 1},
        {"input step, R0 = 1", 0x0609B036, {14}, true, 0, 1, 0},
        {"own reaction", 0x0609B122, {14}, true, 0x06099236, 0, 0},
        {"jump through R3", 0x0609B134, {14}, false, 0x0606AA10, 0, 0},
        {"jump through R3, its delay slot", 0x0609B136, {14}, false, 0x0606AA10, 0, 0},
        {"move decision", 0x0609B832, {14}, false, 0, 7, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(0x06099236, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], GT_SCRATCH); });
        f.stub(0x0606AA10);
        uint32_t kept[16];
        for (int k : r.saves) {
            // Saved before the registers are overwritten below, so the final comparison has the
            // caller's values.
            kept[k] = f.c.r[k];
            f.push_arg(f.c.r[k]);
        }
        if (r.pr) {
            f.push_arg(SH2_SENTINEL_PR);
            // With the real return address only on the stack, an end that fails to pop PR cannot
            // come back to the sentinel.
            f.c.pr = 0x0BADBAD0;
        }
        // Overwriting the saved registers makes a missed pop show; R14 also holds the fighter that
        // the own-reaction stub expects in R4.
        for (int k : r.saves) f.c.r[k] = GT_SCRATCH;
        f.c.r[0] = r.r0;
        // T starts as the opposite of the expected value, so the routine must set it: R0 = 0
        // starts with T = 0 and must end with 1.
        f.c.t = !r.t;
        f.c.r[3] = 0x0606AA10;
        EXPECT_EQ(f.run_raw(r.entry), SH2_SENTINEL_PR);
        // Pops must match pushes exactly, also when the end leaves by a jump.
        EXPECT_EQ(f.c.r[15], (uint32_t)GT_STACK_TOP);
        for (int k : r.saves) EXPECT_EQ(f.c.r[k], kept[k]) << "R" << k;
        if (r.jump) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.jump);
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.c.r[0], r.r0);
        }
        if (r.entry == 0x0609B036) {
            EXPECT_EQ(f.c.t, r.t);
        }
    }
}

}  // namespace
