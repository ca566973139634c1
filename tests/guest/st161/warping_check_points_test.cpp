// The warping fighter's checks entered inside their frames: the flying-dash check at its two steps, the
// special-command check at the slot 12 and 13 tests by 0x01 and the attack check at the 0x04 test with
// no direction held. Each runs from its point only (nothing before it is done again) and pops the frame
// its routine built.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st161/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t DASH_1 = 0x0609B24E, DASH_4 = 0x0609B280, RISE_1 = 0x0609B1C2, LOW_04 = 0x0606AF0C,
                   LOW_01 = 0x0606AF70;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

TEST(St161WarpingCheckPoints, RunFromTheirStepsInsideTheFrame) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<int> frame;  // registers pushed by the routine (16 = PR), in push order
        uint32_t locals;         // bytes of words below them
        uint16_t changed, pressed;
        std::vector<uint32_t> done;  // completed slots
        uint32_t callee, ret;        // 0: no call
        uint8_t facing;
        uint32_t cleared;  // the slot whose flag the start clears, 0: none
        uint32_t r0;
    };
    const std::vector<int> DASH = {14, 13, 12, 16}, SPECIAL = {14, 13, 12, 11, 9, 16},
                           ATTACK = {14, 13, 12, 11, 16};
    const std::vector<row> rows = {
        {"flying dash, step 1: 0x01 with slot 12",
         0x0609BB5A,
         DASH,
         4,
         0x05,
         0,
         {12},
         DASH_1,
         0x0609BB6A,
         0,
         12,
         1},
        {"flying dash, step 2: 0x04 only, the 0x01 tests not run",
         0x0609BB8A,
         DASH,
         4,
         0x05,
         0,
         {13},
         DASH_4,
         0x0609BBB0,
         1,
         13,
         1},
        {"flying dash, step 2 without 0x04: nothing", 0x0609BB8A, DASH, 4, 0x01, 0, {12}, 0, 0, 5, 0, 0},
        {"special, slots 12 and 13 by 0x01: slot 10 not tested",
         0x0609BA80,
         SPECIAL,
         16,
         0x01,
         0,
         {10, 13},
         DASH_1,
         0x0609BAA4,
         1,
         13,
         1},
        {"special, slots 12 and 13 by 0x01: none completed",
         0x0609BA80,
         SPECIAL,
         16,
         0x01,
         0,
         {10, 11},
         0,
         0,
         5,
         0,
         0},
        {"attack, the 0x04 test with no direction",
         0x0609B858,
         ATTACK,
         4,
         0,
         0x04,
         {},
         LOW_04,
         0x0609B864,
         5,
         0,
         1},
        {"attack, the 0x04 test: 0x01 is not tested again",
         0x0609B858,
         ATTACK,
         4,
         0,
         0x01,
         {},
         0,
         0,
         5,
         0,
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 5);
        f.put16(A + act::CHANGED, w.changed);
        f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t s : w.done) f.put8(A + done_of(s), 1);
        for (uint32_t a : {DASH_1, DASH_4, RISE_1, LOW_04, LOW_01}) f.stub(a);
        const uint32_t sp = f.c.r[15];
        for (int r : w.frame) f.push_arg(0xA5A50000u + (uint32_t)r);
        f.c.r[15] -= w.locals;
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0, f.c.r[11] = 1;
        f.c.pr = 0x06090000u;
        f.run_raw(w.entry);
        if (w.callee) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.callee));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.ret));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        if (w.cleared) {
            EXPECT_EQ(f.get8(A + done_of(w.cleared)), 0u);
        }
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010") << "back to the pushed PR";
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[12]), "A5A5000C");
    }
}

}  // namespace
