// VS.BIN's camera task (which of the distances snap onto the target) and the command recogniser.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t TASK = GT_SCRATCH, CAM = vs::CAMERA;
// Converts to signed 16.16 fixed point. The step through int32_t matters for negative values,
// since a negative double has no defined direct conversion to an unsigned type. X(-96) becomes
// 0xFFA00000.
constexpr uint32_t X(double v) {
    return (uint32_t)(int32_t)(v * 65536.0);
}

struct camera {
    guest_fixture f{&vs_module};
    camera() {
        f.put16(TASK + 2, 1);
        // Stands in for a signed division of R1 by R0 that leaves the quotient in both registers.
        // C++ truncates toward zero, so -3 / 4 gives 0, and a zero divisor yields 0 instead of
        // trapping the host.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
            c.r[1] = c.r[0];
        });
        // Absolute value of R4 in R0. The unsigned subtraction keeps 0x80000000 defined: it maps
        // to itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(vs::F_060D2008, [](sh2_ctx &c) { c.r[0] = 0x100; });
        f.stub(k0::F_060082B4);
        f.put32(CAM + 404, X(10000));
        f.put16(CAM + 418, 150);
    }
    void frame() {
        f.c.r[4] = TASK;
        f.run(vs::F_06068D1C);
    }
};

// Two points 192.0 apart at height 0 aim at x 600 with zoom 0 and height -96.0.
TEST(VsCamera, SnapsOnlyFromZeroUpToBelowOne) {
    // One distance d is applied to x, height and zoom alike, so each row checks the three values
    // against the same rule. From 0 up to 0xFFFF the whole distance is taken. Outside that range
    // the move is a quarter, cut toward zero and bounded.
    struct {
        const char *name;
        int32_t d;      // target minus the old value, raw 16.16
        int32_t moved;  // the change of the value in this frame
    } rows[] = {{"0 stays", 0, 0},
                {"0.5 snaps", 0x8000, 0x8000},
                {"just below 1.0 snaps", 0xFFFF, 0xFFFF},
                {"1.0 moves a quarter", 0x10000, 0x4000},
                {"-0.5 moves a quarter", -0x8000, -0x2000},
                {"-3 raw units never move", -3, 0},
                {"100.0 moves 16.0 at most", X(100), X(16)}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // A new rig per row, because a run moves the values and clears the byte at CAM.
        camera c;
        // 504 and 696 lie 192 apart with their middle at 600, which is the x target used below.
        c.f.put32(CAM + 4, X(504));
        c.f.put32(CAM + 8, X(696));
        c.f.put8(CAM, 2);
        // Places the old value d short of the target. Unsigned wraparound handles negative
        // distances: d = -0x8000 starts x at 600.5, on the far side of the target.
        c.f.put32(CAM + 388, X(600) - (uint32_t)r.d);
        c.f.put32(CAM + 392, X(-96) - (uint32_t)r.d);
        c.f.put32(CAM + 396, 0u - (uint32_t)r.d);
        c.frame();
        EXPECT_EQ(gt_hex(c.f.get32(CAM + 388)), gt_hex(X(600) - (uint32_t)r.d + (uint32_t)r.moved)) << "x";
        EXPECT_EQ(gt_hex(c.f.get32(CAM + 392)), gt_hex(X(-96) - (uint32_t)r.d + (uint32_t)r.moved))
            << "height";
        // A quarter of 100.0 is 25.0. That exceeds the 16.0 bound of x and height but stays under
        // the zoom's bound, so this row needs its own expected value.
        const int32_t zoom_move = r.d == X(100) ? X(25) : r.moved;  // the zoom's bound is 32.0
        EXPECT_EQ(gt_hex(c.f.get32(CAM + 396)), gt_hex(0u - (uint32_t)r.d + (uint32_t)zoom_move)) << "zoom";
        EXPECT_EQ(c.f.get8(CAM), 0u) << "the points are consumed";
    }
}

// With the pause byte set, a frame must leave the pending points, the position and the shake
// counter as they were. The empty list at the end extends this to the rest of RAM.
TEST(VsCamera, FreezeKeepsEverything) {
    camera c;
    c.f.put8(k0::STORY_PAUSE, 1);
    c.f.put8(CAM, 2);
    c.f.put32(CAM + 388, X(100));
    c.f.put16(vs::SHAKE + 12, 3);
    c.frame();
    EXPECT_EQ(c.f.get8(CAM), 2u);
    EXPECT_EQ(c.f.get32(CAM + 388), X(100));
    EXPECT_EQ(c.f.get16(vs::SHAKE + 12), 3u);
    c.f.expect_ram_only({});
}

// The recogniser: one call on slot 3 of an object with the pad words H, N, C.
constexpr uint32_t OBJ = GT_SCRATCH + 0x100, STEPS = GT_SCRATCH + 0x600, SLOT = OBJ + 288 + 4 * 3;

TEST(VsCommandRecogniser, OneCall) {
    // One sequence entry, stored as three 16-bit words. A maximum of 0 ends the sequence.
    struct step {
        int16_t max;
        uint16_t kind, mask;
    };
    // The step byte counts 16-bit words, so moving on by one entry adds 3. The call raises the
    // count first: with max 5, a count of 5 becomes 6, which still accepts a match but otherwise
    // resets the slot. A match sets the count to 0, and reaching the closing entry also puts the
    // step back to 0 and sets done.
    struct {
        const char *name;
        std::vector<step> steps;
        uint8_t at, count, done;     // the slot before
        uint16_t held, now, chg;     // pad words +418, +420, +422
        uint8_t at2, count2, done2;  // the slot after
    } rows[] = {
        {"one-step sequence completes in its matching call",
         {{5, 1, 0x4}, {0, 0, 0}},
         0,
         2,
         0,
         0,
         4,
         0,
         0,
         0,
         1},
        {"a first maximum of 0 is done on every call", {{0, 1, 0x4}}, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {"max 5 accepts at count 6", {{5, 1, 0x4}, {5, 1, 0x4}, {0, 0, 0}}, 0, 5, 1, 0, 4, 0, 3, 0, 1},
        {"max 5 restarts at count 6 without a match", {{5, 1, 0x4}, {5, 0, 0}}, 0, 5, 1, 0, 0, 0, 0, 0, 0},
        {"max 5 keeps counting at 5", {{5, 1, 0x4}, {5, 0, 0}}, 0, 4, 1, 0, 0, 0, 0, 5, 1},
        {"kind 64 ignores the mask", {{5, 64, 0x0}, {9, 0, 0}}, 0, 0, 0, 0x0002, 0x0001, 0, 3, 0, 0},
        {"kind 64 needs both bits", {{5, 64, 0x3}, {9, 0, 0}}, 0, 0, 0, 0x0002, 0x0000, 0, 0, 1, 0},
        {"kind 3 compares the directions only", {{5, 3, 0x0F25}, {9, 0, 0}}, 0, 0, 0, 0xF02F, 0, 0, 3, 0, 0},
        {"kind 4 with another direction held", {{5, 4, 0x0020}, {9, 0, 0}}, 0, 0, 0, 0, 0x0030, 0, 0, 1, 0},
        {"kind 5 on the changed word", {{5, 5, 0x0040}, {9, 0, 0}}, 0, 0, 0, 0, 0, 0x0041, 3, 0, 0},
        {"kind 255 with mask 0 always matches", {{5, 255, 0}, {9, 0, 0}}, 0, 0, 0, 0xFFFF, 0, 0, 3, 0, 0},
        {"kind 255 fails while a mask bit is held",
         {{5, 255, 0x10}, {9, 0, 0}},
         0,
         0,
         0,
         0x10,
         0,
         0,
         0,
         1,
         0},
        {"an unknown kind never matches", {{2, 7, 0}, {9, 0, 0}}, 0, 2, 1, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0},
        {"bit 15 of the mask in kind 0", {{5, 0, 0x8001}, {9, 0, 0}}, 0, 0, 0, 0x8001, 0, 0, 3, 0, 0},
        {"bit 15 of the mask missing in kind 2", {{5, 2, 0x8001}, {9, 0, 0}}, 0, 0, 0, 0, 0, 0x0001, 0, 1, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (size_t i = 0; i < r.steps.size(); ++i) {
            f.put16(STEPS + 6 * i, (uint16_t)r.steps[i].max);
            f.put16(STEPS + 6 * i + 2, r.steps[i].kind);
            f.put16(STEPS + 6 * i + 4, r.steps[i].mask);
        }
        f.put8(SLOT, r.at);
        f.put8(SLOT + 1, r.count);
        f.put8(SLOT + 2, r.done);
        // A marker in the slot's fourth byte, which the recogniser must leave alone.
        f.put8(SLOT + 3, 0xAB);
        f.put16(OBJ + 418, r.held);
        f.put16(OBJ + 420, r.now);
        f.put16(OBJ + 422, r.chg);
        f.c.r[4] = OBJ;
        f.c.r[5] = STEPS;
        f.c.r[6] = 0x1203;  // only the low byte selects the slot
        f.run(0x06069058);
        EXPECT_EQ(f.get8(SLOT), r.at2) << "step";
        EXPECT_EQ(f.get8(SLOT + 1), r.count2) << "count";
        EXPECT_EQ(f.get8(SLOT + 2), r.done2) << "done";
        EXPECT_EQ(f.get8(SLOT + 3), 0xABu);
        f.expect_ram_only({{SLOT, SLOT + 3}});
    }
}

}  // namespace
