// The module entry: the slot flags of the variant played, the save block's ending flags, the variant
// routine with its argument, and the epilogue skipped after the reset combination.
#include <gtest/gtest.h>

#include <vector>

#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Both seed and result pack the seven slot bytes into one mask. In the case with 0x6F, slots 0 to
// 3, 5 and 6 are set beforehand; variant 4 adds bit 4, giving 0x7F.
TEST(EndingEntry, VariantsAndFlags) {
    struct entry_case {
        const char *name;
        uint8_t variant, difficulty;
        uint8_t seen_before;  // bit n = slot n set before the run
        // Only the low 16 bits decide the skip: 0x1FFFF skips the epilogue as 0xFFFF does, while
        // 0xFFFE lets it run.
        uint32_t variant_r0;
        uint32_t routine, r4;  // routine 0: none runs
        // In these rows `all` is 1 only with mask 0x7F and difficulty 2, while `hard` is 1 at
        // difficulties 1 and 2 whatever the slots hold.
        uint8_t seen_after, all, hard;
        bool epilogue;
    } cases[] = {
        {"variant 3 sets slots 2 and 3, R4 = 1", 3, 0, 0x00, 0, ending::F_060624EC, 1, 0x0C, 0, 0, true},
        {"variant 2 sets slots 2 and 3, R4 = 0", 2, 0, 0x00, 0, ending::F_060624EC, 0, 0x0C, 0, 0, true},
        {"variant 6 sets slots 5 and 6, R4 = 1", 6, 0, 0x01, 0, ending::F_06062F98, 1, 0x61, 0, 0, true},
        {"variant 4 completes the slots at difficulty 0", 4, 0, 0x6F, 0, ending::F_06062A84, 0, 0x7F, 0, 0,
         true},
        {"variant 4 completes the slots at difficulty 2", 4, 2, 0x6F, 0, ending::F_06062A84, 0, 0x7F, 1, 1,
         true},
        {"variant 0 at difficulty 2, slots incomplete", 0, 2, 0x00, 0, ending::F_06061840, 0, 0x01, 0, 1,
         true},
        {"variant 1 at difficulty 1 with a gap before the last slot", 1, 1, 0x5D, 0, ending::F_06061D3C, 0,
         0x5F, 0, 1, true},
        {"variant 7 plays nothing", 7, 0, 0x00, 0, 0, 0, 0x00, 0, 0, true},
        {"variant 0xFF plays nothing", 0xFF, 2, 0x7F, 0, 0, 0, 0x7F, 1, 1, true},
        {"0xFFFF from the variant skips the epilogue", 5, 2, 0x00, 0xFFFF, ending::F_06062F98, 0, 0x60, 0, 1,
         false},
        {"0x1FFFF from the variant skips it too", 0, 0, 0x00, 0x1FFFF, ending::F_06061840, 0, 0x01, 0, 0,
         false},
        {"0xFFFE from the variant does not", 0, 0, 0x00, 0xFFFE, ending::F_06061840, 0, 0x01, 0, 0, true},
    };
    for (const entry_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        guest_fixture f(&ending_module);
        // The filler comes before the seeds, since filling later would overwrite any seeded byte
        // inside this range.
        f.fill(0x0601D7C0u, 0x0601D830u, 0xEE);
        for (uint32_t n = 0; n < 7; ++n) f.put8(k0::SEEN + n, (ec.seen_before >> n) & 1);
        for (uint32_t a : {k0::AVAILABLE, k0::HARD_FLAG, k0::OPT_UNLOCK}) f.put8(a, 0);
        f.put8(k0::ENDING, ec.variant);
        f.put8(k0::DIFFICULTY, ec.difficulty);
        // Every variant routine returns the same value, so a wrong dispatch shows in the call list
        // and not in R0.
        for (uint32_t a : {ending::F_06061840, ending::F_06061D3C, ending::F_060624EC, ending::F_06062A84,
                           ending::F_06062F98})
            f.stub_ret(a, ec.variant_r0);
        // No case has a variant return 0x1234, so R0 tells whether the epilogue's result or the
        // variant's came back.
        f.stub_ret(ending::F_060610B4, 0x1234);
        f.run(0x06060004u);
        std::vector<uint32_t> want_calls;
        if (ec.routine) want_calls.push_back(ec.routine);
        if (ec.epilogue) want_calls.push_back(ending::F_060610B4);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, want_calls);
        // These two routines each serve two variants and tell them apart by R4: 0 for variants 2
        // and 5, 1 for 3 and 6. For the other routines the r4 column is not compared.
        if (ec.routine && (ec.routine == ending::F_060624EC || ec.routine == ending::F_06062F98)) {
            EXPECT_EQ(f.calls[0].r[4], ec.r4);
        }
        if (ec.epilogue) {
            // The epilogue takes the variant's result as its argument; when no variant runs, the
            // expected argument is 0.
            EXPECT_EQ(f.calls.back().r[4], ec.variant_r0);
            EXPECT_EQ(f.c.r[0], 0x1234u);
        } else {
            // The result comes back whole, upper half included: 0x1FFFF stays 0x1FFFF.
            EXPECT_EQ(f.c.r[0], ec.variant_r0);
        }
        uint8_t seen = 0;
        for (uint32_t n = 0; n < 7; ++n) seen |= (uint8_t)(f.get8(k0::SEEN + n) << n);
        EXPECT_EQ(seen, ec.seen_after);
        EXPECT_EQ(f.get8(k0::AVAILABLE), ec.all);
        EXPECT_EQ(f.get8(k0::HARD_FLAG), ec.hard);
        EXPECT_EQ(f.get8(k0::OPT_UNLOCK), 1u);
        f.expect_ram_only({{k0::SEEN, k0::SEEN + 7},
                           {k0::AVAILABLE, k0::AVAILABLE + 2},
                           {k0::OPT_UNLOCK, k0::OPT_UNLOCK + 1}});
    }
}

TEST(EndingEntry, FirstEntryOnlyReturns) {
    guest_fixture f(&ending_module);
    // The copy is taken before the run, as the run works on f.c itself.
    const sh2_ctx before = f.c;
    f.run(0x06060000u);
    for (int r = 0; r < 16; ++r) EXPECT_EQ(f.c.r[r], before.r[r]) << "R" << r;
    EXPECT_TRUE(f.calls.empty());
    f.expect_ram_only({});
}

}  // namespace
