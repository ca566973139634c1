// Depth-plane change, run from GAME.BIN's table with the action leaves and the ballistic path live.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

void kernel_math(guest_fixture &f) {
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(0x0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
}

// Lines lie at depths 0, 0x600000 and 0xC00000. Action 50 goes with a target at larger depth and
// 51 with one at smaller depth, whichever bit was held. The pad word keeps its bits and gains
// 0x0800 or 0x8000.
TEST(DepthPlane, TargetsAndActions) {
    struct {
        const char *name;
        uint32_t depth;
        uint16_t pad, want_pad;
        uint32_t target;
        uint8_t action;
    } rows[] = {
        {"0, no bit", 0, 0, 0x0800, 0x600000, 50},
        {"0 with 0x2000 and down", 0, 0x2020, 0xA020, 0xC00000, 50},
        {"0x600000 with 0x8000", 0x600000, 0x8000, 0x8800, 0, 51},
        {"0xC00000, no bit", 0xC00000, 0, 0x0800, 0, 51},
        {"0xC00000 with 0x2000 and down", 0xC00000, 0x2020, 0xA020, 0x600000, 51},
        {"0x300000 with 0x0800", 0x300000, 0x0800, 0x0800, 0x600000, 50},
        {"0x300000 with 0x8000", 0x300000, 0x8000, 0x8800, 0xFFA00000, 51},
        {"-0x300000 with 0x8000", 0xFFD00000, 0x8000, 0x8800, 0x600000, 50},
        {"0xD00000 with 0x0800", 0xD00000, 0x0800, 0x0800, 0x600000, 51},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        kernel_math(f);
        f.put32(A + 132, r.depth);
        f.put16(A + 418, r.pad);
        f.c.r[4] = A;
        f.run(0x0606C25C);
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(r.want_pad));
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(r.target));
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), 18u);
        EXPECT_EQ(f.get8(A + 272), 0u);
        EXPECT_EQ(f.get32(A + 152), 0x1400u);
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFE2000u));
        // The divisor is the length of the jump: a start of -0x1E000 with 0x1400 gained per step
        // is back at its height after 2 * 0x1E000 / 0x1400 = 48 steps. From 0 to 0x600000 this
        // gives 0x20000 a step.
        EXPECT_EQ(gt_hex(f.get32(A + 144)), gt_hex((uint32_t)(((int32_t)r.target - (int32_t)r.depth) / 48)));
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
    }
}

TEST(DepthPlane, BlockedMovesWriteNothing) {
    struct {
        uint32_t depth;
        uint16_t pad;
    } rows[] = {{0, 0x8000}, {0xC00000, 0x0800}, {0, 0x80C0}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.depth) + " pad " + gt_hex(r.pad));
        guest_fixture f(&game_module);
        kernel_math(f);
        f.fill(A, A + 440, 0x5C);
        f.put32(A + 132, r.depth);
        f.put16(A + 418, r.pad);
        f.c.r[4] = A;
        f.run(0x0606C25C);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({});
    }
}

// The sideways speed is 0x800000 / 48 = 0x2AAAA, spread over the same 48 steps as the depth
// change.
TEST(DepthPlane, SidewaysMove) {
    struct {
        const char *name;
        uint16_t pad;
        uint8_t facing;
        uint32_t speed;
    } rows[] = {
        {"toward smaller X", 0x0040, 1, 0x2AAAA},
        {"toward larger X", 0x0080, 0, 0x2AAAA},
        {"both: facing 0, no X speed", 0x00C0, 0, 0},
        {"neither: facing kept", 0, 7, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        kernel_math(f);
        f.put32(A + 124, 0x1000000);
        // 7 is neither facing value, so a kept facing can be told from one that was set to 0 or 1.
        f.put8(A + 187, 7);
        f.put16(A + 418, r.pad);
        f.c.r[4] = A;
        f.run(0x0606C25C);
        EXPECT_EQ(f.get8(A + 187), r.facing);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.speed)) << "facing-relative: always forward";
        // The depth was not set and starts at 0, so the move goes to 0x600000 whatever the
        // sideways bits say.
        EXPECT_EQ(gt_hex(f.get32(A + 144)), gt_hex(0x20000u));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFE2000u));
    }
}

}  // namespace
