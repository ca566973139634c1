// The computer player of VS.BIN's fighter kind 9B480 while busy: the directions its steering holds,
// the presses and stops after the chance test, and the low-gauge answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routine at F_0609F8BE once per row and checks the held and pressed words, the calls to
// the chance test and the turn, the draws used and the registers it must restore. The first test
// looks at the directions alone, mostly by refusing the chance so that nothing replaces them. The
// second grants the chance and shows when a press is added to the directions and when a stop
// clears them.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
// Starting at 256.0 on the three axes keeps the opponent's coordinates positive even at an offset
// of -193.0.
constexpr uint32_t BASE = 0x1000000;
constexpr int32_t PX = 0x10000;  // one pixel

struct steer {
    const char *name;
    int16_t gauge, gauge_max;
    int32_t dx, dy, dz;  // the opponent's offsets from own x, y, z
    uint8_t action, chance;
    std::vector<uint32_t> draws;
    uint16_t held, pressed;
    bool chance_called, turned;
};

void run_steer(const steer &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&vs_module);
    auto values = std::make_shared<std::vector<uint32_t>>(r.draws);
    auto drawn = std::make_shared<int>(0);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The divisor arrives in R0 and the dividend in R1, with the quotient going back in R0.
    // Division truncates toward zero, which the gauge rows rely on: a quarter of 3 is 0 and a
    // quarter of -8 is -2.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_06012336, [values, drawn](sh2_ctx &c) {
        c.r[0] = (size_t)*drawn < values->size() ? (*values)[*drawn] : 0xFFFFu;
        ++*drawn;
    });
    f.put32(CTL + 8, ME);
    f.put32(CTL + 16, OP);
    f.put32(ME + act::X, BASE);
    f.put32(ME + act::HEIGHT, BASE);
    f.put32(ME + act::DEPTH, BASE);
    f.put32(OP + act::X, BASE + (uint32_t)r.dx);
    f.put32(OP + act::HEIGHT, BASE + (uint32_t)r.dy);
    f.put32(OP + act::DEPTH, BASE + (uint32_t)r.dz);
    f.put8(ME + act::ACTION, r.action);
    f.put16(ME + act::GAUGE, (uint16_t)r.gauge);
    f.put16(ME + act::GAUGE_MAX, (uint16_t)r.gauge_max);
    f.stub_ret(vs::F_06070050, r.chance);
    f.stub(vs::F_0606FFF6);
    f.c.r[4] = CTL;
    // R14 down to R8 get distinct values that echo their register numbers, so the check at the end
    // shows which one was lost or swapped if the routine does not restore them.
    const uint32_t saved[] = {0x14, 0x13, 0x12, 0x11, 0x10, 0x9, 0x8};
    for (int k = 0; k < 7; ++k) f.c.r[14 - k] = saved[k];
    f.c.r[4] = CTL;
    f.run(vs::F_0609F8BE);
    EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
    bool chance = false, turned = false;
    for (const call_rec &c : f.calls) {
        chance |= c.addr == vs::F_06070050;
        if (c.addr == vs::F_0606FFF6) {
            turned = true;
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], OP);
        }
    }
    EXPECT_EQ(chance, r.chance_called);
    EXPECT_EQ(turned, r.turned);
    EXPECT_EQ(*drawn, (int)r.draws.size());
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(f.c.r[14 - k], saved[k]) << "R" << 14 - k;
}

// On x, 96.0 to 192.0 adds no direction, and on y 96.0 to 128.0 adds none, limits included. Using
// these offsets on the other axes lets a row test one axis by itself.
constexpr int32_t MIDX = 150 * PX, MIDY = 100 * PX;  // in the bands: no bit on x or y

// The gauge must reach a quarter of its maximum, and equality passes: with 400 the limit is 100,
// so 99 holds 0x20 and never asks for the chance, while 100 goes on to steer. Each axis then adds
// its own bits. The last row combines 0x40 from near on x, 0x20 from far on y and 0x0800 from
// depth into 0x0860.
TEST(VsKind9B480Cpu, SteeringDirections) {
    // clang-format off
    const steer rows[] = {
        {"gauge 99 of 400: held 0x20 only", 99, 400, 10 * PX, 0, 0, 0, 1, {}, 0x20, 0, false, false},
        {"gauge 100 of 400 passes: the bands add nothing", 100, 400, MIDX, MIDY, 0, 0, 0, {}, 0, 0, true, false},
        {"maximum 3: a quarter of 0, gauge 0 passes", 0, 3, MIDX, MIDY, 0, 0, 0, {}, 0, 0, true, false},
        {"maximum -8: a quarter of -2, gauge -2 passes", -2, -8, MIDX, MIDY, 0, 0, 0, {}, 0, 0, true, false},
        {"near on x, the opponent at greater x: away 0x40", 100, 0, 50 * PX, MIDY, 0, 0, 0, {}, 0x40, 0, true, false},
        {"near on x, the opponent at smaller x: away 0x80", 100, 0, -50 * PX, MIDY, 0, 0, 0, {}, 0x80, 0, true, false},
        {"the same x: 0x40", 100, 0, 0, MIDY, 0, 0, 0, {}, 0x40, 0, true, false},
        {"x exactly 96.0 and 192.0: nothing", 100, 0, 96 * PX, MIDY, 0, 0, 0, {}, 0, 0, true, false},
        {"x exactly 192.0: nothing", 100, 0, -192 * PX, MIDY, 0, 0, 0, {}, 0, 0, true, false},
        {"far on x at greater x: toward 0x80", 100, 0, 193 * PX, MIDY, 0, 0, 0, {}, 0x80, 0, true, false},
        {"far on x at smaller x: toward 0x40", 100, 0, -193 * PX, MIDY, 0, 0, 0, {}, 0x40, 0, true, false},
        {"near on y, the opponent above: 0x20", 100, 0, MIDX, -50 * PX, 0, 0, 0, {}, 0x20, 0, true, false},
        {"near on y, the opponent below: 0x10", 100, 0, MIDX, 50 * PX, 0, 0, 0, {}, 0x10, 0, true, false},
        {"the same y: 0x10", 100, 0, MIDX, 0, 0, 0, 0, {}, 0x10, 0, true, false},
        {"y exactly 96.0: nothing", 100, 0, MIDX, 96 * PX, 0, 0, 0, {}, 0, 0, true, false},
        {"y exactly 128.0: nothing", 100, 0, MIDX, -128 * PX, 0, 0, 0, {}, 0, 0, true, false},
        {"far on y above: 0x10", 100, 0, MIDX, -129 * PX, 0, 0, 0, {}, 0x10, 0, true, false},
        {"far on y below: 0x20", 100, 0, MIDX, 129 * PX, 0, 0, 0, {}, 0x20, 0, true, false},
        {"depth: the opponent nearer 0 by 17.0: 0x8000", 100, 0, MIDX, MIDY, -17 * PX, 0, 0, {}, 0x8000, 0, true, false},
        {"depth: the opponent beyond by 17.0: 0x0800", 100, 0, MIDX, MIDY, 17 * PX, 0, 0, {}, 0x0800, 0, true, false},
        {"depth exactly 16.0: nothing", 100, 0, MIDX, MIDY, 16 * PX, 0, 0, {}, 0, 0, true, false},
        {"all three axes at once", 100, 0, 50 * PX, 129 * PX, 17 * PX, 0, 0, {}, 0x0860, 0, true, false},
    };
    // clang-format on
    for (const steer &r : rows) run_steer(r);
}

TEST(VsKind9B480Cpu, SteeringPressesAndStops) {
    // clang-format off
    const steer rows[] = {
        {"action 222 within 128.0: pressed 4", 100, 0, 127 * PX, MIDY, 0, 222, 1, {}, 0, 4, true, false},
        {"action 222 at 128.0: directions only", 100, 0, 128 * PX, MIDY, 0, 222, 1, {}, 0, 0, true, false},
        {"action 222 near: no stop", 100, 0, 50 * PX, MIDY, 0, 222, 1, {}, 0x40, 4, true, false},
        {"near stop: held 0, pressed 1, the turn", 100, 0, 50 * PX, MIDY, 0, 0, 1, {}, 0, 1, true, true},
        {"near on x but 128.0 on y: the roll passes", 100, 0, 50 * PX, 128 * PX, 0, 0, 1, {16}, 0, 4, true, true},
        {"middle distance, the roll passes: held 0, pressed 4, the turn", 100, 0, MIDX, MIDY, 0, 0, 1, {0}, 0, 4, true, true},
        {"middle distance, the roll fails", 100, 0, MIDX, MIDY, 0, 0, 1, {1}, 0, 0, true, false},
        {"256.0: no roll", 100, 0, 256 * PX, MIDY, 0, 0, 1, {}, 0x80, 0, true, false},
        {"depth exactly 16.0: no stop", 100, 0, 50 * PX, MIDY, 16 * PX, 0, 1, {}, 0x40, 0, true, false},
    };
    // clang-format on
    for (const steer &r : rows) run_steer(r);
}

}  // namespace
