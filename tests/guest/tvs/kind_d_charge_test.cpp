// Fighter kind D's motion modes 18 and 27 at TVS.BIN's addresses: the depth step and the end of the
// line jump, the charge's exit, its gauge step (shifted, no division call) and the particle request.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs single ticks of two motion modes on a fighter record at GT_SCRATCH and checks the fields
// and calls each leaves behind. Each case sets the frame at +87 and its mode's inputs in a fresh
// fixture, runs the mode's routine once and reads the record back. The routines the modes call are
// stubs, which check R4. The particle case also reads the block at REQUEST, which the mode fills
// for SPAWN.
constexpr uint32_t F = GT_SCRATCH, REQUEST = 0x060E2324;
constexpr uint32_t STAND = 0x0606BED0, SPAWN = 0x060794CC, MODE18 = 0x06095724, MODE27 = 0x06095788;

TEST(TvsKindDMode18, DepthOnceAndEnd) {
    struct {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        uint32_t z;
        bool stands;
    } rows[] = {
        {"frame 3, tick 0", 3, 0, 0, 0x00900000, false},
        {"frame 3, tick 1", 3, 0, 1, 0x00100000, false},
        {"frame 2, tick 0", 2, 0, 0, 0x00100000, false},
        {"the end wins over frame 3", 3, 1, 0, 0x00100000, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 87, r.frame);
        f.put8(F + 88, r.end);
        f.put16(F + 84, r.timer);
        f.put32(F + 132, 0x00100000);
        // The depth is replaced by this long, not moved by it: a sum would give 0x00A00000, while
        // the first row expects 0x00900000.
        f.put32(F + 156, 0x00900000);
        f.c.r[4] = F;
        f.run(MODE18);
        EXPECT_EQ(f.get32(F + 132), r.z);
        EXPECT_EQ(f.calls.size(), r.stands ? 1u : 0u);
    }
}

// The exit (button released or gauge full) and the gauge step by the maximum, on a tick off frame 3.
TEST(TvsKindDMode27, GaugeStepAndExit) {
    struct {
        const char *name;
        uint16_t held;
        // The step is the maximum divided by 256, rounded toward zero, and 0x00FF, whose quotient
        // is 0, still steps 1. For -0x0180 it is -1, where a plain arithmetic shift would give -2.
        // The sum is not held to the maximum: 0x02FF + 3 ends at 0x0302.
        int16_t gauge, max;
        bool exits;
        int16_t after;
    } rows[] = {
        {"released", 0x0000, 10, 0x0200, true, 10},
        {"full", 0x0004, 0x0200, 0x0200, true, 0x0200},
        {"0x0180 steps 1", 0x0004, 10, 0x0180, false, 11},
        {"0x0200 steps 2", 0x0004, 10, 0x0200, false, 12},
        {"0x00FF steps 1", 0x0004, 10, 0x00FF, false, 11},
        {"one below and a step of 3 ends above", 0x0004, 0x02FF, 0x0300, false, 0x0302},
        {"a negative maximum rounds toward zero", 0x0004, -600, -0x0180, false, -601},
        {"-0x0300 steps -3", 0x0004, -800, -0x0300, false, -803},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put16(F + 418, r.held);
        f.put16(F + 246, (uint16_t)r.gauge);
        f.put16(F + 248, (uint16_t)r.max);
        f.put8(F + 87, 2);
        f.c.r[4] = F;
        f.run(MODE27);
        EXPECT_EQ((int16_t)f.get16(F + 246), r.after);
        EXPECT_EQ(f.get8(F + 274), r.exits ? 1u : 0u);
        EXPECT_EQ(f.get8(F + 273), r.exits ? 7u : 0u);
        std::vector<uint32_t> calls;
        for (const call_rec &c : f.calls) calls.push_back(c.addr);
        // The whole list is compared, so a recorded call to a division helper would fail the row.
        EXPECT_EQ(calls, r.exits ? std::vector<uint32_t>{STAND} : std::vector<uint32_t>{});
    }
}

// Frame 3, tick 0: sound 42, then a particle in the cube about the centre in front of the fighter.
TEST(TvsKindDMode27, Particle) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        f.stub(k0::F_060082B4, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], 42u); });
        f.stub(SPAWN, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REQUEST); });
        // Each draw is taken modulo 0xC00000 and lowered by 0x600000, a spread of -0x600000 to
        // +0x5FFFFF. The three draws try the bottom, a wrap (0xC00005 becomes 5) and the top.
        f.random_script({0, 0xC00000u + 5, 0xBFFFFF});
        f.put16(F + 418, 0x0004);
        f.put16(F + 248, 0x0100);
        f.put8(F + 87, 3);
        f.put8(F + 187, facing);
        f.put32(F + 124, 0x01000000);
        f.put32(F + 128, 0x00800000);
        f.put32(F + 132, 0x00400000);
        f.put16(F + 166, 0x0100);
        f.put16(F + 168, 0x0100);
        f.put16(F + 174, 0x0033);
        // Nonzero beforehand, so the zeros read back must have been written by the mode.
        for (uint32_t o : {16u, 20u, 24u}) f.put32(REQUEST + o, 0x1111);
        f.c.r[4] = F;
        f.run(MODE27);
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(f.get32(REQUEST + o), 0u) << "+" << o;
        const uint32_t cx = facing ? 0x01000000u - 0x00080000u : 0x01000000u + 0x00080000u;
        // This is 0x00380000, and half the cube takes it below zero: the height expected at +8 is
        // 0xFFD80005, by unsigned wrap.
        const uint32_t cy = 0x00800000u - 0x00480000u;
        EXPECT_EQ(f.get32(REQUEST + 4), cx - 0x600000u);
        EXPECT_EQ(f.get32(REQUEST + 8), cy + 5 - 0x600000u);
        EXPECT_EQ(f.get32(REQUEST + 12), 0x00400000u + 0xBFFFFF - 0x600000u);
        EXPECT_EQ(f.get32(REQUEST + 28), cx);
        EXPECT_EQ(f.get32(REQUEST + 32), cy);
        EXPECT_EQ(f.get32(REQUEST + 36), 0x00400000u);
        EXPECT_EQ(f.get16(REQUEST + 42), 64u);
        EXPECT_EQ(f.get8(REQUEST + 52), 17u);
        EXPECT_EQ(f.get8(REQUEST + 54), 19u);
        EXPECT_EQ(f.get16(REQUEST + 50), 0x1850u);
        EXPECT_EQ(f.get8(REQUEST + 55), facing);
        EXPECT_EQ(f.get16(REQUEST + 46), 0x0033u);
        EXPECT_EQ(f.get32(REQUEST + 0), F);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls.back().addr, SPAWN);
    }
}

}  // namespace
