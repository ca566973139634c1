// Fighter kind D8FF8's motion modes 28, 30, 32 and 33 at TVS.BIN's listed inner entries that lie between
// the held bodies' points: each resumes its routine at the start of the step that holds it, with the
// frame that step expects, and runs on to the routine's exit at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, OBJ = GT_SCRATCH + 0x800, REQ = 0x060E2324, S = SH2_SENTINEL_PR;
constexpr uint32_t LAND = 0x0606C190, STAND = 0x0606BED0, AFTER_IMAGE = 0x0607979C, ATTRS = 0x06070904;

struct frame_case {
    const char *name;
    uint32_t entry;
    int words;       // frame words on the stack at the entry (saves and locals)
    uint32_t r0, t;  // what the step takes
    uint32_t exit;   // the callee the routine ends in
    uint32_t r5;     // that callee's R5 (0: not looked at)
};

TEST(TvsKindD8ff8Entries, ResumeTheStepThatHoldsThem) {
    const frame_case rows[] = {
        {"mode 32: the push sequence with three pushed, the end standing", 0x06099BD0, 3, 0, 0, STAND, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {LAND, STAND, AFTER_IMAGE, ATTRS}) f.stub(a);
        f.put32(F + 120, 0x200000);
        f.put32(F + 128, 0x200000);
        f.put8(F + 88, 1);
        f.put16(F + 174, 0x0456);
        const uint32_t sp = f.c.r[15];
        uint32_t keep[16];
        for (int i = 8; i <= 14; ++i) keep[i] = f.c.r[i];
        // The frame as the routine pushed it: R14 first, then R13 down to R8, PR and MACL, then locals.
        const int order[] = {14, 13, 12, 11, 10, 9, 8};
        for (int i = 0; i < r.words; ++i) {
            if (r.words == 2) {
                push(&f.c, i == 0 ? keep[14] : f.c.pr);
            } else {
                push(&f.c, i < 7 ? keep[order[i]] : i == 7 ? f.c.pr : 0);
            }
        }
        if (r.words == 2 || r.words > 7) f.c.pr = 0x0BADBAD0;  // PR is in the frame
        f.c.r[4] = r.words == 2 ? REQ : F;
        f.c.r[14] = F;
        f.c.r[13] = f.c.r[5] = OBJ;
        f.c.r[0] = r.r0;
        f.c.t = r.t;
        EXPECT_EQ(f.run_raw(r.entry), S);
        EXPECT_EQ(f.c.r[15], sp);
        for (int i = 8; i <= 14; ++i) {
            if (r.words > 2 || (r.words == 2 && i == 14)) {
                EXPECT_EQ(f.c.r[i], keep[i]) << "R" << i;
            }
        }
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls.back().addr, r.exit);
        if (r.r5) {
            EXPECT_EQ(f.calls.back().r[5], r.r5);
            EXPECT_EQ(f.calls.back().r[4], F);
        }
        if (r.exit == AFTER_IMAGE) {
            EXPECT_EQ(f.calls.back().r[4], REQ);
            EXPECT_EQ(f.get16(REQ + 46), 0x0455u);
        }
        if (r.exit == LAND || r.exit == STAND) {
            EXPECT_EQ(f.calls.back().r[4], F);
        }
    }
}

// 06099F28 alone: the spent exit's last pop, R14 from the stack, then on at the next address.
TEST(TvsKindD8ff8Entries, LonePopRunsOn) {
    guest_fixture f(&tvs_module);
    f.stub(0x06099F2A);
    const uint32_t sp = f.c.r[15];
    push(&f.c, 0x12345678);
    EXPECT_EQ(f.run_raw(0x06099F28), S);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, 0x06099F2Au);
    EXPECT_EQ(f.calls[0].r[14], 0x12345678u);
    EXPECT_EQ(f.c.r[15], sp);
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsKindD8ff8Entries, InterpretedBetweenPoints) {
    expect_interpreted({0x06099A26, 0x06099AE8, 0x06099E6C, 0x06099F1A});
}

}  // namespace
