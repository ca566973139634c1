// Horizontal bounds and camera points, run from GAME.BIN's table (the camera in GAME.BIN's variables).
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t CAM = 0x060976FC;
constexpr uint32_t LEFT = 0x00200000, RIGHT = 0x02000000, EDGE_L = 0x00400000, EDGE_R = 0x01800000;
// Each clamp stops 0x100000 inside its limit: the stage gives 0x00300000 to 0x01F00000, the screen
// edges 0x00500000 to 0x01700000, so the edge clamp is the tighter one.
constexpr uint32_t L = LEFT + 0x100000, R = RIGHT - 0x100000, EL = EDGE_L + 0x100000, ER = EDGE_R - 0x100000;

// In the flags, bit 7 says the stage clamp has begun and bit 6 the same for the screen edges; bit
// 0 marks a touch on the right and bit 1 on the left. With follow at 0 the edge step and the
// camera points are left out, which is how the stage limits are tested alone.
void stage(guest_fixture &f, uint32_t x, uint8_t flags, uint8_t follow) {
    f.put32(CAM + 400, LEFT);
    f.put32(CAM + 404, RIGHT);
    f.put32(CAM + 408, EDGE_L);
    f.put32(CAM + 412, EDGE_R);
    f.put32(A + 124, x);
    f.put32(A + 128, 0x00A00000);
    f.put32(A + 132, 0x00600000);
    f.put8(A + 279, flags);
    f.put8(A + 260, follow);
    f.c.r[4] = A;
}

TEST(Bounds, StageLimits) {
    struct {
        const char *name;
        uint32_t x;
        uint8_t flags;
        uint32_t want_x;
        uint8_t want_flags;
    } rows[] = {
        {"outside, not yet inside: left alone", LEFT + 0x80000, 0x00, LEFT + 0x80000, 0x00},
        {"on the margin is not inside", L, 0x03, L, 0x03},
        {"strictly inside: the clamp starts", L + 1, 0x3C, L + 1, 0xBC},
        {"past the right bound", R + 5, 0x82, R, 0x81},
        {"exactly at the right bound", R, 0x80, R, 0x81},
        {"past the left bound", LEFT, 0xBF, L, 0xBE},
        {"inside: touch bits cleared", 0x01000000, 0x83, 0x01000000, 0x80},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        stage(f, r.x, r.flags, 0);
        f.run(0x0606D044);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get8(A + 279)), gt_hex(r.want_flags));
        EXPECT_EQ(f.get8(CAM), 0u);
    }
}

// The right bound is 0x00300000 - 0x100000 = 0x00200000, which lies below the left bound of
// 0x00300000. The actor breaks both, and the left one has the last word: X ends at 0x00300000 with
// bit 1 set and bit 0 clear.
TEST(Bounds, NarrowStageEndsAtTheLeft) {
    guest_fixture f(&game_module);
    stage(f, 0x00300000, 0x80, 0);
    f.put32(CAM + 404, LEFT + 0x100000);  // limits 0x100000 apart
    f.run(0x0606D044);
    EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(L));
    EXPECT_EQ(f.get8(A + 279), 0x82u);
}

TEST(Bounds, ScreenEdgesAndCameraPoints) {
    struct {
        const char *name;
        uint32_t x;
        uint8_t flags, facing, count;
        uint32_t want_x;
        uint8_t want_flags, want_count;
        // X of the look-ahead point: 0x500000 from the clamped X toward the facing, then held to
        // the edge bounds. From 0x01600000 it would be 0x01B00000 and becomes 0x01700000.
        uint32_t ahead;
    } rows[] = {
        {"bit 6 clear, inside: set, no points", 0x01000000, 0x80, 0, 3, 0x01000000, 0xC0, 3, 0},
        {"facing larger X near the right edge", ER - 0x100000, 0xC0, 0, 0, ER - 0x100000, 0xC0, 2, ER},
        {"facing smaller X", 0x01000000, 0xC0, 1, 4, 0x01000000, 0xC0, 6, 0x01000000 - 0x500000},
        {"past the screen's left edge", EDGE_L, 0xC0, 1, 0, EL, 0xC2, 2, EL},
        {"past the right edge", EDGE_R, 0xC0, 0, 0, ER, 0xC1, 2, ER},
        {"the lists full: the points are dropped", 0x01000000, 0xC0, 0, 32, 0x01000000, 0xC0, 32, 0},
        {"one place left: the look-ahead only", 0x01000000, 0xC0, 0, 31, 0x01000000, 0xC0, 32, 0x01500000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        stage(f, r.x, r.flags, 1);
        f.put8(A + 187, r.facing);
        f.put8(CAM, r.count);
        f.run(0x0606D044);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get8(A + 279)), gt_hex(r.want_flags));
        ASSERT_EQ(f.get8(CAM), r.want_count);
        // The look-ahead point goes in first and the actor's own X second, so with 31 entries the
        // look-ahead takes the last place and the own point is dropped.
        if (r.want_count > r.count) {
            const uint32_t n = r.count;
            EXPECT_EQ(gt_hex(f.get32(CAM + 4 + 4 * n)), gt_hex(r.ahead));
            EXPECT_EQ(f.get32(CAM + 132 + 4 * n), 0x00A00000u);
            EXPECT_EQ(f.get32(CAM + 260 + 4 * n), 0x00600000u);
            if (r.want_count == r.count + 2) {
                EXPECT_EQ(gt_hex(f.get32(CAM + 8 + 4 * n)), gt_hex(r.want_x));
            }
        }
        // The three lists hold 32 words of 4 bytes each, for X, height and depth; a count of 32
        // must not let a write run past them.
        f.expect_ram_only({{A + 124, A + 128},
                           {A + 279, A + 280},
                           {CAM, CAM + 1},
                           {CAM + 4, CAM + 4 + 128},
                           {CAM + 132, CAM + 132 + 128},
                           {CAM + 260, CAM + 260 + 128}});
    }
}

// X lies outside both bounds and bits 6 and 7 are set, so a live routine would have to move the
// actor; a nonzero +280 must stop it before its first write.
TEST(Bounds, SwitchedOff) {
    guest_fixture f(&game_module);
    stage(f, LEFT, 0xC0, 1);
    f.put8(A + 280, 1);
    f.run(0x0606D044);
    f.expect_ram_only({});
}

}  // namespace
