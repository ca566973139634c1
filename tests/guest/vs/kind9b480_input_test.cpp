// VS.BIN's fighter kind of 0609B480: the move-input check (the standard recognisers, then slots 8 to 16
// with their tables, slot 16 on slot 8's table) and its inner entries entered with the frame and the
// registers the routine has there.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind8c60_cases.h"

namespace {

// The matcher, which may leave R4 to R7 changed.
void matcher(guest_fixture &f) {
    f.stub(vs::F_06069058, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
}

constexpr uint32_t A = GT_SCRATCH, CHECK = 0x0609E818, FOUND = 0xDEAD0000u;

// Slots 8 to 16: table, slot, return point.
const uint32_t T[9][3] = {
    {0x060D77E4, 8, 0x0609E82E},  {0x060D7892, 9, 0x0609E836},  {0x060D7850, 10, 0x0609E83E},
    {0x060D7868, 11, 0x0609E846}, {0x060D7A2A, 12, 0x0609E84E}, {0x060D7A42, 13, 0x0609E856},
    {0x060D7B56, 14, 0x0609E85E}, {0x060D7B74, 15, 0x0609E866}, {0x060D77E4, 16, 0x0609E86E}};

// The matcher calls from slot index `from` on, the first with R5 `r5` (0: its own table).
void expect_slots(const guest_fixture &f, size_t at, int from, uint32_t r5) {
    ASSERT_EQ(f.calls.size(), at + 9 - from);
    for (size_t i = at; i < f.calls.size(); ++i) {
        const int k = from + (int)(i - at);
        SCOPED_TRACE(T[k][1]);
        EXPECT_EQ(f.calls[i].addr, vs::F_06069058);
        EXPECT_EQ(f.calls[i].r[4], A);
        EXPECT_EQ(f.calls[i].r[5], i == at && r5 ? r5 : T[k][0]);
        EXPECT_EQ(f.calls[i].r[6], T[k][1]);
        EXPECT_EQ(f.calls[i].pr, T[k][2]);
    }
}

TEST(VsKind9B480Input, StandardThenOwnSlots) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606DF66);
    matcher(f);
    f.c.r[4] = A;
    f.expect_ram_only({});
    f.run(CHECK);
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[0].pr, 0x0609E824u);
    expect_slots(f, 1, 0, 0);
}

// Each inner entry goes on from its point: the standard call through R3, its return point, a slot's
// load with R5 as found, a whole slot, slot 15's delay slot (slot 16 only), the return with R14 alone
// on the stack.
TEST(VsKind9B480Input, InnerEntries) {
    const sh2_saves SM{14, 13, SH2_PR}, S1{14};
    struct row {
        uint32_t entry;
        bool standard;  // the standard recognisers called first
        int from;       // the first slot index; 9: none
        uint32_t r5;    // R5 found and used by the first call (0: the slot's own table)
    };
    const row rows[] = {
        {0x0609E820, true, 0, 0},      {0x0609E824, false, 0, 0}, {0x0609E828, false, 0, FOUND},
        {0x0609E830, false, 1, FOUND}, {0x0609E846, false, 4, 0}, {0x0609E856, false, 6, 0},
        {0x0609E858, false, 6, FOUND}, {0x0609E864, false, 8, 0}, {0x0609E866, false, 8, 0},
        {0x0609E868, false, 8, FOUND}, {0x0609E872, false, 9, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606DF66);
        matcher(f);
        const bool last = r.entry == 0x0609E872;
        k8c60::run_inside(f, last ? S1 : SM, 0, r.entry, [&](sh2_ctx &c) {
            c.r[3] = vs::F_0606DF66;
            c.r[4] = r.entry == 0x0609E820 ? A : 0x12345678u;
            c.r[5] = FOUND;
            c.r[13] = vs::F_06069058;
            c.r[14] = A;
        });
        size_t at = 0;
        if (r.standard) {
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, 0x0609E824u);
            at = 1;
        }
        expect_slots(f, at, r.from, r.r5);
    }
}

}  // namespace
