// The command-move chooser of the fighter kind of 060A5622 from its listed inner entries, in the frame
// its head builds: each resumes the step that holds it and returns through the frame to the caller, the
// starters and the box routine stubbed at their TVS addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, REQUEST = 0x060E2390, CALLER_PR = 0x06071234u;
constexpr uint32_t DASH = 0x060A180A, BACK = 0x060A183C, CHARGE = 0x060A18CE, S161 = 0x060A1A1E,
                   BOX = 0x0606F5B0;
constexpr uint32_t done(int slot) {
    return A + act::COMMANDS + 4u * (uint32_t)slot + 2u;
}

TEST(TvsFighterACommand, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int slot;  // done flag set (0: none)
        uint16_t held;
        int16_t gauge;
        uint32_t r4, r10, r12;  // as the step finds them
        std::vector<uint32_t> want;
        uint32_t r0;
    } rows[] = {
        {"060A5274: slot 2 from the head", 0x060A5274, 2, 0, 0, 0, 1, 0, {DASH}, 1},
        {"060A52BA: slot 3's call", 0x060A52BA, 3, 0, 0, 0, 1, 0, {DASH}, 1},
        {"060A52CC: slot 4", 0x060A52CC, 4, 0, 0, 0, 1, 0, {BACK}, 1},
        {"060A532A: one side, 0x04", 0x060A532A, 0, 0, 0, 4, 32, 0x80, {S161, BOX}, 1},
        {"060A5370: the box request", 0x060A5370, 0, 0, 0, 0, 32, 0x80, {BOX}, 1},
        {"060A53E8: charge below the maximum", 0x060A53E8, 0, 0x0004, 19, 0, 32, 0, {CHARGE}, 1},
        {"060A53E8: gauge at the maximum", 0x060A53E8, 0, 0x0004, 20, 0, 32, 0, {}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t s : {DASH, BACK, CHARGE, S161, BOX}) f.stub(s);
        f.put8(A + act::ACTION, 16);
        if (r.slot) f.put8(done(r.slot), 1);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.put16(A + act::GAUGE_MAX, 20);
        f.put16(REQUEST + 22, 0xFFFF);
        for (uint32_t v :
             {GT_CANARY + 14, GT_CANARY + 13, GT_CANARY + 12, GT_CANARY + 11, GT_CANARY + 10, CALLER_PR})
            f.push_arg(v);
        f.push_arg((r.held & 0xF0u) << 16);  // the direction word at the top of the local
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[11] = 4;
        f.c.r[10] = r.r10;
        f.c.r[12] = r.r12;
        f.c.r[4] = r.r4;
        f.c.r[5] = 0;
        f.c.t = true;  // as a predecessor may leave it
        EXPECT_EQ(f.run_raw(r.entry), CALLER_PR);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, r.want);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
        EXPECT_EQ(f.c.r[10], GT_CANARY + 10);
        if (r.slot) {
            EXPECT_EQ(f.get8(done(r.slot)), 0u);
        }
        if (!got.empty() && got.back() == BOX) {
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.calls.back().r[5], REQUEST);
            EXPECT_EQ(f.get16(REQUEST + 12), 32u);
            EXPECT_EQ(f.get16(REQUEST + 6), 8u);
            EXPECT_EQ(f.get16(REQUEST + 16), 8u);
            EXPECT_EQ(f.get16(REQUEST + 22), 8u);
        }
    }
}

}  // namespace
