// VS.BIN's fighter kind 9B480: the air-attack chooser, which held and newly pressed bits start which
// move, and the result 1 whatever the starter did (a starter refused for its gauge still counts).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest routine at AIR on a fighter record in scratch memory, with its five starters
// stubbed, and judges it by which stub was reached and what R0 holds at the end. The first test
// enters at the top with a held and a pressed word in the record. The second enters at addresses
// inside the routine, so it has to build the stack frame that the skipped opening would have left.
// Every row makes its own fixture, so the call list always starts empty.
constexpr uint32_t A = GT_SCRATCH, AIR = 0x0609EBC8;

// The rows fix the order of the tests: guard, then down, then the buttons. Held 0x0022 with 0x0004
// pressed contains both guard and down, and still gives the air guard.
TEST(VsKind9B480ChooseA, AirAttack) {
    const struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none, result 0
    } rows[] = {
        {"guard held: air guard", 0x0002, 0x0000, vs::F_0606BFD0},
        {"guard held, 0x0001 pressed: air guard", 0x0002, 0x0001, vs::F_0606BFD0},
        {"guard and down held, 0x0004 pressed: air guard", 0x0022, 0x0004, vs::F_0606BFD0},
        {"down, 0x0001: 179", 0x0020, 0x0001, vs::F_0606C21A},
        {"down, both buttons: 0x0001 wins", 0x0020, 0x0005, vs::F_0606C21A},
        {"down, 0x0004: the gauge attack", 0x0020, 0x0004, vs::F_0609B782},
        {"down, nothing pressed", 0x0020, 0x0000, 0},
        {"down, 0x0002 pressed only", 0x0020, 0x0002, 0},
        {"0x0001: the gauge attack", 0x0000, 0x0001, vs::F_0609B7B2},
        {"both buttons: 0x0001 wins", 0x0000, 0x0005, vs::F_0609B7B2},
        {"up held, 0x0004: 176", 0x0010, 0x0004, vs::F_0606C1B4},
        {"0x0004: 176", 0x0000, 0x0004, vs::F_0606C1B4},
        {"buttons held, not pressed", 0x0005, 0x0000, 0},
        {"down and buttons held, not pressed", 0x0025, 0x0000, 0},
        {"guard pressed, not held", 0x0000, 0x0002, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The stubs answer 0, so the 1 expected in R0 has to be written by the chooser after the
        // starter comes back.
        for (uint32_t a : {vs::F_0606BFD0, vs::F_0606C21A, vs::F_0609B782, vs::F_0609B7B2, vs::F_0606C1B4})
            f.stub_ret(a, 0);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(AIR);
        // An ASSERT, because the checks below index calls[0], which must not be read when the list
        // is empty.
        ASSERT_EQ(f.calls.size(), r.starter ? 1u : 0u);
        if (r.starter) {
            EXPECT_EQ(f.calls[0].addr, r.starter);
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_NE(f.calls[0].pr, SH2_SENTINEL_PR);  // called, not jumped to
        }
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::HELD), r.held);
    }
}

// Inner entries: each finds PR pushed and the local word (the held pad) below it; the return points give
// 1, the tests read the local and the pressed word as they are now, and every exit drops the frame.
TEST(VsKind9B480ChooseA, AirAttackEntries) {
    const struct {
        const char *name;
        uint32_t entry;
        // local stands in for the stack copy of the held word. The down test reads this copy,
        // which is why it differs from the word in the record.
        uint16_t local, pressed;
        // R0 on entry. Rows that expect 1 start from 0, so the 1 must come from the code that
        // runs; 0x1234 shows an exit that passes R0 through.
        uint32_t r0;
        uint32_t starter;  // 0: none
        uint32_t want_r0;
    } rows[] = {
        {"0609EBD4: after the air guard", 0x0609EBD4, 0x0020, 0x0001, 0, 0, 1},
        {"0609EC1C: after 179", 0x0609EC1C, 0x0000, 0x0000, 0, 0, 1},
        {"0609EC24: after the gauge attack", 0x0609EC24, 0x0000, 0x0000, 0, 0, 1},
        {"0609EC58: after the other gauge attack", 0x0609EC58, 0x0000, 0x0000, 0, 0, 1},
        {"0609EC66: after 176", 0x0609EC66, 0x0000, 0x0000, 0, 0, 1},
        {"0609EBE2: guard not tested, down in the local", 0x0609EBE2, 0x0022, 0x0004, 0, vs::F_0609B782, 1},
        {"0609EBE2: no down", 0x0609EBE2, 0x0000, 0x0001, 0, vs::F_0609B7B2, 1},
        {"0609EC14: 179 whatever is pressed", 0x0609EC14, 0x0000, 0x0000, 0, vs::F_0606C21A, 1},
        {"0609EC2E: the result 0", 0x0609EC2E, 0x0020, 0x0001, 1, 0, 0},
        {"0609EC30: down not tested", 0x0609EC30, 0x0020, 0x0004, 0, vs::F_0606C1B4, 1},
        {"0609EC30: nothing pressed", 0x0609EC30, 0x0000, 0x0000, 1, 0, 0},
        {"0609EC44: 0x0001", 0x0609EC44, 0x0000, 0x0005, 0, vs::F_0609B7B2, 1},
        {"0609EC44: nothing pressed", 0x0609EC44, 0x0000, 0x0000, 0, 0, 0},
        {"0609EC5A: 0x0001 not tested", 0x0609EC5A, 0x0000, 0x0001, 1, 0, 0},
        {"0609EC5A: 0x0004", 0x0609EC5A, 0x0000, 0x0005, 0, vs::F_0606C1B4, 1},
        {"0609EC5E: 176 whatever is pressed", 0x0609EC5E, 0x0000, 0x0000, 0, vs::F_0606C1B4, 1},
        {"0609EC6A: R0 as found", 0x0609EC6A, 0x0000, 0x0001, 0x1234, 0, 0x1234},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {vs::F_0606BFD0, vs::F_0606C21A, vs::F_0609B782, vs::F_0609B7B2, vs::F_0606C1B4})
            f.stub_ret(a, 0);
        // The guard bit is set here on purpose: a second look at the record would lead to the air
        // guard, which no row expects.
        f.put16(A + act::HELD, 0x0002);  // the held word itself is not read again
        f.put16(A + act::PRESSED, r.pressed);
        const uint32_t top = f.c.r[15];
        f.push_arg(SH2_SENTINEL_PR);  // PR as pushed
        // The SH-2 is big-endian, so a word at the stack pointer is the upper half of the long.
        // Local 0x0022 is pushed as 0x00220000 and reads back as 0x0022.
        f.push_arg((uint32_t)r.local << 16);
        f.c.r[4] = A;
        f.c.r[0] = r.r0;
        // PR is cleared so that the sentinel checked at the end can only have come off the stack.
        f.c.pr = 0;
        f.run_raw(r.entry);
        ASSERT_EQ(f.calls.size(), r.starter ? 1u : 0u);
        if (r.starter) {
            EXPECT_EQ(f.calls[0].addr, r.starter);
            EXPECT_EQ(f.calls[0].r[4], A);
        }
        EXPECT_EQ(f.c.r[0], r.want_r0);
        EXPECT_EQ(f.c.pr, SH2_SENTINEL_PR);
        // Both pushed longs must be gone, whether or not a starter was called on the way.
        EXPECT_EQ(f.c.r[15], top);
    }
    // 0609EC6C: past the local's drop, PR popped.
    guest_fixture f(&vs_module);
    // Only PR is pushed here, since the local is already dropped at this address; a second long
    // would leave R15 four bytes short of top.
    const uint32_t top = f.c.r[15];
    f.push_arg(SH2_SENTINEL_PR);
    f.c.r[0] = 7;
    f.c.pr = 0;
    f.run_raw(0x0609EC6C);
    EXPECT_EQ(f.c.r[0], 7u);
    EXPECT_EQ(f.c.pr, SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[15], top);
}

}  // namespace
